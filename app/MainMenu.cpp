// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/MainMenu.h"

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "app/AlarmControl.h"
#include "app/DesktopShell.h"
#include "app/KeyboardShortcuts.h"
#include "app/Playback.h"
#include "app/SleepMenu.h"
#include "app/WindowTexts.h"

namespace aerolune {

namespace {

QAction* namedAction(QMainWindow& window, const QString& text, const char* name) {
    auto* action = new QAction(text, &window);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

}  // namespace

MainMenu::MainMenu(QMainWindow& window) : QObject(&window), m_window(window) {
    Options = namedAction(window, WindowText::tr("Options"), "MainMenuOptions");
    RecentlyPlayed =
        namedAction(window, WindowText::tr("Recently Played"), "MainMenuRecentlyPlayed");
    Equalizer = namedAction(window, WindowText::tr("Equalizer"), "MainMenuEqualizer");
    KeyboardShortcuts =
        namedAction(window, WindowText::tr("Keyboard Shortcuts"), "MainMenuKeyboardShortcuts");
    KeyboardShortcuts->setShortcuts(ShortcutKeys(WindowCommand::ShowShortcuts));
    KeyboardShortcuts->setShortcutContext(Qt::WindowShortcut);
    MakeBar();
}

void MainMenu::AddSleepAndAlarm(Playback& playback) {
    m_playback = &playback;
    Sleep = new SleepMenu(playback, &m_window);
    // A running timer shows at the menu bar's right end.
    SleepStatus = new QLabel(&m_window);
    SleepStatus->setObjectName(QStringLiteral("SleepStatus"));
    SleepStatus->setAccessibleName(WindowText::tr("Sleep timer"));
    SleepStatus->setContentsMargins(0, 0, 8, 0);
    SleepStatus->hide();
    Alarm = new QMenu(WindowText::tr("Alarm"), &m_window);
    Alarm->setObjectName(QStringLiteral("MainMenuAlarm"));
    AlarmSnooze = Alarm->addAction(WindowText::tr("Snooze Alarm (9 minutes)"));
    AlarmSnooze->setObjectName(QStringLiteral("AlarmSnooze"));
    AlarmStop = Alarm->addAction(WindowText::tr("Stop Alarm"));
    AlarmStop->setObjectName(QStringLiteral("AlarmStop"));
    AlarmSnooze->setEnabled(false);
    AlarmStop->setEnabled(false);
    MakeBar();
    connect(&playback, &Playback::sleepTimerChanged, this, [this] {
        const auto left = m_playback->SleepTimeLeft();
        SleepStatus->setText(left ? SleepTimeText(*left) : QString());
        SleepStatus->setVisible(left.has_value());
    });
}

void MainMenu::FollowAlarm(AlarmControl& alarm, DesktopShell& shell) {
    connect(&alarm, &AlarmControl::notice, &shell, &DesktopShell::ShowAlarmNotice);
    connect(&alarm, &AlarmControl::activeChanged, this, [this, &shell](bool active) {
        AlarmSnooze->setEnabled(active);
        AlarmStop->setEnabled(active);
        shell.SetAlarmActive(active);
    });
    connect(AlarmSnooze, &QAction::triggered, &alarm, &AlarmControl::Snooze);
    connect(AlarmStop, &QAction::triggered, &alarm, &AlarmControl::StopAlarm);
    connect(&shell, &DesktopShell::alarmSnooze, &alarm, &AlarmControl::Snooze);
    connect(&shell, &DesktopShell::alarmStop, &alarm, &AlarmControl::StopAlarm);
}

QMenuBar* MainMenu::MakeBar() {
    // The sleep text in the corner outlives the bar it sits on.
    if (SleepStatus) SleepStatus->setParent(&m_window);
    auto* bar = new QMenuBar(&m_window);
    bar->setObjectName(QStringLiteral("spSkinMainMenuBar1"));
    bar->addAction(Options);
    if (Sleep) bar->addMenu(Sleep);
    if (Alarm) bar->addMenu(Alarm);
    bar->addActions({RecentlyPlayed, Equalizer, KeyboardShortcuts});
    m_window.setMenuBar(bar);  // the one made before goes
    Bar = bar;
    if (SleepStatus) {
        bar->setCornerWidget(SleepStatus, Qt::TopRightCorner);
        SleepStatus->setVisible(m_playback && m_playback->SleepTimeLeft().has_value());
    }
    return bar;
}

}  // namespace aerolune
