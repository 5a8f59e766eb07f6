// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The entry point of libaerolune-trailers.so: the Movie Trailers tab behind
// the window's seam, on the browser control.
#include "app/videomodule/VideoModule.h"

#include "video/TWBBlockPopupFormUnit.h"
#include "video/TrailerTabUnit.h"

namespace aerolune {

namespace {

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

std::unique_ptr<TrailerHost> createTrailers(const VideoContext& context) {
    return std::make_unique<TrailerTabHost>(context);
}

}  // namespace

}  // namespace aerolune

extern "C" __attribute__((visibility("default"))) const aerolune::TrailerModule*
aerolune_trailer_module() {
    static const aerolune::TrailerModule module{aerolune::kVideoModuleAbi,
                                                &aerolune::createTrailers};
    return &module;
}
