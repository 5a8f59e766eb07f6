// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The service's HTTP layer on loopback with raw sockets: pipelining, slow
// clients, the whole-request deadline, connection bounds and the log.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>

#include <sqlite3.h>

#include <algorithm>
#include <mutex>

#include "ServiceTestSupport.h"
#include "data/TVSerializeUnit.h"
#include "tools/service/AeroluneService.h"

namespace aerolune {
namespace {

using namespace std::chrono_literals;
using service::AeroluneService;
using service::ServiceOptions;
using test::closedWithin;
using test::connectTo;
using test::readReplies;
using test::sendAll;

// Content-Length is taken from the body's byte count, so a body may hold any bytes: "ver=1.0" is
// announced as 7. extraHeaders goes in as it stands, so each header in it needs its own line end.
std::string post(const std::string& path, const std::string& body,
                 const std::string& extraHeaders = "") {
    return "POST " + path +
           " HTTP/1.1\r\nHost: t\r\nContent-Type: "
           "application/x-www-form-urlencoded\r\n" +
           extraHeaders + "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

std::string get(const std::string& path) {
    return "GET " + path + " HTTP/1.1\r\nHost: t\r\n\r\n";
}

// A reply as compress2 packs it: what the service sent before it kept its
// replies packed, byte for byte.
std::string packed(TVArr& record) {
    return test::Packed(TVSerialize().Serialize(record, "a"));
}
std::string packedCheckIn(const service::CheckInPolicy& policy, const char* version) {
    return packed(*service::CheckInReplyRecord(policy, version));
}

// Four key and value pairs, each string preceded by its byte count: s:3;Ann; and, for the empty
// e-mail, s:0;;. A changed value needs its count changed too, or the two disagree.
const std::string kGoodRecord =
    "a:4;k:4;name;s:3;Ann;k:5;email;s:0;;k:7;comment;s:2;Hi;k:3;ver;s:5;1.103;";

// A service on an ephemeral port whose log the test reads.
class HttpFixture : public ::testing::Test {
  protected:
    // A failed ASSERT leaves only this function and not the calling test. dbPath is overwritten,
    // whatever the caller set; the other options pass through.
    void start(ServiceOptions options) {
        options.dbPath = folder.File("feedback.db");
        svc = std::make_unique<AeroluneService>(std::move(options), [this](const std::string& l) {
            std::lock_guard lock(logMutex);
            log.push_back(l);
        });
        // Port 0 lets the system pick a free port, so tests that run side by side do not collide.
        // Bind comes before serving, so the real number is known when the first client connects.
        port = svc->Bind("127.0.0.1", 0);
        ASSERT_GT(port, 0);
        ASSERT_TRUE(svc->ServeInBackground());
    }
    // gtest runs this after a failed ASSERT as well, so the tests leave their sockets to it. The
    // service is stopped here, while log and logMutex still exist: they are declared after svc and
    // so would be destroyed before it, and the log callback uses both.
    void TearDown() override {
        for (int fd : fds) ::close(fd);
        if (svc) svc->Stop();
    }
    int open() {
        const int fd = connectTo(port);
        if (fd >= 0) fds.push_back(fd);
        return fd;
    }
    // Waits until a log line holds every part.
    bool logged(std::vector<std::string> parts, std::chrono::seconds bound = 20s) {
        const auto end = std::chrono::steady_clock::now() + bound;
        while (std::chrono::steady_clock::now() < end) {
            {
                // Held for one pass over the log and let go before the sleep; the service's log
                // callback needs the same mutex and would otherwise wait for the whole bound.
                std::lock_guard lock(logMutex);
                for (const auto& line : log)
                    if (std::all_of(parts.begin(), parts.end(), [&](const std::string& p) {
                            return line.find(p) != std::string::npos;
                        }))
                        return true;
            }
            std::this_thread::sleep_for(20ms);
        }
        return false;
    }
    std::string logText() {
        std::lock_guard lock(logMutex);
        std::string all;
        for (const auto& l : log) all += l + "\n";
        return all;
    }

    // Declared before svc, so it is destroyed after it: the service's database lies in this
    // folder.
    test::TempFolder folder;
    test::RecordingMessages messages;
    std::unique_ptr<AeroluneService> svc;
    int port = -1;
    std::vector<int> fds;
    std::mutex logMutex;
    std::vector<std::string> log;
};

TEST_F(HttpFixture, PipelinedRequestsAreAnsweredInOrder) {
    ServiceOptions options;
    options.policy = {"1.100", "old", ""};
    start(options);
    const int fd = open();
    ASSERT_GE(fd, 0);
    // Five requests in one write, of three kinds, then one more on the same
    // connection once they are answered.
    ASSERT_TRUE(sendAll(
        fd, post(service::kInitPath, "ver=1.0") + get("/healthz") + get("/nowhere") +
                post(service::kCommentPath, TVTransfer::EncodeForm({"comment=" + kGoodRecord})) +
                post(service::kInitPath, "ver=1%2E103")));
    const auto replies = readReplies(fd, 5);
    ASSERT_EQ(replies.size(), 5u) << logText();
    const service::CheckInPolicy policy{"1.100", "old", ""};
    EXPECT_EQ(replies[0].status, 200);
    EXPECT_EQ(replies[0].body, packedCheckIn(policy, "1.0"));
    EXPECT_EQ(replies[1].status, 200);
    EXPECT_EQ(replies[1].body, "ok\n");
    EXPECT_EQ(replies[2].status, 404);
    EXPECT_EQ(replies[3].status, 200);
    TVArr stored;
    stored.SetValue("stored", "1");
    stored.SetValue("id", "1");
    EXPECT_EQ(replies[3].body, packed(stored));
    EXPECT_EQ(replies[4].status, 200);
    // The version was sent as 1%2E103 and must be answered like 1.103, the form value decoded.
    EXPECT_EQ(replies[4].body, packedCheckIn(policy, "1.103"));

    // HEAD is answered where GET is, without a body: the next reply follows
    // the head at once.
    ASSERT_TRUE(sendAll(fd, "HEAD /healthz HTTP/1.1\r\nHost: t\r\n\r\n" + get("/healthz")));
    std::string raw;
    // Stops at the GET's body. Each round waits at most 50 ms, so a silent service ends the loop
    // after 200 rounds, about 10 s, and the checks below report it.
    for (int i = 0; i < 200 && raw.find("ok\n") == std::string::npos; ++i) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 50) <= 0) continue;
        char chunk[4096];
        const ssize_t got = ::recv(fd, chunk, sizeof chunk, 0);
        if (got <= 0) break;
        raw.append(chunk, static_cast<size_t>(got));
    }
    ASSERT_EQ(raw.rfind("HTTP/1.1 200", 0), 0u) << raw;
    const size_t headEnd = raw.find("\r\n\r\n");
    ASSERT_NE(headEnd, std::string::npos) << raw;
    // The 4 skips the blank line that ends the HEAD reply's head. The next 12 bytes must already
    // be the GET's status line, so a body sent for HEAD would shift it and fail here.
    EXPECT_EQ(raw.compare(headEnd + 4, 12, "HTTP/1.1 200"), 0) << raw;
    EXPECT_EQ(raw.substr(raw.size() - 3), "ok\n") << raw;

    // A new policy's replies, on the same connection.
    const service::CheckInPolicy next{"1.150", "older", "news"};
    svc->SetPolicy(next);
    ASSERT_TRUE(
        sendAll(fd, post(service::kInitPath, "ver=1.2") + post(service::kInitPath, "ver=1.103")));
    const auto more = readReplies(fd, 2);
    ASSERT_EQ(more.size(), 2u);
    EXPECT_EQ(more[0].body, packedCheckIn(next, "1.2"));
    EXPECT_EQ(more[1].body, packedCheckIn(next, "1.103"));
    EXPECT_EQ(svc->Store().Count(), 1);
}

TEST_F(HttpFixture, ThousandTricklingClientsDoNotStallACheckIn) {
    constexpr int kSlow = 1000;
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &limit), 0);
    // Both ends of each connection are in this process, so 1000 clients take 2000 descriptors; 200
    // more are left for the database, the service and the test itself.
    if (limit.rlim_cur < 2 * kSlow + 200) {
        limit.rlim_cur = std::min<rlim_t>(limit.rlim_max, 2 * kSlow + 200);
        setrlimit(RLIMIT_NOFILE, &limit);
        ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &limit), 0);
        ASSERT_GE(limit.rlim_cur, static_cast<rlim_t>(2 * kSlow + 200))
            << "the descriptor limit is too low for this test";
    }
    ServiceOptions options;
    options.maxConnectionsPerClient = 0;
    // Two threads against a thousand open requests: a server that tied a thread to each unfinished
    // request would have none left for the check-in.
    options.threads = 2;
    start(options);
    std::vector<int> slow;
    for (int i = 0; i < kSlow; ++i) {
        const int fd = open();
        ASSERT_GE(fd, 0) << "connection " << i;
        slow.push_back(fd);
    }
    // Every slow client sends one byte of its request a second; a normal
    // check-in is asked for in the middle of it.
    const std::string request = post(service::kInitPath, "ver=1.103");
    for (size_t round = 0; round < 3; ++round) {
        // Sends the request's byte at this round's index: P, O and S over the three rounds, so no
        // slow request ever gets past its method.
        for (int fd : slow) ASSERT_TRUE(sendAll(fd, request.substr(round, 1)));
        if (round == 1) {
            const int fd = open();
            ASSERT_GE(fd, 0);
            ASSERT_TRUE(sendAll(fd, request));
            const auto replies = readReplies(fd, 1, 30s);
            ASSERT_EQ(replies.size(), 1u) << "the check-in was not answered";
            EXPECT_EQ(replies[0].status, 200);
            // start() was given no policy, so the reply is that of a default-made one.
            EXPECT_EQ(replies[0].body, packedCheckIn({}, "1.103"));
        }
        std::this_thread::sleep_for(1s);
    }
    // The slow clients were still connected all along.
    for (int fd : slow) EXPECT_FALSE(closedWithin(fd, 0ms));
}

TEST_F(HttpFixture, ARequestMustArriveWholeWithinTheDeadline) {
    ServiceOptions options;
    // Bytes come 100 ms apart, far inside 1.5 s, so a time-out that restarted with each byte would
    // never fire; only a limit on the whole request does.
    options.requestDeadline = 1500ms;
    start(options);
    // The slow body announces 400 bytes and trickles 4 + 396 of them, which would take 40 s; the
    // service must close long before the request is whole.
    struct Case {
        const char* name;
        std::string head;     // sent at once
        std::string trickle;  // then one byte every 100 ms
    } cases[] = {
        {"slow headers", "", post(service::kInitPath, "ver=1.103")},
        {"slow body",
         "POST /aerolune/e/init.php HTTP/1.1\r\nHost: t\r\nContent-Length: 400\r\n\r\n",
         "ver=" + std::string(396, '1')},
    };
    for (const auto& c : cases) {
        const int fd = open();
        ASSERT_GE(fd, 0);
        const auto began = std::chrono::steady_clock::now();
        ASSERT_TRUE(sendAll(fd, c.head)) << "case: " << c.name;
        bool closed = false;
        for (char ch : c.trickle) {
            if (!sendAll(fd, std::string_view(&ch, 1)) || closedWithin(fd, 100ms)) {
                closed = true;
                break;
            }
            if (std::chrono::steady_clock::now() - began > 15s) break;
        }
        const auto took = std::chrono::steady_clock::now() - began;
        EXPECT_TRUE(closed) << "case: " << c.name;
        // Allows 100 ms less than the deadline, as began is taken after the connection is made and
        // the service may have started its clock sooner.
        EXPECT_GE(took, 1400ms) << "case: " << c.name;
        EXPECT_LT(took, 12s) << "case: " << c.name;
    }
    EXPECT_TRUE(logged({"127.0.0.1", " 408 ", "not complete within 1.5 s"})) << logText();
    EXPECT_TRUE(logged({"POST /aerolune/e/init.php 408"})) << logText();
}

TEST_F(HttpFixture, RefusalsGet4xxAndALogLine) {
    ServiceOptions options;
    start(options);
    const std::string multipart =
        "--b\r\nContent-Disposition: form-data; name=\"comment\"\r\n\r\n" + kGoodRecord +
        "\r\n--b--\r\n";
    const std::string chunkedHead =
        "POST /aerolune/e/init.php HTTP/1.1\r\nHost: t\r\nTransfer-Encoding: ";
    // One refusal per entry. comment=a%3A4%3B decodes to a:4;, which announces four pairs and
    // holds none. The 5000000 bytes are announced but not sent, so the 413 has to come from the
    // header alone. In the log an escaped %0A stays as sent, while the raw 0x7F becomes a question
    // mark.
    struct Case {
        const char* name;
        std::string request;
        int status;
        std::string logPart;
        bool closes = false;  // the connection closes after the reply
    } cases[] = {
        {"multipart feedback",
         "POST /aerolune/e/comment.php HTTP/1.1\r\nHost: t\r\nContent-Type: multipart/form-data; "
         "boundary=b\r\nContent-Length: " +
             std::to_string(multipart.size()) + "\r\n\r\n" + multipart,
         415, "POST /aerolune/e/comment.php 415"},
        {"malformed record", post(service::kCommentPath, "comment=a%3A4%3B"), 400,
         "POST /aerolune/e/comment.php 400"},
        {"check-in without version", post(service::kInitPath, "version=1"), 400,
         "POST /aerolune/e/init.php 400"},
        {"check-in by GET", get(service::kInitPath), 405, "GET /aerolune/e/init.php 405"},
        {"unknown path with control characters", get("/a%0Ab\x7F"), 404, "GET /a%0Ab? 404"},
        {"announced body far too large",
         "POST /aerolune/e/comment.php HTTP/1.1\r\nHost: t\r\nContent-Length: 5000000\r\n\r\n", 413,
         "POST /aerolune/e/comment.php 413"},
        // Bodies must come with a Content-Length; the rest is never read.
        {"long chunk extension",
         chunkedHead + "chunked\r\n\r\n9;" + std::string(60000, 'x') + "\r\nver=1.103\r\n0\r\n\r\n",
         411, "POST /aerolune/e/init.php 411", true},
        {"unknown transfer coding",
         chunkedHead + "gzip, chunked\r\n\r\n9\r\nver=1.103\r\n0\r\n\r\n" + get("/healthz"), 400,
         "refused: transfer coding gzip, chunked", true},
        // Not HTTP at all: closed without a reply (status 0 here), yet logged.
        {"not HTTP", "HELLO\r\n\r\n", 0, "127.0.0.1 - - - 0"},
    };
    for (const auto& c : cases) {
        const int fd = open();
        ASSERT_GE(fd, 0);
        ASSERT_TRUE(sendAll(fd, c.request)) << "case: " << c.name;
        const auto replies = readReplies(fd, 1);
        ASSERT_EQ(replies.size(), c.status ? 1u : 0u) << "case: " << c.name;
        if (c.status) {
            EXPECT_EQ(replies[0].status, c.status) << "case: " << c.name;
        }
        if (c.closes) {
            EXPECT_TRUE(closedWithin(fd, 2s)) << "case: " << c.name;
        }
        EXPECT_TRUE(logged({c.logPart})) << "case: " << c.name << "\n" << logText();
    }
    // The multipart case held a valid record, so a count of 0 shows that the refusal came before
    // the store.
    EXPECT_EQ(svc->Store().Count(), 0);
    // Outside bytes never reach the log raw.
    for (char ch : logText())
        EXPECT_FALSE(static_cast<unsigned char>(ch) < 0x20 && ch != '\n') << logText();
}

TEST_F(HttpFixture, AStoreThatWaitsDoesNotHoldUpCheckIns) {
    ServiceOptions options;
    options.threads = 2;
    start(options);
    // Another writer holds the store's lock: feedback commits wait (up to
    // the store's 5 s busy time-out) while it is held.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(folder.File("feedback.db").c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    std::vector<int> posts;
    // More posts than the service has threads: if a waiting commit kept its thread, eight posts
    // would take both and the check-ins below would get no answer.
    for (int i = 0; i < 8; ++i) {
        const int fd = open();
        ASSERT_GE(fd, 0);
        ASSERT_TRUE(sendAll(
            fd, post(service::kCommentPath, TVTransfer::EncodeForm({"comment=" + kGoodRecord}))));
        posts.push_back(fd);
    }
    std::this_thread::sleep_for(200ms);
    // Check-ins on both server threads are answered while every post waits.
    for (int i = 0; i < 4; ++i) {
        const int fd = open();
        ASSERT_GE(fd, 0);
        ASSERT_TRUE(sendAll(fd, post(service::kInitPath, "ver=1.103")));
        // 4 s is shorter than the store's 5 s, so a check-in that had to wait for the lock to time
        // out is caught as late.
        const auto replies = readReplies(fd, 1, 4s);
        ASSERT_EQ(replies.size(), 1u) << "check-in " << i << " waited for the store";
        EXPECT_EQ(replies[0].status, 200);
    }
    ASSERT_EQ(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    int stored = 0;
    for (int fd : posts) {
        const auto replies = readReplies(fd, 1);
        ASSERT_EQ(replies.size(), 1u);
        // A post may have run into the time-out and been refused, so the test does not expect
        // eight; it expects the store to hold exactly those answered with 200.
        stored += replies[0].status == 200 ? 1 : 0;
    }
    EXPECT_EQ(svc->Store().Count(), stored);
}

// A store that answers its probe but fails every write (a full disk):
// /healthz says 503 until a write is stored again.
TEST_F(HttpFixture, HealthCountsAFailingWrite) {
    start(ServiceOptions{});
    const auto ask = [this](const std::string& request) {
        const int fd = open();
        if (fd < 0 || !sendAll(fd, request)) return 0;
        const auto replies = readReplies(fd, 1);
        return replies.empty() ? 0 : replies[0].status;
    };
    const auto sql = [this](const char* statement) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(folder.File("feedback.db").c_str(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, statement, nullptr, nullptr, nullptr), SQLITE_OK) << statement;
        sqlite3_close(db);
    };
    const std::string feedback =
        post(service::kCommentPath, TVTransfer::EncodeForm({"comment=" + kGoodRecord}));
    EXPECT_EQ(ask(get("/healthz")), 200);
    sql("CREATE TRIGGER full BEFORE INSERT ON feedback"
        " BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END");
    EXPECT_EQ(ask(feedback), 500);
    EXPECT_EQ(ask(get("/healthz")), 503);
    EXPECT_TRUE(
        logged({"GET /healthz 503", "the last feedback write failed", "database or disk is full"}))
        << logText();
    sql("DROP TRIGGER full");
    EXPECT_EQ(ask(feedback), 200);
    EXPECT_EQ(ask(get("/healthz")), 200);
}

TEST_F(HttpFixture, ConnectionsPerClientAreBounded) {
    ServiceOptions options;
    options.maxConnectionsPerClient = 3;
    start(options);
    std::vector<int> held;
    for (int i = 0; i < 3; ++i) {
        const int fd = open();
        ASSERT_GE(fd, 0);
        // A request answered on it shows the connection is counted.
        ASSERT_TRUE(sendAll(fd, get("/healthz")));
        ASSERT_EQ(readReplies(fd, 1).size(), 1u);
        held.push_back(fd);
    }
    // The kernel completes the connection before the service sees it, so the connect succeeds and
    // the refusal shows only as a close.
    const int refused = open();
    ASSERT_GE(refused, 0);
    EXPECT_TRUE(closedWithin(refused, 10s));
    EXPECT_TRUE(logged({"127.0.0.1", "refused: too many connections from this address"}))
        << logText();
    // Once one goes, a new one is served.
    ::shutdown(held[0], SHUT_RDWR);
    bool served = false;
    // The service notices the end of the old connection in its own time, so early attempts may
    // still be refused. Each attempt uses a new socket, as a refused one stays closed.
    for (int attempt = 0; attempt < 100 && !served; ++attempt) {
        const int fd = open();
        served = fd >= 0 && sendAll(fd, get("/healthz")) && readReplies(fd, 1, 2s).size() == 1;
        if (!served) std::this_thread::sleep_for(50ms);
    }
    EXPECT_TRUE(served);
}

}  // namespace
}  // namespace aerolune
