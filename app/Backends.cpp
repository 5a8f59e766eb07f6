#include "app/Backends.h"

#include "app/checkin/ServerCheckIn.h"
#include "core/initUnit.h"

#if AEROLUNE_HAVE_ENGINE
#include "platform/winmsg/TVWindowMessages.h"
#include "radio/TVAudioUnit.h"
#endif

namespace aerolune {

namespace {

#if AEROLUNE_HAVE_ENGINE
// The stream engine behind the window's seam. The message window carries the
// engine's events to the UI thread, where they go back to the engine's
// dispatcher (the window procedure's job).
class TVAudioEngine final : public RadioEngine, public platform::TVMessageReceiver {
public:
    void Initialize(QWidget* window) override {
        m_window = new platform::TVMessageWindow(this, window);
        m_audio.Window = m_window;
        m_audio.Initialize();
    }
    void InstallHandlers(const RadioHandlers& h) override {
        m_audio.OnInfo = h.OnInfo;
        m_audio.OnBuffering = h.OnBuffering;
        m_audio.OnWaiting = h.OnWaiting;
        m_audio.OnPlaying = h.OnPlaying;
        m_audio.OnStopped = h.OnStopped;
        m_audio.OnConnecting = h.OnConnecting;
        m_audio.OnFailed = h.OnFailed;
        m_audio.OnTitle = h.OnTitle;
    }
    void PlayUrl(const std::string& url) override { m_audio.PlayUrl(url); }
    void PlayPlaylistUrl(const std::string& url) override { m_audio.PlayPlaylistUrl(url); }
    void Stop() override { m_audio.Stop(); }
    void SetVolume(int volume) override { m_audio.SetVolume(volume); }
    void WindowProc(platform::TVMessage& message) override { m_audio.DispatchEvent(message); }

private:
    TVAudio m_audio;
    platform::TVMessageWindow* m_window = nullptr;
};
#else
// Without the stream engine every Play reports that radio cannot play.
class UnavailableRadioEngine final : public RadioEngine {
public:
    void Initialize(QWidget*) override {}
    void InstallHandlers(const RadioHandlers& h) override { m_handlers = h; }
    void PlayUrl(const std::string&) override { fail(); }
    void PlayPlaylistUrl(const std::string&) override { fail(); }
    void Stop() override {}
    void SetVolume(int) override {}

private:
    void fail() {
        TVArr record;
        record.SetValue("error", "Radio playback is not available in this build");
        if (m_handlers.OnFailed) m_handlers.OnFailed(&record);
    }
    RadioHandlers m_handlers;
};
#endif

}  // namespace

Backends BuildBackends(const CommandLine&) {
    Backends backends;
#if AEROLUNE_HAVE_ENGINE
    backends.radio = std::make_unique<TVAudioEngine>();
#else
    backends.radio = std::make_unique<UnavailableRadioEngine>();
#endif
    backends.checkIn = [] {
        if (MustExit(ServerCheckIn(Config()))) ExitAfterCheckIn();
    };
    return backends;
}

}  // namespace aerolune
