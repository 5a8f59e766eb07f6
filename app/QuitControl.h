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
// then ends the process: by that time everything is saved. A second signal
// ends the process at once. UI thread, except where noted.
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

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* m_main;
    bool m_quitting = false;
    bool m_mainClosed = false;
};

}  // namespace aerolune
