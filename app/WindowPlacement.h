// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the main window and its log window go: the saved place checked
// against the screens, written back at close, and the log window above the
// main window. Plain functions over the widgets; UI thread only.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

class QWidget;

namespace aerolune {

// A saved window place that still fits the screens: the size no larger than
// the screen it is on, the corner only where the title bar stays reachable.
struct WindowPlace {
    std::optional<QPoint> corner;
    QSize size;
};
WindowPlace FitToScreens(std::optional<QPoint> corner, QSize size, const QSize& smallest);

// The window's size, position and maximised state in the settings file
// (`defaultSize` when none is saved).
void RestoreWindowPlacement(QWidget* window, QSize defaultSize);
void SaveWindowPlacement(QWidget* window);

// The log window's corner: above the main window's frame, centred, kept in
// the screen's available area.
QPoint LogWindowCorner(const QRect& mainFrame, QSize logSize, const std::optional<QRect>& area);
// Moves the log window there, from where the window manager really put the
// main window.
void PlaceLogWindow(const QWidget& window, QWidget& log);

}  // namespace aerolune
