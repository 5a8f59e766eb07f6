// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Backends.h"

#include <QPointer>

#include "app/VideoModuleLoader.h"
#include "app/checkin/ServerCheckIn.h"
#include "core/SettingsKeys.h"
#include "core/TVCommonUnit.h"
#include "core/initUnit.h"

#include "platform/audio/AlarmTone.h"
#include "platform/audio/TVAudioBackend.h"
#include "platform/winmsg/TVWindowMessages.h"
#include "radio/TVAudioUnit.h"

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
        // Each station's levelling gain, kept in the user's data folder.
        const std::string folder = Config().GetValue(keys::kPathData);
        if (!folder.empty()) {
            MakeFolders(folder);
            m_audio.GainFile = folder + kStationGainsFile;
        }
        m_audio.Initialize();
    }
    RadioListenerId AddListener(RadioListener listener) override {
        return m_audio.AddListener(std::move(listener));
    }
    void RemoveListener(RadioListenerId id) override { m_audio.RemoveListener(id); }
    NowPlaying Now() const override { return m_audio.Now(); }
    void SetTitleCodePage(TitleCodePage page) override { m_audio.SetTitleCodePage(page); }
    void SetReconnect(bool on) override { m_audio.Reconnect.enabled = on; }
    bool Reconnecting() const override { return m_audio.Reconnecting(); }
    void PlayUrl(const std::string& url) override { m_audio.PlayUrl(url); }
    void PlayPlaylistUrl(const std::string& url) override { m_audio.PlayPlaylistUrl(url); }
    void Stop() override { m_audio.Stop(); }
    void SetVolume(int volume) override { m_audio.SetVolume(volume); }
    KeptAudio* Songs() override { return &m_audio.Songs(); }
    void SetBeforeRelease(std::function<void()> run) override {
        m_audio.BeforeRelease = std::move(run);
    }
    void SetKeep(const platform::KeepPolicy& policy) override { m_audio.SetKeep(policy); }
    bool Pause() override { return m_audio.Pause(); }
    bool Resume() override { return m_audio.Resume(); }
    bool SeekBy(double seconds) override { return m_audio.SeekBy(seconds); }
    bool SeekTo(double time) override { return m_audio.SeekTo(time); }
    bool GoLive() override { return m_audio.GoLive(); }
    std::optional<platform::KeptRange> Kept() const override { return m_audio.Kept(); }
    void SetSound(const platform::SoundSettings& settings) override { m_audio.SetSound(settings); }
    void WindowProc(platform::TVMessage& message) override { m_audio.DispatchEvent(message); }

  private:
    TVAudio m_audio;
    QPointer<platform::TVMessageWindow> m_window;
};

class ToneSound final : public AlarmSound {
  public:
    explicit ToneSound(platform::AudioOutput output) : m_player(std::move(output)) {}
    bool Play(int volume) override { return m_player.Start(volume); }
    void SetVolume(int volume) override { m_player.SetVolume(volume); }
    void Stop() override { m_player.Stop(); }
    bool Playing() const override { return m_player.Playing(); }

  private:
    platform::AlarmTonePlayer m_player;
};

platform::AudioOutput chosenOutput(const std::optional<std::string>& audioOutput) {
    std::optional<platform::AudioOutput> output = audioOutput
                                                      ? platform::ParseAudioOutput(*audioOutput)
                                                      : platform::AudioOutputFromEnvironment();
    return output.value_or(platform::AudioOutput{});
}

}  // namespace

std::unique_ptr<RadioEngine> MakeRadioEngine(const std::optional<std::string>& audioOutput) {
    return std::make_unique<TVAudioEngine>(platform::CreateAudioBackend(chosenOutput(audioOutput)));
}

std::unique_ptr<AlarmSound> MakeAlarmSound(const std::optional<std::string>& audioOutput) {
    return std::make_unique<ToneSound>(chosenOutput(audioOutput));
}

Backends BuildBackends(const CommandLine& options) {
    Backends backends;
    backends.radio = MakeRadioEngine(options.audioOutput);
    backends.alarmTone = MakeAlarmSound(options.audioOutput);
    // The TV and trailer players come from the video module, opened the
    // first time one of those tabs needs its player.
    const std::string audio = options.audioOutput.value_or("");
    backends.television = [audio](const VideoContext& c) -> std::unique_ptr<TelevisionHost> {
        return MakeLazyTelevisionHost(c, audio);
    };
    backends.trailers = [](const VideoContext& c) -> std::unique_ptr<TrailerHost> {
        return MakeLazyTrailerHost(c);
    };
    backends.checkIn = [] {
        if (MustExit(ServerCheckIn(Config()))) ExitAfterCheckIn();
    };
    return backends;
}

}  // namespace aerolune
