// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The feedback post: the record's bytes on the wire and the sent/not sent
// answer the dialog reports.
#include <gtest/gtest.h>

#include "ServiceTestSupport.h"
#include "app/checkin/FeedbackPost.h"
#include "core/SettingsKeys.h"
#include "tools/service/ServiceCore.h"

namespace aerolune {
namespace {

using test::ScriptedServer;

// Sets no server flag: the feedback post goes out without it, unlike the check-in.
std::unique_ptr<TVArr> configFor(const std::string& base) {
    auto config = std::make_unique<TVArr>();
    config->SetValue(keys::kVer, keys::kVersion);
    config->SetValue(keys::kScriptPath, base);
    return config;
}

// STREQ compares the characters; EXPECT_EQ on C strings would compare pointers.
TEST(FeedbackTexts, AreTheExactTexts) {
    EXPECT_STREQ(kFeedbackSentMessage, "Message sent, Thank You For Feedback!");
    EXPECT_STREQ(kFeedbackCaption, "Leave Feedback");
    EXPECT_STREQ(kFeedbackSendButton, "Send Feedback");
}

// LF, a lone CR and CR LF each count as one line end and become one CR LF. CR LF has to be taken
// as a pair, or it would be doubled. Empty lines and a line end at the very end are kept.
TEST(FeedbackComment, LineEndsBecomeCrLf) {
    struct Case {
        const char* name;
        std::string memo;
        std::string comment;
    } cases[] = {
        {"LF", "a\nb", "a\r\nb"},
        {"CR LF kept", "a\r\nb", "a\r\nb"},
        {"lone CR", "a\rb", "a\r\nb"},
        {"empty line", "a\n\nb", "a\r\n\r\nb"},
        {"line end at the end", "a\n", "a\r\n"},
        {"one line", "Hi", "Hi"},
        {"empty", "", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(CommentText(c.memo), c.comment) << "case: " << c.name;
    // The line ends go between the lines, with none after the last, so the empty middle line shows
    // as two in a row.
    EXPECT_EQ(JoinCommentLines({"first", "", "third"}), "first\r\n\r\nthird");
    EXPECT_EQ(JoinCommentLines({}), "");
}

// The whole record travels as the value of one form field named comment. The user's own comment is
// an entry inside that record.
TEST(FeedbackPost, SendsTheRecordAsTheOneCommentField) {
    struct Case {
        const char* name;
        FeedbackMessage message;
        // The record as text, in the fixed order name, email, comment, ver. Lengths count bytes
        // after line ends are converted: one, CR LF and two make 8. Values aren't escaped, as the
        // length tells where they end, so a;b is written as s:3;a;b; and the four CP1251 bytes
        // count as 4.
        std::string tokens;
        // Defaults to empty so that rows can leave it out; those rows are checked through the
        // decoded field alone.
        std::string body = {};  // the whole form body, when the case checks it
    } cases[] = {
        {"name and comment",
         {"Ann", "", "Hi"},
         "a:4;k:4;name;s:3;Ann;k:5;email;s:0;;k:7;comment;s:2;Hi;k:3;ver;s:5;1.103;",
         "comment=a%3A4%3Bk%3A4%3Bname%3Bs%3A3%3BAnn%3Bk%3A5%3Bemail%3Bs%3A0%3B%3B"
         "k%3A7%3Bcomment%3Bs%3A2%3BHi%3Bk%3A3%3Bver%3Bs%3A5%3B1%2E103%3B"},
        {"all empty",
         {"", "", ""},
         "a:4;k:4;name;s:0;;k:5;email;s:0;;k:7;comment;s:0;;k:3;ver;s:5;1.103;"},
        {"two lines",
         {"Bo", "bo@example.org", CommentText("one\ntwo")},
         "a:4;k:4;name;s:2;Bo;k:5;email;s:14;bo@example.org;k:7;comment;s:8;one\r\ntwo;"
         "k:3;ver;s:5;1.103;"},
        {"separators and CP1251 in values",
         {"\xC8\xE2\xE0\xED", "a;b", "x:1;y=2&z 3%"},
         "a:4;k:4;name;s:4;\xC8\xE2\xE0\xED;k:5;email;s:3;a;b;k:7;comment;s:12;x:1;y=2&z 3%;"
         "k:3;ver;s:5;1.103;"},
    };
    for (const Case& c : cases) {
        ScriptedServer server;
        std::string path, body, type;
        server.http.Post(R"(/aerolune/e/.*)",
                         [&](const httplib::Request& req, httplib::Response& res) {
                             path = req.path;
                             body = req.body;
                             type = req.get_header_value("Content-Type");
                             res.set_content("ok", "text/plain");
                         });
        auto config = configFor(server.Start());
        // Name, email and comment come from the message, version and address from the config.
        const FeedbackRequest request = MakeFeedbackRequest(c.message, *config);
        const FeedbackResult result = PostFeedback(request);
        EXPECT_TRUE(result.sent) << "case: " << c.name << " " << result.error;
        EXPECT_EQ(path, "/aerolune/e/comment.php") << "case: " << c.name;
        EXPECT_EQ(type, "application/x-www-form-urlencoded") << "case: " << c.name;
        // Decoded with the service's own reader, so the test also shows that both sides agree on
        // the encoding.
        const auto fields = service::DecodeForm(body);
        // ASSERT here and below, because the checks that follow read the first field.
        ASSERT_TRUE(fields) << "case: " << c.name;
        ASSERT_EQ(fields->size(), 1u) << "case: " << c.name;
        EXPECT_EQ(fields->front().first, "comment") << "case: " << c.name;
        EXPECT_EQ(fields->front().second, c.tokens) << "case: " << c.name;
        if (!c.body.empty()) {
            EXPECT_EQ(body, c.body) << "case: " << c.name;
        }
    }
}

// Three ways to fail: no connection, an error status and a reply that comes too late. Each must
// give sent as false together with an error text.
TEST(FeedbackPost, ReportsWhenTheMessageDidNotArrive) {
    ScriptedServer failing;
    failing.http.Post(R"(/.*)", [](const httplib::Request&, httplib::Response& res) {
        res.status = 500;
        res.set_content("down", "text/plain");
    });
    // Both servers are declared outside the loop because the table starts them, and they must keep
    // running until its last row is done.
    ScriptedServer stalled;
    stalled.http.Post(R"(/.*)", [&](const httplib::Request&, httplib::Response& res) {
        // Holds the reply for up to 20 seconds, far beyond the 400 ms that the post waits.
        stalled.Hold(std::chrono::seconds(20));
        res.set_content("late", "text/plain");
    });
    struct Case {
        const char* name;
        std::string base;
    } cases[] = {
        {"unreachable", test::UnreachableBase()},
        {"HTTP error status", failing.Start()},
        {"no reply within the read time-out", stalled.Start()},
    };
    for (const Case& c : cases) {
        auto config = configFor(c.base);
        const FeedbackResult result =
            PostFeedback(MakeFeedbackRequest({"Ann", "", "Hi"}, *config), /*readTimeoutMs=*/400);
        EXPECT_FALSE(result.sent) << "case: " << c.name;
        EXPECT_FALSE(result.error.empty()) << "case: " << c.name;
    }
}

}  // namespace
}  // namespace aerolune
