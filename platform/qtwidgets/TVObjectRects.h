// In-place repositioning of an embedded player widget: its position within
// the parent and the part of it that stays visible (the rest is masked off).
#pragma once

#include <QRect>
#include <QRegion>
#include <QWidget>

namespace aerolune::platform {

inline void ApplyObjectRects(QWidget* widget, const QRect& position, const QRect& clip) {
    widget->setGeometry(position);
    const QRect visible = QRect(QPoint(0, 0), position.size()).intersected(clip);
    if (visible.size() == position.size())
        widget->clearMask();
    else
        widget->setMask(QRegion(visible));
}

}  // namespace aerolune::platform
