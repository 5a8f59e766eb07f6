// Embedded players follow their panels: the media player 100 ms after each
// resize while visible, the browser at once.
#include <gtest/gtest.h>

#include <QWidget>

#include "tests/video/VideoTestSupport.h"
#include "video/TVPanelFollowerUnit.h"

namespace aerolune {
namespace {

// Resizes a panel inside a window and records the rectangles that TVPanelFollower passes to its
// callback. The delayed case first lets the repositioning caused by the opening resizes and show
// run out, clears the record, and then compares both the callbacks and the number of started
// timers. The immediate case passes a delay of 0 and expects the callback before resize returns.
TEST(PanelFollower, MediaPlayerIsRepositionedAfterTheDelayOnlyWhenVisible) {
    QWidget window;
    auto& panel = *new QWidget(&window);
    auto* player = new QWidget(&panel);
    std::vector<QRect> moves;
    TVPanelFollower follower(
        &panel, player,
        [&](const QRect& r, const QRect& clip) {
            EXPECT_EQ(clip, QRect(0, 0, 32767, 32767));
            moves.push_back(r);
        },
        kPlayerRepositionDelayMs);
    window.resize(400, 300);
    panel.resize(300, 200);
    window.show();
    // The predicate is never true, so the event loop runs for the full 200 ms, long enough for a
    // 100 ms timer left from the set-up to fire.
    test::WaitFor([] { return false; }, 200);
    moves.clear();
    const int startedBefore = follower.timersStarted();

    panel.resize(320, 180);
    EXPECT_TRUE(moves.empty()) << "not at once";
    ASSERT_TRUE(test::WaitFor([&] { return !moves.empty(); }, 5000));
    EXPECT_EQ(moves.back(), QRect(0, 0, 320, 180));
    EXPECT_EQ(follower.timersStarted(), startedBefore + 1);

    player->hide();
    moves.clear();
    panel.resize(200, 100);
    test::WaitFor([] { return false; }, 300);
    EXPECT_TRUE(moves.empty());
    // A resize while the player is hidden must not even start a timer, so the count stays at the
    // one from the visible resize.
    EXPECT_EQ(follower.timersStarted(), startedBefore + 1);
}

TEST(PanelFollower, BrowserIsRepositionedAtOnce) {
    QWidget window;
    auto& panel = *new QWidget(&window);
    auto* browser = new QWidget(&panel);
    std::vector<QRect> moves;
    TVPanelFollower follower(
        &panel, browser, [&](const QRect& r, const QRect&) { moves.push_back(r); }, 0);
    window.resize(400, 300);
    panel.resize(250, 150);
    window.show();
    test::WaitFor([&] { return !moves.empty(); }, 2000);
    moves.clear();
    panel.resize(260, 140);
    // No event loop has run since resize, so the callback must have come from inside it, and
    // exactly once.
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves.back(), QRect(0, 0, 260, 140));
}

}  // namespace
}  // namespace aerolune
