// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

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
#include "tests/support/ChildProcess.h"
#include "tests/support/TempFolder.h"

namespace aerolune {
namespace {

using test::Child;

// Starts the service, posts one feedback record full of control characters, stops the service,
// then lists the same database with a second run of the binary. The address comes from the
// service's first output line, so that is read before posting.
TEST(ServiceListing, SendersControlCharactersAreReplaced) {
    // Declared before the children, so it is destroyed after them and the database outlives both
    // processes.
    test::TempFolder folder;
    const std::string db = folder.folder() + "feedback.db";
    {
        Child service({AEROLUNE_SERVICE_BIN, "--listen", "127.0.0.1:0", "--db", db});
        const std::string first = service.ReadLine(std::chrono::seconds(20));
        const std::string marker = "http://127.0.0.1:";
        const size_t at = first.find(marker);
        ASSERT_NE(at, std::string::npos) << first;
        // atoi stops at the first character that is not a digit, so text after the port does not
        // matter.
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
        ::kill(service.pid, SIGTERM);
        // Zero needs a normal exit: a service killed by the SIGTERM itself would give 128 + 15 =
        // 143.
        EXPECT_EQ(service.Wait(std::chrono::seconds(20)), 0);
    }
    Child list({AEROLUNE_SERVICE_BIN, "--list-feedback", "--db", db});
    // Read before waiting: a child blocked on a full pipe would never end.
    const std::string listed = list.ReadAll(std::chrono::seconds(20));
    EXPECT_EQ(list.Wait(std::chrono::seconds(20)), 0);
    EXPECT_EQ(listed.find('\x1b'), std::string::npos) << listed;
    EXPECT_EQ(listed.find('\x07'), std::string::npos) << listed;
    EXPECT_EQ(listed.find('\r'), std::string::npos) << listed;
    EXPECT_NE(listed.find("  name: Eve?]0;owned?\n"), std::string::npos) << listed;
    EXPECT_NE(listed.find("  email: eve@example.org?\n"), std::string::npos) << listed;
    // The comment keeps its line break, each line indented by four; its CR vanishes, while the
    // lone one in the email becomes a question mark.
    EXPECT_NE(listed.find("    line one\n    ?[2Jline two\n"), std::string::npos) << listed;
}

}  // namespace
}  // namespace aerolune
