// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// TVTransfer against a real HTTP server on loopback.
#include <gtest/gtest.h>
#include <httplib.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "core/TVKeys.h"
#include "data/TVSerializeUnit.h"
#include "data/TVTransferUnit.h"
#include "tests/support/LoopbackPort.h"

using namespace aerolune;

namespace {

// Starts a server on its own thread for each test and stops it afterwards, so the tests can check
// both the bytes a transfer sends and what it leaves in Data. Handlers copy the request into
// shared fields through remember, and a test looks at them after its call has returned. The mutex
// guards those fields and m_released, since handlers run on the server's threads. Slow and endless
// replies depend on TearDown, which sets m_released and wakes the waiting handlers before it stops
// the server and joins the thread.
class HttpServer : public ::testing::Test {
  protected:
    void SetUp() override {
        m_server.Post(
            "/aerolune/e/init.php", [this](const httplib::Request& req, httplib::Response& res) {
                remember(req);
                TVArr reply;
                reply.SetValue("status", "run");
                // Echoing ver as the server parsed it lets the test prove that the encoded form
                // can be decoded by an independent reader.
                reply.SetValue("ver", req.get_param_value("ver"));
                // The reply is packed as serialize, scramble, deflate, frame. The client has to
                // undo this from the outside in: Unframe, Inflate, Unscramble, Deserialize.
                const std::string packed =
                    DeflateBytes(XorScramble(TVSerialize().Serialize(reply), kResourceKey));
                res.set_content("Aerolune:Begin" + packed + "Aerolune:End", "text/html");
            });
        m_server.Get("/list.m3u", [this](const httplib::Request& req, httplib::Response& res) {
            remember(req);
            res.set_content("#EXTM3U\r\nhttp://127.0.0.1/stream\r\n", "audio/x-mpegurl");
        });
        // An endless body, like an audio stream fetched as a playlist.
        m_server.Get("/endless", [this](const httplib::Request&, httplib::Response& res) {
            // The library calls this provider again and again for further chunks. It returns
            // false, which ends the reply, once tear-down has begun or a write fails because the
            // client has gone.
            res.set_chunked_content_provider("audio/mpeg", [this](size_t, httplib::DataSink& sink) {
                const std::string chunk(4096, 'x');
                std::lock_guard lock(m_mutex);
                return !m_released && sink.write(chunk.data(), chunk.size());
            });
        });
        m_server.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("not here", "text/plain");
        });
        m_server.Post("/broken", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("broken", "text/plain");
        });
        auto slow = [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(m_mutex);
            // The predicate keeps a spurious wake-up from answering early. At tear-down the wait
            // ends at once; the 20 s is just the upper bound.
            m_release.wait_for(lock, std::chrono::seconds(20), [this] { return m_released; });
            res.set_content("too late", "text/plain");
        };
        m_server.Get("/slow", slow);
        m_server.Post("/slow", slow);
        // Binding happens before the thread starts, so the port is known to url() and a client may
        // connect even if the accept loop is not running yet.
        m_port = m_server.bind_to_any_port("127.0.0.1");
        ASSERT_GT(m_port, 0);
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
    }
    void TearDown() override {
        {
            std::lock_guard lock(m_mutex);
            // The flag changes under the lock so that a handler which has just tested it cannot
            // fall asleep after the notification and miss it. Without the wake-up, the join could
            // wait for the rest of the 20 s.
            m_released = true;
        }
        m_release.notify_all();
        m_server.stop();
        m_thread.join();
    }
    void remember(const httplib::Request& req) {
        std::lock_guard lock(m_mutex);
        m_body = req.body;
        m_userAgent = req.get_header_value("User-Agent");
        m_contentType = req.get_header_value("Content-Type");
    }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(m_port) + path;
    }

    httplib::Server m_server;
    std::thread m_thread;
    int m_port = 0;
    std::mutex m_mutex;
    std::condition_variable m_release;
    bool m_released = false;
    std::string m_body, m_userAgent, m_contentType;
};

// A loopback port with nothing listening on it.
int closedPort() {
    return aerolune::test::HeldRefusingPort();
}

}  // namespace

TEST_F(HttpServer, CheckInRoundTrip) {
    TVTransfer t;
    // The default is in milliseconds, like the 300 set in the time-out test.
    EXPECT_EQ(t.ReadTimeout(), 7000);
    t.Post(url("/aerolune/e/init.php"), {"ver=1.103"});
    EXPECT_EQ(m_body, "ver=1%2E103");
    EXPECT_EQ(m_contentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(m_userAgent, "Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.1; SV1)");
    // This must hold before going on, because Inflate throws on data that is not a zlib stream,
    // such as a body still in its frame.
    ASSERT_TRUE(t.Unframe("Aerolune", "Aerolune"));
    t.Inflate();
    t.Unscramble(kResourceKey);
    auto reply = TVSerialize().Deserialize(t.Data);
    ASSERT_NE(reply, nullptr);
    EXPECT_EQ(reply->GetValue("status"), "run");
    EXPECT_EQ(reply->GetValue("ver"), "1.103");  // the server decoded our form
}

TEST_F(HttpServer, FormBytesOnTheWire) {
    TVTransfer t;
    t.Post(url("/aerolune/e/init.php"), {"comment=Hi there; a:1&b=2\r\n\xCF\xF0\xE8", "x=~"});
    // The first "=" of a field stays as the divider, while "&" and "=" inside the value become %26
    // and %3D. The one bare "&" is the joint between the two fields. Bytes above 127 are sent as
    // they are, one escape per byte, with no change of character set.
    EXPECT_EQ(m_body, "comment=Hi+there%3B+a%3A1%26b%3D2%0D%0A%CF%F0%E8&x=%7E");
}

TEST_F(HttpServer, GetReplacesDataWithTheBody) {
    TVTransfer t;
    t.Data = "old";
    // Get hands back the body and also stores it in Data, with its CR LF line ends intact.
    EXPECT_EQ(t.Get(url("/list.m3u")), "#EXTM3U\r\nhttp://127.0.0.1/stream\r\n");
    EXPECT_EQ(t.Data, "#EXTM3U\r\nhttp://127.0.0.1/stream\r\n");
    EXPECT_EQ(m_userAgent, kTransferUserAgent);
}

// The three calls report failure differently: Get throws, Post returns quietly, and TryPost
// returns false and fills in the error text. In none of these cases does the body of an error
// reply reach Data.
TEST_F(HttpServer, FailuresGetRaisesAndPostKeepsData) {
    struct {
        const char* name;
        std::string url;
    } cases[] = {
        {"HTTP error status", url("/missing")},
        {"unreachable address", "http://127.0.0.1:" + std::to_string(closedPort()) + "/x"},
    };
    for (const auto& c : cases) {
        TVTransfer t;
        t.Data = "kept";
        EXPECT_THROW(t.Get(c.url), TVTransferError) << "case: " << c.name;
        EXPECT_EQ(t.Data, "kept") << "case: " << c.name;

        TVTransfer fresh;
        // The /missing route is registered for GET, so this POST gets the server's own 404 for an
        // unmatched route.
        EXPECT_NO_THROW(fresh.Post(c.url, {"ver=1"})) << "case: " << c.name;
        EXPECT_EQ(fresh.Data, "") << "case: " << c.name;
        std::string error;
        EXPECT_FALSE(fresh.TryPost(c.url, {"ver=1"}, &error)) << "case: " << c.name;
        EXPECT_FALSE(error.empty()) << "case: " << c.name;
    }
    TVTransfer t;
    t.Data = "kept";
    t.Post(url("/broken"), {"comment=x"});
    EXPECT_EQ(t.Data, "kept");
}

TEST_F(HttpServer, ReadTimeOutGivesUp) {
    // The server answers only after 20 s (or at tear-down); with a 300 ms read
    // time-out both calls must give up long before.
    TVTransfer t;
    t.SetReadTimeout(300);
    const auto started = std::chrono::steady_clock::now();
    // A try block is used because the message text is checked too, which EXPECT_THROW cannot do.
    // ADD_FAILURE does not leave the test, so the TryPost half still runs.
    try {
        t.Get(url("/slow"));
        ADD_FAILURE() << "Get did not time out";
    } catch (const TVTransferError& e) {
        EXPECT_STREQ(e.what(), "Read timed out");
    }
    t.Data = "kept";
    std::string error;
    EXPECT_FALSE(t.TryPost(url("/slow"), {"ver=1"}, &error));
    EXPECT_EQ(error, "Read timed out");
    EXPECT_EQ(t.Data, "kept");
    // The bound lies below the handler's 20 s, so passing it shows that the client gave up, and
    // far above two waits of 300 ms, so a slow machine does not fail it.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(15));
}

TEST_F(HttpServer, BodyLimitEndsAnEndlessReplyWithWhatWasKept) {
    TVTransfer t;
    t.SetMaxBodyBytes(10000);
    // 10000 is not a multiple of the 4096-byte chunk: the third chunk brings the total to 12288,
    // so the surplus has to be cut within it. Reaching the limit counts as success, and Get
    // returns what it kept instead of throwing.
    EXPECT_EQ(t.Get(url("/endless")), std::string(10000, 'x'));
    // A reply under the limit arrives whole.
    EXPECT_EQ(t.Get(url("/list.m3u")), "#EXTM3U\r\nhttp://127.0.0.1/stream\r\n");
}
