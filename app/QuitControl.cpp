// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/QuitControl.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <QApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <thread>

namespace aerolune {

namespace {

// Signal handler to UI thread, and anyone to the watchdog thread. Never
// closed: the watchdog may outlive every object of the program.
int g_quitPipe[2] = {-1, -1};
int g_watchdogPipe[2] = {-1, -1};
// Quit signals received, and whether the main window's saves are done; both
// read by the signal handler (lock-free, so safe there).
std::atomic<int> g_signals{0};
std::atomic<bool> g_saved{false};
// Whether a later signal may end the process (not in a test's process).
std::atomic<bool> g_endAtOnce{false};
static_assert(std::atomic<int>::is_always_lock_free && std::atomic<bool>::is_always_lock_free);

// What the watchdog is told: end the process this long from now (the
// earliest such time counts).
enum class Deadline : char {
    Grace = 'g',     // quitting has saved everything
    Backstop = 'b',  // a signal came; the UI thread may be stuck before saving
    Hurry = 'h',     // another signal came before the saves were done
};
constexpr int kBackstopMs = 10000;
// The saves take milliseconds; a UI thread that has not done them by then is
// stuck, and the process ends without them.
constexpr int kHurryMs = 2000;

void tellWatchdog(Deadline which) {
    const char byte = static_cast<char>(which);
    [[maybe_unused]] const ssize_t n = ::write(g_watchdogPipe[1], &byte, 1);
}

// Ends the process as a normal close does; the saves are done.
[[noreturn]] void endNow() {
    ::_exit(0);
}

void onQuitSignal(int) {
    if (g_signals.fetch_add(1) == 0) {
        const char byte = 1;
        [[maybe_unused]] const ssize_t n = ::write(g_quitPipe[1], &byte, 1);
        if (g_watchdogPipe[1] >= 0) tellWatchdog(Deadline::Backstop);
        return;
    }
    // A later one ends the teardown, never the saves: once they are done it
    // ends the process at once, before that the UI thread does so right after
    // them (QuitControl::SavesDone).
    if (!g_endAtOnce) return;
    if (g_saved) endNow();
    if (g_watchdogPipe[1] >= 0) tellWatchdog(Deadline::Hurry);
}

qint64 nowMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<qint64>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

// Sleeps until told a deadline, then ends the process when it passes. It
// touches nothing that exit() destroys, so the process may end under it.
void runWatchdog(int graceMs) {
    qint64 deadline = -1;
    for (;;) {
        pollfd fd{g_watchdogPipe[0], POLLIN, 0};
        const int wait =
            deadline < 0 ? -1 : static_cast<int>(std::max<qint64>(0, deadline - nowMs()));
        const int ready = ::poll(&fd, 1, wait);
        if (ready > 0) {
            char byte = 0;
            if (::read(g_watchdogPipe[0], &byte, 1) != 1) continue;
            const int after = byte == static_cast<char>(Deadline::Grace)   ? graceMs
                              : byte == static_cast<char>(Deadline::Hurry) ? kHurryMs
                                                                           : kBackstopMs;
            const qint64 at = nowMs() + after;
            if (deadline < 0 || at < deadline) deadline = at;
        } else if (ready == 0) {
            static const char kText[] = "aerolune: the players took too long to end; ending now\n";
            [[maybe_unused]] const ssize_t n = ::write(STDERR_FILENO, kText, sizeof kText - 1);
            ::_exit(0);
        }
    }
}

}  // namespace

QuitControl::QuitControl(QWidget* mainWindow, std::optional<std::chrono::milliseconds> watchdog)
    : m_main(mainWindow) {
    // Only this class ends the program: a last window closing (a dialog while
    // the main window is in the tray) must not end it without the saves.
    QApplication::setQuitOnLastWindowClosed(false);
    m_main->installEventFilter(this);

    if (g_quitPipe[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM, 0, g_quitPipe) != 0) return;
    if (watchdog && g_watchdogPipe[0] < 0 &&
        ::socketpair(AF_UNIX, SOCK_STREAM, 0, g_watchdogPipe) == 0)
        std::thread(runWatchdog, static_cast<int>(watchdog->count())).detach();
    g_signals = 0;
    g_saved = false;
    g_endAtOnce = watchdog.has_value();
    auto* notifier = new QSocketNotifier(g_quitPipe[0], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this] {
        char byte;
        [[maybe_unused]] const ssize_t n = ::read(g_quitPipe[0], &byte, 1);
        Quit();
    });
    struct sigaction action {};
    action.sa_handler = onQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
}

QuitControl::~QuitControl() {
    m_main->removeEventFilter(this);
}

void QuitControl::SavesDone() {
    g_saved = true;
    // A signal that came during the saves ends the process now.
    if (g_signals > 1 && g_endAtOnce) {
        std::fflush(nullptr);
        endNow();
    }
}

void QuitControl::Quit() {
    if (!m_quitting) {
        m_quitting = true;
        // The main window's close saves the settings and the user's files.
        if (!m_mainClosed) m_main->close();
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window != m_main && window->isVisible()) window->close();
        if (g_watchdogPipe[1] >= 0) tellWatchdog(Deadline::Grace);
    }
    // Every running loop ends, a modal dialog's too (one that refused its
    // close among them), and no new one starts.
    QCoreApplication::exit(0);
}

bool QuitControl::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_main && event->type() == QEvent::Close && !m_quitting) {
        // Whether the window took the close is known once its handler ran.
        QTimer::singleShot(0, this, [this] {
            if (m_main->isHidden()) {
                m_mainClosed = true;
                Quit();
            }
        });
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace aerolune
