// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The way out of the program in the states the real executable's tests cannot
// reach from outside: the main window hidden in the tray, a message box that
// refuses to close, another window open, more signals than one. Each ends the
// event loop with the main window's close (its saves) done once.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <csignal>
#include <functional>

#include "app/QuitControl.h"

namespace aerolune::test {
namespace {

// Stands in for the main window: its close is where the saves happen.
class MainWindow final : public QWidget {
  public:
    int closes = 0;

  protected:
    void closeEvent(QCloseEvent* event) override {
        ++closes;
        event->accept();
    }
};

TEST(QuitControl, EndsEveryLoopWhateverTheWindowsAreDoing) {
    struct Case {
        const char* name;
        bool hidden;                                 // the main window in the tray
        std::function<void(MainWindow&)> meanwhile;  // run inside the loop first
        std::function<void(MainWindow&)> quit;
        bool box = false;  // a message box was open: its exec returned
    };
    auto signal = [](int number) { return [number](MainWindow&) { ::raise(number); }; };
    auto closeWindow = [](MainWindow& w) { w.close(); };
    bool boxReturned = false;
    auto yesNoBox = [&boxReturned](MainWindow& w) {
        // A box without an escape button ignores its close; its own loop runs.
        QMessageBox box(QMessageBox::Question, "Aerolune", "Delete?",
                        QMessageBox::Yes | QMessageBox::No, &w);
        QTimer::singleShot(50, &w, [] { ::raise(SIGHUP); });
        box.exec();
        boxReturned = true;
    };
    QWidget* other = nullptr;
    auto otherWindow = [&other](MainWindow& w) {
        other = new QWidget(&w, Qt::Window);
        other->show();
    };
    const Case cases[] = {
        {"hidden, SIGTERM", true, nullptr, signal(SIGTERM)},
        {"hidden, closed by the tray's or MPRIS's Quit", true, nullptr, closeWindow},
        {"shown, closed by its close button", false, nullptr, closeWindow},
        {"a message box in its own loop, SIGHUP", false, yesNoBox, nullptr, true},
        {"another window open, hidden, SIGINT", true, otherWindow, signal(SIGINT)},
        // A session's end: both come before the loop has seen the first.
        {"SIGTERM and at once SIGHUP", false, nullptr,
         [](MainWindow&) {
             ::raise(SIGTERM);
             ::raise(SIGHUP);
         }},
        {"a SIGTERM storm, hidden", true, nullptr,
         [](MainWindow&) {
             for (int i = 0; i < 5; ++i) ::raise(SIGTERM);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MainWindow window;
        window.show();
        if (c.hidden) window.hide();
        QuitControl quit(&window, std::nullopt);
        boxReturned = false;
        other = nullptr;
        QTimer::singleShot(0, &window, [&] {
            if (c.meanwhile) c.meanwhile(window);
            if (c.quit) c.quit(window);
        });
        // A hang shows as the loop ending with 99 instead.
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        guard.start(10000);
        EXPECT_EQ(QApplication::exec(), 0);
        EXPECT_EQ(window.closes, 1);
        if (other) {
            EXPECT_FALSE(other->isVisible());
        }
        EXPECT_EQ(boxReturned, c.box);
    }
    QApplication::setQuitOnLastWindowClosed(true);
}

}  // namespace
}  // namespace aerolune::test
