// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "radio/TVAudioUnit.h"

#include <QCoreApplication>
#include <QThread>

#include <cstdio>
#include <cstdlib>

#include "core/TVCommonUnit.h"
#include "core/TVTextBounds.h"
#include "platform/messagebox/TVMessageBox.h"
#include "radio/TVAudioParsers.h"
#include "radio/TVPlaylistFetch.h"

namespace aerolune {

namespace {

// Set through SetEngine without passing ownership. It is atomic so that Engine() can be called on
// one thread while another sets or clears it. The destructor clears it only while it still points
// to the engine being destroyed, so a newer engine stays registered.
std::atomic<TVAudio*> g_engine{nullptr};

// The text shown when a playlist holds no stream address (also when it leads
// back to itself or nests too deep).
constexpr const char* kNoAddressInPlaylist = "No stream address in the playlist";

// One audio-layer error code and its text. Initialize copies the rows into m_errorTexts, keyed by
// code, so row order and gaps in the numbering don't matter.
struct ErrorRow {
    int code;
    const char* text;
};
// These texts go into the log and also into the "error" field of the Failed event, so a changed
// text here changes what receivers of that event get.
constexpr ErrorRow kErrorRows[] = {
    {0, "BASS_OK"},
    {1, "BASS_ERROR_MEM"},
    {2, "Couldn't open"},
    {3, "BASS_ERROR_DRIVER"},
    {4, "BASS_ERROR_BUFLOST"},
    {5, "BASS_ERROR_HANDLE"},
    {6, "BASS_ERROR_FORMAT"},
    {7, "BASS_ERROR_POSITION"},
    {8, "BASS_ERROR_INIT"},
    {9, "BASS_ERROR_START"},
    {14, "BASS_ERROR_ALREADY"},
    {16, "BASS_ERROR_NOPAUSE"},
    {18, "BASS_ERROR_NOCHAN"},
    {19, "BASS_ERROR_ILLTYPE"},
    {20, "BASS_ERROR_ILLPARAM"},
    {21, "BASS_ERROR_NO3D"},
    {22, "BASS_ERROR_NOEAX"},
    {23, "BASS_ERROR_DEVICE"},
    {24, "BASS_ERROR_NOPLAY"},
    {25, "BASS_ERROR_FREQ"},
    {27, "BASS_ERROR_NOTFILE"},
    {29, "BASS_ERROR_NOHW"},
    {31, "BASS_ERROR_EMPTY"},
    {32, "BASS_ERROR_NONET"},
    {33, "BASS_ERROR_CREATE"},
    {34, "BASS_ERROR_NOFX"},
    {35, "BASS_ERROR_PLAYING"},
    {37, "Requested Data Is Not Available"},
    {38, "BASS_ERROR_DECODE"},
    {39, "BASS_ERROR_DX"},
    {40, "Connection Timeout"},
    {41, "Unsupported File Format"},
    {42, "BASS_ERROR_SPEAKER"},
    {43, "BASS_ERROR_VERSION"},
    {44, "BASS_ERROR_CODEC"},
    {-1, "Coudn't open"},
    {1001, "Windows Media (9 or above) is not installed"},
    {platform::kErrPlaylistNesting, kNoAddressInPlaylist},
};

struct TypeRow {
    std::uint32_t type;
    const char* name;
};
// Fallback names for FormatName: a type without an entry in m_formatNames is shown by its name
// here, so 0x10002 comes out as "BASS_CTYPE_STREAM_OGG".
constexpr TypeRow kTypeRows[] = {
    {1, "BASS_CTYPE_SAMPLE"},
    {2, "BASS_CTYPE_RECORD"},
    {0x10000, "BASS_CTYPE_STREAM"},
    {0x10002, "BASS_CTYPE_STREAM_OGG"},
    {0x10003, "BASS_CTYPE_STREAM_MP1"},
    {0x10004, "BASS_CTYPE_STREAM_MP2"},
    {0x10005, "BASS_CTYPE_STREAM_MP3"},
    {0x10006, "BASS_CTYPE_STREAM_AIFF"},
    {0x40000, "BASS_CTYPE_STREAM_WAV"},
    {0x50001, "BASS_CTYPE_STREAM_WAV_PCM"},
    {0x50003, "BASS_CTYPE_STREAM_WAV_FLOAT"},
    {0x20000, "BASS_CTYPE_MUSIC_MOD"},
    {0x20001, "BASS_CTYPE_MUSIC_MTM"},
    {0x20002, "BASS_CTYPE_MUSIC_S3M"},
    {0x20003, "BASS_CTYPE_MUSIC_XM"},
    {0x20004, "BASS_CTYPE_MUSIC_IT"},
    {0x100, "BASS_CTYPE_MUSIC_MO3"},
    {0x10300, "BASS_CTYPE_STREAM_WMA"},
    {0x10301, "BASS_CTYPE_STREAM_WMA_MP3"},
};

// Compared with the whole per cent value in BassOpenURL, which is rounded down: 75.9 counts as 75
// and keeps waiting, 76.2 counts as 76 and starts playback.
constexpr std::uint32_t kPrebufferDoneAt = 76;  // per cent
constexpr std::uint32_t kStreamStatusFlag = 0x800000;

// A station's gain is kept once this much of it was measured.
constexpr double kGainSettledSeconds = 5;
// The playing station's gain is saved every this many buffer timer ticks (30 s).
constexpr int kGainSaveTicks = 60;

// Wraps a log text so that characters such as "<" in a server's line read as plain text to an XML
// reader.
std::string cdata(const std::string& text) {
    return "<![CDATA[" + text + "]]>";
}

}  // namespace

TVAudio* Engine() {
    return g_engine.load();
}
void SetEngine(TVAudio* engine) {
    g_engine.store(engine);
}

// One PlayUrl: its number and whether its worker has ended.
struct TVAudio::Link {
    std::uint64_t id = 0;
    bool attempt = false;                    // a reconnect of the same station
    std::shared_ptr<TVPlaylistFetch> fetch;  // a playlist connection's fetch
    std::string url;                         // a stream connection's station, for its gain
    // Set as the thread's last step, after its work has returned, so the join in reapWorkers has
    // next to nothing to wait for.
    std::atomic<bool> finished{false};
};

// A backend handed in is used as it is; a null one is replaced by the output named in the
// environment, or by a default AudioOutput when none is named there.
TVAudio::TVAudio(std::shared_ptr<platform::AudioBackend> backend) : m_audio(std::move(backend)) {
    if (!m_audio) {
        auto output = platform::AudioOutputFromEnvironment();
        m_audio = platform::CreateAudioBackend(output.value_or(platform::AudioOutput{}));
    }
    // _Exit skips static destructors and doesn't promise to flush open streams, hence the fflush
    // before it. A caller may put another function here that returns, which is why BassInit
    // returns after calling it.
    OnFatal = [] {
        std::fflush(nullptr);
        std::_Exit(0);
    };
}

// The order matters. The reconnect object goes first, so the UserStop event that Stop sends finds
// no m_reconnect and can't lead to a new connection. The workers are waited for next, while
// m_audio and m_timer are still there for them.
TVAudio::~TVAudio() {
    if (Engine() == this) SetEngine(nullptr);
    m_reconnect.reset();
    Stop();                  // also cancels a playlist fetch (earlier ones were when replaced)
    m_audio->CancelOpens();  // a worker still connecting gives up now
    // Workers of abandoned connections end on their own; wait for them, letting
    // any event they are sending reach (and be dropped by) this thread.
    const bool uiThread = Window && Window->IsWindowThread();
    // A limit on the wait below: a worker that is still inside a blocking open after 60 seconds no
    // longer holds up the shutdown.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (;;) {
        reapWorkers();
        {
            std::lock_guard lock(m_lock);
            if (m_threads.empty()) break;
        }
        if (std::chrono::steady_clock::now() > deadline) break;
        if (uiThread) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    {
        std::lock_guard lock(m_lock);
        // Destroying a std::thread that is still joinable calls std::terminate, so threads left
        // after the deadline are detached before m_threads goes.
        for (auto& [c, t] : m_threads) t.detach();  // stuck in the audio layer's open
    }
    // Last: a playlist worker posts its address through the timer.
    if (m_timer) delete m_timer.data();
}

void TVAudio::Initialize() {
    // Tables first, with their indexes built before any other thread reads them.
    m_errorTexts = std::make_unique<TVArr>();
    for (const ErrorRow& r : kErrorRows) m_errorTexts->SetValue(r.code, r.text);
    m_channelTypeNames = std::make_unique<TVArr>();
    for (const TypeRow& r : kTypeRows) m_channelTypeNames->SetValue(r.type, r.name);
    m_formatNames = std::make_unique<TVArr>();
    m_formatNames->SetValue(platform::kCtypeWma, "Windows Media Audio");
    m_formatNames->SetValue(platform::kCtypeMp3, "MP3");
    m_errorTexts->BuildIndexes();
    m_channelTypeNames->BuildIndexes();
    m_formatNames->BuildIndexes();
    {
        std::lock_guard lock(m_lock);
        m_stream = 0;
        m_worker.reset();
    }
    if (!m_gains) m_gains = std::make_unique<StationGains>(GainFile);
    m_audio->SetSound(m_sound);
    BassInit();
    if (Window && !m_timer) {
        // Runs only while a WMA stream plays (started by its Info event):
        // other streams report no buffer, and an idle timer would wake the
        // window's thread twice a second for nothing.
        m_timer = new QTimer(Window);
        m_timer->setInterval(500);
        QObject::connect(m_timer.data(), &QTimer::timeout, m_timer.data(),
                         [this] { BufferTimer(); });
    }
    if (Window && !m_reconnect) {
        m_reconnect = std::make_unique<TVRadioReconnect>(
            Reconnect, [this](const std::string& url) { startConnection(url, true); },
            [this](TVAudioEvent code, TVArr* record) { m_listeners.Notify(code, record); });
        m_listeners.Add([this](const RadioEvent& e) {
            if (m_reconnect) m_reconnect->OnEvent(e);
        });
        m_listeners.Add([this](const RadioEvent& e) { KeptListener(e); });
    }
}

// Only the upper half of the version is compared: 0x02040100 gives 0x0204, so the lower half may
// differ freely. A failed check or a failed Init stops here, before the plugin is loaded and the
// options are set.
void TVAudio::BassInit() {
    if ((m_audio->GetVersion() >> 16) != platform::kSupportedVersionHigh) {
        platform::ShowMessage("An incorrect version of BASS.DLL was loaded",
                              platform::MsgButtons::Ok, platform::MsgIcon::Error);
        if (OnFatal) OnFatal();
        return;
    }
    // In BASS, -1 asks for the default output device; 44100 is the output rate in Hz.
    if (!m_audio->Init(-1, 44100, 0)) {
        ShowBassError("Can't initialize device");
        if (OnFatal) OnFatal();
        return;
    }
    // No pre-buffering inside the audio layer (the worker waits itself), then
    // the WMA decoder and its two options.
    m_audio->SetConfig(platform::kConfigNetPrebuf, 0);
    m_audio->PluginLoad("basswma.dll", 0);
    m_audio->SetConfig(0x10102, 1);
    m_audio->SetConfig(0x10101, 0);
    AddLog("TVAudio_BassInit", "Ok: BassInit");
}

// Call it straight after the call that failed: the code is read here, and another audio call in
// between would replace it.
void TVAudio::ShowBassError(const std::string& text) {
    platform::ShowMessage(text + "\r\n(error code: " + std::to_string(m_audio->ErrorGetCode()) +
                          ")");
}

// Gives an empty string before Initialize has filled the table.
std::string TVAudio::ErrorText(int code) const {
    return m_errorTexts ? m_errorTexts->GetValue(code) : std::string();
}
std::string TVAudio::ChannelTypeName(std::uint32_t type) const {
    return m_channelTypeNames ? m_channelTypeNames->GetValue(type) : std::string();
}
// Looks in the short list of friendly names first, so MP3 streams show "MP3", and falls back to
// the constant's name. An empty result means that neither table knows the type.
std::string TVAudio::FormatName(std::uint32_t type) const {
    std::string name = m_formatNames ? m_formatNames->GetValue(type) : std::string();
    return name.empty() ? ChannelTypeName(type) : name;
}

// The format flags, the stream handle and the connection number are written by worker threads and
// read from others, so each getter takes m_lock. The answer can be out of date as soon as the lock
// is released.
bool TVAudio::IsWma() const {
    std::lock_guard lock(m_lock);
    return m_isWma;
}
bool TVAudio::IsMp3() const {
    std::lock_guard lock(m_lock);
    return m_isMp3;
}
platform::StreamHandle TVAudio::Stream() const {
    std::lock_guard lock(m_lock);
    return m_stream;
}
// 0 while no connection is selected: startWorker sets the number and abandon clears it.
std::uint64_t TVAudio::Connection() const {
    std::lock_guard lock(m_lock);
    return m_connection;
}

// Called from workers and audio callbacks as well, so the log has a lock of its own, apart from
// m_lock. At kLogCapacity entries the oldest makes room for the newest.
void TVAudio::AddLog(const std::string& label, const std::string& text) {
    auto entry = std::make_unique<TVArr>();
    entry->SetValue(label, text);
    std::lock_guard lock(m_logLock);
    m_log.push_back(std::move(entry));
    while (m_log.size() > kLogCapacity) m_log.pop_front();
}

// Copies the pairs of each entry into a new tree, so the caller can read the result at leisure
// while workers keep adding to and trimming m_log.
std::unique_ptr<TVArr> TVAudio::Log() const {
    auto out = std::make_unique<TVArr>();
    std::lock_guard lock(m_logLock);
    for (const auto& entry : m_log) {
        auto copy = std::make_unique<TVArr>();
        for (int i = 0; i < entry->ValueCount(); ++i)
            copy->SetValue(entry->KeyAt(i), entry->ValueAt(i));
        out->AddChild(std::move(copy));
    }
    return out;
}

// Belongs right after the audio call it names, because it logs the last error code at that moment.
// Code 0 becomes "0 (BASS_OK)".
void TVAudio::logCall(const std::string& label) {
    const int code = m_audio->ErrorGetCode();
    AddLog(label, std::to_string(code) + " (" + ErrorText(code) + ")");
}

// The test against 0 matters after abandon, when m_connection is 0 and would otherwise equal an
// unnumbered id. The answer can go stale at once, so code that changes shared state compares the
// id again while it holds m_lock.
bool TVAudio::isCurrent(std::uint64_t connection) const {
    std::lock_guard lock(m_lock);
    return connection != 0 && connection == m_connection;
}

bool TVAudio::abandon() {
    if (BeforeRelease && Stream()) BeforeRelease();
    platform::StreamHandle stream;
    bool had;
    std::string url;
    {
        std::lock_guard lock(m_lock);
        stream = m_stream;
        url = std::move(m_streamUrl);
        m_streamUrl.clear();
        had = m_connection != 0;
        if (m_worker && m_worker->fetch) m_worker->fetch->Cancel();
        m_stream = 0;
        m_isWma = m_isMp3 = false;
        m_connection = 0;
        m_worker.reset();
    }
    if (stream) {
        keepGain(stream, url, true);
        m_audio->StreamFree(stream);
    }
    return had;
}

void TVAudio::keepGain(platform::StreamHandle stream, const std::string& url, bool save) {
    if (!m_gains || !stream || url.empty()) return;
    const auto level = m_audio->Level(stream);
    if (level && level->measuredSeconds >= kGainSettledSeconds) m_gains->Set(url, level->gainDb);
    if (save) m_gains->Save();
}

void TVAudio::SetSound(const platform::SoundSettings& settings) {
    m_sound = settings;
    m_audio->SetSound(settings);
}

// UserStop goes out only if a connection was there, so a second Stop in a row is silent. Changing
// stations calls abandon directly and therefore sends no UserStop.
void TVAudio::Stop() {
    if (abandon()) m_listeners.Notify(kEventUserStop, nullptr);
}

RadioListenerId TVAudio::AddListener(RadioListener listener) {
    return m_listeners.Add(std::move(listener));
}

void TVAudio::RemoveListener(RadioListenerId id) {
    m_listeners.Remove(id);
}

std::string TVAudio::displayText(std::string_view bytes) const {
    // Cut before decoding (a station may send megabytes) and after it (a
    // byte read in a code page may become several).
    return CapTitle(DisplayTitle(CapTitle(bytes), m_codePage.load()));
}

// Finished threads are moved out under the lock and joined after it, so a join doesn't block
// others that need m_lock. Threads still at work are left alone, which keeps this call short.
void TVAudio::reapWorkers() {
    std::vector<std::thread> done;
    {
        std::lock_guard lock(m_lock);
        for (auto it = m_threads.begin(); it != m_threads.end();) {
            if (it->first->finished.load()) {
                done.push_back(std::move(it->second));
                // erase returns the next element, so only the other branch steps forward; stepping
                // here too would skip a thread.
                it = m_threads.erase(it);
            } else {
                ++it;
            }
        }
    }
    for (std::thread& t : done) t.join();
}

void TVAudio::PlayUrl(const std::string& url) {
    startConnection(url, false);
}

void TVAudio::startConnection(const std::string& url, bool attempt) {
    auto connection = std::make_shared<Link>();
    connection->attempt = attempt;
    connection->url = url;
    // The address is copied before the old connection (which may own it) goes.
    startWorker(connection, [this, url](const std::shared_ptr<Link>& c) { BassOpenURL(c, url); });
}

void TVAudio::startWorker(std::shared_ptr<Link> connection,
                          std::function<void(const std::shared_ptr<Link>&)> work) {
    abandon();
    reapWorkers();
    // The station starts at the gain it settled on before (after the old
    // connection's gain was kept: a reconnect starts where it was).
    if (!connection->url.empty())
        m_audio->SetStartGain(connection->url,
                              m_gains ? m_gains->Get(connection->url) : std::nullopt);
    std::lock_guard lock(m_lock);
    connection->id = ++m_lastConnection;
    m_connection = connection->id;
    m_worker = connection;
    m_threads.emplace_back(connection, std::thread([connection, work = std::move(work)] {
                               work(connection);
                               connection->finished.store(true);
                           }));
}

bool TVAudio::send(const std::shared_ptr<Link>& c, TVAudioEvent code,
                   std::unique_ptr<TVArr> record) {
    if (!isCurrent(c->id)) return false;
    if (!Window) return true;
    platform::TVMessage message;
    message.Msg = platform::WM_TVAUDIO;
    message.WParam = code;
    message.Tag = c->id;
    message.LParam = record.get();
    Window->SendMessage(message);
    return true;
}

void TVAudio::post(std::uint64_t connection, TVAudioEvent code, std::unique_ptr<TVArr> record) {
    if (!Window || !isCurrent(connection)) return;
    platform::TVMessage message;
    message.Msg = platform::WM_TVAUDIO;
    message.WParam = code;
    message.Tag = connection;
    message.OwnedRecord = std::move(record);
    Window->PostMessage(std::move(message));
}

void TVAudio::DispatchEvent(platform::TVMessage& message) {
    if (message.Msg != platform::WM_TVAUDIO || !IsRadioEvent(message.WParam)) return;
    // An event of an abandoned connection is not shown.
    if (message.Tag != 0 && !isCurrent(message.Tag)) return;
    TVArr* record = message.LParam ? message.LParam : message.OwnedRecord.get();
    if (message.WParam == kEventTitle) MarkReheard(record);
    // The timer runs for a WMA stream's buffer and for a kept range's updates.
    if (message.WParam == kEventInfo && m_timer && !m_timer->isActive()) {
        std::lock_guard lock(m_lock);
        if (m_isWma || m_keepOn) m_timer->start();
    }
    m_listeners.Notify(static_cast<TVAudioEvent>(message.WParam), record);
}

// Clamped before the cast: -5 becomes 0 and 130 becomes 100, while casting -5 first would give a
// huge unsigned volume.
void TVAudio::SetVolume(int volume) {
    m_audio->SetVolume(static_cast<std::uint32_t>(std::clamp(volume, 0, 100)));
}

void TVAudio::BassOpenURL(std::shared_ptr<Link> c, std::string url) {
    const platform::StreamHandle handle = openStream(c, url);
    if (!handle) return;
    bool prebuffer = false;
    if (!describeStream(c, handle, prebuffer)) return;
    if (prebuffer && !prebufferStream(c, handle)) return;
    attachAndPlay(c, handle);
}

platform::StreamHandle TVAudio::openStream(const std::shared_ptr<Link>& c, const std::string& url) {
    {
        std::lock_guard lock(m_lock);
        if (c->id != m_connection) return 0;
        m_isWma = m_isMp3 = false;
    }
    {
        auto connecting = std::make_unique<TVArr>();
        connecting->SetValue("url", url);
        if (c->attempt) connecting->SetValue("attempt", "1");
        if (!send(c, kEventConnecting, std::move(connecting))) return 0;
    }

    const platform::StreamHandle handle = m_audio->StreamCreateURL(
        url, 0, kStreamStatusFlag, [this](const char* buffer, std::uint32_t length) {
            TVAudioBassStatusProc(buffer, length);
        });
    const int createError = m_audio->ErrorGetCode();
    AddLog("BASS_StreamCreateURL",
           std::string("(").append(std::to_string(createError)).append(") : ") +
               ErrorText(createError));
    bool current;
    {
        std::lock_guard lock(m_lock);
        current = c->id == m_connection;
        if (current) {
            m_stream = handle;
            m_streamUrl = url;
        }
    }
    if (!current) {
        if (handle) m_audio->StreamFree(handle);  // ours alone: nobody else knows it
        return 0;
    }
    if (handle == 0) {
        auto record = std::make_unique<TVArr>();
        record->SetValue("error", ErrorText(createError));
        send(c, kEventFailed, std::move(record));
    }
    return handle;
}

bool TVAudio::describeStream(const std::shared_ptr<Link>& c, platform::StreamHandle handle,
                             bool& prebuffer) {
    auto info = std::make_unique<TVArr>();
    platform::ChannelInfo ci;
    const bool haveInfo = m_audio->ChannelGetInfo(handle, ci);
    logCall("BASS_ChannelGetInfo");
    bool isWma = false, isMp3 = false;
    if (haveInfo) {
        auto entry = std::make_unique<TVArr>();
        entry->SetValue("freq", std::to_string(ci.freq));
        entry->SetValue("chans", std::to_string(ci.chans));
        entry->SetValue("origres", std::to_string(ci.origres));
        entry->SetValue("ctype", ChannelTypeName(ci.ctype) + "(" + std::to_string(ci.ctype) + ")");
        {
            std::lock_guard lock(m_logLock);
            m_log.push_back(std::move(entry));
            while (m_log.size() > kLogCapacity) m_log.pop_front();
        }
        isWma = ci.ctype == platform::kCtypeWma;
        isMp3 = ci.ctype == platform::kCtypeMp3;
        {
            std::lock_guard lock(m_lock);
            if (c->id != m_connection) return false;
            m_isWma = isWma;
            m_isMp3 = isMp3;
        }
        info->SetValue("frequency", std::to_string(ci.freq / 1000));
        info->SetValue("format", FormatName(ci.ctype));
    }
    if (isWma && !send(c, kEventPlaying, nullptr)) return false;

    readStationTags(handle, *info);
    m_audio->ChannelGetAttributes(handle);
    logCall("BASS_ChannelGetAttributes");

    if (!send(c, kEventInfo, std::move(info))) return false;
    // Every format but WMA (which reports its own buffering) waits for the
    // pre-buffer, then reports Playing.
    prebuffer = haveInfo && !isWma;
    return true;
}

void TVAudio::readStationTags(platform::StreamHandle handle, TVArr& info) {
    m_audio->ChannelGetTags(handle, platform::kTagMeta);
    logCall("BASS_ChannelGetTags_BASS_TAG_META");

    const auto wma = m_audio->ChannelGetTags(handle, platform::kTagWma);
    logCall("BASS_ChannelGetTags_BASS_TAG_WMA");
    if (wma) {
        TVArr tags;
        ReadTags(*wma, " : ", tags, "BASS_TAG_WMA");
        info.SetValue("bitrate", std::to_string(DigitsToInt(tags.GetValue("Bitrate")) / 1000));
        for (const auto& [key, tag] : {std::pair{"station", "title"}, std::pair{"author", "author"},
                                       std::pair{"genre", "WM/Genre"}}) {
            const std::string value = tags.GetValue(tag);
            if (!value.empty()) info.SetValue(key, displayText(value));
        }
    }

    const auto http = m_audio->ChannelGetTags(handle, platform::kTagHttp);
    logCall("BASS_ChannelGetTags_BASS_TAG_HTTP");
    if (http) {
        TVArr ignored;  // the lines go to the trail only
        ReadTags(*http, "", ignored, "BASS_TAG_HTTP");
    }

    const auto icy = m_audio->ChannelGetTags(handle, platform::kTagIcy);
    logCall("BASS_ChannelGetTags_BASS_TAG_ICY");
    if (icy) {
        TVArr tags;
        ReadTags(*icy, ":", tags, "BASS_TAG_ICY");
        const std::string br = tags.GetValue("icy-br");
        if (IsDigits(br) && DigitsToInt(br) > 0)
            info.SetValue("bitrate", std::to_string(DigitsToInt(br)));
        for (const auto& [key, tag] :
             {std::pair{"station_url", "icy-url"}, std::pair{"genre", "icy-genre"},
              std::pair{"station", "icy-name"}}) {
            const std::string value = tags.GetValue(tag);
            if (!value.empty()) info.SetValue(key, displayText(value));
        }
    }
}

bool TVAudio::prebufferStream(const std::shared_ptr<Link>& c, platform::StreamHandle handle) {
    auto lastProgress = std::chrono::steady_clock::now();
    std::uint32_t lastDownload = 0;
    for (;;) {
        if (!isCurrent(c->id)) return false;
        // Read before the positions: a change after them ends the wait below.
        const std::uint64_t seen = m_audio->ChangeCount(handle);
        // A stream that has ended (a short file, a dropped connection)
        // plays what it holds.
        if (m_audio->StreamGetFilePosition(handle, platform::kPosConnected) == 0) {
            AddLog("TVAudioUnit_BassOpenURL", "The stream ended while buffering");
            break;
        }
        if (std::chrono::steady_clock::now() - lastProgress > PrebufferStallTimeout) {
            // Connected but sending nothing: reported, not waited for.
            AddLog("TVAudioUnit_BassOpenURL", "No data while buffering");
            {
                std::lock_guard lock(m_lock);
                if (c->id != m_connection) return false;
                m_stream = 0;
            }
            m_audio->StreamFree(handle);
            auto record = std::make_unique<TVArr>();
            record->SetValue("error", ErrorText(platform::kErrTimeout));
            send(c, kEventFailed, std::move(record));
            return false;
        }
        const std::uint32_t length = m_audio->StreamGetFilePosition(handle, platform::kPosEnd);
        if (length == platform::kPosFailed) {
            AddLog("TVAudioUnit_BassOpenURL", "ERROR: BASS_StreamGetFilePosition return [-1]");
            break;
        }
        if (length == 0) {
            // Nothing to measure against yet: look again at the next change.
            m_audio->WaitForChange(handle, seen, PollInterval);
            continue;
        }
        const std::uint32_t download =
            m_audio->StreamGetFilePosition(handle, platform::kPosDownload);
        const std::uint32_t decode = m_audio->StreamGetFilePosition(handle, platform::kPosDecode);
        if (download == platform::kPosFailed || decode == platform::kPosFailed) {
            AddLog("TVAudioUnit_BassOpenURL", "ERROR: BASS_StreamGetFilePosition return [-1]");
            break;
        }
        if (download != lastDownload) {
            lastDownload = download;
            lastProgress = std::chrono::steady_clock::now();
        }
        const std::uint64_t ahead = download > decode ? download - decode : 0;
        const auto fill = static_cast<std::uint32_t>(ahead * 100 / length);
        auto record = std::make_unique<TVArr>();
        record->SetValue("position", std::to_string(fill));
        if (!send(c, kEventBuffering, std::move(record))) return false;
        if (fill >= kPrebufferDoneAt) break;
        // Until the stream's next change (data, its end), at most a round.
        m_audio->WaitForChange(handle, seen, PollInterval);
    }
    AddLog("TVAudioUnit_BassOpenURL", "Buffering Progress Ends");
    return send(c, kEventPlaying, nullptr);
}

void TVAudio::attachAndPlay(const std::shared_ptr<Link>& c, platform::StreamHandle handle) {
    ReadStreamTitle(c, m_audio->ChannelGetTags(handle, platform::kTagMeta));
    if (auto title = CommentTitleEvent(m_audio->ChannelGetTags(handle, platform::kTagOgg)))
        send(c, kEventTitle, std::move(title));

    const std::uint64_t id = c->id;
    m_audio->ChannelSetSync(
        handle, platform::kSyncStall, 0,
        [this, id](std::uint32_t, platform::StreamHandle, const char*) { StallSyncProc(id); });
    m_audio->ChannelSetSync(handle, platform::kSyncMeta, 0,
                            [this, id](std::uint32_t, platform::StreamHandle, const char* data) {
                                MetaSyncProc(id, data);
                            });
    m_audio->ChannelSetSync(
        handle, platform::kSyncOggChange, 0,
        [this, id](std::uint32_t, platform::StreamHandle stream, const char*) {
            // A new Ogg chain: its comments name the song.
            if (auto title = CommentTitleEvent(m_audio->ChannelGetTags(stream, platform::kTagOgg)))
                post(id, kEventTitle, std::move(title));
        });
    std::lock_guard lock(m_lock);
    // Started under the lock: Stop either ran before (no playback) or frees it after.
    if (c->id != m_connection) return;
    m_audio->ChannelPlay(handle, false);
    m_worker.reset();
}

void TVAudio::ReadTags(std::string_view list, std::string_view separator, TVArr& record,
                       const std::string& logLabel) {
    for (std::string_view line : ReadTagList(list, separator, record))
        AddLog(logLabel, cdata(CapTitle(line)));
}

std::optional<std::string> TVAudio::StreamTitleOf(std::string_view text) {
    // The namespace must be written out: the bare name would find this member and call itself
    // without end.
    return aerolune::StreamTitleOf(text);
}

// Sends nothing if there is no text or no StreamTitle in it. A title that is present but empty is
// sent, so receivers can clear the old one.
void TVAudio::ReadStreamTitle(const std::shared_ptr<Link>& c,
                              const std::optional<std::string>& text) {
    if (!text) return;
    const auto title = StreamTitleOf(*text);
    if (!title) return;
    auto record = std::make_unique<TVArr>();
    record->SetValue("title", displayText(*title));
    send(c, kEventTitle, std::move(record));
}

// Only builds the record, or returns null if the list names no title. The caller chooses the way
// out: send on the worker's thread, post from a callback.
std::unique_ptr<TVArr> TVAudio::CommentTitleEvent(const std::optional<std::string>& list) const {
    if (!list) return nullptr;
    const auto title = CommentTitleOf(*list);
    if (!title) return nullptr;
    auto record = std::make_unique<TVArr>();
    record->SetValue("title", displayText(*title));
    return record;
}

// Runs in an audio callback, hence post. The title is copied into the record before returning,
// because data belongs to the audio layer. The null test comes first, since a string_view can't be
// made from a null pointer.
void TVAudio::MetaSyncProc(std::uint64_t connection, const char* data) {
    if (!data) return;
    const auto title = StreamTitleOf(data);
    if (!title) return;
    auto record = std::make_unique<TVArr>();
    record->SetValue("title", displayText(*title));
    post(connection, kEventTitle, std::move(record));
}

// The sync only says that something changed, so the channel is asked for its state: stalled gives
// Waiting, playing gives Playing and stopped gives Stopped. Any other state, such as paused, sends
// nothing.
void TVAudio::StallSyncProc(std::uint64_t connection) {
    platform::StreamHandle stream;
    {
        std::lock_guard lock(m_lock);
        if (connection != m_connection) return;
        stream = m_stream;
    }
    switch (m_audio->ChannelIsActive(stream)) {
        case platform::kActiveStalled:
            post(connection, kEventWaiting, nullptr);
            break;
        case platform::kActivePlaying:
            post(connection, kEventPlaying, nullptr);
            break;
        case platform::kActiveStopped:
            post(connection, kEventStopped, nullptr);
            break;
        default:
            break;
    }
}

void TVAudio::TVAudioBassStatusProc(const char* buffer, std::uint32_t length) {
    // BASS passes status lines of the server as zero-terminated text with a length of 0; calls
    // with a length carry stream data and aren't logged.
    if (buffer && length == 0)
        AddLog("TVAudioUnit_TVAudioBassStatusProc", "<![CDATA[" + std::string(buffer) + "]]");
}

void TVAudio::BufferTimer() {
    KeptTick();
    platform::StreamHandle stream;
    std::uint64_t connection;
    // The playing station's gain is saved now and then, not only at its end.
    if (++m_ticksSinceGainSave >= kGainSaveTicks) {
        m_ticksSinceGainSave = 0;
        std::string url;
        {
            std::lock_guard lock(m_lock);
            stream = m_stream;
            url = m_streamUrl;
        }
        keepGain(stream, url, true);
    }
    {
        std::lock_guard lock(m_lock);
        if (!m_isWma) {
            // The WMA stream has gone (nothing kept either); the next one's
            // Info starts it again.
            if (!m_keepOn || m_stream == 0) m_timer->stop();
            return;
        }
        stream = m_stream;
        connection = m_connection;
    }
    if (!Window) return;
    const std::uint32_t position = m_audio->StreamGetFilePosition(stream, platform::kPosWmaBuffer);
    auto record = std::make_unique<TVArr>();
    record->SetValue("position", std::to_string(position));
    platform::TVMessage message;
    message.Msg = platform::WM_TVAUDIO;
    message.WParam = kEventBuffering;
    message.Tag = connection;
    message.LParam = record.get();
    Window->SendMessage(message);  // the timer runs on the window's thread: direct
}

std::string TVAudio::FindPlaylistUrl(std::string_view body) {
    return aerolune::FindPlaylistUrl(body);
}

namespace {
// A playlist is a few lines; an address that turns out to be the stream
// itself must not be read for ever.
constexpr size_t kMaxPlaylistBytes = 256 * 1024;
}  // namespace

void TVAudio::PlayPlaylistUrl(const std::string& url) {
    auto connection = std::make_shared<Link>();
    // The fetch is created before the thread starts, so a Stop or a new station can cancel it
    // through m_worker at any time.
    connection->fetch = std::make_shared<TVPlaylistFetch>();
    startWorker(connection, [this, url](const std::shared_ptr<Link>& c) { FetchPlaylist(c, url); });
}

// Worker of a playlist connection: it downloads the list, picks the stream address and has the
// window's thread open it as a new connection. Stopped or replaced, it ends without an event.
void TVAudio::FetchPlaylist(std::shared_ptr<Link> c, std::string url) {
    {
        auto connecting = std::make_unique<TVArr>();
        connecting->SetValue("url", url);
        if (!send(c, kEventConnecting, std::move(connecting))) return;
    }
    const PlaylistFetchResult result = c->fetch->Run(url, PlaylistDeadline, kMaxPlaylistBytes);
    if (!isCurrent(c->id)) return;
    // Stays empty on success; any text in it becomes the "error" of the Failed event.
    std::string failure;
    std::string address;
    switch (result.kind) {
        case PlaylistFetchResult::Kind::Ok:
            // HLS is played from its own address; other playlists name the
            // stream. One that names itself leads nowhere (the decoder bounds
            // longer loops and deeper nesting).
            if (IsHlsPlaylist(result.body)) {
                address = url;
            } else {
                // The address may carry blanks from the rest of its line. They are cut off only
                // for the comparison with url, so a playlist naming itself with a trailing space
                // is still caught.
                address = FindPlaylistUrl(result.body);
                if (address.empty() ||
                    address.substr(0, address.find_last_not_of(" \t") + 1) == url)
                    failure = kNoAddressInPlaylist;
            }
            break;
        case PlaylistFetchResult::Kind::TimedOut:
            failure = ErrorText(platform::kErrTimeout);
            break;
        case PlaylistFetchResult::Kind::Failed:
            failure = ErrorText(platform::kErrFileOpen);
            break;
        case PlaylistFetchResult::Kind::Cancelled:
            return;
    }
    AddLog("TVAudioUnit_PlayPlaylistUrl",
           cdata(failure.empty() ? address : failure + " " + result.error));
    if (!failure.empty()) {
        auto record = std::make_unique<TVArr>();
        record->SetValue("error", failure);
        send(c, kEventFailed, std::move(record));
        return;
    }
    // The stream is opened from the UI thread, where connections start.
    const std::uint64_t id = c->id;
    // Without a Window there is no timer and so no thread to hand the address to; the connection
    // ends here.
    if (!m_timer) return;
    // The timer as context makes the call run on the timer's thread, and Qt drops it if the timer
    // is deleted first.
    QMetaObject::invokeMethod(
        m_timer.data(),
        [this, id, address] {
            // Checked again because the user may have stopped or changed stations while the call
            // was queued. PlayUrl then replaces this playlist connection under a new number, so a
            // second Connecting event follows with the stream's own address.
            if (isCurrent(id)) PlayUrl(address);
        },
        Qt::QueuedConnection);
}

}  // namespace aerolune
