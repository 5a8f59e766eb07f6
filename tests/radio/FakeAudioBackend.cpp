// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FakeAudioBackend.h"

#include <chrono>

namespace aerolune::test {

namespace {
// Plays back scripted stream behaviour in place of a real audio library and logs calls for tests
// to inspect. An open copies the script for its URL into a new stream entry, and later queries,
// sync registration and playback look that entry up by handle. One mutex guards the shared maps,
// flags and call log, and one condition variable serves gated opens, slow callbacks and frees. The
// last error is kept per thread, so a callback on its own thread cannot overwrite the code another
// thread is about to read.
thread_local int t_error = 0;
}

// Returns true for code 0, so a bool method can store its error and produce its result in one
// statement.
bool FakeAudioBackend::setError(int code) {
    t_error = code;
    return code == 0;
}
int FakeAudioBackend::ErrorGetCode() {
    return t_error;
}

// Takes the non-recursive m_mutex itself, so call it before locking; code already holding the lock
// must append to m_calls directly.
void FakeAudioBackend::record(const std::string& call) {
    std::lock_guard lock(m_mutex);
    m_calls.push_back(call);
}

std::vector<std::string> FakeAudioBackend::Calls() {
    std::lock_guard lock(m_mutex);
    return m_calls;
}

// Matches the whole entry, arguments included: "ChannelPlay 101" is found, "ChannelPlay" alone is
// not.
bool FakeAudioBackend::Called(const std::string& call) {
    for (const auto& c : Calls())
        if (c == call) return true;
    return false;
}

// Gives the handle of the latest successful open of the URL, or 0 if there was none. StreamFree
// leaves this map alone, so a freed handle is still reported.
platform::StreamHandle FakeAudioBackend::HandleOf(const std::string& url) {
    std::lock_guard lock(m_mutex);
    auto it = m_handles.find(url);
    return it == m_handles.end() ? 0 : it->second;
}

void FakeAudioBackend::Script(const std::string& url, StreamScript script) {
    std::lock_guard lock(m_mutex);
    m_scripts[url] = std::move(script);
}

// The flag is kept, so a release made before the open lets it through without waiting, as it does
// later gated opens of the same URL.
void FakeAudioBackend::Release(const std::string& url) {
    std::lock_guard lock(m_mutex);
    m_released[url] = true;
    m_cv.notify_all();
}

bool FakeAudioBackend::Init(int, std::uint32_t, std::uint32_t) {
    record("Init");
    return setError(initOk ? 0 : initError);
}

bool FakeAudioBackend::SetConfig(std::uint32_t option, std::uint32_t value) {
    record("SetConfig " + std::to_string(option) + "=" + std::to_string(value));
    return setError(0);
}

std::uint32_t FakeAudioBackend::PluginLoad(const std::string& file, std::uint32_t) {
    record("PluginLoad " + file);
    setError(0);
    return 1;
}

platform::StreamHandle FakeAudioBackend::StreamCreateURL(const std::string& url, std::uint32_t,
                                                         std::uint32_t,
                                                         platform::StatusProc status) {
    record("StreamCreateURL " + url);
    std::unique_lock lock(m_mutex);
    // The stream gets its own copy, so a later Script() call affects only later opens. A URL
    // without a script uses the defaults.
    StreamScript script = m_scripts.count(url) ? m_scripts[url] : StreamScript{};
    if (script.gated) {
        // Waiting gives up the mutex so Release or CancelOpens can get in. After 30 seconds
        // without either, the open carries on as if released.
        m_cv.wait_for(lock, std::chrono::seconds(30),
                      [&] { return m_released[url] || m_cancelled; });
        if (m_cancelled) {
            m_calls.push_back("StreamCreateURL cancelled " + url);
            setError(platform::kErrFileOpen);
            return 0;
        }
    }
    if (script.openError) {
        setError(script.openError);
        return 0;
    }
    // Increments first, so handles start at 101 and 0 remains free to mean failure.
    const platform::StreamHandle h = ++m_next;
    m_streams[h] = Stream{url, script, 0, platform::kActivePaused, {}};
    m_handles[url] = h;
    // The status callback runs unlocked because it may call back into this object. The stream is
    // already registered by then, and the error is cleared afterwards so that nothing the callback
    // did shows through.
    lock.unlock();
    if (status) status("ICY 200 OK", 0);
    setError(0);
    return h;
}

bool FakeAudioBackend::ChannelGetInfo(platform::StreamHandle stream, platform::ChannelInfo& info) {
    std::lock_guard lock(m_mutex);
    auto it = m_streams.find(stream);
    if (it == m_streams.end()) return setError(platform::kErrHandle);
    if (!it->second.script.infoOk) return setError(platform::kErrNotAvail);
    info = it->second.script.info;
    return setError(0);
}

std::optional<std::string> FakeAudioBackend::ChannelGetTags(platform::StreamHandle stream,
                                                            std::uint32_t type) {
    std::lock_guard lock(m_mutex);
    auto it = m_streams.find(stream);
    if (it == m_streams.end()) {
        setError(platform::kErrHandle);
        return std::nullopt;
    }
    auto tag = it->second.script.tags.find(type);
    if (tag == it->second.script.tags.end()) {
        setError(platform::kErrNotAvail);
        return std::nullopt;
    }
    setError(0);
    return tag->second;
}

// Only length, download and decode reads advance the script; the two modes answered early do not.
// With two scripted polls, reads 0 to 2 use entry 0, reads 3 to 5 use entry 1, and read 6 gives
// round 2, which is clamped to entry 1.
std::uint32_t FakeAudioBackend::StreamGetFilePosition(platform::StreamHandle stream,
                                                      std::uint32_t mode) {
    std::lock_guard lock(m_mutex);
    auto it = m_streams.find(stream);
    if (it == m_streams.end()) {
        setError(platform::kErrHandle);
        return platform::kPosFailed;
    }
    Stream& s = it->second;
    setError(0);
    if (mode == platform::kPosWmaBuffer) return s.script.wmaPosition;
    if (mode == platform::kPosConnected) return s.script.connected ? 1 : 0;
    // One poll reads the length, then the download and decode positions.
    const std::size_t round = s.poll / 3;
    const Positions& p = s.script.polls[std::min(round, s.script.polls.size() - 1)];
    ++s.poll;
    if (mode == platform::kPosEnd) {
        // A caller that gets no usable length skips the other two reads, so they are counted here:
        // a counter at 0 goes to 3 and the next read starts the next entry.
        if (p.length == 0 || p.length == platform::kPosFailed) s.poll += 2;  // no further reads
        return p.length;
    }
    return mode == platform::kPosDownload ? p.download : p.decode;
}

std::uint32_t FakeAudioBackend::ChannelSetSync(platform::StreamHandle stream, std::uint32_t type,
                                               std::uint64_t, platform::SyncProc proc) {
    record("ChannelSetSync " + std::to_string(stream) + " " + std::to_string(type));
    std::lock_guard lock(m_mutex);
    auto it = m_streams.find(stream);
    if (it == m_streams.end()) {
        setError(platform::kErrHandle);
        return 0;
    }
    // One callback is kept per type; registering the same type again replaces it.
    it->second.syncs[type] = std::move(proc);
    setError(0);
    return type;
}

bool FakeAudioBackend::ChannelPlay(platform::StreamHandle stream, bool) {
    record("ChannelPlay " + std::to_string(stream));
    std::lock_guard lock(m_mutex);
    auto it = m_streams.find(stream);
    if (it == m_streams.end()) return setError(platform::kErrHandle);
    it->second.state = platform::kActivePlaying;
    return setError(0);
}

std::uint32_t FakeAudioBackend::ChannelIsActive(platform::StreamHandle stream) {
    std::unique_lock lock(m_mutex);
    if (m_slowIsActive) {
        // Give the UI thread time to enter StreamFree while this callback runs.
        m_inIsActive = true;
        m_cv.notify_all();
        // Has no predicate, so any notification can end the pause early. The stream is looked up
        // only afterwards, to report its state at that moment.
        m_cv.wait_for(lock, std::chrono::milliseconds(300));
    }
    auto it = m_streams.find(stream);
    setError(it == m_streams.end() ? platform::kErrHandle : 0);
    return it == m_streams.end() ? platform::kActiveStopped : it->second.state;
}

// Waits only for callbacks started by BeginStallCallback, since FireStall and FireMeta do not
// raise the count. After five seconds it notes the timeout and erases the stream anyway.
bool FakeAudioBackend::StreamFree(platform::StreamHandle stream) {
    record("StreamFree " + std::to_string(stream));
    std::unique_lock lock(m_mutex);
    // Like the real library: freeing waits for a running sync callback.
    if (!m_cv.wait_for(lock, std::chrono::seconds(5), [&] { return m_callbacksRunning == 0; }))
        m_freeTimedOut = true;
    return setError(m_streams.erase(stream) ? 0 : platform::kErrHandle);
}

// The flag stays set, so later gated opens fail at once too; opens that are not gated ignore it.
void FakeAudioBackend::CancelOpens() {
    std::lock_guard lock(m_mutex);
    m_cancelled = true;
    m_cv.notify_all();
}

bool FakeAudioBackend::SetVolume(std::uint32_t volume) {
    record("SetVolume " + std::to_string(volume));
    return setError(0);
}

// Hands out a copy so the caller can run the callback without the mutex, which the callback needs
// when it calls back into this object.
std::optional<platform::SyncProc> FakeAudioBackend::syncOf(platform::StreamHandle stream,
                                                           std::uint32_t type) {
    std::lock_guard lock(m_mutex);
    auto it = m_streams.find(stream);
    if (it == m_streams.end() || !it->second.syncs.count(type)) return std::nullopt;
    return it->second.syncs[type];
}

void FakeAudioBackend::FireStall(platform::StreamHandle stream, std::uint32_t state) {
    {
        std::lock_guard lock(m_mutex);
        // The check keeps operator[] from creating an entry for an unknown handle.
        if (m_streams.count(stream)) m_streams[stream].state = state;
    }
    auto proc = syncOf(stream, platform::kSyncStall);
    if (!proc) return;
    // Capturing by reference works because join() keeps these locals alive until the callback
    // returns.
    std::thread([&] { (*proc)(1, stream, nullptr); }).join();
}

void FakeAudioBackend::FireMeta(platform::StreamHandle stream, const std::string& text) {
    auto proc = syncOf(stream, platform::kSyncMeta);
    if (!proc) return;
    std::thread([&] { (*proc)(2, stream, text.c_str()); }).join();
}

// Pair each call with EndCallback before the next one: assigning to m_held while it is still
// joinable would terminate the process.
void FakeAudioBackend::BeginStallCallback(platform::StreamHandle stream, std::uint32_t state) {
    {
        std::lock_guard lock(m_mutex);
        if (m_streams.count(stream)) m_streams[stream].state = state;
        // Counted before the thread starts, so a StreamFree arriving early already waits.
        ++m_callbacksRunning;
        m_slowIsActive = true;
        m_inIsActive = false;
    }
    auto proc = syncOf(stream, platform::kSyncStall);
    // Captures by value, as the thread outlives this call.
    m_held = std::thread([this, proc, stream] {
        if (proc) (*proc)(1, stream, nullptr);
        std::lock_guard lock(m_mutex);
        --m_callbacksRunning;
        m_cv.notify_all();
    });
    // Return once the callback is past the engine's checks and inside the library.
    std::unique_lock lock(m_mutex);
    // The second condition covers a callback that finishes without calling ChannelIsActive, or a
    // missing sync.
    m_cv.wait_for(lock, std::chrono::seconds(10),
                  [&] { return m_inIsActive || m_callbacksRunning == 0; });
}

void FakeAudioBackend::EndCallback() {
    // Joined before locking, since the thread needs the mutex to lower the count and finish.
    if (m_held.joinable()) m_held.join();
    std::lock_guard lock(m_mutex);
    m_slowIsActive = false;
}

}  // namespace aerolune::test
