// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The feedback stores, the same cases on both engines: SQLite in a file and
// PostgreSQL on the test server.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <map>
#include <thread>

#include "PostgresTestSupport.h"
#include "ServiceTestSupport.h"
#include "app/checkin/FeedbackPost.h"
#include "core/SettingsKeys.h"
#include "tools/service/AeroluneService.h"

namespace aerolune {
namespace {

using service::FeedbackEntry;
using service::FeedbackStoreError;
using service::OpenFeedbackStorage;

struct Engine {
    const char* name;
    // A fresh store's address.
    std::function<std::string(const test::TempFolder&)> fresh;
    // One statement run directly on the store.
    std::function<void(const std::string&, const std::string&)> exec;
    // SQL that makes every insert of the comment "poison" fail.
    const char* poison;
};

// Test names show the engine, not the bytes of the row.
void PrintTo(const Engine& engine, std::ostream* os) {
    *os << engine.name;
}

void sqliteExec(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* err = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err);
    const std::string msg = err ? err : "";
    sqlite3_free(err);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << sql << ": " << msg;
}

const Engine kEngines[] = {
    {"sqlite", [](const test::TempFolder& f) { return f.File("feedback.db"); }, sqliteExec,
     "CREATE TRIGGER poison BEFORE INSERT ON feedback"
     " WHEN NEW.comment = CAST('poison' AS BLOB)"
     " BEGIN SELECT RAISE(ABORT, 'refused'); END"},
    {"postgresql", [](const test::TempFolder&) { return test::FreshPostgresDatabase(); },
     [](const std::string& a, const std::string& sql) { test::PostgresExec(a, sql); },
     "CREATE FUNCTION poison() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN"
     " IF NEW.comment = 'poison'::bytea THEN RAISE EXCEPTION 'refused'; END IF;"
     " RETURN NEW; END $$;"
     " CREATE TRIGGER poison BEFORE INSERT ON feedback FOR EACH ROW EXECUTE FUNCTION poison()"},
};

class StoreTest : public ::testing::TestWithParam<Engine> {
  protected:
    void SetUp() override { address = GetParam().fresh(folder); }
    test::TempFolder folder;
    std::string address;
};

TEST_P(StoreTest, KeepsEveryByteAcrossReopening) {
    FeedbackEntry entry;
    entry.name = std::string("a\0b\xC8\xE2\xE0\xED", 7);  // a NUL and CP1251 letters
    entry.email = "";
    entry.comment = "x'); DROP TABLE feedback; --\r\n\xFF";
    entry.version = "1.103";
    entry.received = "2026-01-01T00:00:00Z";
    entry.remote = "127.0.0.1";
    {
        auto store = OpenFeedbackStorage(address);
        EXPECT_EQ(store->Add(entry), 1);
        EXPECT_EQ(store->Add(entry), 2);
        EXPECT_NO_THROW(store->Ping());
    }
    auto again = OpenFeedbackStorage(address, service::StoreMode::ReadOnly);
    const auto all = again->All();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(again->Count(), 2);
    for (const auto& e : all) {
        EXPECT_EQ(e.name, entry.name);
        EXPECT_EQ(e.email, entry.email);
        EXPECT_EQ(e.comment, entry.comment);
        EXPECT_EQ(e.version, entry.version);
        EXPECT_EQ(e.received, entry.received);
        EXPECT_EQ(e.remote, entry.remote);
    }
    EXPECT_EQ(all[1].id, 2);
    EXPECT_THROW(again->Add(entry), FeedbackStoreError);
}

TEST_P(StoreTest, AFailingEntryDoesNotTakeOthersWithIt) {
    auto store = OpenFeedbackStorage(address);
    // A trigger refuses one comment, as a full disk or a damaged page would
    // refuse one insert.
    GetParam().exec(address, GetParam().poison);
    constexpr int kThreads = 8;
    constexpr int kPerThread = 25;
    std::atomic<int> errors{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < kPerThread; ++i) {
                FeedbackEntry e;
                e.comment = (t == 3 && i == 7) ? std::string("poison")
                                               : std::to_string(t) + "/" + std::to_string(i);
                try {
                    store->Add(e);
                } catch (const FeedbackStoreError&) {
                    ++errors;
                }
            }
        });
    }
    for (auto& th : threads) th.join();
    EXPECT_EQ(errors.load(), 1);
    EXPECT_EQ(store->Count(), kThreads * kPerThread - 1);
}

// Through the HTTP server: every acknowledged post is in the store, once.
TEST_P(StoreTest, ServiceStoresConcurrentPostsOnce) {
    service::AeroluneService svc(service::ServiceOptions{{}, address}, [](const std::string&) {});
    const int port = svc.Bind("127.0.0.1", 0);
    ASSERT_GT(port, 0);
    ASSERT_TRUE(svc.ServeInBackground());
    TVArr config;
    config.SetValue(keys::kVer, keys::kVersion);
    config.SetValue(keys::kScriptPath, "http://127.0.0.1:" + std::to_string(port) + "/aerolune/e/");
    constexpr int kThreads = 8, kPerThread = 20;
    std::vector<std::vector<FeedbackRequest>> requests(kThreads);
    for (int t = 0; t < kThreads; ++t)
        for (int i = 0; i < kPerThread; ++i)
            requests[static_cast<size_t>(t)].push_back(MakeFeedbackRequest(
                {"t", "", "post " + std::to_string(t) + "/" + std::to_string(i)}, config));
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (auto& list : requests)
        threads.emplace_back([&failures, &list] {
            for (const auto& r : list)
                if (!PostFeedback(r).sent) ++failures;
        });
    for (auto& th : threads) th.join();
    EXPECT_EQ(failures.load(), 0);
    std::map<std::string, int> seen;
    for (const auto& e : svc.Store().All()) ++seen[e.comment];
    EXPECT_EQ(seen.size(), static_cast<size_t>(kThreads * kPerThread));
    for (const auto& [comment, n] : seen) EXPECT_EQ(n, 1) << comment;
}

INSTANTIATE_TEST_SUITE_P(Engines, StoreTest, ::testing::ValuesIn(kEngines),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(StoreOpen, FailsClearlyAndNeverShowsAPassword) {
    test::TempFolder folder;
    EXPECT_THROW(OpenFeedbackStorage(folder.File("missing-folder/f.db")), FeedbackStoreError);
    // Nothing listens on port 1.
    try {
        OpenFeedbackStorage("postgresql://aerolune:sekret@127.0.0.1:1/x?connect_timeout=5");
        ADD_FAILURE() << "opened a store where there is none";
    } catch (const FeedbackStoreError& e) {
        EXPECT_EQ(std::string(e.what()).find("sekret"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("PostgreSQL"), std::string::npos) << e.what();
    }
    struct Case {
        const char* address;
        const char* shown;
    } cases[] = {
        {"feedback.db", "feedback.db"},
        {"postgresql://u:pw@db.example.org/fb", "postgresql://u:***@db.example.org/fb"},
        {"postgres://u@db/fb?password=pw&sslmode=require",
         "postgres://u@db/fb?password=***&sslmode=require"},
        {"postgresql://db/fb", "postgresql://db/fb"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(service::PrintableStoreAddress(c.address), c.shown) << "case: " << c.address;
}

// A database that stops answering (frozen, its connections left open):
// check-ins and /healthz never wait for it, posts are bounded and fail
// within the store's deadline, a client that leaves its post is let go, and
// the service recovers when the database does.
TEST(FrozenDatabase, CheckInsAndHealthAnswerAndPostsStayBounded) {
    using namespace std::chrono_literals;
    test::RecordingMessages messages;
    std::mutex logMutex;
    std::vector<std::string> log;
    test::PrivatePostgres server;
    service::ServiceOptions options;
    options.dbPath = test::FreshPostgresDatabase(server.url());
    // Long enough that no waiting post is answered before the steps below.
    options.storeDeadline = 12s;  // a busy CI machine takes seconds for the steps
    options.maxPendingPosts = 6;
    options.threads = 2;
    service::AeroluneService svc(options, [&](const std::string& line) {
        std::lock_guard lock(logMutex);
        log.push_back(line);
    });
    const int port = svc.Bind("127.0.0.1", 0);
    ASSERT_GT(port, 0);
    ASSERT_TRUE(svc.ServeInBackground());
    const auto post = [](const std::string& path, const std::string& body) {
        return "POST " + path +
               " HTTP/1.1\r\nHost: t\r\nContent-Length: " + std::to_string(body.size()) +
               "\r\n\r\n" + body;
    };
    const std::string feedback =
        post(service::kCommentPath,
             TVTransfer::EncodeForm({"comment=a:4;k:4;name;s:1;A;k:5;email;s:0;;k:7;comment;s:2;"
                                     "Hi;k:3;ver;s:5;1.103;"}));
    const std::string health = "GET /healthz HTTP/1.1\r\nHost: t\r\n\r\n";
    // One request on a new connection: its status, 0 without a reply in time.
    const auto ask = [port](const std::string& request, std::chrono::seconds bound) {
        const int fd = test::connectTo(port);
        int status = 0;
        if (fd >= 0 && test::sendAll(fd, request)) {
            const auto replies = test::readReplies(fd, 1, bound);
            if (!replies.empty()) status = replies[0].status;
        }
        if (fd >= 0) ::close(fd);
        return status;
    };
    const auto logCount = [&](const std::string& part) {
        std::lock_guard lock(logMutex);
        return std::count_if(log.begin(), log.end(), [&](const std::string& line) {
            return line.find(part) != std::string::npos;
        });
    };
    ASSERT_EQ(ask(health, 10s), 200);

    {
        test::FrozenPostgres frozen(server.dir());
        std::atomic<bool> stop{false};
        std::atomic<int> unanswered{0}, answered{0};
        std::thread checkIns([&] {
            while (!stop) {
                if (ask(post(service::kInitPath, "ver=1.103"), 1s) == 200)
                    ++answered;
                else
                    ++unanswered;
                std::this_thread::sleep_for(20ms);
            }
        });
        std::vector<int> posts;
        for (unsigned i = 0; i < options.maxPendingPosts; ++i) {
            const int fd = test::connectTo(port);
            ASSERT_GE(fd, 0);
            ASSERT_TRUE(test::sendAll(fd, feedback));
            posts.push_back(fd);
        }
        // Every slot taken (a probe sent before the service has read all six
        // would take a slot itself): the next post is refused at once.
        for (int i = 0; i < 500 && svc.PostsInHand() < options.maxPendingPosts; ++i)
            std::this_thread::sleep_for(20ms);
        EXPECT_EQ(svc.PostsInHand(), options.maxPendingPosts);
        int refused = 0;
        for (int i = 0; i < 50 && refused != 503; ++i) {
            refused = ask(feedback, 1s);
            if (refused != 503) std::this_thread::sleep_for(20ms);
        }
        EXPECT_EQ(refused, 503);
        // Two clients give up: their connections are closed at once.
        for (int i = 0; i < 2; ++i) ::close(posts[i]);
        for (int i = 0; i < 250 && logCount("client went away before the reply") < 2; ++i)
            std::this_thread::sleep_for(20ms);
        EXPECT_EQ(logCount("client went away before the reply"), 2);
        int healthStatus = 0;
        for (int i = 0; i < 100 && healthStatus != 503; ++i) {
            healthStatus = ask(health, 1s);
            if (healthStatus != 503) std::this_thread::sleep_for(50ms);
        }
        EXPECT_EQ(healthStatus, 503);
        // The others get their answer within the store's deadline (and the
        // time a slot takes to come free).
        for (size_t i = 2; i < posts.size(); ++i) {
            const auto replies = test::readReplies(posts[i], 1, 30s);
            ASSERT_EQ(replies.size(), 1u) << "post " << i;
            EXPECT_EQ(replies[0].status, 503) << "post " << i;
            ::close(posts[i]);
        }
        stop = true;
        checkIns.join();
        EXPECT_EQ(unanswered.load(), 0);
        EXPECT_GT(answered.load(), 5);
    }

    int healthStatus = 0;
    for (int i = 0; i < 200 && healthStatus != 200; ++i) {
        healthStatus = ask(health, 1s);
        if (healthStatus != 200) std::this_thread::sleep_for(50ms);
    }
    EXPECT_EQ(healthStatus, 200);
    EXPECT_EQ(ask(feedback, 10s), 200);
    svc.Stop();
}

}  // namespace
}  // namespace aerolune
