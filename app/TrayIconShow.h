// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Shows the tray icon where a tray can show it.
#pragma once

class QSystemTrayIcon;

namespace aerolune {

// Shows the icon when the desktop has a status notifier host, or on X11
// (where Qt also finds a system tray that starts later); elsewhere no tray
// could show it, and it stays hidden.
void ShowTrayIcon(QSystemTrayIcon* icon);

}  // namespace aerolune
