// The real aerolune-service program on an ephemeral loopback port.
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "ServiceTestSupport.h"
#include "app/checkin/FeedbackPost.h"
#include "app/checkin/ServerCheckIn.h"
#include "core/SettingsKeys.h"

extern char** environ;

namespace aerolune {
namespace {

// A child process with its stdout on a pipe.
struct Child {
    pid_t pid = -1;
    int out = -1;

    explicit Child(std::vector<std::string> args) {
        int fds[2];
        if (pipe(fds) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        out = fds[0];
    }
    ~Child() {
        if (pid > 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        if (out >= 0) close(out);
    }

    // Everything printed until the first line end, or until the bound.
    std::string ReadLine(std::chrono::seconds bound) {
        std::string line;
        const auto end = std::chrono::steady_clock::now() + bound;
        while (std::chrono::steady_clock::now() < end) {
            pollfd p{out, POLLIN, 0};
            if (poll(&p, 1, 100) <= 0) continue;
            char c;
            if (read(out, &c, 1) != 1) break;
            if (c == '\n') break;
            line += c;
        }
        return line;
    }
    // Everything printed until the process closes its output (bounded).
    std::string ReadAll(std::chrono::seconds bound) {
        std::string all;
        const auto end = std::chrono::steady_clock::now() + bound;
        char buf[4096];
        while (std::chrono::steady_clock::now() < end) {
            pollfd p{out, POLLIN, 0};
            if (poll(&p, 1, 100) <= 0) continue;
            const ssize_t n = read(out, buf, sizeof buf);
            if (n <= 0) break;
            all.append(buf, static_cast<size_t>(n));
        }
        return all;
    }
    // The exit code, or -1 when it has not ended within the bound.
    int Wait(std::chrono::seconds bound) {
        const auto end = std::chrono::steady_clock::now() + bound;
        while (std::chrono::steady_clock::now() < end) {
            int status = 0;
            if (waitpid(pid, &status, WNOHANG) == pid) {
                pid = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return -1;
    }
};

TEST(ServiceProgram, ServesCheckInAndFeedbackOnAChosenPort) {
    test::TempFolder folder;
    const std::string db = folder.File("feedback.db");
    Child service({AEROLUNE_SERVICE_BIN, "--listen", "127.0.0.1:0", "--db", db, "--message",
                   "Hello from the service"});
    ASSERT_GT(service.pid, 0);
    const std::string first = service.ReadLine(std::chrono::seconds(20));
    const std::string marker = "listening on http://127.0.0.1:";
    const size_t at = first.find(marker);
    ASSERT_NE(at, std::string::npos) << first;
    const int port = std::atoi(first.c_str() + at + marker.size());
    ASSERT_GT(port, 0) << first;
    const std::string base = "http://127.0.0.1:" + std::to_string(port) + "/aerolune/e/";

    TVArr config;
    config.SetValue(keys::kVer, keys::kVersion);
    config.SetValue(keys::kIsServer, true);
    config.SetValue(keys::kScriptPath, base);
    {
        test::RecordingMessages messages;
        EXPECT_EQ(ServerCheckIn(config), CheckInOutcome::Message);
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Hello from the service"});
    }
    const auto sent = PostFeedback(
        MakeFeedbackRequest({"Ann", "ann@example.org", CommentText("line one\nline two")}, config));
    EXPECT_TRUE(sent.sent) << sent.error;

    kill(service.pid, SIGTERM);
    EXPECT_EQ(service.Wait(std::chrono::seconds(20)), 0);

    Child list({AEROLUNE_SERVICE_BIN, "--list-feedback", "--db", db});
    const std::string listed = list.ReadAll(std::chrono::seconds(20));
    EXPECT_EQ(list.Wait(std::chrono::seconds(20)), 0);
    EXPECT_NE(listed.find("name: Ann"), std::string::npos) << listed;
    EXPECT_NE(listed.find("    line one\n    line two\n"), std::string::npos) << listed;
    EXPECT_NE(listed.find("version 1.103"), std::string::npos) << listed;
    EXPECT_NE(listed.find("1 feedback entry"), std::string::npos) << listed;
}

TEST(ServiceProgram, RejectsBadOptions) {
    test::TempFolder folder;
    const std::string missing = folder.File("missing.db");
    struct Case {
        const char* name;
        std::vector<std::string> args;
    } cases[] = {
        {"version that is no version", {"--refuse-below", "new"}},
        {"refusal text without a bound", {"--refuse-message", "old"}},
        {"listen address without port", {"--listen", "127.0.0.1"}},
        {"unknown option", {"--frobnicate"}},
        {"listing a store that does not exist", {"--list-feedback", "--db", missing}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args{AEROLUNE_SERVICE_BIN};
        args.insert(args.end(), c.args.begin(), c.args.end());
        Child child(args);
        EXPECT_EQ(child.Wait(std::chrono::seconds(20)), 2) << "case: " << c.name;
    }
    EXPECT_FALSE(std::filesystem::exists(missing));
}

}  // namespace
}  // namespace aerolune
