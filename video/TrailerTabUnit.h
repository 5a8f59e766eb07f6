// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The Movie Trailers tab as the main window drives it: catalogue, browser
// widget and play/stop. The window places the widget in its panel and
// forwards its handlers here. UI thread only.
//
// The browser engine runs only while the tab needs it: it starts with the
// trailer page (the tab's first showing), and once the tab has been left with
// no clip playing for IdleShutdownMs the page and the engine's processes are
// ended; showing the tab again (or Play) starts them again. The program's quit
// is not this: the engine goes with the window then, whatever is playing.
#pragma once

#include <QPointer>
#include <functional>
#include <memory>
#include <string>

#include "platform/browser/TVWebBrowser.h"
#include "video/MovieTrailersUnit.h"

class QTreeWidget;
class QTreeWidgetItem;

namespace aerolune {

// How long the engine outlives the tab's last use by default
// (AEROLUNE_TRAILER_ENGINE_IDLE_MS overrides it).
inline constexpr int kTrailerEngineIdleMs = 60000;

class TrailerTab {
  public:
    TrailerTab(QTreeWidget* treeView, QTreeWidget* listView);
    ~TrailerTab();

    // Builds the catalogue once; on every call (each showing of the tab) the
    // page is there again if it was shut down.
    void MovieTrailersInit();
    void MovieTrailersTreeViewChange(QTreeWidgetItem* node) {
        m_catalogue.MovieTrailersFillList(node);
    }
    // The browser control (MovieTrailersWebBrowser1); cheap until the tab is
    // first shown, when the engine starts.
    platform::WebBrowserControl* BrowserWidget() { return m_browser; }
    bool PageExists() const { return m_catalogue.MovieTrailersPage != nullptr; }
    void SetUrl(const std::string& url);
    void Play();
    // Does nothing before the tab was first shown.
    void Stop();
    void UpdatePosition();
    // The window's ControlStatusCaption.
    void SetStatusCaption(std::function<void(const std::string&)> caption) {
        m_catalogue.StatusCaption = std::move(caption);
    }

    // How long the engine stays after the tab was left with nothing playing.
    void SetIdleShutdownMs(int ms);
    // The engine's page exists now (not shut down, not yet to start).
    bool EngineRunning() const;

    TVMovieTrailers& Catalogue() { return m_catalogue; }

  private:
    class IdleWatch;

    QPointer<platform::WebBrowserControl> m_browser;
    TVMovieTrailers m_catalogue;
    std::unique_ptr<IdleWatch> m_idle;
};

}  // namespace aerolune
