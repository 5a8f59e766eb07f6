// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The entry point of libaerolune-video.so: the TV tab behind the window's
// seam, on the media player control.
#include "app/videomodule/VideoModule.h"

#include <QObject>

#include "platform/mediaplayer/TVMediaPlayerControl.h"
#include "video/VideoTabsUnit.h"

namespace aerolune {

namespace {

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
    void SetPaused(bool paused) override {
        if (m_tab.PlayerWidget()) m_tab.PlayerWidget()->setPaused(paused);
    }
    bool SeekTo(double time) override {
        return m_tab.PlayerWidget() && m_tab.PlayerWidget()->seekTo(time);
    }
    std::optional<platform::KeptRange> Kept() override {
        if (!m_tab.PlayerWidget()) return std::nullopt;
        return m_tab.PlayerWidget()->keptRange();
    }

  private:
    TelevisionTab m_tab;
};

// Sets only the audio output and leaves the other player options at their defaults. The caller
// owns the returned host.
std::unique_ptr<TelevisionHost> createTelevision(const VideoContext& context,
                                                 const std::string& audioOutput) {
    platform::MediaPlayerOptions options;
    options.audio = audioOutput;
    return std::make_unique<TelevisionTabHost>(context, std::move(options));
}

}  // namespace

}  // namespace aerolune

// C linkage keeps the symbol name unmangled, so it can be looked up as kVideoModuleEntry, and
// default visibility exports it even when the library is built with hidden symbols.
extern "C" __attribute__((visibility("default"))) const aerolune::VideoModule*
aerolune_video_module() {
    // Built on the first call and shared by later ones. The pointer stays valid while the library
    // is loaded, and the caller must not free it.
    static const aerolune::VideoModule module{aerolune::kVideoModuleAbi,
                                              &aerolune::createTelevision};
    return &module;
}
