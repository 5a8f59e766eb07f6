// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/StartupClock.h"

#include <cstdio>

namespace aerolune {

QElapsedTimer& StartupClock() {
    static QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return clock;
}

std::string StartupSecondsText() {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.15g",
                  static_cast<double>(StartupClock().elapsed()) / 1000.0);
    return buffer;
}

}  // namespace aerolune
