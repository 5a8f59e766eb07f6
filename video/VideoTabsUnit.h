// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The TV tab as the main window drives it: catalogue, player widget and
// play/stop (the trailer tab's counterpart is TrailerTabUnit.h). The window places the
// widgets in its panels and forwards its handlers here. UI thread only.
#pragma once

#include <QPointer>
#include <functional>
#include <memory>
#include <string>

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

}  // namespace aerolune
