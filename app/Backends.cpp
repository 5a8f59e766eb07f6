#include "app/Backends.h"

#include <QPointer>

#include "app/checkin/ServerCheckIn.h"
#include "core/initUnit.h"

#include "platform/audio/TVAudioBackend.h"
#include "platform/mediaplayer/TVMediaPlayerControl.h"
#include "platform/winmsg/TVWindowMessages.h"
#include "radio/TVAudioUnit.h"
#include "video/VideoTabsUnit.h"

namespace aerolune {

namespace {

// The stream engine behind the window's seam. The message window carries the
// engine's events to the UI thread, where they go back to the engine's
// dispatcher (the window procedure's job).
class TVAudioEngine final : public RadioEngine, public platform::TVMessageReceiver {
  public:
    explicit TVAudioEngine(std::shared_ptr<platform::AudioBackend> backend)
        : m_audio(std::move(backend)) {}
    ~TVAudioEngine() override {
        // Events still on their way are dropped: the window is going away.
        if (m_window) m_window->Close();
    }
    void Initialize(QWidget* window) override {
        m_window = new platform::TVMessageWindow(this, window);
        m_audio.Window = m_window;
        m_audio.Initialize();
    }
    RadioListenerId AddListener(RadioListener listener) override {
        return m_audio.AddListener(std::move(listener));
    }
    void RemoveListener(RadioListenerId id) override { m_audio.RemoveListener(id); }
    NowPlaying Now() const override { return m_audio.Now(); }
    void SetTitleCodePage(TitleCodePage page) override { m_audio.SetTitleCodePage(page); }
    void SetReconnect(bool on) override { m_audio.Reconnect.enabled = on; }
    void PlayUrl(const std::string& url) override { m_audio.PlayUrl(url); }
    void PlayPlaylistUrl(const std::string& url) override { m_audio.PlayPlaylistUrl(url); }
    void Stop() override { m_audio.Stop(); }
    void SetVolume(int volume) override { m_audio.SetVolume(volume); }
    void WindowProc(platform::TVMessage& message) override { m_audio.DispatchEvent(message); }

  private:
    TVAudio m_audio;
    QPointer<platform::TVMessageWindow> m_window;
};

// The TV tab's catalogue and media player behind the window's seam.
class TelevisionTabHost final : public TelevisionHost {
  public:
    TelevisionTabHost(const VideoContext& c, platform::MediaPlayerOptions options)
        : m_tab(c.televisionCatalogue, c.televisionTree, c.televisionList, c.window,
                std::move(options)) {}
    void TelevisionInit() override { m_tab.TelevisionInit(); }
    void TelevisionTreeViewChange(QTreeWidgetItem* node) override {
        m_tab.TelevisionTreeViewChange(node);
    }
    QWidget* PlayerWidget() override { return m_tab.PlayerWidget(); }
    bool Usable() override { return m_tab.Usable(); }
    void ShowOldVersionDialog() override { m_tab.ShowOldVersionDialog(); }
    void SetUrl(const std::string& url) override { m_tab.SetUrl(url); }
    void Play() override { m_tab.Play(); }
    void Stop() override { m_tab.Stop(); }
    void UpdatePosition() override { m_tab.UpdatePosition(); }
    void SetEventHandlers(std::function<void()> playStateChange,
                          std::function<void()> error) override {
        platform::MediaPlayerControl* control = m_tab.PlayerWidget();
        if (!control) return;
        QObject::connect(control, &platform::MediaPlayerControl::PlayStateChange, control,
                         [playStateChange](int) { playStateChange(); });
        QObject::connect(control, &platform::MediaPlayerControl::MediaError, control, error);
    }
    std::string Status() override {
        return m_tab.PlayerWidget() ? m_tab.PlayerWidget()->status() : "";
    }
    int ErrorCount() override {
        return m_tab.PlayerWidget() ? m_tab.PlayerWidget()->Error().errorCount() : 0;
    }
    std::string ErrorDescription(int index) override {
        return m_tab.PlayerWidget() ? m_tab.PlayerWidget()->Error().Item(index).errorDescription
                                    : "";
    }

  private:
    TelevisionTab m_tab;
};

// The trailer tab's catalogue and page behind the window's seam.
class TrailerTabHost final : public TrailerHost {
  public:
    explicit TrailerTabHost(const VideoContext& c) : m_tab(c.trailersTree, c.trailersList) {
        m_tab.SetStatusCaption(c.statusCaption);
    }
    void MovieTrailersInit() override { m_tab.MovieTrailersInit(); }
    void MovieTrailersTreeViewChange(QTreeWidgetItem* node) override {
        m_tab.MovieTrailersTreeViewChange(node);
    }
    QWidget* BrowserWidget() override { return m_tab.BrowserWidget(); }
    bool PageExists() override { return m_tab.PageExists(); }
    void SetUrl(const std::string& url) override { m_tab.SetUrl(url); }
    void Play() override { m_tab.Play(); }
    void Stop() override { m_tab.Stop(); }
    void UpdatePosition() override { m_tab.UpdatePosition(); }

  private:
    TrailerTab m_tab;
};

}  // namespace

std::unique_ptr<RadioEngine> MakeRadioEngine(const std::optional<std::string>& audioOutput) {
    std::optional<platform::AudioOutput> output = audioOutput
                                                      ? platform::ParseAudioOutput(*audioOutput)
                                                      : platform::AudioOutputFromEnvironment();
    if (!output) output = platform::AudioOutput{};
    return std::make_unique<TVAudioEngine>(platform::CreateAudioBackend(*output));
}

Backends BuildBackends(const CommandLine& options) {
    Backends backends;
    backends.radio = MakeRadioEngine(options.audioOutput);
    platform::MediaPlayerOptions player;
    player.audio = options.audioOutput.value_or("");
    backends.television = [player](const VideoContext& c) -> std::unique_ptr<TelevisionHost> {
        return std::make_unique<TelevisionTabHost>(c, player);
    };
    backends.trailers = [](const VideoContext& c) -> std::unique_ptr<TrailerHost> {
        return std::make_unique<TrailerTabHost>(c);
    };
    backends.checkIn = [] {
        if (MustExit(ServerCheckIn(Config()))) ExitAfterCheckIn();
    };
    return backends;
}

}  // namespace aerolune
