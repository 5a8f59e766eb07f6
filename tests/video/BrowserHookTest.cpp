// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The browser context-menu hook: right clicks over a browser control are
// swallowed (and its own menu shown on the button going up, when it has
// one); everything else passes, and later hooks still see every message.
#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QWebEngineView>

#include "platform/browser/TVWebBrowser.h"
#include "tests/video/VideoTestSupport.h"
#include "video/TWBBlockPopupFormUnit.h"

namespace aerolune {
namespace {

using platform::MouseMessage;

// Counts the mouse and context-menu events that reach it.
class Probe final : public QWidget {
  public:
    // Qt drops a move with no button held when the widget has no mouse tracking, and the "move on
    // browser" case sends exactly such a move.
    explicit Probe(QWidget* parent) : QWidget(parent) { setMouseTracking(true); }
    int mouse = 0;    // presses, releases and moves
    int buttons = 0;  // presses and releases
    int menus = 0;

  protected:
    // Returning true ends the event here, so it is not offered to the parent widget as well. A
    // press or release raises both buttons and mouse, a move raises mouse alone, and a
    // context-menu request raises neither of them.
    bool event(QEvent* e) override {
        switch (e->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
                ++buttons;
                ++mouse;
                return true;
            case QEvent::MouseMove:
                ++mouse;
                return true;
            case QEvent::ContextMenu:
                ++menus;
                return true;
            default:
                return QWidget::event(e);
        }
    }
};

// The window is split in two: the browser with its inner probe covers x 0 to 199, a plain probe
// covers x 200 to 399. Counters and the seen list start empty for each test, because the test
// framework builds a new fixture object every time.
class BrowserHookTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // An older hook, later in the chain than the one under test.
        m_recorder = platform::SetMouseHook(
            [this](int code, MouseMessage m, const platform::MouseHookStruct& s) {
                // The lambda reads m_recorder when a message arrives, not when it is installed, so
                // by then it holds the handle that SetMouseHook returned.
                seen.push_back(m);
                return platform::CallNextMouseHook(m_recorder, code, m, s);
            });
        // This has to come after the recorder: the newer hook runs first, and the recorder then
        // sees a message only if this hook hands it on, even one that it swallows.
        InstallBrowserPopupBlock();
        window.resize(400, 200);
        browser = new platform::WebBrowserControl(&window);
        browser->setGeometry(0, 0, 200, 200);
        inner = new Probe(browser);  // stands for the engine's own input widget
        inner->setGeometry(0, 0, 200, 200);
        other = new Probe(&window);
        other->setGeometry(200, 0, 200, 200);
        other->setContextMenuPolicy(Qt::DefaultContextMenu);
        window.show();
        // Clicks sent through the window handle need a window that is on screen. A failed ASSERT
        // in SetUp also keeps the test body from running.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    // The hooks go in the reverse order of their installation. The recorder's lambda holds this
    // fixture's address, so it must be unhooked before the fixture is destroyed.
    void TearDown() override {
        RemoveBrowserPopupBlock();
        platform::UnhookMouseHook(m_recorder);
    }
    // Hands one event straight to the target and returns when it has been handled, so callers can
    // read the counters at once. The window system is not involved, so no context-menu request
    // follows a right click sent this way.
    static void send(QWidget* target, QEvent::Type type, Qt::MouseButton button) {
        const QPointF local(10, 10);
        // The button state differs from the button on a release: for right up, button is
        // RightButton but the held buttons are NoButton, since the button is already up. The
        // global position comes from the same local point, so both name one spot.
        QMouseEvent event(type, local, target->mapToGlobal(local), button,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : button,
                          Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }

    QWidget window;
    platform::WebBrowserControl* browser = nullptr;
    Probe* inner = nullptr;
    Probe* other = nullptr;
    // Messages in the order in which the older hook received them; it grows for swallowed messages
    // too.
    std::vector<MouseMessage> seen;
    platform::MouseHookHandle m_recorder = nullptr;
};

TEST_F(BrowserHookTest, OnlyRightButtonOverABrowserIsSwallowed) {
    struct {
        const char* name;
        bool overBrowser;
        QEvent::Type type;
        Qt::MouseButton button;
        bool delivered;
    } cases[] = {
        {"right down on browser", true, QEvent::MouseButtonPress, Qt::RightButton, false},
        {"right up on browser", true, QEvent::MouseButtonRelease, Qt::RightButton, false},
        {"left down on browser", true, QEvent::MouseButtonPress, Qt::LeftButton, true},
        {"left up on browser", true, QEvent::MouseButtonRelease, Qt::LeftButton, true},
        {"middle down on browser", true, QEvent::MouseButtonPress, Qt::MiddleButton, true},
        {"move on browser", true, QEvent::MouseMove, Qt::NoButton, true},
        {"right down elsewhere", false, QEvent::MouseButtonPress, Qt::RightButton, true},
        {"right up elsewhere", false, QEvent::MouseButtonRelease, Qt::RightButton, true},
    };
    // The counters run on from case to case, so differences are compared. For "left down on
    // browser" mouse goes from 0 to 1 and seen from 2 to 3, because the two swallowed right-button
    // cases before it reached the recorder but not the probe.
    for (const auto& c : cases) {
        Probe* target = c.overBrowser ? inner : other;
        const int before = target->mouse;
        const std::size_t seenBefore = seen.size();
        send(target, c.type, c.button);
        EXPECT_EQ(target->mouse - before, c.delivered ? 1 : 0) << "case: " << c.name;
        EXPECT_EQ(seen.size(), seenBefore + 1) << "case: " << c.name << " (later hook not called)";
    }
}

TEST_F(BrowserHookTest, RealRightClickOpensNoMenuOnTheBrowserOnly) {
    // These clicks enter through the window, so Qt picks the widget under the point and makes the
    // context-menu request itself. x = 50 falls on the browser half, x = 250 on the plain probe.
    QTest::mouseClick(window.windowHandle(), Qt::RightButton, Qt::NoModifier, QPoint(50, 50));
    QTest::mouseClick(window.windowHandle(), Qt::RightButton, Qt::NoModifier, QPoint(250, 50));
    EXPECT_EQ(inner->buttons, 0);
    EXPECT_EQ(inner->menus, 0);
    // One click is a press and a release, hence 2.
    EXPECT_EQ(other->buttons, 2);
    EXPECT_EQ(other->menus, 1);  // the toolkit's request still reaches other widgets
}

TEST_F(BrowserHookTest, AssignedPopupShowsOnButtonUpAtTheCursor) {
    QMenu menu;
    menu.addAction("Item");
    int shown = 0;
    QPoint at;
    QObject::connect(&menu, &QMenu::aboutToShow, [&] {
        ++shown;
        // aboutToShow comes before the menu is on screen, so its position is read a little later.
        // The position is used right after send() returns, so this timer has to fire while the
        // button-up event is still being handled, and closing the menu here is what lets that
        // handling finish.
        QTimer::singleShot(50, &menu, [&] {
            at = menu.pos();
            EXPECT_TRUE(PopupShowing);
            menu.close();
        });
    });
    browser->SetPopupMenu(&menu);
    send(inner, QEvent::MouseButtonPress, Qt::RightButton);
    // The press is swallowed without showing the popup; the popup waits for the release.
    EXPECT_EQ(shown, 0);
    send(inner, QEvent::MouseButtonRelease, Qt::RightButton);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(inner->buttons, 0);
    EXPECT_FALSE(PopupShowing);
    // send() uses the local point (10, 10), so the menu belongs at that point on the screen. The
    // sum of both offsets may be at most 2: one pixel off in x and in y still passes.
    EXPECT_LE((at - inner->mapToGlobal(QPoint(10, 10))).manhattanLength(), 2);
}

TEST(BrowserHookEngine, RightClickNeverReachesThePage) {
    // This test has no fixture, so it installs the hook itself and removes it further down.
    InstallBrowserPopupBlock();
    QWidget window;
    window.resize(320, 240);
    auto* browser = new platform::WebBrowserControl(&window);
    browser->setGeometry(0, 0, 320, 240);
    browser->Navigate("about:blank");
    // The page counts what reaches it in two window properties. Both begin at 0, which also tells
    // the test when the script has run.
    browser->DocumentWrite(
        "<html><body style=\"margin:0;height:240px\"><script>window.downs=0;window.menus=0;"
        "document.addEventListener('mousedown',function(){downs++});"
        "document.addEventListener('contextmenu',function(){menus++});</script></body></html>");
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The property arrives through a callback, so the lambda waits until done is set. A timeout or
    // a missing value gives "?", which equals none of the expected numbers.
    auto read = [&](const char* name) {
        std::optional<std::string> value;
        bool done = false;
        browser->ReadProperty(name, [&](std::optional<std::string> v) {
            value = v;
            done = true;
        });
        test::WaitFor([&] { return done; }, 10000);
        return value.value_or("?");
    };
    ASSERT_TRUE(test::WaitFor([&] { return read("downs") == "0"; }, 20000));
    QWidget* input = browser->view()->focusProxy();
    ASSERT_NE(input, nullptr);

    // A left click reaches the page: the way in works.
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    // This sets the base for the right click: downs is 1 from here on, and a right click that got
    // through would make it 2.
    ASSERT_TRUE(test::WaitFor([&] { return read("downs") == "1"; }, 10000)) << read("downs");

    QTest::mouseClick(window.windowHandle(), Qt::RightButton, Qt::NoModifier, QPoint(100, 100));
    // The result is ignored on purpose: running out the 1.5 seconds is the expected outcome, and
    // it gives a menu or a late page event time to show up before the checks.
    test::WaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 1500);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "a context menu opened";
    EXPECT_EQ(read("downs"), "1");
    EXPECT_EQ(read("menus"), "0");

    // Without the hook the same click does reach the page.
    RemoveBrowserPopupBlock();
    QTest::mouseClick(window.windowHandle(), Qt::RightButton, Qt::NoModifier, QPoint(100, 100));
    // The count goes from 1 to 2, which shows that the hook, and not the position or the kind of
    // click, had kept the earlier one away.
    EXPECT_TRUE(test::WaitFor([&] { return read("downs") == "2"; }, 10000)) << read("downs");
    // With the hook gone a context menu may have opened; it is closed so that it does not outlast
    // the test.
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
}

}  // namespace
}  // namespace aerolune
