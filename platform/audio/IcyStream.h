// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// An internet radio stream read by libcurl, for the libmpv audio layer: the
// audio bytes (of an ICY stream with the metadata blocks taken out), each
// ICY metadata block's text as the server sent it, and the icy- headers.
// libmpv reads the audio through a stream protocol of ours; the metadata
// text reaches the engine untouched, so that the title is cut by the
// engine's own rule.
//
// Connect asks for the stream with "Icy-MetaData: 1" and waits for the
// answer's headers and its first bytes. An ICY stream or other audio is read
// here on that one connection; a playlist (HLS included) or a page is left to
// libmpv, which opens the address itself (its entries need the real address,
// and libmpv reads them by type). Every other answer is final: an error status
// ("HTTP/1.1 404", "ICY 404") fails at once and is not asked for again.
// SHOUTcast's "ICY 200 OK" status line is read as an HTTP/1.0 one.
//
// Redirects: a connection that began on a public address is never led to a
// local one (loopback, private, link-local); one that began on a local
// address may go anywhere. The address is checked for each connection before
// it is made.
//
// Threads: one libcurl thread per connection, started by Start (or
// Connect); the metadata handler runs on it. Start, Connect and Stop are
// called from one thread, the connection's owner. Read blocks the caller (libmpv's stream
// thread) until bytes arrive, the stream ends or Cancel. Any thread may call
// Cancel; Stop (and the destructor) also waits for the thread to end, after
// which the handler never runs.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/net/LocalAddress.h"

namespace aerolune::platform {

class IcyConnection {
  public:
    enum class Outcome {
        Ours,      // audio: Read gives it
        Libmpv,    // a playlist or page: left to libmpv (the connection is closed)
        Failed,    // refused, not found, TLS refused, a redirect to a local address
        NotAudio,  // answered, but ended before there was anything to play
        TimedOut,  // no answer (or no bytes after the headers) within the time-out
        Cancelled,
    };
    using MetaHandler = std::function<void(const std::string& text)>;

    // `tlsCaFile`: a PEM file trusted besides the system's authorities.
    // `isLocal`: which addresses are local (IsLocalAddress when empty).
    IcyConnection(std::string url, std::chrono::milliseconds timeout, std::string tlsCaFile,
                  MetaHandler onMeta, LocalAddressCheck isLocal = {});
    ~IcyConnection();
    IcyConnection(const IcyConnection&) = delete;
    IcyConnection& operator=(const IcyConnection&) = delete;

    // Sends the request without waiting for the answer (libcurl is loaded
    // here, on the caller's thread). The time-out counts from here.
    void Start();
    // Blocks until the answer's headers tell what it is (at most the time-out
    // since Start); starts the connection when Start was not called.
    Outcome Connect();
    // The answer's Content-Type, lower case ("" when it named none).
    std::string ContentType() const;
    // The icy- headers but icy-metaint, as (name, value), values trimmed; at
    // most kIcyHeaderBytes of them, none longer than kIcyValueBytes.
    std::vector<std::pair<std::string, std::string>> Headers() const;
    // Whether the transfer ended because the server sent nothing for the
    // time-out (after Connect, while libmpv reads).
    bool EndedSilent() const;
    // Whether the first connection went to a public address (after Stop).
    bool StartedOnPublicAddress() const { return m_redirects.StartIsLocal() == false; }
    // Audio bytes into buf: their number; 0 once the stream has ended.
    std::int64_t Read(char* buf, std::uint64_t size);
    // From now on the connection wakes its reader once `bytes` have come in
    // (the socket's low-water mark) instead of for every packet: for a stream
    // in play, whose player holds seconds of it ahead. 0: every packet again.
    // Any thread; it takes effect with the next bytes.
    void WakeFor(std::size_t bytes) { m_wakeBytes.store(bytes); }
    void Cancel();
    // Cancel, and wait for the libcurl thread to end.
    void Stop();

    static constexpr std::size_t kIcyHeaderBytes = 8 * 1024;
    static constexpr std::size_t kIcyValueBytes = 1024;
    static constexpr std::size_t kMaxWakeBytes = 64 * 1024;  // WakeFor's largest

  private:
    void run();
    std::size_t onHeader(const char* data, std::size_t size);
    std::size_t onBody(const char* data, std::size_t size);
    // What the answer is; wakes Connect. False: the transfer ends here.
    bool decide(Outcome outcome);
    // The end of an answer's headers.
    bool headersEnded();
    // Gives the socket WakeFor's low-water mark when it changed.
    void setLowWater();
    static std::size_t headerThunk(char* data, std::size_t size, std::size_t n, void* self);
    static std::size_t bodyThunk(char* data, std::size_t size, std::size_t n, void* self);
    static int progressThunk(void* self, long long, long long, long long, long long);
    friend struct IcyCurlCallbacks;

    const std::string m_url;
    const std::chrono::milliseconds m_timeout;
    const std::string m_tlsCaFile;
    const MetaHandler m_onMeta;

    mutable std::mutex m_mutex;
    std::condition_variable m_cv;
    std::atomic<bool> m_cancelled{false};
    std::atomic<std::size_t> m_wakeBytes{0};
    bool m_decided = false, m_ended = false;
    Outcome m_outcome = Outcome::Failed;
    int m_curlResult = 0;
    long m_status = 0;
    std::vector<std::pair<std::string, std::string>> m_headers;
    std::string m_buffer;  // audio not yet read
    std::thread m_thread;
    // The owner's: whether Start ran, and until when Connect waits.
    bool m_started = false;
    std::chrono::steady_clock::time_point m_deadline;

    // The libcurl thread's own state.
    std::vector<int> m_sockets;  // libcurl's open sockets (one, but while it connects)
    std::size_t m_lowWater = 0;  // theirs, as last set
    RedirectGuard m_redirects;
    std::size_t m_metaint = 0;         // 0: no metadata blocks
    std::size_t m_icyHeaderBytes = 0;  // of the icy- headers kept
    bool m_sniffing = true;            // looking at the first bytes (HTTP/0.9: no headers)
    std::string m_first;               // those bytes
    std::string m_contentType;
    std::size_t m_untilMeta = 0;      // audio bytes before the next length byte
    std::size_t m_metaLeft = 0;       // metadata bytes still to come
    bool m_atLength = false;          // the next byte is a block's length
    std::string m_meta;               // the block being read
    std::string m_lastMeta = "\x01";  // the last text handed on
};

}  // namespace aerolune::platform
