// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The keyboard shortcuts of the main window and the "Recently Played"
// window, in one table: the windows take their keys from it and the
// "Keyboard Shortcuts" window lists it, so the list is always the keys
// that work.
#pragma once

#include <QDialog>
#include <QKeySequence>
#include <QList>

class QKeyEvent;
class QTableWidget;

namespace aerolune {

enum class WindowCommand {
    PlaySelected,
    PlayOrStop,
    ListMenu,
    RemoveStation,
    FindStation,
    LeaveSearch,
    CopyStatusRow,
    SaveSong,
    RecordSongs,
    ShowShortcuts,
    CopyHistoryTitles,
    CloseHistory,
    PauseResume,
    StepBack,
    StepForward,
    StepBackLong,
    StepForwardLong,
    GoLive,
    // Keys the controls handle themselves, listed for the user.
    NextControl,
    SwitchTab,
    ChangeVolume,
    CloseWindow,
};

struct WindowShortcut {
    WindowCommand command;
    // Portable key texts ("Ctrl+F"), several separated by "; ".
    const char* keys;
    // Where the key works and what it does (translated when shown).
    const char* where;
    const char* what;
};

// Every shortcut, in the order the list shows them.
const QList<WindowShortcut>& WindowShortcuts();
// The keys of a command (empty for none).
QList<QKeySequence> ShortcutKeys(WindowCommand command);
// Whether a key press is one of the command's keys (modifiers included).
bool IsShortcut(const QKeyEvent* event, WindowCommand command);

// The "Keyboard Shortcuts" window: the table above, keys as the desktop
// writes them.
class KeyboardShortcutsDialog final : public QDialog {
    Q_OBJECT
  public:
    explicit KeyboardShortcutsDialog(QWidget* parent = nullptr);
    QTableWidget* Table;
};

}  // namespace aerolune
