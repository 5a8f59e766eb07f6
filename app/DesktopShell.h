// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program on the Linux desktop: the tray icon and its menu, balloons and
// song notifications, the media keys (MPRIS), the sleep inhibit, the song
// history and its "Recently Played" window.
//
// Everything here takes what plays from the playback core: MPRIS and the
// inhibit read its DesktopNowPlaying model and give it their commands, the
// history records the model's new titles, the tray lists its recent stations
// and the notifications show its balloons. The shell knows the main window
// only as a QWidget (to show, hide, raise and close it). UI thread only.
#pragma once

#include <QObject>
#include <QString>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QDBusConnection;
class QMenu;
class QSystemTrayIcon;
class QTabWidget;
class QTreeWidget;
class QWidget;

namespace aerolune {

class Mpris;
class Notifier;
class Playback;
class RecentlyPlayedWindow;
class SleepInhibitor;
class SleepMenu;
class SongHistory;

// Shows the window again from the tray or minimised, raised and active,
// maximised when it was.
void BringBack(QWidget* window);

class DesktopShell final : public QObject {
    Q_OBJECT
  public:
    DesktopShell(QWidget* window, Playback& playback);
    ~DesktopShell() override;

    // Media keys, song notifications and the sleep inhibit on the given buses
    // (system: nullptr for none). Without a bus the program runs as before.
    void AttachBus(const QDBusConnection& session, const QDBusConnection* system);
    // What the list selection decides (CanGoNext, CanPlay) follows the
    // lists and the current tab (after AttachBus).
    void FollowSelection(std::initializer_list<QTreeWidget*> lists, QTabWidget* tabs);
    // The song history from the data folder (once, at start), and its last
    // titles written at close (it writes at most every few seconds).
    void LoadHistory();
    void FlushHistory();
    // The tray icon (made after the window's first frame; null before).
    void ShowTrayIcon();
    void HideTrayIcon();
    // The window was first activated: balloons asked for earlier follow soon.
    void WindowActivated();

    // A balloon: a song notification, another notification, or the tray's
    // own balloon; before the window first showed they wait.
    void ShowBalloon(const std::string& title, const std::string& text);
    struct Balloon {
        std::string title, text;
    };
    const std::vector<Balloon>& Balloons() const { return m_balloons; }

    // The alarm's notice: a notification with Snooze and Stop, else the
    // tray's balloon (recorded with the balloons).
    void ShowAlarmNotice(const QString& title, const QString& text);
    // The alarm rings or is snoozed: its tray entries are offered.
    void SetAlarmActive(bool active);

    RecentlyPlayedWindow* RecentlyPlayed();
    void ShowRecentlyPlayed();

    SongHistory* History() const { return m_history.get(); }
    Mpris* MediaKeys() const { return m_mpris.get(); }
    QSystemTrayIcon* TrayIcon() const { return m_trayIcon; }

    // The tray menu and its entries.
    QMenu* TrayMenu = nullptr;
    QAction* TrayPlay = nullptr;
    QAction* TrayStop = nullptr;
    QAction* TrayPause = nullptr;
    SleepMenu* TraySleep = nullptr;
    QAction* TraySnooze = nullptr;
    QAction* TrayStopAlarm = nullptr;
    QAction* TrayRecentlyPlayed = nullptr;
    QAction* TraySaveSong = nullptr;
    QAction* TrayRecord = nullptr;  // checkable
    QAction* TrayShowHide = nullptr;
    QAction* TrayQuit = nullptr;

  Q_SIGNALS:
    // Snooze or stop asked for (the tray or the notification).
    void alarmSnooze();
    void alarmStop();

  private:
    void buildTrayMenu();
    void rebuildTrayStations();
    bool routeBalloon(const std::string& title, const std::string& text);
    void showTrayMessage(const std::string& title, const std::string& text);
    void showPendingBalloons();
    void recordTitle(const QString& title);
    // The tray's tooltip: the program, and a running sleep timer.
    void showToolTip();

    QWidget* m_window;
    Playback& m_playback;
    std::unique_ptr<SongHistory> m_history;
    std::unique_ptr<Mpris> m_mpris;
    std::unique_ptr<Notifier> m_notifier;
    std::unique_ptr<SleepInhibitor> m_inhibitor;
    QSystemTrayIcon* m_trayIcon = nullptr;
    RecentlyPlayedWindow* m_recentWindow = nullptr;
    std::vector<QAction*> m_trayStations;
    QAction* m_trayStationsEnd = nullptr;
    std::vector<Balloon> m_balloons;
    std::vector<Balloon> m_earlyBalloons;
    bool m_activated = false;
    bool m_firstShown = false;
    bool m_historyErrorShown = false;
};

}  // namespace aerolune
