// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's menu bar: "Options", "Sleep Timer", "Alarm", "Recently
// Played", "Equalizer" and "Keyboard Shortcuts", and the text at the bar's
// right end that shows a running sleep timer. The actions belong to the
// window, so that the bar can be made again (the desktop's global menu)
// without them; the window connects what they do. UI thread only.
#pragma once

#include <QObject>

class QAction;
class QLabel;
class QMainWindow;
class QMenu;
class QMenuBar;

namespace aerolune {

class AlarmControl;
class DesktopShell;
class Playback;
class SleepMenu;

class MainMenu final : public QObject {
    Q_OBJECT
  public:
    // Makes the actions and a first bar (without the sleep and alarm menus).
    explicit MainMenu(QMainWindow& window);

    // Adds the sleep and alarm menus, which need the playback core, and
    // makes the bar again with them.
    void AddSleepAndAlarm(Playback& playback);
    // Snooze and stop follow the alarm, from the menu and from the tray; its
    // notices show on the desktop.
    void FollowAlarm(AlarmControl& alarm, DesktopShell& shell);
    // Makes the bar again (the one made before goes).
    QMenuBar* MakeBar();

    QAction* Options = nullptr;
    QAction* RecentlyPlayed = nullptr;
    QAction* Equalizer = nullptr;
    QAction* KeyboardShortcuts = nullptr;
    SleepMenu* Sleep = nullptr;
    QLabel* SleepStatus = nullptr;
    QMenu* Alarm = nullptr;
    QAction* AlarmSnooze = nullptr;
    QAction* AlarmStop = nullptr;
    QMenuBar* Bar = nullptr;

  private:
    QMainWindow& m_window;
    Playback* m_playback = nullptr;
};

}  // namespace aerolune
