// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The "Recently Played" window: the song history as a table (time,
// station, title), newest first. Ctrl+C or the context menu copies the
// selected titles; Escape closes it. One instance, created on first use,
// hidden on close, opened beside the main window and on its screen.
#pragma once

#include <QWidget>
#include <functional>

class QAction;
class QTableView;

namespace aerolune {

class SongHistory;

class RecentlyPlayedWindow final : public QWidget {
    Q_OBJECT
  public:
    RecentlyPlayedWindow(SongHistory* history, QWidget* owner);

    // Shows the window (placed beside `owner` when it was hidden), raised.
    void ShowBeside(const QWidget* owner);
    // Where a window of frame size `size` goes beside the frame `owner`
    // within `area`: to the right, else to the left, else over the owner's
    // side, shrunk to the area when larger.
    static QRect PlaceBeside(const QRect& owner, QSize size, const QRect& area);

    // The titles of the selected rows, one a line (the clipboard's text).
    QString SelectedTitles() const;
    void CopySelectedTitles();
    void CopySelectedRows();

    // Saving the song of an entry (station, title) while it is kept, and
    // opening the file saved for it (set by the owner; unset: not offered).
    std::function<bool(const QString&, const QString&)> CanSave;
    std::function<void(const QString&, const QString&)> Save;
    std::function<QString(const QString&, const QString&)> SavedFile;

    QTableView* HistoryView;
    QAction* CopyTitleAction;
    QAction* CopyRowAction;
    QAction* SaveSongAction;
    QAction* OpenSavedAction;

    // Enables the song actions for the current entry (before the menu shows).
    void UpdateSongActions();

  protected:
    // The entry the menu's song actions are for: the current row's station and title.
    std::pair<QString, QString> currentEntry() const;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace aerolune
