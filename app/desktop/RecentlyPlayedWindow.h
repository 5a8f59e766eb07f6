// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The "Recently Played" window: the song history as a table (time,
// station, title), newest first. Ctrl+C or the context menu copies the
// selected titles. One instance, created on first use, hidden on close.
#pragma once

#include <QWidget>

class QAction;
class QTableView;

namespace aerolune {

class SongHistory;

class RecentlyPlayedWindow final : public QWidget {
    Q_OBJECT
  public:
    RecentlyPlayedWindow(SongHistory* history, QWidget* owner);

    // The titles of the selected rows, one a line (the clipboard's text).
    QString SelectedTitles() const;
    void CopySelectedTitles();
    void CopySelectedRows();

    QTableView* HistoryView;
    QAction* CopyTitleAction;
    QAction* CopyRowAction;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace aerolune
