// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs the terminal radio and collects what it prints. A run can be ended by
// a signal once its output shows a given state, so that a slow start on a
// loaded machine is waited for instead of being interrupted too early.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace aerolune::test {

struct ToolRun {
    std::string out;
    int status = -1;                       // exit code, or 128 + the signal that ended it
    bool signalled = false;                // the stop's signal was sent
    std::chrono::milliseconds exitTook{};  // from the signal sent to the exit
    long maxRssKb = 0;                     // the run's peak resident memory (VmHWM)
};

struct ToolStop {
    // Asked with the output so far; the signal goes once it says yes.
    std::function<bool(const std::string&)> when;
    std::chrono::milliseconds after{0};  // how long to wait past that point
    int signal = SIGINT;
    // Sent anyway after this, so a run that never gets there still ends.
    std::chrono::milliseconds atMost{60000};
};

// A stop once the output contains the text.
inline ToolStop StopOnceShown(std::string text, std::chrono::milliseconds after = {},
                              int signal = SIGINT) {
    ToolStop s;
    s.when = [text = std::move(text)](const std::string& out) {
        return out.find(text) != std::string::npos;
    };
    s.after = after;
    s.signal = signal;
    return s;
}

// The peak resident memory of a running process, 0 when it is gone. (What
// wait4 reports of a spawned child counts the parent's peak too: the spawn
// shares the parent's memory until the exec.)
inline long PeakResidentKb(pid_t pid) {
    const std::string path = "/proc/" + std::to_string(pid) + "/status";
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return 0;
    char buf[4096];
    const ssize_t n = ::read(fd, buf, sizeof buf - 1);
    ::close(fd);
    if (n <= 0) return 0;
    buf[n] = '\0';
    const char* at = std::strstr(buf, "VmHWM:");
    return at ? std::atol(at + 6) : 0;
}

inline ToolRun RunTool(const std::vector<std::string>& args, const ToolStop& stop = {},
                       bool withErrors = false) {
    using Clock = std::chrono::steady_clock;
    ToolRun run;
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    if (withErrors) posix_spawn_file_actions_adddup2(&actions, fds[1], 2);
    std::vector<std::string> copy = args;
    std::vector<char*> argv{const_cast<char*>(AEROLUNE_RADIO_TOOL)};
    for (auto& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int spawned =
        ::posix_spawn(&pid, AEROLUNE_RADIO_TOOL, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    if (spawned != 0) {
        ::close(fds[0]);
        return run;
    }
    const auto started = Clock::now();
    Clock::time_point due = Clock::time_point::max();
    Clock::time_point sent{};
    bool signalled = false;
    for (;;) {
        if (stop.when && !signalled) {
            const auto now = Clock::now();
            if (due == Clock::time_point::max() && stop.when(run.out)) due = now + stop.after;
            if (now >= due || now - started >= stop.atMost) {
                ::kill(pid, stop.signal);
                sent = Clock::now();
                signalled = true;
            }
        }
        pollfd p{fds[0], POLLIN, 0};
        if (::poll(&p, 1, 20) < 0) break;
        run.maxRssKb = std::max(run.maxRssKb, PeakResidentKb(pid));
        if (!(p.revents & (POLLIN | POLLHUP))) continue;
        char buf[4096];
        const ssize_t n = ::read(fds[0], buf, sizeof buf);
        if (n <= 0) break;
        run.out.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    run.signalled = signalled;
    if (signalled)
        run.exitTook = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - sent);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return run;
}

}  // namespace aerolune::test
