// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The yardstick of the start-up benchmark: a bare Qt 6 window built with the
// same toolchain and flags as the program. It prints the moment of its first
// painted frame on the monotonic clock, exactly as the program does with
// AEROLUNE_REPORT_STARTUP set, and stays open until it is ended.
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <ctime>

namespace {

class FirstFrame final : public QObject {
  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // After the paint has completed.
            QTimer::singleShot(0, this, [] {
                timespec mono{};
                clock_gettime(CLOCK_MONOTONIC, &mono);
                std::fprintf(stderr, "bare window: first frame at monotonic %lld.%09ld s\n",
                             static_cast<long long>(mono.tv_sec), mono.tv_nsec);
            });
        }
        return false;
    }
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare window"));
    window.resize(640, 480);
    FirstFrame probe;
    window.installEventFilter(&probe);
    window.show();
    return app.exec();
}
