// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The one libmpv layer under the radio's audio layer and the TV player: handle
// ownership with the options both use, the event pump, the property names and
// the reading of a failure from mpv's error and log lines. Plain C++ (no Qt).
//
// Threads. libmpv's wakeup callback runs on mpv's threads; the callbacks set
// here only wake a thread or post (they never call into libmpv). Events are
// drained without blocking (mpv_wait_event with a zero time-out) by whoever was
// woken: the UI thread for the TV player, the EventPump thread for the radio.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

struct mpv_handle;
struct mpv_event;

namespace aerolune::platform::mpv {

// Every mpv property and option name the program uses.
namespace prop {
inline constexpr const char* kMetadata = "metadata";
inline constexpr const char* kIcyTitle = "metadata/by-key/icy-title";
inline constexpr const char* kCacheDuration = "demuxer-cache-duration";
inline constexpr const char* kDemuxerCacheState = "demuxer-cache-state";
inline constexpr const char* kPausedForCache = "paused-for-cache";
inline constexpr const char* kCacheBufferingState = "cache-buffering-state";
inline constexpr const char* kCodecName = "audio-codec-name";
inline constexpr const char* kSampleRate = "audio-params/samplerate";
inline constexpr const char* kChannelCount = "audio-params/channel-count";
inline constexpr const char* kSampleFormat = "audio-params/format";
inline constexpr const char* kAudioBitrate = "audio-bitrate";
inline constexpr const char* kDemuxBitrate = "current-tracks/audio/demux-bitrate";
inline constexpr const char* kFileFormat = "file-format";
inline constexpr const char* kTimePos = "time-pos";
inline constexpr const char* kDemuxerCacheTime = "demuxer-cache-time";
inline constexpr const char* kFileSize = "file-size";
inline constexpr const char* kVoConfigured = "vo-configured";
inline constexpr const char* kCurrentAo = "current-ao";
inline constexpr const char* kAudioTrack = "current-tracks/audio/id";
inline constexpr const char* kPause = "pause";
inline constexpr const char* kCoreIdle = "core-idle";
inline constexpr const char* kVolume = "volume";
inline constexpr const char* kAo = "ao";
inline constexpr const char* kAoPcmFile = "ao-pcm-file";
inline constexpr const char* kAoPcmWaveheader = "ao-pcm-waveheader";
inline constexpr const char* kNetworkTimeout = "network-timeout";
inline constexpr const char* kTlsCaFile = "tls-ca-file";
inline constexpr const char* kVo = "vo";
inline constexpr const char* kWid = "wid";
// The audio filter chain, what its filters report and the time of what is heard.
inline constexpr const char* kAf = "af";
inline constexpr const char* kAfMetadata = "af-metadata";
inline constexpr const char* kAudioPts = "audio-pts";
}  // namespace prop

using Option = std::pair<const char*, std::string>;

// Sets the options every handle of the program shares: no configuration files,
// terminal, scripts, on-screen controller, stats, console, auto profiles,
// key bindings or youtube-dl hook; idle when nothing plays; the client name.
void ApplyCommonOptions(mpv_handle* mpv);

// Sets the audio output: "" leaves libmpv's choice, "pcm:FILE" writes a WAV
// file, anything else is an mpv output list ("null", "pulse,alsa,null").
void ApplyAudioOutput(mpv_handle* mpv, const std::string& output);

// Owns one libmpv handle: created with the common options, then the given
// ones, then initialised; destroyed (terminated) with the object.
class Handle {
  public:
    // nullptr when libmpv cannot create or initialise the handle.
    static std::unique_ptr<Handle> Create(const std::vector<Option>& options,
                                          const std::string& audioOutput);
    ~Handle();
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    mpv_handle* get() const { return m_mpv; }
    // Asks for warnings and errors as log events.
    void RequestWarnings();

  private:
    explicit Handle(mpv_handle* mpv) : m_mpv(mpv) {}
    mpv_handle* m_mpv;
};

// Drains the handle's pending events without waiting, at most max of them,
// passing each to handle; stops early when handle returns false.
void DrainEvents(mpv_handle* mpv, const std::function<bool(const mpv_event&)>& handle,
                 int max = 1000);

// Sets (or, with an empty function, clears) the handle's wakeup callback. The
// function runs on mpv's threads and may only wake or post; it stays owned by
// the caller's Wakeup object, which clears the callback when destroyed.
class Wakeup {
  public:
    Wakeup(mpv_handle* mpv, std::function<void()> wake);
    ~Wakeup();
    Wakeup(const Wakeup&) = delete;
    Wakeup& operator=(const Wakeup&) = delete;
    // Clears the callback; afterwards no wake runs (nor is running).
    void Clear();

  private:
    mpv_handle* m_mpv;
    std::function<void()> m_wake;
};

// One thread that drains the events of many handles when they wake. A
// handle's events go to its handler on the pump thread, one at a time.
class EventPump {
  public:
    EventPump();
    ~EventPump();
    EventPump(const EventPump&) = delete;
    EventPump& operator=(const EventPump&) = delete;

    class Entry;
    // Starts serving the handle; the handler gets every event in order.
    std::shared_ptr<Entry> Add(mpv_handle* mpv, std::function<void(const mpv_event&)> handler);
    // Stops serving it: on return no handler of it runs nor will run (called
    // from inside its own handler, the drain ends after the handler returns).
    // The handle may be destroyed afterwards.
    void Remove(const std::shared_ptr<Entry>& entry);
    bool OnPumpThread() const { return std::this_thread::get_id() == m_thread.get_id(); }

  private:
    void run();
    void wake(const std::shared_ptr<Entry>& entry);

    std::mutex m_mutex;
    std::condition_variable m_cv;
    std::deque<std::weak_ptr<Entry>> m_ready;
    bool m_stop = false;
    std::thread m_thread;
};

// Bounded lines of mpv's log ("prefix: text", line ends trimmed), newest kept.
class LogLines {
  public:
    explicit LogLines(std::size_t capacity) : m_capacity(capacity) {}
    void Add(const mpv_event& logEvent);
    void Clear() { m_lines.clear(); }
    bool Empty() const { return m_lines.empty(); }
    std::vector<std::string> Lines() const { return {m_lines.begin(), m_lines.end()}; }

  private:
    std::size_t m_capacity;
    std::deque<std::string> m_lines;
};

// Why an address failed, read from mpv's end-of-file error and its log.
enum class FailureKind {
    TimedOut,
    Refused,
    NotFound,
    UnknownFormat,
    NoAudioOutput,
    NothingToPlay,
    Other,
};
struct Failure {
    FailureKind kind = FailureKind::Other;
    // The part of a log line that tells the user why ("HTTP error 404 Not
    // Found", "Connection refused", else the last line; "" without a log).
    std::string reason;
};
Failure ClassifyFailure(int mpvError, const std::vector<std::string>& log);

// What demuxer-cache-state tells of a stream's cache: the seekable ranges
// (stream times), the newest packet's time, whether the end was read, and
// libmpv's own byte counts (bookkeeping included).
struct CacheState {
    std::vector<std::pair<double, double>> ranges;
    double cacheEnd = -1;
    bool eof = false;
    std::int64_t totalBytes = 0, forwardBytes = 0;
    // The range that holds `heard` (else the newest): oldest and newest
    // moment; both `heard` when nothing is kept.
    std::pair<double, double> RangeOf(double heard) const;
};
// False when the property cannot be read now.
bool ReadCacheState(mpv_handle* mpv, CacheState& state);

}  // namespace aerolune::platform::mpv
