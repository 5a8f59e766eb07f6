// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/audio/IcyStream.h"

#include <curl/curl.h>
#include <pthread.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace aerolune::platform {

namespace {

// Audio read ahead of libmpv; the libcurl thread waits beyond it.
constexpr std::size_t kBufferCap = 1024 * 1024;

// Changes ASCII letters only, so the result doesn't depend on the process locale.
std::string lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// Blank input gives an empty string; onHeader relies on this to see the bare CR LF that closes a
// header block.
std::string trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t\r\n");
    // For " audio/mpeg\r\n" first is 1 and last is 10, so 10 characters are kept.
    return std::string(s.substr(first, last - first + 1));
}

void initCurl() {
    static std::once_flag once;
    // Connections may start on several threads; call_once also makes a late caller wait until the
    // first initialisation has finished.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

// libcurl's callbacks with their own types.
struct IcyCurlCallbacks {
    // Called for each connection before it is made: one that a redirect
    // would lead from a public address to a local one is not made.
    static curl_socket_t openSocket(void* self, curlsocktype, curl_sockaddr* address) {
        auto* c = static_cast<IcyConnection*>(self);
        if (!c->m_redirects.MayConnect(NumericAddress(&address->addr))) return CURL_SOCKET_BAD;
        const curl_socket_t s =
            ::socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
        if (s != CURL_SOCKET_BAD) c->m_sockets.push_back(s);
        return s;
    }
    static int closeSocket(void* self, curl_socket_t socket) {
        auto& open = static_cast<IcyConnection*>(self)->m_sockets;
        open.erase(std::remove(open.begin(), open.end(), socket), open.end());
        return ::close(socket);
    }
};

IcyConnection::IcyConnection(std::string url, std::chrono::milliseconds timeout,
                             std::string tlsCaFile, MetaHandler onMeta, LocalAddressCheck isLocal)
    : m_url(std::move(url)),
      m_timeout(timeout),
      m_tlsCaFile(std::move(tlsCaFile)),
      m_onMeta(std::move(onMeta)),
      m_redirects(std::move(isLocal)) {}

IcyConnection::~IcyConnection() {
    Stop();
}

void IcyConnection::Start() {
    // Makes a repeated call harmless: Connect calls Start every time, and assigning to a running
    // std::thread would terminate the program.
    if (m_started) return;
    m_started = true;
    // The library is opened before the caller goes on: while another thread
    // opens libraries (libmpv's), the libcurl thread would wait for its turn.
    initCurl();
    m_deadline = std::chrono::steady_clock::now() + m_timeout;
    m_thread = std::thread([this] { run(); });
}

IcyConnection::Outcome IcyConnection::Connect() {
    Start();
    std::unique_lock lock(m_mutex);
    const bool answered = m_cv.wait_until(
        lock, m_deadline, [this] { return m_decided || m_ended || m_cancelled.load(); });
    if (m_cancelled) return Outcome::Cancelled;
    if (!answered) {
        lock.unlock();
        Cancel();
        return Outcome::TimedOut;
    }
    if (m_decided) return m_outcome;
    // Ended before the first bytes told what it is: the answer is final, so
    // that libmpv does not ask again.
    switch (static_cast<CURLcode>(m_curlResult)) {
        case CURLE_OPERATION_TIMEDOUT:
            return Outcome::TimedOut;
        case CURLE_OK:
        case CURLE_PARTIAL_FILE:
            return Outcome::NotAudio;  // a successful answer without (enough) bytes
        default:
            return Outcome::Failed;
    }
}

bool IcyConnection::EndedSilent() const {
    std::lock_guard lock(m_mutex);
    return m_ended && static_cast<CURLcode>(m_curlResult) == CURLE_OPERATION_TIMEDOUT;
}

std::string IcyConnection::ContentType() const {
    std::lock_guard lock(m_mutex);
    return m_contentType;
}

std::vector<std::pair<std::string, std::string>> IcyConnection::Headers() const {
    std::lock_guard lock(m_mutex);
    return m_headers;
}

// Audio still buffered when the transfer ends is handed out first, and 0 follows once the buffer
// is empty. After Cancel the rest is dropped.
std::int64_t IcyConnection::Read(char* buf, std::uint64_t size) {
    std::unique_lock lock(m_mutex);
    m_cv.wait(lock, [this] { return !m_buffer.empty() || m_ended || m_cancelled.load(); });
    if (m_buffer.empty() || m_cancelled) return 0;
    const std::size_t n = std::min<std::size_t>(m_buffer.size(), size);
    std::memcpy(buf, m_buffer.data(), n);
    m_buffer.erase(0, n);
    // onBody may be waiting on the same condition variable for the buffer to fall below
    // kBufferCap.
    m_cv.notify_all();
    return static_cast<std::int64_t>(n);
}

void IcyConnection::Cancel() {
    {
        // The flag is atomic, but setting it under the mutex keeps a waiter from missing the
        // wake-up between testing its condition and going to sleep.
        std::lock_guard lock(m_mutex);
        m_cancelled = true;
    }
    m_cv.notify_all();
}

void IcyConnection::Stop() {
    Cancel();
    // Not joinable if never started or already stopped, so Stop may be repeated. The metadata
    // handler must not call it, as a thread cannot join itself.
    if (m_thread.joinable()) m_thread.join();
}

void IcyConnection::run() {
    pthread_setname_np(pthread_self(), "icy reader");  // as profilers and /proc show it
    initCurl();
    CURL* easy = curl_easy_init();
    CURLcode result = CURLE_FAILED_INIT;
    if (easy) {
        curl_slist* headers = curl_slist_append(nullptr, "Icy-MetaData: 1");
        // SHOUTcast's status line ("ICY 200 OK") is read as HTTP/1.0's; its
        // code is read by onHeader (libcurl takes any alias for 200).
        curl_slist* icyStatus = curl_slist_append(nullptr, "ICY");
        const long timeoutMs = static_cast<long>(m_timeout.count());
        curl_easy_setopt(easy, CURLOPT_URL, m_url.c_str());
        // The agent libmpv sends when it opens a stream itself.
        curl_easy_setopt(easy, CURLOPT_USERAGENT, "libmpv");
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(easy, CURLOPT_HTTP200ALIASES, icyStatus);
        // An answer without a status line is the body itself: its first bytes tell.
        curl_easy_setopt(easy, CURLOPT_HTTP09_ALLOWED, 1L);
        // Audio is asked for as it is; a server that compresses it anyway is
        // decoded by libcurl.
        curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "identity");
        curl_easy_setopt(easy, CURLOPT_OPENSOCKETFUNCTION, &IcyCurlCallbacks::openSocket);
        curl_easy_setopt(easy, CURLOPT_OPENSOCKETDATA, this);
        curl_easy_setopt(easy, CURLOPT_CLOSESOCKETFUNCTION, &IcyCurlCallbacks::closeSocket);
        curl_easy_setopt(easy, CURLOPT_CLOSESOCKETDATA, this);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
        // A stream that sends nothing for the time-out has ended.
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, std::max(1L, timeoutMs / 1000));
        if (!m_tlsCaFile.empty()) {
            curl_easy_setopt(easy, CURLOPT_CAINFO, m_tlsCaFile.c_str());
            curl_easy_setopt(easy, CURLOPT_CAPATH, "/etc/ssl/certs");  // the system's too
        }
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &IcyConnection::headerThunk);
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &IcyConnection::bodyThunk);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &IcyConnection::progressThunk);
        curl_easy_setopt(easy, CURLOPT_XFERINFODATA, this);
        result = curl_easy_perform(easy);
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
        curl_slist_free_all(icyStatus);
    }
    {
        std::lock_guard lock(m_mutex);
        m_ended = true;
        m_curlResult = result;
    }
    m_cv.notify_all();
}

std::size_t IcyConnection::headerThunk(char* data, std::size_t size, std::size_t n, void* self) {
    return static_cast<IcyConnection*>(self)->onHeader(data, size * n);
}
std::size_t IcyConnection::bodyThunk(char* data, std::size_t size, std::size_t n, void* self) {
    return static_cast<IcyConnection*>(self)->onBody(data, size * n);
}
int IcyConnection::progressThunk(void* self, long long, long long, long long, long long) {
    return static_cast<IcyConnection*>(self)->m_cancelled.load() ? 1 : 0;
}

std::size_t IcyConnection::onHeader(const char* data, std::size_t size) {
    const std::string_view line(data, size);
    if (line.rfind("HTTP/", 0) == 0 || line.rfind("ICY ", 0) == 0) {
        // A new answer (the first, or one after a redirect).
        const auto space = line.find(' ');
        m_status = space == std::string_view::npos
                       ? 0
                       : std::atol(std::string(line.substr(space + 1, 3)).c_str());
        m_metaint = 0;
        m_icyHeaderBytes = 0;
        std::lock_guard lock(m_mutex);
        m_contentType.clear();
        m_headers.clear();
        return size;
    }
    const std::string text = trimmed(line);
    if (text.empty()) return headersEnded() ? size : 0;
    const auto colon = text.find(':');
    if (colon == std::string::npos) return size;
    const std::string original = trimmed(std::string_view(text).substr(0, colon));
    const std::string name = lower(original);
    const std::string value = trimmed(std::string_view(text).substr(colon + 1));
    if (name == "content-type") {
        std::lock_guard lock(m_mutex);
        m_contentType = lower(value);
    } else if (name == "icy-metaint") {
        const long v = std::atol(value.c_str());
        m_metaint = v > 0 && v <= 1024 * 1024 ? static_cast<std::size_t>(v) : 0;
    } else if (name.rfind("icy-", 0) == 0) {
        // A station describes itself in a few short headers; more is not kept.
        const std::size_t bytes = original.size() + value.size();
        if (value.size() <= kIcyValueBytes && m_icyHeaderBytes + bytes <= kIcyHeaderBytes) {
            m_icyHeaderBytes += bytes;
            std::lock_guard lock(m_mutex);
            m_headers.emplace_back(original, value);
        }
    }
    return size;
}

bool IcyConnection::headersEnded() {
    // A redirect's answer is followed; an interim one (1xx) is followed by the real one.
    if ((m_status >= 300 && m_status < 400) || (m_status >= 100 && m_status < 200)) return true;
    // Final: not found, refused, a server error.
    if (m_status >= 400) return decide(Outcome::Failed);
    m_untilMeta = m_metaint;
    m_sniffing = true;               // the first bytes tell
    if (m_metaint > 0) return true;  // an ICY stream
    static const char* const kListTypes[] = {"mpegurl", "scpls", "x-ms-asf",
                                             "text/",   "json",  "xml"};
    for (const char* type : kListTypes)
        if (m_contentType.find(type) != std::string::npos) return decide(Outcome::Libmpv);
    return true;
}

bool IcyConnection::decide(Outcome outcome) {
    {
        std::lock_guard lock(m_mutex);
        m_decided = true;
        m_outcome = outcome;
    }
    m_cv.notify_all();
    return outcome == Outcome::Ours;  // anything else ends the transfer here
}

std::size_t IcyConnection::onBody(const char* data, std::size_t size) {
    const std::size_t taken = size;
    std::string audio, first;
    if (m_sniffing) {
        // An ICY stream is audio from its first byte; other answers show by
        // their first bytes whether they are text (playlists and pages, which
        // libmpv reads from their address).
        m_first.append(data, size);
        if (m_metaint == 0 && m_first.size() < 16) return taken;
        m_sniffing = false;
        if (m_metaint == 0) {
            std::string head = lower(trimmed(std::string_view(m_first).substr(0, 64)));
            static const char* const kTextStarts[] = {"#extm3u", "#ext",     "[playlist]", "<",
                                                      "http://", "https://", "mms://"};
            for (const char* start : kTextStarts)
                if (head.rfind(start, 0) == 0) return decide(Outcome::Libmpv) ? taken : 0;
        }
        decide(Outcome::Ours);
        first.swap(m_first);
        data = first.data();
        size = first.size();
    }
    if (m_metaint == 0) {
        audio.append(data, size);
        size = 0;
    }
    for (std::size_t i = 0; i < size;) {
        if (m_metaLeft > 0) {
            const std::size_t n = std::min(m_metaLeft, size - i);
            m_meta.append(data + i, n);
            m_metaLeft -= n;
            i += n;
            if (m_metaLeft == 0) {
                // The text as a C string: up to the zero bytes that pad it.
                const std::string text(m_meta.c_str());
                m_meta.clear();
                m_untilMeta = m_metaint;
                if (text != m_lastMeta) {
                    m_lastMeta = text;
                    if (m_onMeta) m_onMeta(text);
                }
            }
        } else if (m_atLength) {
            m_atLength = false;
            m_metaLeft = static_cast<unsigned char>(data[i]) * 16u;
            ++i;
            if (m_metaLeft == 0) m_untilMeta = m_metaint;  // no new metadata
        } else {
            const std::size_t n = std::min(m_untilMeta, size - i);
            audio.append(data + i, n);
            m_untilMeta -= n;
            i += n;
            if (m_untilMeta == 0) m_atLength = true;
        }
    }
    std::unique_lock lock(m_mutex);
    m_cv.wait(lock, [this] { return m_buffer.size() < kBufferCap || m_cancelled.load(); });
    if (m_cancelled) return 0;
    m_buffer += audio;
    lock.unlock();
    m_cv.notify_all();
    setLowWater();
    return taken;
}

void IcyConnection::setLowWater() {
    const std::size_t bytes = std::min<std::size_t>(m_wakeBytes.load(), kMaxWakeBytes);
    if (bytes == m_lowWater) return;
    m_lowWater = bytes;
    // poll (libcurl's wait) reports a socket readable once this much has
    // come, or at its end; reads still take what is there.
    const int value = static_cast<int>(std::max<std::size_t>(bytes, 1));
    for (const int socket : m_sockets)
        ::setsockopt(socket, SOL_SOCKET, SO_RCVLOWAT, &value, sizeof value);
}

}  // namespace aerolune::platform
