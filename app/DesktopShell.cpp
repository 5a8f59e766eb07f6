// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/DesktopShell.h"

#include <QAction>
#include <QDBusConnection>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QWidget>
#include <algorithm>
#include <optional>
#include <string_view>

#include "app/Playback.h"
#include "app/SkinImages.h"
#include "app/SleepMenu.h"
#include "app/SongSaving.h"
#include "app/TrayIconShow.h"
#include "app/WindowTexts.h"
#include "app/desktop/Mpris.h"
#include "app/desktop/Notifier.h"
#include "app/desktop/RecentlyPlayedWindow.h"
#include "app/desktop/SleepInhibitor.h"
#include "app/desktop/SongHistory.h"
#include "core/SettingsKeys.h"
#include "core/TVCommonUnit.h"
#include "core/initUnit.h"
#include "platform/messagebox/TVMessageBox.h"
#include "platform/qtwidgets/TVPlainText.h"
#include "platform/qtwidgets/TVQtTree.h"
#include "radio/RadioUnit.h"

namespace aerolune {

namespace {

// Balloons asked for before the window first showed wait this long, so the
// tray icon has its place (and the notification service is known).
constexpr int kEarlyBalloonDelayMs = 1500;
// The song balloon's title as marked for the window's translations.
static_assert(std::string_view(kSongBalloonTitle) ==
              QT_TRANSLATE_NOOP("aerolune::TForm1", "Aerolune Playing Now:"));

}  // namespace

void BringBack(QWidget* window) {
    // Out of the tray or the task bar as it was: a maximised window stays so.
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

DesktopShell::DesktopShell(QWidget* window, Playback& playback)
    : QObject(window), m_window(window), m_playback(playback) {
    buildTrayMenu();
    connect(&m_playback, &Playback::recentStationsChanged, this,
            &DesktopShell::rebuildTrayStations);
    connect(&m_playback, &Playback::balloon, this, &DesktopShell::ShowBalloon);
    connect(&m_playback, &Playback::raiseRequested, this, [this] { BringBack(m_window); });
    connect(&m_playback, &Playback::quitRequested, m_window, &QWidget::close);
}

DesktopShell::~DesktopShell() = default;

void DesktopShell::buildTrayMenu() {
    TrayMenu = new QMenu(m_window);
    TrayMenu->setObjectName(QStringLiteral("spTrayMenu"));
    TrayPlay = TrayMenu->addAction(WindowText::tr("Play"));
    TrayPause = TrayMenu->addAction(WindowText::tr("Pause"));
    TrayPause->setObjectName(QStringLiteral("TrayPause"));
    TrayPause->setCheckable(true);
    TrayStop = TrayMenu->addAction(WindowText::tr("Stop"));
    TraySleep = new SleepMenu(m_playback, m_window);
    TraySleep->setObjectName(QStringLiteral("TraySleep"));
    TrayMenu->addMenu(TraySleep);
    TraySnooze = TrayMenu->addAction(WindowText::tr("Snooze Alarm (9 minutes)"));
    TraySnooze->setObjectName(QStringLiteral("TraySnooze"));
    TrayStopAlarm = TrayMenu->addAction(WindowText::tr("Stop Alarm"));
    TrayStopAlarm->setObjectName(QStringLiteral("TrayStopAlarm"));
    SetAlarmActive(false);
    connect(TraySnooze, &QAction::triggered, this, &DesktopShell::alarmSnooze);
    connect(TrayStopAlarm, &QAction::triggered, this, &DesktopShell::alarmStop);
    connect(&m_playback, &Playback::sleepTimerChanged, this, &DesktopShell::showToolTip);
    m_trayStationsEnd = TrayMenu->addSeparator();
    TrayRecentlyPlayed = TrayMenu->addAction(WindowText::tr("Recently Played"));
    TraySaveSong = TrayMenu->addAction(WindowText::tr("Save This Song"));
    TrayRecord = TrayMenu->addAction(WindowText::tr("Record Every Song"));
    TrayRecord->setCheckable(true);
    TrayShowHide = TrayMenu->addAction(WindowText::tr("Hide"));
    TrayMenu->addSeparator();
    TrayQuit = TrayMenu->addAction(WindowText::tr("Quit"));
    connect(TrayPlay, &QAction::triggered, this, [this] { m_playback.Play(); });
    connect(TrayStop, &QAction::triggered, this, [this] { m_playback.Stop(); });
    connect(TrayPause, &QAction::triggered, this,
            [this] { m_playback.IsPaused() ? m_playback.Play() : m_playback.Pause(); });
    connect(TrayRecentlyPlayed, &QAction::triggered, this, &DesktopShell::ShowRecentlyPlayed);
    connect(TrayShowHide, &QAction::triggered, this, [this] {
        if (m_window->isVisible() && !m_window->isMinimized()) {
            m_window->hide();
        } else {
            BringBack(m_window);
        }
    });
    connect(TrayQuit, &QAction::triggered, m_window, &QWidget::close);
    connect(TraySaveSong, &QAction::triggered, this, [this] { m_playback.SaveSong(); });
    connect(TrayRecord, &QAction::triggered, this,
            [this](bool on) { m_playback.SetRecording(on); });
    connect(&m_playback, &Playback::recordingChanged, TrayRecord, &QAction::setChecked);
    connect(TrayMenu, &QMenu::aboutToShow, this, [this] {
        const bool radio = m_playback.NowPlaying()->kind() == DesktopNowPlaying::Kind::Radio;
        TraySaveSong->setEnabled(radio);
        TrayRecord->setEnabled(radio || TrayRecord->isChecked());
        // Pause is offered while a station has a kept range.
        TrayPause->setEnabled(m_playback.CanPause());
        TrayPause->setChecked(m_playback.IsPaused());
        TrayShowHide->setText(m_window->isVisible() && !m_window->isMinimized()
                                  ? WindowText::tr("Hide")
                                  : WindowText::tr("Show"));
    });
}

void DesktopShell::ShowTrayIcon() {
    if (m_trayIcon) return;
    m_trayIcon = new QSystemTrayIcon(ApplicationImage(), this);
    m_trayIcon->setContextMenu(TrayMenu);
    showToolTip();
    connect(m_trayIcon, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick)
                    BringBack(m_window);
            });
    aerolune::ShowTrayIcon(m_trayIcon);
}

void DesktopShell::showToolTip() {
    if (!m_trayIcon) return;
    QString tip = QString::fromUtf8(kApplicationTitle);
    if (const auto left = m_playback.SleepTimeLeft())
        tip += QLatin1Char('\n') + SleepTimeText(*left);
    m_trayIcon->setToolTip(tip);
}

void DesktopShell::HideTrayIcon() {
    if (m_trayIcon) m_trayIcon->hide();
}

void DesktopShell::FollowSelection(std::initializer_list<QTreeWidget*> lists, QTabWidget* tabs) {
    if (!m_mpris) return;
    for (QTreeWidget* list : lists)
        connect(list, &QTreeWidget::itemSelectionChanged, m_mpris.get(), &Mpris::Refresh);
    connect(tabs, &QTabWidget::currentChanged, m_mpris.get(), &Mpris::Refresh);
}

void DesktopShell::AttachBus(const QDBusConnection& session, const QDBusConnection* system) {
    if (!session.isConnected()) return;
    DesktopNowPlaying* now = m_playback.NowPlaying();
    m_mpris = std::make_unique<Mpris>(session, now, &m_playback);
    m_notifier = std::make_unique<Notifier>(session);
    connect(m_notifier.get(), &Notifier::alarmAction, this, [this](const QString& key) {
        if (key == QLatin1String("snooze"))
            Q_EMIT alarmSnooze();
        else
            Q_EMIT alarmStop();
    });
    std::optional<QDBusConnection> systemBus;
    if (system && system->isConnected()) systemBus = *system;
    m_inhibitor = std::make_unique<SleepInhibitor>(session, systemBus);
    connect(now, &DesktopNowPlaying::stateChanged, m_inhibitor.get(),
            [inhibitor = m_inhibitor.get()](DesktopNowPlaying::State state) {
                inhibitor->SetInhibited(state == DesktopNowPlaying::State::Playing);
            });
    m_inhibitor->SetInhibited(now->state() == DesktopNowPlaying::State::Playing);
}

void DesktopShell::SetAlarmActive(bool active) {
    TraySnooze->setVisible(active);
    TrayStopAlarm->setVisible(active);
}

void DesktopShell::ShowAlarmNotice(const QString& title, const QString& text) {
    m_balloons.push_back({platform::FromQt(title), platform::FromQt(text)});
    if (m_notifier && m_notifier->Available()) {
        m_notifier->ShowAlarm(title, text, WindowText::tr("Snooze"), WindowText::tr("Stop"));
        return;
    }
    // Never held back for the window's first showing: the alarm may ring
    // while the window stays in the tray.
    if (m_trayIcon)
        m_trayIcon->showMessage(platform::AsLiteralText(title), platform::AsLiteralText(text),
                                QSystemTrayIcon::Warning);
}

// ---- song history ------------------------------------------------------------------

void DesktopShell::LoadHistory() {
    m_history = std::make_unique<SongHistory>(Config().GetValue(keys::kPathData) + kSongHistoryFile,
                                              Config().GetValue(keys::kKeyCode));
    m_history->Load();
    connect(m_playback.NowPlaying(), &DesktopNowPlaying::firstHeard, this,
            &DesktopShell::recordTitle);
}

void DesktopShell::FlushHistory() {
    if (m_history) m_history->Flush();
}

void DesktopShell::recordTitle(const QString& title) {
    if (!m_history || m_history->Add(m_playback.NowPlaying()->station(), title) ||
        m_historyErrorShown)
        return;
    m_historyErrorShown = true;
    // Said once, after the engine's event has been handled.
    const std::string text = WindowText::tr("The song history could not be saved.").toStdString() +
                             "\r\n" + m_history->LastError();
    QTimer::singleShot(0, this, [text] {
        platform::ShowMessage(text, platform::MsgButtons::Ok, platform::MsgIcon::Warning);
    });
}

RecentlyPlayedWindow* DesktopShell::RecentlyPlayed() {
    if (!m_recentWindow && m_history) {
        m_recentWindow = new RecentlyPlayedWindow(m_history.get(), m_window);
        m_recentWindow->setStyleSheet(m_window->styleSheet());
        // Its songs are saved while they are kept, and open once saved.
        if (SongSaving* songs = m_playback.Songs()) {
            m_recentWindow->CanSave = [songs](const QString&, const QString& title) {
                return songs->CanSaveTitle(title);
            };
            m_recentWindow->Save = [songs](const QString&, const QString& title) {
                songs->SaveTitle(title);
            };
            m_recentWindow->SavedFile = [songs](const QString& station, const QString& title) {
                return songs->SavedFile(station, title);
            };
        }
    }
    return m_recentWindow;
}

void DesktopShell::ShowRecentlyPlayed() {
    if (RecentlyPlayedWindow* window = RecentlyPlayed()) window->ShowBeside(m_window);
}

// ---- the tray's stations -------------------------------------------------------------

void DesktopShell::rebuildTrayStations() {
    for (QAction* a : m_trayStations) {
        TrayMenu->removeAction(a);
        a->deleteLater();
    }
    m_trayStations.clear();
    const auto& recent = m_playback.RecentStations();
    for (size_t i = 0; i < recent.size(); ++i) {
        TVArr* record =
            RadioStations
                ? RadioStations->GetChild("id_" + std::to_string(DigitsToInt(recent[i].id)))
                : nullptr;
        if (!record) continue;
        QString name = platform::ToQt(record->GetValue("station"));
        if (name.isEmpty()) name = platform::ToQt(record->GetValue("url"));
        auto* action = new QAction(name.replace(QLatin1Char('&'), QStringLiteral("&&")), TrayMenu);
        action->setObjectName(QStringLiteral("TrayStation%1").arg(i));
        connect(action, &QAction::triggered, this, [this, id = recent[i].id] {
            const auto& now = m_playback.RecentStations();
            const auto it = std::find_if(now.begin(), now.end(),
                                         [&](const RecentStation& r) { return r.id == id; });
            if (it != now.end()) m_playback.PlayRecent(static_cast<int>(it - now.begin()));
        });
        TrayMenu->insertAction(m_trayStationsEnd, action);
        m_trayStations.push_back(action);
    }
    if (!m_trayStations.empty())
        TrayMenu->insertSeparator(m_trayStations.front())
            ->setObjectName(QStringLiteral("TrayStationsStart"));
    // Only one separator before the stations.
    for (QAction* a : TrayMenu->actions())
        if (a->objectName() == QStringLiteral("TrayStationsStart") &&
            (m_trayStations.empty() || TrayMenu->actions().indexOf(a) + 1 !=
                                           TrayMenu->actions().indexOf(m_trayStations.front()))) {
            TrayMenu->removeAction(a);
            a->deleteLater();
        }
}

// ---- balloons ---------------------------------------------------------------------

void DesktopShell::ShowBalloon(const std::string& title, const std::string& text) {
    m_balloons.push_back({title, text});
    // A song names its station below the title.
    std::string shown = text;
    const std::string station = title == kSongBalloonTitle
                                    ? platform::FromQt(m_playback.NowPlaying()->station())
                                    : std::string();
    if (!station.empty()) shown += "\r\n" + station;
    if (routeBalloon(title, shown)) return;
    showTrayMessage(title, shown);
}

void DesktopShell::WindowActivated() {
    m_activated = true;
    QTimer::singleShot(kEarlyBalloonDelayMs, this, &DesktopShell::showPendingBalloons);
}

bool DesktopShell::routeBalloon(const std::string& title, const std::string& text) {
    // Before the window has first shown, the tray icon has no place yet (and
    // the notification service may not be known): those wait, and later ones
    // keep their order behind them.
    if (!m_firstShown && (!m_activated || !m_earlyBalloons.empty())) {
        m_earlyBalloons.push_back({title, text});
        return true;
    }
    if (m_notifier && m_notifier->Available()) {
        QString body = platform::ToQt(text);
        body.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        if (title == kSongBalloonTitle)
            m_notifier->ShowSong(WindowText::tr(kSongBalloonTitle), body,
                                 m_playback.NowPlaying()->artUrl());
        else
            m_notifier->Show(platform::ToQt(title), body);
        return true;
    }
    // Without a tray a balloon would stand in a screen corner, pointing at
    // nothing: then there is none.
    return !QSystemTrayIcon::isSystemTrayAvailable();
}

void DesktopShell::showTrayMessage(const std::string& title, const std::string& text) {
    QString shownText = platform::ToQt(text);
    shownText.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Titles come from stream servers: never rendered as markup.
    if (m_trayIcon)
        m_trayIcon->showMessage(platform::AsLiteralText(WindowText::tr(title.c_str())),
                                platform::AsLiteralText(shownText), QSystemTrayIcon::Information);
}

void DesktopShell::showPendingBalloons() {
    m_firstShown = true;
    const auto early = std::move(m_earlyBalloons);
    m_earlyBalloons.clear();
    for (const Balloon& b : early) {
        if (!routeBalloon(b.title, b.text)) showTrayMessage(b.title, b.text);
    }
}

}  // namespace aerolune
