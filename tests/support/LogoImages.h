// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Small station logo fixtures made at run time: real images in the formats a
// logo may have, and the bytes a logo must be refused for.
#pragma once

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QRandomGenerator>
#include <string>

namespace aerolune::test {

// A picture of one colour, encoded in `format` ("PNG", "JPEG", "ICO", "GIF").
inline std::string ImageBytes(QColor colour, int width = 32, int height = 32,
                              const char* format = "PNG") {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return out.toStdString();
}

// Claims to be a PNG by its signature, but nothing after it decodes.
inline std::string BrokenPng() {
    return std::string("\x89PNG\r\n\x1a\n", 8) + std::string(200, '\x5a');
}

// A real PNG of random pixels, larger than a logo may be (> 256 KiB).
inline std::string OversizedPng() {
    QImage image(400, 400, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, random.generate());
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return out.toStdString();
}

inline std::string NotAnImage() {
    return "<!DOCTYPE html><html><body>Welcome to our station</body></html>";
}

}  // namespace aerolune::test
