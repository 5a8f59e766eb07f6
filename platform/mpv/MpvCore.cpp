// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/mpv/MpvCore.h"

#include <mpv/client.h>
#include <pthread.h>

#include <atomic>

namespace aerolune::platform::mpv {

namespace {

// The result is ignored, so an option this libmpv doesn't know is skipped and the others still
// apply.
void setOption(mpv_handle* mpv, const char* name, const std::string& value) {
    mpv_set_option_string(mpv, name, value.c_str());
}

// Changes only A to Z, so the bytes of UTF-8 text stay as they are whatever the locale.
std::string lowerAscii(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

bool contains(const std::string& s, const char* part) {
    return s.find(part) != std::string::npos;
}

}  // namespace

void ApplyCommonOptions(mpv_handle* mpv) {
    // Everything the program never uses stays off: it costs start-up time and
    // would let files outside the program change what it does.
    static const Option kCommon[] = {
        {"config", "no"},
        {"terminal", "no"},
        {"load-scripts", "no"},
        {"osc", "no"},
        {"load-stats-overlay", "no"},
        {"load-osd-console", "no"},
        {"load-auto-profiles", "no"},
        {"input-default-bindings", "no"},
        {"input-builtin-bindings", "no"},
        {"input-vo-keyboard", "no"},
        {"input-media-keys", "no"},
        {"ytdl", "no"},  // the youtube-dl hook delays every failed open
        {"idle", "yes"},
        {"audio-client-name", "aerolune"},
    };
    for (const auto& [name, value] : kCommon) setOption(mpv, name, value);
}

void ApplyAudioOutput(mpv_handle* mpv, const std::string& output) {
    if (output.empty()) return;
    // "pcm:/tmp/a.wav" selects the pcm output with the file "/tmp/a.wav".
    if (output.rfind("pcm:", 0) == 0) {  // a WAV file
        setOption(mpv, prop::kAo, "pcm");
        setOption(mpv, prop::kAoPcmFile, output.substr(4));
        setOption(mpv, prop::kAoPcmWaveheader, "yes");
        return;
    }
    setOption(mpv, prop::kAo, output);
}

std::unique_ptr<Handle> Handle::Create(const std::vector<Option>& options,
                                       const std::string& audioOutput) {
    mpv_handle* mpv = mpv_create();
    if (!mpv) return nullptr;
    // Later settings win: the given options may override the common ones, and the audio output
    // comes last. All are set before mpv_initialize(), as some, like config, have no effect after
    // it.
    ApplyCommonOptions(mpv);
    for (const auto& [name, value] : options) setOption(mpv, name, value);
    ApplyAudioOutput(mpv, audioOutput);
    if (mpv_initialize(mpv) < 0) {
        // A handle that failed to initialise still exists and has to be destroyed.
        mpv_terminate_destroy(mpv);
        return nullptr;
    }
    return std::unique_ptr<Handle>(new Handle(mpv));
}

Handle::~Handle() {
    // Wakeups and pump entries keep the raw pointer, so they must be cleared or removed before the
    // handle goes.
    mpv_terminate_destroy(m_mpv);
}

void Handle::RequestWarnings() {
    mpv_request_log_messages(m_mpv, "warn");
}

void DrainEvents(mpv_handle* mpv, const std::function<bool(const mpv_event&)>& handle, int max) {
    // Bounded: events that arrive meanwhile wake the drainer again.
    for (int i = 0; i < max && mpv; ++i) {
        // The event and its data belong to libmpv and are valid only until the next
        // mpv_wait_event() on this handle. A handler must copy what it wants to keep.
        mpv_event* event = mpv_wait_event(mpv, 0);
        if (!event || event->event_id == MPV_EVENT_NONE) break;
        if (!handle(*event)) break;
    }
}

Wakeup::Wakeup(mpv_handle* mpv, std::function<void()> wake) : m_mpv(mpv), m_wake(std::move(wake)) {
    // libmpv stores the address of this object, which is why it can't be copied. The callback may
    // run at once on another thread, so m_wake has to be set before this call.
    mpv_set_wakeup_callback(
        m_mpv, [](void* self) { static_cast<Wakeup*>(self)->m_wake(); }, this);
}

Wakeup::~Wakeup() {
    Clear();
}

void Wakeup::Clear() {
    // libmpv runs the callback under the lock this call takes: once it returns
    // no callback is running.
    if (m_mpv) mpv_set_wakeup_callback(m_mpv, nullptr, nullptr);
    // Makes a second call do nothing. EventPump::Remove() clears first and the handle may be
    // destroyed before the entry, so the destructor must not touch it again.
    m_mpv = nullptr;
}

// ---- event pump --------------------------------------------------------------

class EventPump::Entry {
  public:
    mpv_handle* mpv = nullptr;
    std::function<void(const mpv_event&)> handler;
    std::unique_ptr<Wakeup> wakeup;
    std::mutex drain;  // held while the pump drains this handle
    std::atomic<bool> removed{false};
    std::atomic<bool> queued{false};  // in the ready queue already
};

// The thread starts here and uses the mutex, the queue and the stop flag at once, so m_thread must
// stay the last member declared.
EventPump::EventPump() : m_thread([this] { run(); }) {}

EventPump::~EventPump() {
    {
        // Set under the mutex, so run() can't miss it between testing its condition and going to
        // sleep.
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_cv.notify_all();
    if (m_thread.joinable()) {
        if (OnPumpThread())
            m_thread.detach();
        else
            m_thread.join();
    }
}

std::shared_ptr<EventPump::Entry> EventPump::Add(mpv_handle* mpv,
                                                 std::function<void(const mpv_event&)> handler) {
    auto entry = std::make_shared<Entry>();
    entry->mpv = mpv;
    entry->handler = std::move(handler);
    // The entry owns the Wakeup, which owns this function. A shared pointer in it would form a
    // cycle and the entry would never be freed.
    std::weak_ptr<Entry> weak = entry;
    entry->wakeup = std::make_unique<Wakeup>(mpv, [this, weak] {
        if (auto e = weak.lock()) wake(e);
    });
    wake(entry);  // events queued before the callback was set
    // The pump itself keeps only weak pointers, so the caller has to hold this one for as long as
    // it wants events.
    return entry;
}

void EventPump::wake(const std::shared_ptr<Entry>& entry) {
    // Three wakeups before the pump gets to the entry leave it in the queue once.
    if (entry->queued.exchange(true)) return;  // one pending drain serves all wakeups
    {
        std::lock_guard lock(m_mutex);
        m_ready.push_back(entry);
    }
    m_cv.notify_one();
}

void EventPump::Remove(const std::shared_ptr<Entry>& entry) {
    if (!entry) return;
    // Clearing comes first, so no new wakeup can queue the entry. The flag then stops a drain
    // after its current event, and the lock below waits for that drain to end.
    entry->wakeup->Clear();
    entry->removed.store(true);
    // Taking the drain lock here would deadlock when called from the entry's own handler, as run()
    // already holds it on this thread.
    if (OnPumpThread()) return;          // the drain in progress (if any) ends after its handler
    // May wait for a running handler, so the caller must not hold a lock that the handler needs.
    std::lock_guard wait(entry->drain);  // a drain of it in progress has ended
}

void EventPump::run() {
    pthread_setname_np(pthread_self(), "mpv events");  // as profilers and /proc show it
    for (;;) {
        std::shared_ptr<Entry> entry;
        {
            std::unique_lock lock(m_mutex);
            m_cv.wait(lock, [this] { return m_stop || !m_ready.empty(); });
            if (m_stop) return;
            entry = m_ready.front().lock();
            m_ready.pop_front();
        }
        if (!entry) continue;
        std::lock_guard drain(entry->drain);
        entry->queued.store(false);
        if (entry->removed.load()) continue;
        DrainEvents(entry->mpv, [&](const mpv_event& event) {
            entry->handler(event);
            return !entry->removed.load();
        });
    }
}

// ---- log and failures --------------------------------------------------------

void LogLines::Add(const mpv_event& logEvent) {
    // The event type isn't checked, so callers may pass only log message events, whose data has
    // this type.
    const auto* msg = static_cast<const mpv_event_log_message*>(logEvent.data);
    if (!msg) return;
    std::string text = msg->text ? msg->text : "";
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
        text.pop_back();
    // The text is copied, because libmpv's strings don't outlive the event.
    m_lines.push_back(std::string(msg->prefix ? msg->prefix : "") + ": " + text);
    while (m_lines.size() > m_capacity) m_lines.pop_front();
}

// Gathers signs from the whole log first, then picks the kind by fixed priority, not by line
// order: a log with "not found" before "refused" gives Refused. The log goes before mpv's error
// code, which is often less exact.
Failure ClassifyFailure(int mpvError, const std::vector<std::string>& log) {
    Failure f;
    bool refused = false, notFound = false, timedOut = false, unknownFormat = false;
    for (const std::string& line : log) {
        const std::string l = lowerAscii(line);
        if (contains(l, "timed out") || contains(l, "timeout")) timedOut = true;
        if (contains(l, "refused")) refused = true;
        if (contains(l, "404") || contains(l, "not found")) notFound = true;
        if (contains(l, "recognize file format")) unknownFormat = true;
    }
    if (timedOut)
        f.kind = FailureKind::TimedOut;
    else if (refused)
        f.kind = FailureKind::Refused;
    else if (notFound)
        f.kind = FailureKind::NotFound;
    else if (unknownFormat || mpvError == MPV_ERROR_UNKNOWN_FORMAT)
        f.kind = FailureKind::UnknownFormat;
    else if (mpvError == MPV_ERROR_AO_INIT_FAILED)
        f.kind = FailureKind::NoAudioOutput;
    else if (mpvError == MPV_ERROR_NOTHING_TO_PLAY)
        f.kind = FailureKind::NothingToPlay;

    // The reason is found apart from the kind, in the original spelling. "ffmpeg: HTTP error 404
    // Not Found" gives "HTTP error 404 Not Found", without the prefix.
    for (const std::string& line : log) {
        const auto http = line.find("HTTP error ");
        if (http != std::string::npos) {
            f.reason = line.substr(http);
            return f;
        }
    }
    static const char* const kKnown[] = {"Connection refused",         "Connection timed out",
                                         "No route to host",           "Name or service not known",
                                         "Failed to resolve hostname", "Invalid data found",
                                         "No such file or directory",  "Permission denied"};
    // The phrases form the outer loop, so their order decides: "Connection refused" wins over an
    // earlier line with "Invalid data found".
    for (const char* known : kKnown)
        for (const std::string& line : log)
            if (contains(line, known)) {
                f.reason = known;
                return f;
            }
    f.reason = log.empty() ? std::string() : log.back();
    return f;
}

}  // namespace aerolune::platform::mpv
