// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One way out of the program, whatever asks for it: SIGTERM, SIGINT or
// SIGHUP, the main window's close (its button, Esc, the tray's Quit, the
// media keys' Quit) and whatever is going on at the time (a dialog or message
// box with its own event loop, a stream connecting, a player starting).
//
// Quitting closes the main window, whose close saves the settings and the
// user's files, closes every other window and dialog, and ends all running
// event loops, the dialogs' own included. From then on a watchdog gives the
// teardown of the players (libmpv, the browser engine) a bounded time and
// then ends the process: by that time everything is saved. A later signal
// (a session's end sends SIGTERM and then SIGHUP) ends the process at once,
// with exit code 0, but only once the main window has said its saves are
// done: one that comes before waits for them (the watchdog then allows them
// two seconds at most). UI thread, except where noted.
#pragma once

#include <QObject>
#include <chrono>
#include <optional>

class QWidget;

namespace aerolune {

class QuitControl final : public QObject {
  public:
    // Watches the main window's close and takes over SIGTERM, SIGINT and
    // SIGHUP. watchdog: how long the teardown may take once quitting began
    // (none: no watchdog, for a process that goes on, as a test does).
    explicit QuitControl(QWidget* mainWindow, std::optional<std::chrono::milliseconds> watchdog =
                                                  std::chrono::milliseconds(1500));
    ~QuitControl() override;

    // Saves and ends the program's event loops; a second call only ends the
    // loops again.
    void Quit();

    // Called by the main window's close once its saves are done (each one
    // tried): a quit signal that came meanwhile, after the first, ends the
    // process here, and a later one ends it at once. Not in a process
    // without the watchdog (a test's): there later signals are ignored.
    static void SavesDone();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* m_main;
    bool m_quitting = false;
    bool m_mainClosed = false;
};

}  // namespace aerolune
