// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/SleepMenu.h"

#include <QInputDialog>

#include "app/Playback.h"
#include "app/WindowTexts.h"
#include "platform/messagebox/TVMessageBox.h"

namespace aerolune {

namespace {

constexpr int kMinutes[] = {15, 30, 45, 60, 90};

}  // namespace

SleepMenu::SleepMenu(Playback& playback, QWidget* parent)
    : QMenu(WindowText::tr("Sleep Timer"), parent), m_playback(playback) {
    setObjectName(QStringLiteral("SleepMenu"));
    for (const int minutes : kMinutes) {
        QAction* a = addAction(WindowText::tr("%1 minutes").arg(minutes));
        a->setObjectName(QStringLiteral("Sleep%1").arg(minutes));
        connect(a, &QAction::triggered, this,
                [this, minutes] { m_playback.StartSleepTimer(minutes * 60); });
    }
    Other = addAction(WindowText::tr("Other Time..."));
    Other->setObjectName(QStringLiteral("SleepOther"));
    connect(Other, &QAction::triggered, this, &SleepMenu::askForTime);
    addSeparator();
    Cancel = addAction(WindowText::tr("Cancel Sleep Timer"));
    Cancel->setObjectName(QStringLiteral("SleepCancel"));
    Cancel->setEnabled(false);
    connect(Cancel, &QAction::triggered, this, [this] { m_playback.CancelSleepTimer(); });
    connect(&m_playback, &Playback::sleepTimerChanged, this,
            [this] { Cancel->setEnabled(m_playback.SleepTimeLeft().has_value()); });
}

bool SleepMenu::StartFromText(Playback& playback, const QString& text) {
    const auto seconds = ParseSleepDuration(text.trimmed().toStdString());
    if (!seconds) return false;
    playback.StartSleepTimer(*seconds);
    return true;
}

void SleepMenu::askForTime() {
    bool ok = false;
    const QString text = QInputDialog::getText(
        parentWidget(), WindowText::tr("Sleep Timer"),
        WindowText::tr("Stop playing after (90s, 30m, 1h; a plain number is minutes):"),
        QLineEdit::Normal, QString(), &ok);
    if (!ok || text.trimmed().isEmpty()) return;
    if (!StartFromText(m_playback, text))
        platform::ShowMessage(
            WindowText::tr("This is not a time for the sleep timer: %1").arg(text).toStdString(),
            platform::MsgButtons::Ok, platform::MsgIcon::Warning);
}

QString SleepTimeText(SteadyMs left) {
    const SteadyMs seconds = (left + 999) / 1000;
    const QString clock =
        seconds >= 3600
            ? QStringLiteral("%1:%2:%3")
                  .arg(seconds / 3600)
                  .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
                  .arg(seconds % 60, 2, 10, QLatin1Char('0'))
            : QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
    return WindowText::tr("Sleep in %1").arg(clock);
}

}  // namespace aerolune
