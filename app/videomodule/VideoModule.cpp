// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The entry point of libaerolune-video.so: the TV and trailer tabs behind the
// window's seams, on the media player control and the browser control.
#include "app/videomodule/VideoModule.h"

#include <QObject>

#include "platform/mediaplayer/TVMediaPlayerControl.h"
#include "video/TWBBlockPopupFormUnit.h"
#include "video/VideoTabsUnit.h"

// QtWebEngine's own start-up step (it normally runs as a pre-routine of the
// application object when the engine is linked into the program): the shared
// OpenGL context that the engine's compositor renders with. Exported by
// libQt6WebEngineCore.
namespace QtWebEngineCore {
void initialize();
}

namespace aerolune {

namespace {

// Runs the browser engine's start-up step once, before the first page. The
// program itself starts no OpenGL and does not link the engine; this runs
// only when the trailer tab first needs its page.
void prepareBrowserEngine() {
    static bool done = false;
    if (done) return;
    done = true;
    QtWebEngineCore::initialize();
}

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

// The trailer tab's catalogue and page behind the window's seam. The
// browser's context-menu hook lives as long as the page can exist.
class TrailerTabHost final : public TrailerHost {
  public:
    explicit TrailerTabHost(const VideoContext& c) : m_tab(c.trailersTree, c.trailersList) {
        m_tab.SetStatusCaption(c.statusCaption);
        if (s_hosts++ == 0) InstallBrowserPopupBlock();
    }
    ~TrailerTabHost() override {
        if (--s_hosts == 0) RemoveBrowserPopupBlock();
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
    static inline int s_hosts = 0;
    TrailerTab m_tab;
};

std::unique_ptr<TelevisionHost> createTelevision(const VideoContext& context,
                                                 const std::string& audioOutput) {
    platform::MediaPlayerOptions options;
    options.audio = audioOutput;
    return std::make_unique<TelevisionTabHost>(context, std::move(options));
}

std::unique_ptr<TrailerHost> createTrailers(const VideoContext& context) {
    prepareBrowserEngine();
    return std::make_unique<TrailerTabHost>(context);
}

}  // namespace

}  // namespace aerolune

extern "C" __attribute__((visibility("default"))) const aerolune::VideoModule*
aerolune_video_module() {
    static const aerolune::VideoModule module{
        aerolune::kVideoModuleAbi, &aerolune::createTelevision, &aerolune::createTrailers};
    return &module;
}
