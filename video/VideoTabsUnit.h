// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The TV and Movie Trailers tabs as the main window drives them: catalogue,
// player widget and play/stop, in one object per tab. The window places the
// widgets in its panels and forwards its handlers here. UI thread only.
#pragma once

#include <QPointer>
#include <functional>
#include <memory>
#include <string>

#include "platform/browser/TVWebBrowser.h"
#include "video/MovieTrailersUnit.h"
#include "video/TVMediaPlayerUnit.h"
#include "video/TelevisionUnit.h"

class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace aerolune {

class TMediaPlayerOldVersionDialogForm;

class TelevisionTab {
  public:
    // catalogue: the window's TelevisionCatalogue; dialogParent: the main window.
    TelevisionTab(TVArr* catalogue, QTreeWidget* treeView, QTreeWidget* listView,
                  QWidget* dialogParent, platform::MediaPlayerOptions options = {});
    ~TelevisionTab();

    void TelevisionInit() { m_catalogue.TelevisionInit(); }
    void TelevisionTreeViewChange(QTreeWidgetItem* node) { m_catalogue.TelevisionFillList(node); }
    // The player control (WindowsMediaPlayer1); the window takes it into its
    // panel. Its PlayStateChange and MediaError signals feed the window's
    // handlers.
    platform::MediaPlayerControl* PlayerWidget() { return m_control; }
    bool Usable() const { return m_player.Usable; }
    void ShowOldVersionDialog();
    void SetUrl(const std::string& url) { m_player.Url = url; }
    void Play() { m_player.Play(); }
    void Stop() { m_player.Stop(); }
    // Fits the player to its panel (after the window's 100 ms timer).
    void UpdatePosition();

    TVTelevision& Catalogue() { return m_catalogue; }
    TVMediaPlayer& MediaPlayer() { return m_player; }

  private:
    TVTelevision m_catalogue;
    QPointer<platform::MediaPlayerControl> m_control;
    TVMediaPlayer m_player;
    QPointer<TMediaPlayerOldVersionDialogForm> m_dialog;
};

class TrailerTab {
  public:
    TrailerTab(QTreeWidget* treeView, QTreeWidget* listView);
    ~TrailerTab();

    void MovieTrailersInit() { m_catalogue.MovieTrailersInit(); }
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

    TVMovieTrailers& Catalogue() { return m_catalogue; }

  private:
    QPointer<platform::WebBrowserControl> m_browser;
    TVMovieTrailers m_catalogue;
};

}  // namespace aerolune
