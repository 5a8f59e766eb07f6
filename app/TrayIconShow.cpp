// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/TrayIconShow.h"

#include <QGuiApplication>
#include <QSystemTrayIcon>

namespace aerolune {

// Without a status notifier host at the icon's creation Qt falls back to the
// X11 tray protocol, and shown, that fallback connects to a signal of the xcb
// platform alone: on any other platform (Wayland, offscreen) Qt warns at each
// start ("No such signal QPlatformNativeInterface::systemTrayWindowChanged")
// and no icon can appear there anyway.
void ShowTrayIcon(QSystemTrayIcon* icon) {
    if (QGuiApplication::platformName() == QLatin1String("xcb") ||
        QSystemTrayIcon::isSystemTrayAvailable())
        icon->show();
}

}  // namespace aerolune
