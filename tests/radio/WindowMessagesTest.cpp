// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Window messages: sent ones run on the window's thread while the sender
// waits; posted ones never make the sender wait and keep their order.
#include <gtest/gtest.h>

#include <QThread>

#include <atomic>
#include <thread>

#include "EngineHarness.h"
#include "platform/winmsg/TVWindowMessages.h"

using namespace aerolune;
using namespace aerolune::platform;
using namespace std::chrono_literals;

namespace {

// Turns each message into text, the WParam followed by the record's "v" if there is a record. The
// window pointer must be set before any message arrives, because WindowProc uses it without a
// check.
struct Receiver : TVMessageReceiver {
    std::vector<std::string> seen;
    // Atomic because the sending thread reads it too; raised after the text is stored, so a count
    // of 1 means the entry is there.
    std::atomic<int> count{0};
    bool offThread = false;
    TVMessageWindow* window = nullptr;
    void WindowProc(TVMessage& m) override {
        if (!window->IsWindowThread()) offThread = true;
        std::string text = std::to_string(m.WParam);
        if (m.LParam) (text += ' ') += m.LParam->GetValue("v");
        seen.push_back(text);
        ++count;
    }
};

TEST(WindowMessages, SendRunsOnTheWindowThreadAndWaits) {
    Receiver r;
    TVMessageWindow window(&r);
    r.window = &window;
    std::atomic<bool> returned{false};
    int countAfterReturn = -1;
    std::thread sender([&] {
        // The record can live on the sender's stack because SendMessage doesn't return before
        // WindowProc has run.
        TVArr rec;
        rec.SetValue("v", "x");
        TVMessage m;
        m.Msg = WM_TVAUDIO;
        m.WParam = 11;
        m.LParam = &rec;
        window.SendMessage(m);
        countAfterReturn = r.count.load();
        returned = true;
    });
    // This is the window's thread, and while it sleeps it handles no messages, so the sender must
    // still be waiting.
    std::this_thread::sleep_for(50ms);
    EXPECT_FALSE(returned.load());  // waits for the window thread
    EXPECT_TRUE(test::waitUntil([&] { return returned.load(); }));
    sender.join();
    // Read by the sender right after SendMessage: 1 means the handler had finished by then.
    EXPECT_EQ(countAfterReturn, 1);
    EXPECT_FALSE(r.offThread);
    EXPECT_EQ(r.seen, std::vector<std::string>{"11 x"});
}

TEST(WindowMessages, PostDoesNotWaitAndKeepsOrder) {
    Receiver r;
    TVMessageWindow window(&r);
    r.window = &window;
    std::thread poster([&] {
        for (int i = 10; i < 15; ++i) {
            TVMessage m;
            m.Msg = WM_TVAUDIO;
            m.WParam = static_cast<std::uintptr_t>(i);
            // The message owns its record, since the poster's loop turn ends before delivery. The
            // receiver still finds it through LParam.
            m.OwnedRecord = std::make_unique<TVArr>();
            m.OwnedRecord->SetValue("v", std::to_string(i));
            window.PostMessage(std::move(m));
        }
    });
    poster.join();  // returned without the window thread running anything
    EXPECT_EQ(r.count.load(), 0);
    EXPECT_TRUE(test::waitUntil([&] { return r.count.load() == 5; }));
    EXPECT_EQ(r.seen, (std::vector<std::string>{"10 10", "11 11", "12 12", "13 13", "14 14"}));
}

TEST(WindowMessages, ClosedWindowDropsAndReleasesSenders) {
    Receiver r;
    TVMessageWindow window(&r);
    r.window = &window;
    window.Close();
    std::thread sender([&] {
        TVMessage m;
        m.WParam = 13;
        window.SendMessage(m);  // returns at once
    });
    // This thread isn't handling messages here, so the join would hang if SendMessage waited.
    sender.join();
    TVMessage direct;
    window.SendMessage(direct);
    // Gives a message that was wrongly queued the chance to show up in the count.
    test::pump(20ms);
    EXPECT_EQ(r.count.load(), 0);
}

}  // namespace
