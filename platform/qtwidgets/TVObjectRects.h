// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// In-place repositioning of an embedded player widget: its position within
// the parent and the part of it that stays visible (the rest is masked off).
#pragma once

#include <QRect>
#include <QRegion>
#include <QWidget>

namespace aerolune {

// The clip rectangle the embedded players are repositioned with.
inline constexpr QRect kEmbedClipRect{0, 0, 32767, 32767};

namespace platform {

inline void ApplyObjectRects(QWidget* widget, const QRect& position, const QRect& clip) {
    widget->setGeometry(position);
    const QRect visible = QRect(QPoint(0, 0), position.size()).intersected(clip);
    if (visible.size() == position.size())
        widget->clearMask();
    else
        widget->setMask(QRegion(visible));
}

}  // namespace platform
}  // namespace aerolune
