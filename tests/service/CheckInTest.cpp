// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The start-up check-in against scripted replies and against the service.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

#include "ServiceTestSupport.h"
#include "app/checkin/ServerCheckIn.h"
#include "core/SettingsKeys.h"
#include "core/initUnit.h"
#include "tools/service/AeroluneService.h"

namespace aerolune {
namespace {

using test::Packed;
using test::RecordingMessages;
using test::ScriptedServer;

std::unique_ptr<TVArr> configFor(const std::string& base, bool isServer = true) {
    auto config = std::make_unique<TVArr>();
    config->SetValue(keys::kVer, keys::kVersion);
    config->SetValue(keys::kIsServer, isServer);
    config->SetValue(keys::kScriptPath, base);
    return config;
}

const std::string kNoFrame = kCheckInNoFrameMessage;
const std::string kNoRecord = kCheckInNoRecordMessage;

// Compared character by character, including the spelling and the blank after [2], so any change
// of wording fails here.
TEST(CheckInTexts, AreTheExactTexts) {
    EXPECT_EQ(kNoFrame, "Error connection to server, Pleser check your Internet Connection [1]");
    EXPECT_EQ(kNoRecord, "Error connection to server, Pleser check your Internet Connection [2] ");
}

// The reply is judged in stages, and the first that fails decides: HTTP status and frame, then
// unpacking into a record that isn't empty, then the error flag, then the message flag. Each row
// breaks one stage or sets flags, and expects the outcome, the boxes shown and whether the program
// must end.
TEST(CheckIn, ObeysScriptedReplies) {
    struct Case {
        const char* name;
        // A status of 500 gives NoFrame even when the body is a well-formed frame.
        int status;
        std::string body;
        CheckInOutcome outcome;
        // The boxes in order. An empty list means none was shown, while a list with one empty
        // string means a box without text, as for a message flag without msg.
        std::vector<std::string> messages;
        // True for NoFrame, NoRecord and Refused; a message or a plain run lets the program go on.
        bool exits;
    };
    // One entry, with key x and value 1, each preceded by its length. The frame must be the whole
    // body, so a blank before it or a line break after it spoils it. Aerolune:Begin is 14
    // characters long, which is what substr(14) cuts off to put the tag back in another case.
    const std::string good = Packed("a:1;k:1;x;s:1;1;");
    // A flag counts as set when its text is digits with a value other than zero: 1 and 01 set it,
    // while yes, True and +1 don't. The error flag is looked at first, so with both flags set msg
    // is never shown. The refusal text always starts with Error! and a line break, even without
    // errormsg.
    const Case cases[] = {
        {"no frame",
         200,
         "<html>Service Unavailable</html>",
         CheckInOutcome::NoFrame,
         {kNoFrame},
         true},
        {"leading blank", 200, " " + good, CheckInOutcome::NoFrame, {kNoFrame}, true},
        {"trailing line break", 200, good + "\r\n", CheckInOutcome::NoFrame, {kNoFrame}, true},
        {"tags in another case",
         200,
         "AEROLUNE:Begin" + good.substr(14),
         CheckInOutcome::NoFrame,
         {kNoFrame},
         true},
        {"HTTP error around a good frame",
         500,
         Packed("a:1;k:7;message;s:1;1;"),
         CheckInOutcome::NoFrame,
         {kNoFrame},
         true},
        {"empty payload",
         200,
         "Aerolune:BeginAerolune:End",
         CheckInOutcome::NoRecord,
         {kNoRecord},
         true},
        {"payload that is not zlib",
         200,
         "Aerolune:Beginthis is not zlibAerolune:End",
         CheckInOutcome::NoRecord,
         {kNoRecord},
         true},
        {"empty record", 200, Packed("a:0;"), CheckInOutcome::NoRecord, {kNoRecord}, true},
        {"error flag",
         200,
         Packed("a:2;k:5;error;s:1;1;k:8;errormsg;s:2;No;"),
         CheckInOutcome::Refused,
         {"Error!\r\nNo"},
         true},
        {"error flag 01 without text",
         200,
         Packed("a:1;k:5;error;s:2;01;"),
         CheckInOutcome::Refused,
         {"Error!\r\n"},
         true},
        {"both flags: only the error",
         200,
         Packed("a:4;k:5;error;s:1;1;k:8;errormsg;s:3;Old;k:7;message;s:1;1;k:3;msg;s:2;Hi;"),
         CheckInOutcome::Refused,
         {"Error!\r\nOld"},
         true},
        {"message flag",
         200,
         Packed("a:2;k:7;message;s:1;1;k:3;msg;s:10;Hello\r\nyou;"),
         CheckInOutcome::Message,
         {"Hello\r\nyou"},
         false},
        {"message flag without msg",
         200,
         Packed("a:1;k:7;message;s:1;1;"),
         CheckInOutcome::Message,
         {""},
         false},
        {"flag in letters",
         200,
         Packed("a:2;k:5;error;s:3;yes;k:7;message;s:4;True;"),
         CheckInOutcome::Run,
         {},
         false},
        {"flag with a sign", 200, Packed("a:1;k:5;error;s:2;+1;"), CheckInOutcome::Run, {}, false},
        {"no flags", 200, Packed("a:1;k:1;x;s:1;1;"), CheckInOutcome::Run, {}, false},
    };
    for (const Case& c : cases) {
        // A fresh server for each row, so no handler is left over from the row before.
        ScriptedServer server;
        server.http.Post("/aerolune/e/init.php",
                         [&](const httplib::Request&, httplib::Response& res) {
                             res.status = c.status;
                             res.set_content(c.body, "application/octet-stream");
                         });
        auto config = configFor(server.Start());
        // Must exist before the check-in runs, so that the boxes end up in its list.
        RecordingMessages messages;
        const CheckInOutcome got = ServerCheckIn(*config);
        EXPECT_EQ(got, c.outcome) << "case: " << c.name;
        EXPECT_EQ(messages.Texts(), c.messages) << "case: " << c.name;
        EXPECT_EQ(MustExit(got), c.exits) << "case: " << c.name;
    }
}

TEST(CheckIn, PostsTheVersionFormToInitScript) {
    ScriptedServer server;
    std::string path, body, type, agent;
    int hits = 0;
    // Takes any script under the folder, so a wrong name shows up in the path check below instead
    // of as a failed connection.
    server.http.Post(R"(/aerolune/e/.*)", [&](const httplib::Request& req, httplib::Response& res) {
        // Counted to prove that the form is posted once and not repeated.
        ++hits;
        path = req.path;
        body = req.body;
        type = req.get_header_value("Content-Type");
        agent = req.get_header_value("User-Agent");
        // The error flag is present but 0, which must count as not set and give Run.
        res.set_content(Packed("a:1;k:5;error;s:1;0;"), "application/octet-stream");
    });
    // The store exactly as the program builds it, pointed at the server.
    test::TempFolder folder;
    ConfigOverrides overrides;
    overrides.service = server.Start();
    overrides.exeFolder = folder.path.string();
    auto config = BuildConfigStore(overrides);
    RecordingMessages messages;
    EXPECT_EQ(ServerCheckIn(*config), CheckInOutcome::Run);
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(path, "/aerolune/e/init.php");
    // The version is 1.103; the form encoding also escapes the dot, as %2E.
    EXPECT_EQ(body, "ver=1%2E103");
    EXPECT_EQ(type, "application/x-www-form-urlencoded");
    EXPECT_EQ(agent, kTransferUserAgent);
    EXPECT_TRUE(messages.Texts().empty());
}

TEST(CheckIn, DevelopmentConfigurationSendsAndShowsNothing) {
    ScriptedServer server;
    int hits = 0;
    // Matches a POST to any path, so zero hits means that no post was sent at all.
    server.http.Post(R"(/.*)", [&](const httplib::Request&, httplib::Response&) { ++hits; });
    auto config = configFor(server.Start(), /*isServer=*/false);
    RecordingMessages messages;
    const CheckInOutcome got = ServerCheckIn(*config);
    EXPECT_EQ(got, CheckInOutcome::Skipped);
    EXPECT_FALSE(MustExit(got));
    EXPECT_EQ(hits, 0);
    EXPECT_TRUE(messages.Texts().empty());
}

TEST(CheckIn, UnreachableServiceEndsWithMessageOne) {
    auto config = configFor(test::UnreachableBase());
    RecordingMessages messages;
    EXPECT_EQ(ServerCheckIn(*config), CheckInOutcome::NoFrame);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{kNoFrame});
}

// The held reply would be a good one and give Run, so NoFrame can only come from the time-out.
TEST(CheckIn, StalledReplyIsGivenUpAfterTheReadTimeOut) {
    ScriptedServer server;
    server.http.Post("/aerolune/e/init.php", [&](const httplib::Request&, httplib::Response& res) {
        server.Hold(std::chrono::seconds(20));  // released when the test ends
        res.set_content(Packed("a:1;k:1;x;s:1;1;"), "application/octet-stream");
    });
    auto config = configFor(server.Start());
    RecordingMessages messages;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(ServerCheckIn(*config, /*readTimeoutMs=*/400), CheckInOutcome::NoFrame);
    // Below the 20 seconds of the hold, so passing shows that the 400 ms limit ended the wait; the
    // wide margin allows for slow machines.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(15));
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{kNoFrame});
}

// The frame is intact and just the payload is scrambled with a different key. That makes it
// NoRecord and not NoFrame, and the refusal inside must not be shown.
TEST(CheckIn, PayloadScrambledWithAnotherKeyGivesNoRecord) {
    ScriptedServer server;
    server.http.Post("/aerolune/e/init.php", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(Packed("a:2;k:5;error;s:1;1;k:8;errormsg;s:2;No;", "0123456789abcdef"),
                        "application/octet-stream");
    });
    auto config = configFor(server.Start());
    RecordingMessages messages;
    EXPECT_EQ(ServerCheckIn(*config), CheckInOutcome::NoRecord);
    // Parse messages of the damaged text may come first; [2] is the last.
    ASSERT_FALSE(messages.Texts().empty());
    // Checks the last text alone, because how many parse messages come before it depends on the
    // damaged bytes.
    EXPECT_EQ(messages.Texts().back(), kNoRecord);
}

// EXPECT_EXIT runs the block in a child process, so the test program itself survives. A normal
// exit would run the handler and end with 3; code 0 shows that it was passed over.
TEST(CheckIn, ExitIsImmediateWithCodeZero) {
    // An exit handler that would change the code proves no clean-up runs.
    EXPECT_EXIT(
        {
            std::atexit([] { std::_Exit(3); });
            ExitAfterCheckIn();
        },
        ::testing::ExitedWithCode(0), "");
}

// The service's own policy, read back by the program's check-in.
TEST(CheckIn, FollowsTheServicePolicy) {
    struct Case {
        const char* name;
        // The values are, in order, the lowest version allowed to run, the refusal text and the
        // message. With an empty first value no version is refused.
        service::CheckInPolicy policy;
        CheckInOutcome outcome;
        std::vector<std::string> messages;
    };
    // The program reports 1.103. Versions are compared part by part as numbers: against 1.20, 103
    // is above 20, though as text it would sort below; against 1.1030, 103 is below 1030, though
    // as decimals the two are equal. A version equal to the bound is let through and still gets
    // the message.
    const Case cases[] = {
        {"silent", {}, CheckInOutcome::Run, {}},
        {"message", {"", "", "Welcome back"}, CheckInOutcome::Message, {"Welcome back"}},
        {"refused below a newer version",
         {"1.104", "Please update", ""},
         CheckInOutcome::Refused,
         {"Error!\r\nPlease update"}},
        {"refusal wins over a message",
         {"2", "Too old", "Hi"},
         CheckInOutcome::Refused,
         {"Error!\r\nToo old"}},
        {"numeric parts: 1.103 is above 1.20", {"1.20", "Too old", ""}, CheckInOutcome::Run, {}},
        {"the bound itself runs", {"1.103", "Too old", "Hi"}, CheckInOutcome::Message, {"Hi"}},
        {"numeric parts: 1.103 is below 1.1030",
         {"1.1030", "Too old", ""},
         CheckInOutcome::Refused,
         {"Error!\r\nToo old"}},
    };
    for (const Case& c : cases) {
        // Declared before the service so that the folder with its database outlives it.
        test::TempFolder folder;
        RecordingMessages messages;
        service::AeroluneService svc({c.policy, folder.File("feedback.db")},
                                     [](const std::string&) {});
        // Port 0 lets the system pick a free port. The real number comes back from Bind and is
        // needed for the address below.
        const int port = svc.Bind("127.0.0.1", 0);
        ASSERT_GT(port, 0);
        ASSERT_TRUE(svc.ServeInBackground());
        auto config = configFor("http://127.0.0.1:" + std::to_string(port) + "/aerolune/e/");
        EXPECT_EQ(ServerCheckIn(*config), c.outcome) << "case: " << c.name;
        EXPECT_EQ(messages.Texts(), c.messages) << "case: " << c.name;
        // Ends the background serving before the next row binds its own service.
        svc.Stop();
    }
}

}  // namespace
}  // namespace aerolune
