// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The web service's library on loopback: stored feedback, refused requests,
// concurrent posts, version order and form decoding.
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <map>
#include <set>
#include <thread>

#include "ServiceTestSupport.h"
#include "app/checkin/FeedbackPost.h"
#include "core/SettingsKeys.h"
#include "data/TVSerializeUnit.h"
#include "tools/service/AeroluneService.h"

namespace aerolune {
namespace {

using service::AeroluneService;
using service::FeedbackStore;

// A running service on an ephemeral port with its store in a temporary folder.
// Messages are recorded from before the service starts, so that its parse
// message catcher hands every other box to the recorder.
class ServiceFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        svc = std::make_unique<AeroluneService>(
            service::ServiceOptions{{}, folder.File("feedback.db")},
            [this](const std::string& line) {
                std::lock_guard lock(logMutex);
                log.push_back(line);
            });
        port = svc->Bind("127.0.0.1", 0);
        ASSERT_GT(port, 0);
        ASSERT_TRUE(svc->ServeInBackground());
        base = "http://127.0.0.1:" + std::to_string(port) + "/aerolune/e/";
        config = std::make_unique<TVArr>();
        config->SetValue(keys::kVer, keys::kVersion);
        config->SetValue(keys::kScriptPath, base);
    }
    void TearDown() override {
        svc->Stop();
        svc.reset();
    }

    httplib::Result rawPost(const std::string& script, const std::string& body) {
        httplib::Client client("127.0.0.1", port);
        client.set_read_timeout(std::chrono::seconds(20));
        return client.Post(("/aerolune/e/" + script).c_str(), body,
                           "application/x-www-form-urlencoded");
    }

    test::TempFolder folder;
    test::RecordingMessages messages;
    std::unique_ptr<AeroluneService> svc;
    int port = -1;
    std::string base;
    std::unique_ptr<TVArr> config;
    std::mutex logMutex;
    std::vector<std::string> log;
};

TEST_F(ServiceFixture, StoresFeedbackBeforeItReplies) {
    const FeedbackMessage message{"\xC8\xE2\xE0\xED", "ivan@example.org",
                                  CommentText("Great radio;\nbut: a=b&c")};
    TVTransfer transfer;
    ASSERT_TRUE(transfer.TryPost(MakeFeedbackRequest(message, *config).url,
                                 MakeFeedbackRequest(message, *config).fields));
    // The reply is packed like a check-in reply.
    ASSERT_TRUE(transfer.Unframe("Aerolune", "Aerolune"));
    transfer.Inflate();
    transfer.Unscramble(kResourceKey);
    auto reply = TVSerialize().Deserialize(transfer.Data);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->GetValue("stored"), "1");
    EXPECT_EQ(reply->GetValue("id"), "1");

    // Committed: a connection of its own sees it as soon as the reply is in.
    FeedbackStore reader(folder.File("feedback.db"));
    const auto entries = reader.All();
    ASSERT_EQ(entries.size(), 1u);
    const auto& e = entries.front();
    EXPECT_EQ(e.id, 1);
    EXPECT_EQ(e.name, message.name);
    EXPECT_EQ(e.email, message.email);
    EXPECT_EQ(e.comment, "Great radio;\r\nbut: a=b&c");
    EXPECT_EQ(e.version, "1.103");
    EXPECT_EQ(e.remote, "127.0.0.1");
    EXPECT_EQ(e.received.size(), 20u) << e.received;  // 2026-12-20T22:30:00Z
    EXPECT_EQ(e.received.back(), 'Z');
}

TEST_F(ServiceFixture, RefusesOversizedRequestsAndStoresNothing) {
    // A well-formed record that only its size makes unacceptable.
    const auto oversized =
        MakeFeedbackRequest({"Ann", "", std::string(service::kMaxRequestBytes, 'x')}, *config);
    auto res = rawPost("comment.php", TVTransfer::EncodeForm(oversized.fields));
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 413);
    res = rawPost("init.php", "ver=" + std::string(service::kMaxRequestBytes, '1'));
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 413);
    EXPECT_EQ(svc->Store().Count(), 0);
    EXPECT_FALSE(PostFeedback(oversized).sent);

    // Just inside the bound is taken.
    const std::string prefix =
        TVTransfer::EncodeForm(MakeFeedbackRequest({"Ann", "", ""}, *config).fields);
    const size_t room = service::kMaxRequestBytes - prefix.size() - 8;
    const auto fits = MakeFeedbackRequest({"Ann", "", std::string(room, 'x')}, *config);
    ASSERT_LE(TVTransfer::EncodeForm(fits.fields).size(), service::kMaxRequestBytes);
    const auto fitted = PostFeedback(fits);
    EXPECT_TRUE(fitted.sent) << fitted.error;
    EXPECT_EQ(svc->Store().Count(), 1);
}

TEST_F(ServiceFixture, RefusesMalformedRecordsAndStoresNothing) {
    const std::string good =
        "a:4;k:4;name;s:3;Ann;k:5;email;s:0;;k:7;comment;s:2;Hi;k:3;ver;s:5;1.103;";
    auto form = [](const std::string& tokens) {
        return TVTransfer::EncodeForm({"comment=" + tokens});
    };
    struct Case {
        const char* name;
        std::string body;
    } cases[] = {
        {"no comment field", "name=Ann"},
        {"empty body", ""},
        {"broken escape", "comment=a%3A4%3"},
        {"bad hex escape", "comment=%zz"},
        {"two comment fields", form(good) + "&" + form(good)},
        {"no record", form("a:0;")},
        {"not tokens", form("hello world")},
        {"count not digits", form("a:x;k:4;name;s:3;Ann;")},
        {"token without separator", form("a:4")},
        {"cut short", form(good.substr(0, good.size() - 10))},
        {"bytes after the record", form(good + "extra")},
        {"without ver", form("a:3;k:4;name;s:3;Ann;k:5;email;s:0;;k:7;comment;s:2;Hi;")},
        {"nested record", form("a:1;k:4;info;a:1;k:1;x;s:1;1;")},
    };
    for (const Case& c : cases) {
        auto res = rawPost("comment.php", c.body);
        ASSERT_TRUE(res) << "case: " << c.name;
        EXPECT_EQ(res->status, 400) << "case: " << c.name;
    }
    auto res = rawPost("init.php", "version=1.103");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 400);

    EXPECT_EQ(svc->Store().Count(), 0);
    // The record reader's messages were caught, never shown.
    EXPECT_TRUE(messages.Texts().empty());
    std::lock_guard lock(logMutex);
    EXPECT_GE(log.size(), std::size(cases));
}

TEST_F(ServiceFixture, ConcurrentPostsAreAllStoredOnce) {
    constexpr int kThreads = 8;
    constexpr int kPerThread = 40;
    std::vector<std::thread> threads;
    std::vector<int> failures(kThreads, 0);
    for (int t = 0; t < kThreads; ++t) {
        // Requests are built on this thread: the store is read on one thread only.
        std::vector<FeedbackRequest> requests;
        for (int i = 0; i < kPerThread; ++i)
            requests.push_back(
                MakeFeedbackRequest({"thread " + std::to_string(t), "",
                                     "post " + std::to_string(t) + "/" + std::to_string(i)},
                                    *config));
        threads.emplace_back([&failures, t, requests = std::move(requests)] {
            for (const auto& r : requests)
                if (!PostFeedback(r).sent) ++failures[static_cast<size_t>(t)];
        });
    }
    for (auto& th : threads) th.join();
    for (int t = 0; t < kThreads; ++t) EXPECT_EQ(failures[static_cast<size_t>(t)], 0);

    std::map<std::string, int> seen;
    std::set<long long> ids;
    for (const auto& e : svc->Store().All()) {
        ++seen[e.comment];
        ids.insert(e.id);
    }
    EXPECT_EQ(ids.size(), static_cast<size_t>(kThreads * kPerThread));
    for (int t = 0; t < kThreads; ++t)
        for (int i = 0; i < kPerThread; ++i)
            EXPECT_EQ(seen["post " + std::to_string(t) + "/" + std::to_string(i)], 1)
                << t << "/" << i;
}

TEST(ServiceVersions, CompareNumericallyPerDottedPart) {
    struct Case {
        const char* a;
        const char* b;
        std::optional<int> order;
    } cases[] = {
        {"1.103", "1.103", 0},
        {"1.103", "1.20", 1},
        {"1.103", "1.1030", -1},
        {"1.9", "1.10", -1},
        {"2", "1.999", 1},
        {"1.5", "1.5.0", 0},
        {"01.05", "1.5", 0},
        {"1.5.1", "1.5", 1},
        {"1.99999999999999999999999", "1.2", 1},
        {"1.x", "1.2", std::nullopt},
        {"", "1", std::nullopt},
        {"1..2", "1.2", std::nullopt},
        {"1.2.", "1.2", std::nullopt},
        {"-1", "1", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(service::CompareVersions(c.a, c.b), c.order) << "case: " << c.a << " vs " << c.b;

    // A text that is no version is refused when there is a bound.
    EXPECT_EQ(service::DecidePolicy({"1.0", "old", ""}, "beta"), service::PolicyAction::Refuse);
    EXPECT_EQ(service::DecidePolicy({"", "", ""}, "beta"), service::PolicyAction::Run);
}

TEST(ServicePolicy, ReadsItsFileAndSendsItsTextsInCp1251) {
    test::TempFolder folder;
    struct Case {
        const char* name;
        std::string text;
        bool ok;
        service::CheckInPolicy policy;  // when ok
        std::string error;              // part of the error otherwise
    } cases[] = {
        {"all keys, comments, BOM, section",
         "\xEF\xBB\xBF# policy\n[policy]\n; old ones go\nrefuse-below = 1.100\r\n"
         "refuse-message =  \xD0\x9D\xD0\xB5\xD1\x82 \nmessage=Hi \xE2\x82\xAC\n",
         true,
         {"1.100", "\xCD\xE5\xF2", "Hi \x88"},
         ""},
        {"empty file", "", true, {"", "", ""}, ""},
        {"unknown key", "motd = hi\n", false, {}, ":1: unknown key \"motd\""},
        {"unknown section", "[server]\nmessage = x\n", false, {}, ":1: unknown section [server]"},
        {"no key and value", "message\n", false, {}, ":1: not a \"key = value\" line"},
        {"bound that is no version", "refuse-below = soon\n", false, {}, "is not a version"},
        {"refusal without a bound", "refuse-message = old\n", false, {}, "needs refuse-below"},
        {"character CP1251 lacks",
         "message = \xE6\x97\xA5\n",
         false,
         {},
         "code page 1251 has no such character"},
        {"not UTF-8", "message = \xC8\xE2\n", false, {}, "not UTF-8"},
        {"control characters quoted from the file",
         "\x1B]0;t\x07\x1B[31m = x\n",
         false,
         {},
         "unknown key \"?]0;t??[31m\""},
        {"larger than 64 KiB",
         "# " + std::string(64 * 1024, 'x') + "\nmessage = x\n",
         false,
         {},
         "is larger than 64 KiB"},
    };
    for (const auto& c : cases) {
        const std::string path = folder.File("policy.ini");
        std::ofstream(path, std::ios::binary | std::ios::trunc) << c.text;
        std::string error;
        const auto policy = service::ReadPolicyFile(path, error);
        ASSERT_EQ(policy.has_value(), c.ok) << "case: " << c.name << ": " << error;
        if (c.ok) {
            EXPECT_EQ(policy->refuseBelow, c.policy.refuseBelow) << "case: " << c.name;
            EXPECT_EQ(policy->refuseMessage, c.policy.refuseMessage) << "case: " << c.name;
            EXPECT_EQ(policy->message, c.policy.message) << "case: " << c.name;
        } else {
            EXPECT_NE(error.find(c.error), std::string::npos)
                << "case: " << c.name << ": " << error;
        }
    }
    std::string error;
    EXPECT_FALSE(service::ReadPolicyFile(folder.File("missing.ini"), error));
    EXPECT_NE(error.find("cannot read"), std::string::npos) << error;
}

// Replies are packed by zlib state kept per thread: each one, small or large,
// after any other, is the same bytes compress2 gives.
TEST(ServiceReply, PacksEveryReplyAsCompress2Does) {
    std::string big;
    for (int i = 0; big.size() < 200000; ++i) big += std::to_string(i * 7919) + " ";
    const std::vector<std::string> values = {"1", big, "", "Hello\r\nyou", big.substr(0, 999), "2"};
    const auto check = [&] {
        for (const auto& value : values) {
            TVArr record;
            record.SetValue("stored", "1");
            record.SetValue("id", value);
            const std::string tokens = TVSerialize().Serialize(record, "a");
            EXPECT_EQ(service::PackReply(record), test::Packed(tokens)) << value.size();
        }
    };
    check();
    std::thread other(check);
    other.join();
}

TEST(ServiceForm, DecodesWhatTheProgramEncodes) {
    std::string every;
    for (int c = 0; c < 256; ++c) every += static_cast<char>(c);
    const std::string body = TVTransfer::EncodeForm({"comment=" + every, "ver=1.103"});
    const auto fields = service::DecodeForm(body);
    ASSERT_TRUE(fields);
    ASSERT_EQ(fields->size(), 2u);
    EXPECT_EQ((*fields)[0].second, every);
    EXPECT_EQ((*fields)[1].second, "1.103");
    EXPECT_EQ(service::DecodeForm("a=b+c%20d")->front().second, "b c d");
    EXPECT_FALSE(service::DecodeForm("a=%4"));
}

}  // namespace
}  // namespace aerolune
