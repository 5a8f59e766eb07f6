// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QString>
#include <QWidget>
#include <algorithm>
#include <string>

#include "core/SettingsKeys.h"
#include "core/iniUnit.h"

namespace aerolune {

namespace {

std::optional<int> iniNumber(const char* key) {
    bool ok = false;
    const int value = QString::fromStdString(Ini().ReadText(keys::kIniSection, key, "")).toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

}  // namespace

WindowPlace FitToScreens(std::optional<QPoint> corner, QSize size, const QSize& smallest) {
    WindowPlace place{corner, size.expandedTo(smallest)};
    QScreen* screen = corner ? QGuiApplication::screenAt(*corner + QPoint(40, 10)) : nullptr;
    if (corner && !screen) place.corner.reset();
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return place;
    const QRect area = screen->availableGeometry();
    place.size = place.size.boundedTo(area.size()).expandedTo(smallest);
    if (place.corner) {
        const int right = std::max(area.left(), area.right() + 1 - place.size.width());
        const int bottom = std::max(area.top(), area.bottom() + 1 - place.size.height());
        place.corner = QPoint(std::clamp(place.corner->x(), area.left(), right),
                              std::clamp(place.corner->y(), area.top(), bottom));
    }
    return place;
}

void RestoreWindowPlacement(QWidget* window, QSize defaultSize) {
    using namespace keys;
    const auto width = iniNumber(kIniWindowWidth);
    const auto height = iniNumber(kIniWindowHeight);
    const auto left = iniNumber(kIniWindowLeft);
    const auto top = iniNumber(kIniWindowTop);
    std::optional<QPoint> corner;
    if (left && top) corner = QPoint(*left, *top);
    const WindowPlace place = FitToScreens(
        corner, QSize(width.value_or(defaultSize.width()), height.value_or(defaultSize.height())),
        window->minimumSize());
    window->resize(place.size);
    if (place.corner) window->move(*place.corner);
    if (iniNumber(kIniWindowMaximized).value_or(0) == 1)
        window->setWindowState(Qt::WindowMaximized);
}

void SaveWindowPlacement(QWidget* window) {
    using namespace keys;
    // A maximised window keeps the size it comes back to.
    const bool maximized = window->isMaximized();
    const QRect normal = maximized ? window->normalGeometry() : window->geometry();
    // The corner is known only once the window has been shown.
    if (window->isVisible() && !maximized) {
        Ini().WriteText(kIniSection, kIniWindowLeft, std::to_string(window->pos().x()));
        Ini().WriteText(kIniSection, kIniWindowTop, std::to_string(window->pos().y()));
    }
    Ini().WriteText(kIniSection, kIniWindowWidth, std::to_string(normal.width()));
    Ini().WriteText(kIniSection, kIniWindowHeight, std::to_string(normal.height()));
    Ini().WriteText(kIniSection, kIniWindowMaximized, maximized ? "1" : "0");
}

QPoint LogWindowCorner(const QRect& mainFrame, QSize logSize, const std::optional<QRect>& area) {
    int left = mainFrame.left() + mainFrame.width() / 2 - logSize.width() / 2;
    int top = mainFrame.top() - logSize.height() + 2;
    if (area) {
        left = std::clamp(left, area->left(),
                          std::max(area->left(), area->right() + 1 - logSize.width()));
        top = std::clamp(top, area->top(),
                         std::max(area->top(), area->bottom() + 1 - logSize.height()));
    }
    return {left, top};
}

void PlaceLogWindow(const QWidget& window, QWidget& log) {
    std::optional<QRect> area;
    if (QScreen* s = window.screen()) area = s->availableGeometry();
    log.move(LogWindowCorner(window.frameGeometry(), log.frameGeometry().size(), area));
}

}  // namespace aerolune
