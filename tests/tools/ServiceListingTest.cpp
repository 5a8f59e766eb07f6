// The service's feedback listing prints what senders wrote without their
// control characters: an escape sequence in a comment must not reach the
// terminal of whoever reads the listing.
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "data/TVSerializeUnit.h"
#include "data/TVTransferUnit.h"
#include "tests/support/TempFolder.h"

extern char** environ;

namespace aerolune {
namespace {

// A child process with its stdout on a pipe, killed when it goes.
class Child {
  public:
    explicit Child(std::vector<std::string> args) {
        int fds[2];
        if (::pipe(fds) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        if (posix_spawn(&m_pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) m_pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
        m_out = fds[0];
    }
    ~Child() {
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
        if (m_out >= 0) ::close(m_out);
    }
    // What the child printed up to `until` (a line end, or its end: 0).
    std::string read(char until) {
        std::string text;
        char c;
        pollfd p{m_out, POLLIN, 0};
        while (::poll(&p, 1, 20000) > 0 && ::read(m_out, &c, 1) == 1) {
            if (until && c == until) break;
            text += c;
        }
        return text;
    }
    int waitExit() {
        int status = 0;
        ::waitpid(m_pid, &status, 0);
        m_pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    void terminate() { ::kill(m_pid, SIGTERM); }

  private:
    pid_t m_pid = -1;
    int m_out = -1;
};

TEST(ServiceListing, SendersControlCharactersAreReplaced) {
    test::TempFolder folder;
    const std::string db = folder.folder() + "feedback.db";
    {
        Child service({AEROLUNE_SERVICE_BIN, "--listen", "127.0.0.1:0", "--db", db});
        const std::string first = service.read('\n');
        const std::string marker = "http://127.0.0.1:";
        const size_t at = first.find(marker);
        ASSERT_NE(at, std::string::npos) << first;
        const std::string base =
            "http://127.0.0.1:" + std::to_string(std::atoi(first.c_str() + at + marker.size())) +
            "/aerolune/e/comment.php";
        TVArr record;
        record.SetValue("name", "Eve\x1b]0;owned\x07");
        record.SetValue("email", "eve@example.org\r");
        record.SetValue("comment", "line one\r\n\x1b[2Jline two");
        record.SetValue("ver", "1.103");
        TVTransfer transfer;
        std::string error;
        ASSERT_TRUE(transfer.TryPost(base, {"comment=" + TVSerialize().Serialize(record)}, &error))
            << error;
        service.terminate();
        EXPECT_EQ(service.waitExit(), 0);
    }
    Child list({AEROLUNE_SERVICE_BIN, "--list-feedback", "--db", db});
    const std::string listed = list.read(0);
    EXPECT_EQ(list.waitExit(), 0);
    EXPECT_EQ(listed.find('\x1b'), std::string::npos) << listed;
    EXPECT_EQ(listed.find('\x07'), std::string::npos) << listed;
    EXPECT_EQ(listed.find('\r'), std::string::npos) << listed;
    EXPECT_NE(listed.find("  name: Eve?]0;owned?\n"), std::string::npos) << listed;
    EXPECT_NE(listed.find("  email: eve@example.org?\n"), std::string::npos) << listed;
    EXPECT_NE(listed.find("    line one\n    ?[2Jline two\n"), std::string::npos) << listed;
}

}  // namespace
}  // namespace aerolune
