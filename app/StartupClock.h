// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The clock of the program's start: started by the main routine first thing,
// read when start-up is over (the log window shows the duration).
#pragma once

#include <QElapsedTimer>
#include <string>

namespace aerolune {

// The process-wide start clock (started on first use).
QElapsedTimer& StartupClock();
// The time since the start in seconds, as a general-format decimal ("0.25", "2").
std::string StartupSecondsText();

}  // namespace aerolune
