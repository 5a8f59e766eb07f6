// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/SkinImages.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <functional>

namespace aerolune {

namespace {

// Paints the icons in code instead of loading image files. The play and stop images hand a small
// glyph painter to buttonIcon, which has buttonFace draw the same round face once per icon mode in
// other colours and put the glyph on top. The application icon is drawn separately, once for each
// of three sizes.
constexpr int kButtonSize = 30;

// A round glossy button face with a glyph; hover and pressed states differ
// in the face colours.
QPixmap buttonFace(const QColor& top, const QColor& bottom,
                   const std::function<void(QPainter&)>& glyph) {
    // 60 real pixels at a ratio of 2 give a drawing area of 30 by 30 units, which the glyph
    // coordinates rely on.
    QPixmap pixmap(kButtonSize * 2, kButtonSize * 2);
    pixmap.setDevicePixelRatio(2.0);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The inset leaves room for the outline: half of its 1.2 width reaches out to 0.9, still
    // inside the pixmap.
    const QRectF face(1.5, 1.5, kButtonSize - 3, kButtonSize - 3);
    QLinearGradient gradient(face.topLeft(), face.bottomLeft());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    p.setPen(QPen(QColor(0x55, 0x5f, 0x6b), 1.2));
    p.setBrush(gradient);
    p.drawEllipse(face);
    // Gloss on the upper half.
    QPainterPath gloss;
    gloss.addEllipse(QRectF(5, 3, kButtonSize - 10, kButtonSize / 2.0 - 2));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 70));
    p.drawPath(gloss);
    // The painter arrives here without a pen, so a glyph only has to set its brush and gets no
    // outline.
    glyph(p);
    return pixmap;
}

QIcon buttonIcon(const std::function<void(QPainter&)>& glyph) {
    QIcon icon;
    icon.addPixmap(buttonFace(QColor(0x5b, 0x9b, 0xd5), QColor(0x1f, 0x4e, 0x79), glyph),
                   QIcon::Normal);
    icon.addPixmap(buttonFace(QColor(0x7d, 0xb8, 0xea), QColor(0x2e, 0x6d, 0xa4), glyph),
                   QIcon::Active);
    icon.addPixmap(buttonFace(QColor(0xb0, 0xb8, 0xc0), QColor(0x80, 0x88, 0x90), glyph),
                   QIcon::Disabled);
    return icon;
}

}  // namespace

QIcon PlayImage() {
    return buttonIcon([](QPainter& p) {
        QPainterPath triangle;
        // The corners average to about x 15.2 and y 15, so the triangle looks centred on the face.
        triangle.moveTo(12, 9);
        triangle.lineTo(21.5, 15);
        triangle.lineTo(12, 21);
        triangle.closeSubpath();
        p.setBrush(Qt::white);
        p.drawPath(triangle);
    });
}

QIcon StopImage() {
    return buttonIcon([](QPainter& p) {
        p.setBrush(Qt::white);
        // From 10.5 to 19.5 both ways, which is centred on 15.
        p.drawRoundedRect(QRectF(10.5, 10.5, 9, 9), 1.5, 1.5);
    });
}

QIcon PauseImage() {
    return buttonIcon([](QPainter& p) {
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(10.5, 9.5, 3.5, 11), 1, 1);
        p.drawRoundedRect(QRectF(16, 9.5, 3.5, 11), 1, 1);
    });
}

QIcon ApplicationImage() {
    QIcon icon;
    for (int size : {16, 32, 64}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        // Everything below is drawn on a 32 unit grid; for 16 pixels the scale is 0.5.
        p.scale(size / 32.0, size / 32.0);
        QLinearGradient gradient(0, 0, 0, 32);
        gradient.setColorAt(0, QColor(0x4a, 0x90, 0xd9));
        gradient.setColorAt(1, QColor(0x1c, 0x3f, 0x6e));
        p.setPen(Qt::NoPen);
        p.setBrush(gradient);
        p.drawEllipse(QRectF(1, 1, 30, 30));
        // Three arcs: a station sending.
        p.setPen(QPen(Qt::white, 2.4, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        for (int i = 0; i < 3; ++i) {
            // The radii are 5, 9.5 and 14 around the point (10, 21), which is also the centre of
            // the dot below. Qt counts angles in sixteenths of a degree, anticlockwise from the
            // right, so each arc covers the upper right quarter.
            const double r = 5 + i * 4.5;
            p.drawArc(QRectF(10 - r, 21 - r, 2 * r, 2 * r), 0 * 16, 90 * 16);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QRectF(8, 19, 4, 4));
        icon.addPixmap(pixmap);
    }
    return icon;
}

}  // namespace aerolune
