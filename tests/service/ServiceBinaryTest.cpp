// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The real aerolune-service program on an ephemeral loopback port.
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <set>
#include <thread>

#include "PostgresTestSupport.h"
#include "ServiceTestSupport.h"
#include "app/checkin/FeedbackPost.h"
#include "app/checkin/ServerCheckIn.h"
#include "core/SettingsKeys.h"
#include "tests/support/ChildProcess.h"
#include "tools/service/FeedbackStore.h"

namespace aerolune {
namespace {

using test::Child;

// The client side is the program's own: ServerCheckIn and PostFeedback talk to the running
// service, and a second process then lists what the first one stored.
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
    // Each line of the comment is indented by four blanks, so a line break sent in it must survive
    // the post, the store and the listing.
    EXPECT_NE(listed.find("    line one\n    line two\n"), std::string::npos) << listed;
    EXPECT_NE(listed.find("version 1.103"), std::string::npos) << listed;
    EXPECT_NE(listed.find("1 feedback entry"), std::string::npos) << listed;
}

// The port printed on the first line of a service started with port 0.
int portOf(Child& service) {
    // Takes the first line off the child's output, so it works once per service. Without the
    // marker, or with no number after it, the result is -1 or 0, and the callers' check for a port
    // above 0 catches both.
    const std::string first = service.ReadLine(std::chrono::seconds(20));
    const std::string marker = "listening on http://127.0.0.1:";
    const size_t at = first.find(marker);
    return at == std::string::npos ? -1 : std::atoi(first.c_str() + at + marker.size());
}

// The stream is a temporary that closes at the end of the statement, so the whole text is in the
// file before the caller sends SIGHUP.
void writeFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

TEST(ServiceProgram, RejectsBadOptions) {
    test::TempFolder folder;
    const std::string missing = folder.File("missing.db");
    const std::string badPolicy = folder.File("bad.ini");
    writeFile(badPolicy, "[policy]\nmotd = hello\n");
    const std::string goodPolicy = folder.File("good.ini");
    writeFile(goodPolicy, "message = hello\n");
    // Each case has one fault. In the text that is not UTF-8, 0xC8 opens a two-byte character
    // whose second byte must lie in 0x80 to 0xBF, and 0xE2 does not.
    struct Case {
        const char* name;
        std::vector<std::string> args;
    } cases[] = {
        {"version that is no version", {"--refuse-below", "new"}},
        {"refusal text without a bound", {"--refuse-message", "old"}},
        {"listen address without port", {"--listen", "127.0.0.1"}},
        {"unknown option", {"--frobnicate"}},
        {"listing a store that does not exist", {"--list-feedback", "--db", missing}},
        {"message code page 1251 cannot hold", {"--message", "\xE6\x97\xA5\xE6\x9C\xAC"}},
        {"refusal text that is not UTF-8",
         {"--refuse-below", "1.0", "--refuse-message", "\xC8\xE2"}},
        {"policy file that does not exist", {"--policy", folder.File("none.ini")}},
        {"policy file with an unknown key", {"--policy", badPolicy}},
        {"policy file and policy options", {"--policy", goodPolicy, "--message", "x"}},
        {"connection bound of 0", {"--max-connections", "0"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args{AEROLUNE_SERVICE_BIN};
        args.insert(args.end(), c.args.begin(), c.args.end());
        Child child(args);
        EXPECT_EQ(child.Wait(std::chrono::seconds(20)), 2) << "case: " << c.name;
    }
    // SQLite creates a file it is asked to open unless told otherwise, so listing must not leave
    // an empty store behind.
    EXPECT_FALSE(std::filesystem::exists(missing));
}

TEST(ServiceProgram, SendsTextsInCp1251AndRereadsItsPolicyOnSighup) {
    test::TempFolder folder;
    const std::string policy = folder.File("policy.ini");
    writeFile(policy,
              "# start-up message\n[policy]\nmessage = "
              "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82 \xE2\x82\xAC\n");
    Child service({AEROLUNE_SERVICE_BIN, "--listen", "127.0.0.1:0", "--db",
                   folder.File("feedback.db"), "--policy", policy});
    const int port = portOf(service);
    ASSERT_GT(port, 0);
    TVArr config;
    config.SetValue(keys::kVer, keys::kVersion);
    config.SetValue(keys::kIsServer, true);
    config.SetValue(keys::kScriptPath, "http://127.0.0.1:" + std::to_string(port) + "/aerolune/e/");
    // Each call has a recorder of its own, so a text from an earlier check-in cannot pass for a
    // new one; no text at all gives an empty string.
    auto checkIn = [&config] {
        test::RecordingMessages messages;
        const CheckInOutcome outcome = ServerCheckIn(config);
        const auto texts = messages.Texts();
        return std::make_pair(outcome, texts.empty() ? std::string() : texts.front());
    };
    // "Привет €" in code page 1251.
    EXPECT_EQ(checkIn(), std::make_pair(CheckInOutcome::Message,
                                        std::string("\xCF\xF0\xE8\xE2\xE5\xF2 \x88")));

    // A connection opened before the reload is still served after it.
    const int held = test::connectTo(port);
    ASSERT_GE(held, 0);
    writeFile(
        policy,
        "refuse-below = 2.0\nrefuse-message = \xD0\xA1\xD1\x82\xD0\xB0\xD1\x80\xD0\xB0\xD1\x8F\n");
    kill(service.pid, SIGHUP);
    const auto refused =
        std::make_pair(CheckInOutcome::Refused, std::string("Error!\r\n\xD1\xF2\xE0\xF0\xE0\xFF"));
    bool reloaded = false;
    // The signal is handled in the service's own time, so the check-in is repeated, with 400
    // pauses of 50 ms at most, until the new policy answers.
    for (int i = 0; i < 400 && !reloaded; ++i) {
        reloaded = checkIn() == refused;
        if (!reloaded) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_TRUE(reloaded);
    const std::string request =
        "POST /aerolune/e/init.php HTTP/1.1\r\nHost: t\r\nContent-Length: 9\r\n\r\nver=1.103";
    ASSERT_TRUE(test::sendAll(held, request));
    const auto replies = test::readReplies(held, 1);
    ASSERT_EQ(replies.size(), 1u);
    // 1.103 is below 2.0 and thus refused by the new policy, yet the status is 200: a refusal is
    // carried in the reply's body, not in the HTTP status.
    EXPECT_EQ(replies[0].status, 200);

    // A broken file keeps the policy in force.
    writeFile(policy, "refuse-below = soon\n");
    kill(service.pid, SIGHUP);
    // A kept policy changes nothing that could be polled for, so a fixed pause gives the service
    // time to read the broken file.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(checkIn(), refused);
    ::close(held);
    kill(service.pid, SIGTERM);
    EXPECT_EQ(service.Wait(std::chrono::seconds(20)), 0);
}

// What a policy file that cannot be read does: the policy in force stays,
// the log says why, and the service still ends at once on SIGTERM. Nothing
// is waited for or read without a bound, whatever the file is.
TEST(ServiceProgram, KeepsItsPolicyWhenThePolicyFileIsNoRegularFile) {
    test::TempFolder folder;
    const std::string policy = folder.File("policy.ini");
    // The shell below replaces itself with the service by exec, so service.pid is the service's
    // own: the signals and the /proc lookup reach it and not a shell.
    const std::string log = folder.File("service.log");
    writeFile(policy, "message = first\n");
    // The service's stderr goes to the log file.
    Child service({"/bin/sh", "-c", "exec \"$0\" \"$@\" 2>" + log, AEROLUNE_SERVICE_BIN, "--listen",
                   "127.0.0.1:0", "--db", folder.File("feedback.db"), "--policy", policy});
    const int port = portOf(service);
    ASSERT_GT(port, 0);
    TVArr config;
    config.SetValue(keys::kVer, keys::kVersion);
    config.SetValue(keys::kIsServer, true);
    config.SetValue(keys::kScriptPath, "http://127.0.0.1:" + std::to_string(port) + "/aerolune/e/");
    auto message = [&config] {
        test::RecordingMessages messages;
        ServerCheckIn(config);
        const auto texts = messages.Texts();
        return texts.empty() ? std::string() : texts.front();
    };
    auto logText = [&log] {
        std::ifstream in(log, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    struct Case {
        const char* name;
        std::function<void()> make;
    } cases[] = {
        {"FIFO", [&] { ASSERT_EQ(::mkfifo(policy.c_str(), 0600), 0); }},
        {"folder", [&] { std::filesystem::create_directory(policy); }},
        {"endless device", [&] { std::filesystem::create_symlink("/dev/zero", policy); }},
    };
    for (const auto& c : cases) {
        // mkfifo, create_directory and create_symlink all need the name free. remove_all takes
        // away a symbolic link itself, not the device it points to.
        std::filesystem::remove_all(policy);
        c.make();
        // Counted before the signal, since the log keeps the earlier cases' lines. If each failed
        // reload adds one line with both phrases, the folder case starts with kept at 1 and waits
        // until the count of the other phrase reaches 2.
        const size_t kept = [&] {
            const std::string text = logText();
            size_t n = 0;
            for (size_t p = text.find("policy kept"); p != std::string::npos;
                 p = text.find("policy kept", p + 1))
                ++n;
            return n;
        }();
        kill(service.pid, SIGHUP);
        bool logged = false;
        for (int i = 0; i < 200 && !logged; ++i) {
            const std::string text = logText();
            size_t n = 0;
            for (size_t p = text.find("is not a regular file"); p != std::string::npos;
                 p = text.find("is not a regular file", p + 1))
                ++n;
            logged = n > kept;
            if (!logged) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        EXPECT_TRUE(logged) << "case: " << c.name << "\n" << logText();
        EXPECT_EQ(message(), "first") << "case: " << c.name;
    }
    EXPECT_EQ(logText().find("policy read again"), std::string::npos) << logText();
    std::ifstream status("/proc/" + std::to_string(service.pid) + "/status");
    // VmHWM is the peak resident memory in KiB. The 6 skips the label, and atol skips the blanks
    // after it; -1 stays if the line is not found and fails the next check.
    long peakKiB = -1;
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) peakKiB = std::atol(line.c_str() + 6);
    EXPECT_GT(peakKiB, 0);
    // 100 MiB: reading /dev/zero without a bound would soon go past it, even if the memory was
    // freed afterwards.
    EXPECT_LT(peakKiB, 100 * 1024);
    kill(service.pid, SIGTERM);
    // Much shorter than the usual 20 s, so a thread stuck in opening the FIFO or reading the
    // device would show here.
    EXPECT_EQ(service.Wait(std::chrono::seconds(2)), 0);

    // At start, a FIFO is refused at once rather than waited for.
    std::filesystem::remove_all(policy);
    ASSERT_EQ(::mkfifo(policy.c_str(), 0600), 0);
    Child starting({AEROLUNE_SERVICE_BIN, "--listen", "127.0.0.1:0", "--db",
                    folder.File("feedback.db"), "--policy", policy});
    // Opening a FIFO for reading blocks until a writer comes, and none does here; the service must
    // end with the status for bad options instead.
    EXPECT_EQ(starting.Wait(std::chrono::seconds(10)), 2);
}

// A database that is down when the service starts: check-ins are answered
// at once, feedback gets 503 and /healthz says so, and both come right once
// the database is back, without a restart.
TEST(ServiceProgram, StartsWithoutItsDatabaseAndTakesFeedbackOnceItIsBack) {
    using namespace std::chrono_literals;
    test::PrivatePostgres server;
    const std::string db = test::FreshPostgresDatabase(server.url());
    server.Halt();
    const auto started = std::chrono::steady_clock::now();
    Child service({AEROLUNE_SERVICE_BIN, "--listen", "127.0.0.1:0", "--db", db});
    const int port = portOf(service);
    ASSERT_GT(port, 0);
    const std::string checkIn =
        "POST /aerolune/e/init.php HTTP/1.1\r\nHost: t\r\nContent-Length: 9\r\n\r\nver=1.103";
    const std::string comment = TVTransfer::EncodeForm(
        {"comment=a:4;k:4;name;s:1;A;k:5;email;s:0;;k:7;comment;s:2;Hi;k:3;ver;s:5;1.103;"});
    const std::string feedback =
        "POST /aerolune/e/comment.php HTTP/1.1\r\nHost: t\r\nContent-Length: " +
        std::to_string(comment.size()) + "\r\n\r\n" + comment;
    const std::string health = "GET /healthz HTTP/1.1\r\nHost: t\r\n\r\n";
    const auto ask = [port](const std::string& request) {
        test::Reply reply;
        const int fd = test::connectTo(port);
        if (fd >= 0 && test::sendAll(fd, request)) {
            auto replies = test::readReplies(fd, 1, 20s);
            if (!replies.empty()) reply = std::move(replies[0]);
        }
        if (fd >= 0) ::close(fd);
        return reply;
    };
    const test::Reply first = ask(checkIn);
    const auto took = std::chrono::steady_clock::now() - started;
    EXPECT_EQ(first.status, 200);
    EXPECT_EQ(first.body.rfind("Aerolune:Begin", 0), 0u) << first.body;
    std::printf("first check-in answered %.0f ms after the start, database down\n",
                std::chrono::duration<double, std::milli>(took).count());
    EXPECT_EQ(ask(feedback).status, 503);
    EXPECT_EQ(ask(health).status, 503);

    server.Resume();
    int status = 0;
    for (int i = 0; i < 300 && status != 200; ++i) {
        status = ask(feedback).status;
        if (status != 200) std::this_thread::sleep_for(100ms);
    }
    EXPECT_EQ(status, 200);
    EXPECT_EQ(ask(health).status, 200);
    EXPECT_EQ(ask(checkIn).status, 200);
    kill(service.pid, SIGTERM);
    EXPECT_EQ(service.Wait(20s), 0);
    EXPECT_EQ(service::OpenFeedbackStorage(db)->Count(), 1);
}

// Requests whose framing or host a proxy in front could read differently:
// each gets one 400 and its connection closes, so that nothing after it on
// the connection is served as a request of its own. Each smuggles a /healthz
// request behind it, which must never be answered.
TEST(ServiceProgram, RefusesAmbiguousFramingWithOneReplyAndCloses) {
    test::TempFolder folder;
    Child service(
        {AEROLUNE_SERVICE_BIN, "--listen", "127.0.0.1:0", "--db", folder.File("feedback.db")});
    const int port = portOf(service);
    ASSERT_GT(port, 0);
    const std::string line = "POST /aerolune/e/init.php HTTP/1.1\r\n";
    const std::string smuggled = "GET /healthz HTTP/1.1\r\nHost: t\r\n\r\n";
    const std::string body = "ver=1.103" + smuggled;
    const std::string rest = "\r\n\r\n" + body;
    struct Case {
        const char* name;
        std::string request;
    } cases[] = {
        {"no Host", line + "Content-Length: 9" + rest},
        {"two Host headers", line + "Host: a\r\nHost: b\r\nContent-Length: 9" + rest},
        {"two different lengths", line + "Host: t\r\nContent-Length: 9\r\nContent-Length: " +
                                      std::to_string(body.size()) + rest},
        {"Transfer-Encoding folded onto a continuation line",
         line + "Host: t\r\nX-A: b\r\n Transfer-Encoding: chunked\r\nContent-Length: 9" + rest},
        {"Transfer-Encoding value on a continuation line",
         line + "Host: t\r\nTransfer-Encoding:\r\n chunked\r\nContent-Length: 9" + rest},
        {"folded value", line + "Host: t\r\nX-A: b\r\n\tc\r\nContent-Length: 9" + rest},
        {"Transfer-Encoding beside Content-Length",
         line + "Host: t\r\nTransfer-Encoding: chunked\r\nContent-Length: 9" + rest},
        {"bare CR in a value", line + "Host: t\r\nX-A: b\rc\r\nContent-Length: 9" + rest},
        {"NUL in a value",
         line + "Host: t\r\nX-A: b" + std::string(1, '\0') + "c\r\nContent-Length: 9" + rest},
        {"NUL in the last value",
         line + "Host: t\r\nContent-Length: 9\r\nX-A: b" + std::string(1, '\0') + "c" + rest},
        {"control byte in a value", line +
                                        "Host: t\r\nX-A: b\x01"
                                        "c\r\nContent-Length: 9" +
                                        rest},
        {"blank before the colon", line + "Host: t\r\nContent-Length : 9" + rest},
    };
    for (const auto& c : cases) {
        const int fd = test::connectTo(port);
        ASSERT_GE(fd, 0);
        ASSERT_TRUE(test::sendAll(fd, c.request)) << "case: " << c.name;
        // Up to two replies, or until the service closes the connection.
        const auto replies = test::readReplies(fd, 2, std::chrono::seconds(20));
        ASSERT_EQ(replies.size(), 1u) << "case: " << c.name;
        EXPECT_EQ(replies[0].status, 400) << "case: " << c.name;
        EXPECT_TRUE(test::closedWithin(fd, std::chrono::seconds(10))) << "case: " << c.name;
        ::close(fd);
    }

    // Well-formed neighbours are served, on a connection that stays open: the
    // second request on it, a check-in, gets the second reply. A body on GET
    // or HEAD is read as a body, never as the next request.
    const std::string checkIn = line + "Host: t\r\nContent-Length: 9\r\n\r\nver=1.103";
    struct Served {
        const char* name;
        std::string request;
        int status;
        std::string body;  // of the first reply
    } served[] = {
        {"the same length twice",
         line + "Host: t\r\nContent-Length: 9\r\nContent-Length: 9\r\n\r\nver=1.103", 200, ""},
        {"HTTP/1.0 without Host",
         "POST /aerolune/e/init.php HTTP/1.0\r\nConnection: keep-alive\r\nContent-Length: "
         "9\r\n\r\nver=1.103",
         200, ""},
        // Header lines as a chain of proxies may add them: within the
        // connection's memory.
        {"1.5 KiB of header lines",
         line + "Host: t\r\nX-Forwarded-For: " + std::string(1500, '1') +
             "\r\nContent-Length: 9\r\n\r\nver=1.103",
         200, ""},
        {"GET with a body holding a request",
         "GET /healthz HTTP/1.1\r\nHost: t\r\nContent-Length: " + std::to_string(smuggled.size()) +
             "\r\n\r\n" + smuggled,
         200, "ok\n"},
    };
    for (const auto& c : served) {
        const int fd = test::connectTo(port);
        ASSERT_GE(fd, 0);
        ASSERT_TRUE(test::sendAll(fd, c.request + checkIn)) << "case: " << c.name;
        auto replies = test::readReplies(fd, 2, std::chrono::seconds(20));
        ASSERT_EQ(replies.size(), 2u) << "case: " << c.name;
        EXPECT_EQ(replies[0].status, c.status) << "case: " << c.name;
        if (!c.body.empty()) {
            EXPECT_EQ(replies[0].body, c.body) << "case: " << c.name;
        }
        EXPECT_EQ(replies[1].status, 200) << "case: " << c.name;
        EXPECT_EQ(replies[1].body.rfind("Aerolune:Begin", 0), 0u) << "case: " << c.name;
        ::close(fd);
    }
    // A reply to HEAD has no body: the bytes are read raw up to the
    // check-in's reply, and only two replies came before it.
    const int fd = test::connectTo(port);
    ASSERT_GE(fd, 0);
    ASSERT_TRUE(test::sendAll(fd, "HEAD /healthz HTTP/1.1\r\nHost: t\r\nContent-Length: " +
                                      std::to_string(smuggled.size()) + "\r\n\r\n" + smuggled +
                                      checkIn));
    std::string raw;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (raw.find("Aerolune:End") == std::string::npos &&
           std::chrono::steady_clock::now() < end) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 100) <= 0) continue;
        char chunk[4096];
        const ssize_t got = ::recv(fd, chunk, sizeof chunk, 0);
        if (got <= 0) break;
        raw.append(chunk, static_cast<size_t>(got));
    }
    ::close(fd);
    size_t statusLines = 0;
    for (size_t at = raw.find("HTTP/1.1 "); at != std::string::npos;
         at = raw.find("HTTP/1.1 ", at + 1))
        ++statusLines;
    EXPECT_EQ(statusLines, 2u) << raw;
    EXPECT_EQ(raw.rfind("HTTP/1.1 200", 0), 0u) << raw;
    EXPECT_NE(raw.find("Aerolune:End"), std::string::npos) << raw;
}

// kill -9 while clients post: every post the service acknowledged is in the
// store afterwards, on both engines.
TEST(ServiceProgram, KillNineUnderLoadLosesNoAcknowledgedPost) {
    test::TempFolder folder;
    struct Engine {
        const char* name;
        std::string db;
    } engines[] = {{"sqlite", folder.File("feedback.db")},
                   {"postgresql", test::FreshPostgresDatabase()}};
    for (const auto& engine : engines) {
        // Kept across the three rounds, so the check at the end also covers posts acknowledged
        // before the earlier kills, and each restart has to work on what a killed service left.
        std::set<std::string> acknowledged;
        std::mutex mutex;
        for (int round = 0; round < 3; ++round) {
            Child service({AEROLUNE_SERVICE_BIN, "--listen", "127.0.0.1:0", "--db", engine.db});
            const int port = portOf(service);
            ASSERT_GT(port, 0) << engine.name;
            std::atomic<bool> stop{false};
            std::atomic<size_t> acks{0};
            std::vector<std::thread> clients;
            for (int t = 0; t < 6; ++t) {
                // t is copied because the loop changes it; the rest is taken by reference and
                // outlives the threads, which are joined before the round ends.
                clients.emplace_back([&, t] {
                    httplib::Client client("127.0.0.1", port);
                    client.set_keep_alive(true);
                    client.set_read_timeout(std::chrono::seconds(10));
                    for (int i = 0; !stop; ++i) {
                        // Unique over all rounds, threads and posts, such as 2/5/17, so a comment
                        // found in the store proves that very post. Its byte count goes into the
                        // record: s:6;2/5/17;.
                        const std::string comment = std::to_string(round) + "/" +
                                                    std::to_string(t) + "/" + std::to_string(i);
                        const std::string tokens =
                            "a:4;k:4;name;s:1;k;k:5;email;s:0;;k:7;comment;s:" +
                            std::to_string(comment.size()) + ";" + comment + ";k:3;ver;s:5;1.103;";
                        auto res = client.Post("/aerolune/e/comment.php",
                                               TVTransfer::EncodeForm({"comment=" + tokens}),
                                               "application/x-www-form-urlencoded");
                        // No reply, as when the service was killed mid-request. The post counts as
                        // not acknowledged, stored or not, and its number is not used again.
                        if (!res) {
                            if (stop) break;
                            std::this_thread::sleep_for(std::chrono::milliseconds(10));
                            continue;
                        }
                        if (res->status == 200) {
                            std::lock_guard lock(mutex);
                            acknowledged.insert(comment);
                            ++acks;
                        }
                    }
                });
            }
            const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
            // Waits for 100 acknowledged posts so that the kill falls into steady traffic; after
            // 30 s it goes on and the count check below fails.
            while (acks < 100 && std::chrono::steady_clock::now() < end)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            // stop is set only after the process is dead, so the clients are still posting when
            // the kill arrives.
            kill(service.pid, SIGKILL);
            EXPECT_GE(service.Wait(std::chrono::seconds(20)), 128) << engine.name;
            stop = true;
            for (auto& c : clients) c.join();
            EXPECT_GE(acks.load(), 100u) << engine.name << " round " << round;
        }
        auto store = service::OpenFeedbackStorage(engine.db);
        std::set<std::string> stored;
        for (const auto& e : store->All()) stored.insert(e.comment);
        size_t lost = 0;
        // Only the one direction is checked: a post may be stored without its acknowledgement
        // having reached the client, but not the reverse.
        for (const auto& c : acknowledged) lost += stored.count(c) ? 0 : 1;
        EXPECT_EQ(lost, 0u) << engine.name << ": " << lost << " of " << acknowledged.size()
                            << " acknowledged posts lost";
    }
}

}  // namespace
}  // namespace aerolune
