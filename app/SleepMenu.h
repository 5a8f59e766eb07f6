// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The "Sleep Timer" menu of the main menu and of the tray: 15, 30, 45, 60 or
// 90 minutes, a time the user types, and its cancel; and the text that shows
// a running timer. Commands go to the playback core. UI thread only.
#pragma once

#include <QMenu>
#include <QString>

#include "core/SleepAlarm.h"

namespace aerolune {

class Playback;

class SleepMenu final : public QMenu {
    Q_OBJECT
  public:
    SleepMenu(Playback& playback, QWidget* parent);

    // Starts the timer with a typed time ("90s", "30m", "1h"; a number is
    // minutes); false, and nothing changes, when it is not one.
    static bool StartFromText(Playback& playback, const QString& text);

    QAction* Other = nullptr;   // "Other Time..."
    QAction* Cancel = nullptr;  // enabled while a timer runs

  private:
    void askForTime();
    Playback& m_playback;
};

// "Sleep in 29:41" (hours shown when there are some).
QString SleepTimeText(SteadyMs left);

}  // namespace aerolune
