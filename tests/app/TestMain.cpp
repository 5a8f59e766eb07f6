// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Widget tests run with a QApplication on the offscreen platform, on a
// screen the size of a common laptop's (the platform's own is 800 x 600).
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <clocale>
#include <fstream>

int main(int argc, char** argv) {
    QTemporaryDir screenConfig;
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if ((platform.isEmpty() || platform == "offscreen") && screenConfig.isValid()) {
        const QString file = screenConfig.filePath(QStringLiteral("screens.json"));
        std::ofstream(file.toStdString())
            << R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": 1280,)"
               R"( "height": 800, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + file.toLocal8Bit());
    }
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
