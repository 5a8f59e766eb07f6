// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the main window's tabs have selected, as the playback core asks it:
// the tab shown, its list's selected row, and the Radio tab's stations.
// Nothing is selected for playing before the window was first activated.
// UI thread only.
#pragma once

#include "app/Playback.h"

class QTabWidget;
class QTreeWidget;

namespace aerolune {

class RadioTab;
class VideoTab;

class TabSelection final : public PlaybackSelection {
  public:
    TabSelection(QTabWidget* tabs, RadioTab& radio, VideoTab& television, VideoTab& trailers);

    // The window was activated: its tabs are known from then on.
    void SetActivated() { m_activated = true; }

    Item SelectedItem() const override;
    int RowCount() const override;
    int CurrentRow() const override;
    void SetCurrentRow(int row) override;
    bool SelectStation(const RecentStation& station) override;

  private:
    QTreeWidget* activeList() const;

    QTabWidget* m_tabs;
    RadioTab& m_radio;
    VideoTab& m_television;
    VideoTab& m_trailers;
    bool m_activated = false;
};

}  // namespace aerolune
