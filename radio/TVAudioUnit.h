// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// TVAudio: the radio stream engine.
//
// Threads and flow. Every operation below is called on the UI thread. PlayUrl
// starts one worker thread per connection; the worker opens the stream through
// the audio layer (blocking), reads the channel type and the station tags,
// waits for an MP3 pre-buffer, starts playback and ends. The audio layer's own
// threads then report stalls, resumes and new titles through the sync
// callbacks. Nothing here touches a control: every change is an event (a
// TVAudioEvent) sent as WM_TVAUDIO to Window, whose receiver hands it back to
// DispatchEvent on the UI thread, which calls every listener (AddListener;
// see radio/TVRadioEvents.h for their contract). The listeners are the only
// way to hear the engine: the status presentation (TVRadioStatus), the
// window's playback core, the reconnector and the tests are all listeners.
//   - The worker sends (waits until the listeners have run).
//   - The sync callbacks post (never wait), so Stop on the UI thread cannot
//     deadlock with a callback that the audio layer is running meanwhile.
//   - Every event carries its connection number; DispatchEvent drops an event
//     whose connection is no longer current, so after Stop or a newer PlayUrl
//     an earlier connection is never shown.
// The engine lock guards the stream, the flags, the worker and the current
// connection; nothing waits for the UI thread while holding it.
//
// Wiring (the main window, on the UI thread):
//   platform::TVMessageWindow window(receiver);  // receiver->WindowProc(m):
//   audio.Window = &window;                      //   own processing, then
//   audio.AddListener(...); audio.Initialize();  //   audio.DispatchEvent(m)
//
// Ownership: the engine owns its audio layer reference, tables and trail; the
// window and its timer belong to the caller's UI. One engine per process,
// published through Engine(); it lives until the process ends (its destructor,
// for tests and tools, abandons the connection and waits for workers).
#pragma once

#include <QPointer>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "core/TVArrUnit.h"
#include "platform/audio/TVAudioBackend.h"
#include "platform/winmsg/TVWindowMessages.h"
#include "radio/SongRecorder.h"
#include "radio/StationGains.h"
#include "radio/TVAudioParsers.h"
#include "radio/TVRadioEvents.h"
#include "radio/TVRadioReconnect.h"

namespace aerolune {

class TVAudio {
  public:
    // Uses the given audio layer; nullptr picks the default (libmpv with the
    // output of $AEROLUNE_AUDIO_OUTPUT).
    explicit TVAudio(std::shared_ptr<platform::AudioBackend> backend = nullptr);
    ~TVAudio();
    TVAudio(const TVAudio&) = delete;
    TVAudio& operator=(const TVAudio&) = delete;

    // The main window: receives every event. Set before Initialize.
    platform::TVMessageWindow* Window = nullptr;

    // Called when the audio layer cannot be used (wrong version, no device),
    // after the message box. Default: end the process with exit code 0.
    std::function<void()> OnFatal;

    // Builds the tables, opens the audio layer (see OnFatal) and starts the
    // 500 ms buffer timer (owned by Window). Requires Window.
    void Initialize();
    // Stops whatever plays and starts a new connection; returns at once.
    void PlayUrl(const std::string& url);
    // Stops whatever plays and fetches a playlist on a worker (returns at
    // once; Connecting first), then plays its first http://, https:// or
    // mms:// address. A fetch that fails, passes PlaylistDeadline or holds no
    // address ends with a Failed event naming why.
    void PlayPlaylistUrl(const std::string& url);
    std::chrono::milliseconds PlaylistDeadline{10000};
    // Releases the stream and abandons the connection; sends no window event
    // (listeners hear kEventUserStop when something was playing).
    void Stop();
    // Listeners of every event of the current connection (UI thread).
    RadioListenerId AddListener(RadioListener listener);
    void RemoveListener(RadioListenerId id);
    // The station now playing, as the events so far tell it (UI thread).
    const NowPlaying& Now() const { return m_listeners.Now(); }
    // How titles and station names that are not UTF-8 are read, from the
    // next title on (any thread).
    void SetTitleCodePage(TitleCodePage page) { m_codePage.store(page); }
    // Reconnecting a station that dropped (UI thread; read at each decision,
    // so tests may shorten the waits). The reconnector starts with Initialize.
    ReconnectPolicy Reconnect;
    // A reconnect is being counted down or tried.
    bool Reconnecting() const { return m_reconnect && m_reconnect->Pending(); }
    // Output volume 0..100.
    void SetVolume(int volume);
    // The file the stations' levelling gains are kept in (StationGains.h);
    // "" keeps none. Set before Initialize.
    std::string GainFile;
    // Loudness levelling and the equalizer, at once and for every station
    // (UI thread).
    void SetSound(const platform::SoundSettings& settings);
    const platform::SoundSettings& Sound() const { return m_sound; }
    // Hands a WM_TVAUDIO event of the current connection to the listeners;
    // ignores every other message. The window's receiver calls it for every
    // message.
    void DispatchEvent(platform::TVMessage& message);

    // ---- keeping what was heard: pause and rewind (radio/TVAudioKeep.cpp) ----
    // What the audio layer keeps of the stations played from now on (seconds
    // 0: nothing; Pause is then not offered). UI thread, as the rest below.
    void SetKeep(const platform::KeepPolicy& policy);
    // Something is kept: pause and seeking are offered.
    bool CanPause() const;
    // Pauses on the connection / goes on where it stopped; false (nothing
    // done) when the stream keeps nothing.
    bool Pause();
    bool Resume();
    bool Paused() const;
    // Moves what is heard by `seconds` (negative: back), to a stream time, or
    // to the live edge; each notifies kEventKept.
    bool SeekBy(double seconds);
    bool SeekTo(double time);
    bool GoLive();
    // The kept range of the stream now playing (nothing when none is kept).
    std::optional<platform::KeptRange> Kept() const;
    // The title marks of the kept range, oldest first (see platform::TitleMark).
    std::vector<platform::TitleMark> TitleMarks() const;
    // Writes [from, to] (stream times) of the kept stream to `file` as it was
    // received, without re-encoding; blocks while it is written (any thread).
    bool DumpRange(double from, double to, const std::string& file) const;

    // The text of an error code ("" for a code not in the table).
    std::string ErrorText(int code) const;
    // The BASS_CTYPE_ name of a channel type ("" when unknown) and the format
    // shown for it.
    std::string ChannelTypeName(std::uint32_t type) const;
    std::string FormatName(std::uint32_t type) const;

    // State, for the UI and tests (taken under the engine lock).
    bool IsWma() const;
    bool IsMp3() const;
    platform::StreamHandle Stream() const;
    std::uint64_t Connection() const;

    // What is kept of the station now playing, for saving its songs (UI
    // thread; see radio/SongRecorder.h and radio/TVAudioKept.cpp). Empty
    // while nothing is kept.
    KeptAudio& Songs();
    // Runs on the UI thread just before the engine lets go of what it kept
    // (Stop, another station, a reconnect): the last moment to save from it.
    std::function<void()> BeforeRelease;

    // The diagnostic trail: the newest entries (at most kLogCapacity), oldest
    // first, as a record with one child per entry. Any thread.
    static constexpr std::size_t kLogCapacity = 512;
    std::unique_ptr<TVArr> Log() const;
    void AddLog(const std::string& label, const std::string& text);

    // The readers of server and playlist bytes live in radio/TVAudioParsers.h
    // (without Qt); these are the engine's names for them.
    // Title of a metadata text ("StreamTitle='...';"), see TVAudioParsers.h.
    static std::optional<std::string> StreamTitleOf(std::string_view text);
    // Reads a tag list (zero-terminated lines ended by an empty one) into
    // record: each line split at the first separator (an empty separator: no
    // pairs); the trail gets one entry per line under logLabel. Bytes after
    // the list's end are not read.
    void ReadTags(std::string_view list, std::string_view separator, TVArr& record,
                  const std::string& logLabel);
    // The first http://, https:// or mms:// address of a playlist and the rest
    // of its line; "" when there is none.
    static std::string FindPlaylistUrl(std::string_view body);

    // The pre-buffer wait looks again at each change of the stream, and at
    // least this often (tests may shorten it).
    std::chrono::milliseconds PollInterval{100};
    // A pre-buffer that gets no data for this long is reported as a time-out.
    std::chrono::milliseconds PrebufferStallTimeout{10000};

  private:
    struct Link;
    class KeptSongs;

    void BassInit();
    void ShowBassError(const std::string& text);
    // A stream's worker: open, describe, pre-buffer, then the syncs and play.
    void BassOpenURL(std::shared_ptr<Link> connection, std::string url);
    // Connecting, then the audio layer's open; the stream, or 0 when it
    // failed (Failed sent) or the connection is no longer current.
    platform::StreamHandle openStream(const std::shared_ptr<Link>& c, const std::string& url);
    // The channel's format and the station's tags (Info; Playing first for
    // WMA). False when the connection is no longer current; `prebuffer`:
    // whether the format waits for the pre-buffer.
    bool describeStream(const std::shared_ptr<Link>& c, platform::StreamHandle handle,
                        bool& prebuffer);
    void readStationTags(platform::StreamHandle handle, TVArr& info);
    // Buffering until the pre-buffer is full or the stream ended, then
    // Playing. False when the worker is to end (no longer current, or a
    // stall reported as Failed).
    bool prebufferStream(const std::shared_ptr<Link>& c, platform::StreamHandle handle);
    // The first titles, the stream's syncs, and playback.
    void attachAndPlay(const std::shared_ptr<Link>& c, platform::StreamHandle handle);
    void BufferTimer();
    // The kept range's steady update (every buffer timer tick while kept).
    void KeptTick();
    // A station rejoined after a drop says how much of it was missed.
    void KeptListener(const RadioEvent& e);
    // A title heard before and reached again by a rewind is marked
    // reheard="1": shown again, but not a new song for the history.
    void MarkReheard(TVArr* title);
    // Notifies kEventKept with the range now and what caused it.
    void notifyKept(const std::string& command);
    void StallSyncProc(std::uint64_t connection);
    void MetaSyncProc(std::uint64_t connection, const char* data);
    void TVAudioBassStatusProc(const char* buffer, std::uint32_t length);
    void ReadStreamTitle(const std::shared_ptr<Link>& c, const std::optional<std::string>& text);
    // The Title event of a stream's Vorbis comments (kTagOgg), or nullptr when
    // they name no song.
    std::unique_ptr<TVArr> CommentTitleEvent(const std::optional<std::string>& list) const;

    bool isCurrent(std::uint64_t connection) const;
    // Sends an event of the connection and waits for its handler; false (and
    // nothing sent) when the connection is no longer current.
    bool send(const std::shared_ptr<Link>& c, TVAudioEvent code, std::unique_ptr<TVArr> record);
    void post(std::uint64_t connection, TVAudioEvent code, std::unique_ptr<TVArr> record);
    void logCall(const std::string& label);
    void reapWorkers();
    void startConnection(const std::string& url, bool attempt);
    // Abandons the current connection and runs `work` for a new one on its
    // own worker thread.
    void startWorker(std::shared_ptr<Link> connection,
                     std::function<void(const std::shared_ptr<Link>&)> work);
    void FetchPlaylist(std::shared_ptr<Link> connection, std::string url);
    // Frees the stream and forgets the connection; true when there was one.
    bool abandon();
    // A server's text (a title, a station's name) as shown, at most
    // kMaxTitleChars characters.
    std::string displayText(std::string_view bytes) const;
    // Notes what the playing station's levelling has settled on; saves it
    // when `save` (UI thread).
    void keepGain(platform::StreamHandle stream, const std::string& url, bool save);

    std::shared_ptr<platform::AudioBackend> m_audio;
    std::unique_ptr<TVArr> m_errorTexts, m_channelTypeNames, m_formatNames;

    mutable std::mutex m_lock;  // the engine lock
    platform::StreamHandle m_stream = 0;
    std::string m_streamUrl;  // the station m_stream plays
    bool m_isWma = false, m_isMp3 = false;
    std::uint64_t m_connection = 0;  // the current connection, 0: none
    std::uint64_t m_lastConnection = 0;
    std::shared_ptr<Link> m_worker;
    std::vector<std::pair<std::shared_ptr<Link>, std::thread>> m_threads;

    mutable std::mutex m_logLock;
    std::deque<std::unique_ptr<TVArr>> m_log;

    QPointer<QTimer> m_timer;
    RadioListeners m_listeners;  // UI thread only
    std::unique_ptr<TVRadioReconnect> m_reconnect;
    std::atomic<TitleCodePage> m_codePage{TitleCodePage::Auto};
    std::unique_ptr<KeptAudio> m_kept;  // a KeptSongs
    // Keeping (UI thread): what was last told, to tell only changes.
    std::string m_keptShown;
    double m_skippedAtPause = 0;
    bool m_keepOn = false;
    // The newest moment received and when it last grew (the drop is then).
    double m_keptLive = -1;
    std::uint64_t m_keptConnection = 0;
    std::optional<std::chrono::steady_clock::time_point> m_liveGrewAt, m_missedSince;
    platform::SoundSettings m_sound;        // UI thread
    std::unique_ptr<StationGains> m_gains;  // UI thread; made by Initialize
    int m_ticksSinceGainSave = 0;
};

// The process-wide engine (set by whoever creates it; nullptr before).
TVAudio* Engine();
void SetEngine(TVAudio* engine);

}  // namespace aerolune
