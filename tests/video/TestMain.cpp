// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Test main of the video tests: a QApplication on the offscreen platform, the
// browser engine prepared as the program prepares it. "--demo tv|trailer
// OUT.png [SECONDS]" instead runs a visible demo (under Xvfb) and saves a
// screenshot of it while it plays.
#include <gtest/gtest.h>

#include <QApplication>
#include <clocale>
#include <cstring>

#include "platform/browser/TVWebBrowser.h"

namespace aerolune::test {
int RunDemo(int argc, char** argv);
}

int main(int argc, char** argv) {
    const bool demo = argc > 1 && std::strcmp(argv[1], "--demo") == 0;
    if (!demo && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS",
                demo ? "--disable-gpu" : "--disable-gpu --mute-audio");
    aerolune::platform::PrepareBrowserEngine();
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    if (demo) return aerolune::test::RunDemo(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

// Under AddressSanitizer: the browser engine's own code frees some objects
// through a base of another size, which is not ours to mend.
extern "C" const char* __asan_default_options() {
    return "new_delete_type_mismatch=0";
}
// The engine and the font library keep a few kilobytes of their own at exit.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libQt6WebEngineCore.so\nleak:libfontconfig.so\n";
}
