// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The check-in and the feedback post against replies meant to exhaust the
// program: a zlib bomb, an endless body, a reply that trickles in, and a
// record of thousands of damaged tokens. Each must end with the check-in's
// own message, within the exchange's deadline, without the memory growing
// with the reply (the process's peak resident size is read from /proc).
#include <gtest/gtest.h>
#include <httplib.h>
#include <zlib.h>

#include <chrono>
#include <condition_variable>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "app/checkin/FeedbackPost.h"
#include "app/checkin/ServerCheckIn.h"
#include "core/SettingsKeys.h"
#include "core/TVKeys.h"
#include "data/TVTransferUnit.h"
#include "platform/messagebox/TVMessageBox.h"

using namespace aerolune;

namespace {

// Starts a local HTTP server whose routes send hostile replies, then runs ServerCheckIn and
// PostFeedback against it and compares the outcome, the texts shown and the peak memory. The
// fixture installs the recording handler and starts the server on its own thread, and a test picks
// a behaviour by the path it puts in the address. The stop flag and the bomb body are shared
// between the test thread and the server's threads under one mutex. Tear-down raises the flag
// before it stops the server, so that handlers still streaming let go.
class RecordingBoxes final : public platform::MessageBoxHandler {
  public:
    // Answers with the request's own default, so a box never holds up the test. The texts stay in
    // the order shown, which the tests compare as whole vectors.
    platform::MsgResult show(const platform::MessageBoxRequest& r) override {
        texts.push_back(r.text);
        return r.defaultAnswer;
    }
    std::vector<std::string> texts;
};

// Peak resident memory of this process in MiB (VmHWM).
long peakResidentMiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    // For "VmHWM:   153600 kB", substr(6) drops the label, stol skips the blanks and stops before
    // " kB", and the division gives 150. The mark does not fall when memory is freed, so a later
    // check also covers what ran before it.
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6)) / 1024;
    return -1;
}

// zlib data of `size` zero bytes, deflated in pieces (never held whole).
std::string zeroBomb(size_t size) {
    // The zeroed struct leaves zalloc, zfree and opaque null, which deflateInit takes as a request
    // for zlib's own allocator.
    z_stream zs{};
    EXPECT_EQ(deflateInit(&zs, Z_BEST_COMPRESSION), Z_OK);
    const std::string zeros(1 << 20, '\0');
    std::string out;
    char buf[1 << 16];
    // Both conditions are needed: once the last piece is handed over, left is 0 while avail_in
    // still counts bytes that deflate has not taken.
    for (size_t left = size; left > 0 || zs.avail_in > 0;) {
        // Refilled only when the previous piece is used up; resetting next_in earlier would drop
        // unread input and shorten the stream.
        if (zs.avail_in == 0 && left > 0) {
            const size_t n = std::min(left, zeros.size());
            // zlib declares next_in without const by default, but deflate only reads through it,
            // so the same block of zeros serves each round.
            zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zeros.data()));
            zs.avail_in = static_cast<uInt>(n);
            left -= n;
        }
        zs.next_out = reinterpret_cast<Bytef*>(buf);
        zs.avail_out = sizeof buf;
        deflate(&zs, Z_NO_FLUSH);
        // What deflate produced is the buffer size less the room left over. It can be nothing,
        // since deflate holds output back until it has enough.
        out.append(buf, sizeof buf - zs.avail_out);
    }
    int rc;
    // Z_FINISH may need several calls, each with an emptied buffer, because the pending output can
    // exceed 64 KiB. Only Z_STREAM_END means that the trailer is written.
    do {
        zs.next_out = reinterpret_cast<Bytef*>(buf);
        zs.avail_out = sizeof buf;
        rc = deflate(&zs, Z_FINISH);
        out.append(buf, sizeof buf - zs.avail_out);
    } while (rc != Z_STREAM_END);
    deflateEnd(&zs);
    return out;
}

// The endless and trickling bodies consist of the letter A alone, so these markers never appear in
// them and their check-ins end in NoFrame.
std::string framed(const std::string& packed) {
    return "Aerolune:Begin" + packed + "Aerolune:End";
}

class HostileService : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::SetMessageBoxHandler(&m_boxes);
        auto endless = [this](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("text/html", [this](size_t, httplib::DataSink& sink) {
                // Returning false ends the stream, either because tear-down has begun or because
                // the client has hung up and the write fails.
                const std::string chunk(65536, 'A');
                return !stopping() && sink.write(chunk.data(), chunk.size());
            });
        };
        auto trickle = [this](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("text/html", [this](size_t, httplib::DataSink& sink) {
                std::unique_lock lock(m_mutex);
                // A wait on the condition variable, unlike a sleep, lets tear-down wake the
                // handler at once. The predicate keeps a spurious wake-up from sending a byte
                // early.
                m_stop.wait_for(lock, std::chrono::milliseconds(700),
                                [this] { return m_stopping; });
                return !m_stopping && sink.write("A", 1);
            });
        };
        m_server.Post("/bomb/init.php", [this](const httplib::Request&, httplib::Response& res) {
            // The test fills the body after the server thread is already running, hence the lock.
            std::lock_guard lock(m_mutex);
            res.set_content(m_bomb, "text/html");
        });
        m_server.Post("/endless/init.php", endless);
        m_server.Post("/endless/comment.php", endless);
        m_server.Post("/trickle/init.php", trickle);
        m_server.Post("/trickle/comment.php", trickle);
        m_server.Post("/tokens/init.php", [](const httplib::Request&, httplib::Response& res) {
            // A record announcing 5000 entries, each a damaged token: two
            // problems apiece.
            const std::string text = "a:5000;" + std::string(5000, ';');
            // Scrambled, deflated and framed like a proper reply, so the check-in gets as far as
            // reading the tokens.
            res.set_content(framed(DeflateBytes(XorScramble(text, kResourceKey))), "text/html");
        });
        // The system picks a free port, so parallel runs do not collide. Binding before the thread
        // starts makes the port known to base() from here on.
        m_port = m_server.bind_to_any_port("127.0.0.1");
        ASSERT_GT(m_port, 0);
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
    }
    void TearDown() override {
        {
            // Set under the mutex so that a trickling handler cannot test the flag, miss the
            // notification and then sleep out its full wait.
            std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_stop.notify_all();
        // The thread returns from listen_after_bind only after stop(), so joining first would
        // hang.
        m_server.stop();
        m_thread.join();
        platform::SetMessageBoxHandler(nullptr);
    }
    // Takes the mutex itself, so it must not be called with the mutex held; the trickling handler,
    // which holds it, reads m_stopping directly.
    bool stopping() {
        std::lock_guard lock(m_mutex);
        return m_stopping;
    }
    // Ends in a slash because script names are appended directly: "bomb" with init.php gives the
    // route /bomb/init.php.
    std::string base(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(m_port) + "/" + path + "/";
    }
    std::unique_ptr<TVArr> config(const std::string& path) const {
        auto c = std::make_unique<TVArr>();
        c->SetValue(keys::kIsServer, "True");
        c->SetValue(keys::kVer, "1.103");
        c->SetValue(keys::kScriptPath, base(path));
        return c;
    }

    RecordingBoxes m_boxes;
    std::string m_bomb;
    httplib::Server m_server;
    std::thread m_thread;
    int m_port = 0;
    std::mutex m_mutex;
    std::condition_variable m_stop;
    bool m_stopping = false;
};

}  // namespace

TEST_F(HostileService, RepliesThatWouldExhaustTheProgramEndTheCheckInWithItsMessage) {
    struct {
        const char* path;
        CheckInOutcome outcome;
        const char* message;
    } cases[] = {
        {"bomb", CheckInOutcome::NoRecord, kCheckInNoRecordMessage},
        {"endless", CheckInOutcome::NoFrame, kCheckInNoFrameMessage},
        // A byte every 0.7 s never meets the read time-out; the deadline ends it.
        {"trickle", CheckInOutcome::NoFrame, kCheckInNoFrameMessage},
    };
    {
        // 256 MiB of zeros in about 250 KB: far under the body cap.
        std::string bomb = framed(zeroBomb(256u << 20));
        // The bomb is built before the lock is taken, so the lock covers just the move.
        std::lock_guard lock(m_mutex);
        m_bomb = std::move(bomb);
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // One recorder serves all the rows; without this, a row would also see the boxes of the
        // rows before it.
        m_boxes.texts.clear();
        auto cfg = config(c.path);
        // With a deadline of 3000 ms the trickling reply delivers about four bytes, at 0.7, 1.4,
        // 2.1 and 2.8 s, before the exchange is cut off.
        EXPECT_EQ(ServerCheckIn(*cfg, kTransferReadTimeoutMs, /*deadlineMs=*/3000), c.outcome);
        EXPECT_EQ(m_boxes.texts, std::vector<std::string>{c.message});
        // The limit lies below the bomb's 256 MiB, so inflating it whole in memory would fail
        // here.
        EXPECT_LT(peakResidentMiB(), 200) << "MiB at the peak";
        RecordProperty(std::string("peak_mib_after_") + c.path, std::to_string(peakResidentMiB()));
    }
}

TEST_F(HostileService, FeedbackGivesUpOnEndlessAndTricklingReplies) {
    for (const char* path : {"endless", "trickle"}) {
        SCOPED_TRACE(path);
        // The feedback script's name follows the same base address, so each path reaches its
        // comment.php route.
        FeedbackRequest request{base(path) + kFeedbackScript, {"comment=a:0;"}};
        const FeedbackResult result = PostFeedback(request, kTransferReadTimeoutMs, 3000);
        EXPECT_FALSE(result.sent);
        // The two replies hit different limits: the endless one runs into the size cap, the
        // trickling one stays tiny and runs into the 3000 ms deadline.
        EXPECT_EQ(result.error,
                  std::string(path) == "endless" ? "Reply too large" : "Exchange timed out");
        EXPECT_LT(peakResidentMiB(), 200) << "MiB at the peak";
    }
}

TEST_F(HostileService, ThousandsOfDamagedTokensShowABoundedNumberOfMessages) {
    auto cfg = config("tokens");
    // The record itself is there (empty): start-up goes on, as before.
    EXPECT_EQ(ServerCheckIn(*cfg), CheckInOutcome::Run);
    // 5000 entries with two problems each make 10000; three are shown and the last box counts the
    // other 9997. The ellipsis is a separate literal because the "a" of "and" would otherwise be
    // read as another hex digit of \xA6.
    EXPECT_EQ(m_boxes.texts, (std::vector<std::string>{"fuck!2", "fuck!", "fuck!2",
                                                       "\xE2\x80\xA6"
                                                       "and 9997 more problems in the reply"}));
}
