// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The trailer page with the real browser engine (offscreen) playing clips
// from a loopback server.
#include <gtest/gtest.h>

#include <QWebEngineView>
#include <algorithm>
#include <optional>

#include "platform/browser/TVWebBrowser.h"
#include "tests/video/VideoTestSupport.h"
#include "video/TVQTUnit.h"

namespace aerolune {
namespace {

// Checks the text of the idle and player pages, then runs them in the real engine. The fixture
// joins a browser control, a TVQT page and a loopback media server; a test sets Url, calls Play,
// and waits until the page's own script and video element show the expected state. Page state is
// read by evaluating expressions, while status changes arrive through OnPluginStatus and are
// collected in order. Loading and playing are asynchronous, so the tests wait for a condition
// before they check details.
constexpr int kWaitMs = 20000;

TEST(TrailerPageText, PagesAreWrittenAsTheProgramDefinesThem) {
    EXPECT_EQ(IdlePageText(),
              "<HTML><BODY bgcolor=black topmargin=0 rightmargin=0 leftmargin=0 marginheight=0 "
              "marginwidth=0 style=\"overflow-y:hidden;border:none\"></BODY><script "
              "language=javascript>QTstatus=\"stopped\"</script></HTML>");
    const std::string page = PlayerPageText("http://h/a.mov");
    // A search from the end limited to position 0 can only match at the start, so this is a prefix
    // test. The checks here stop before the codebase value and resume after it, and skip the
    // pluginspage value likewise, so those two addresses are not pinned.
    EXPECT_EQ(page.rfind(
                  "<HTML><BODY bgcolor=black topmargin=0 leftmargin=0 marginheight=0 marginwidth=0 "
                  "style=\"overflow-y:hidden;border:none\"><OBJECT id=\"QT\" "
                  "classid=\"clsid:02BF25D5-8C17-4B23-BC80-D3488ABDDC6B\" width=\"100%\" "
                  "height=\"100%\" codebase=\"",
                  0),
              0u);
    EXPECT_NE(
        page.find("\"><param name=\"bgcolor\" value=\"black\"><param name=\"src\" "
                  "value=\"http://h/a.mov\"><param name=\"autoplay\" value=\"true\"><param "
                  "name=\"controller\" value=\"false\"><param name=\"loop\" value=\"true\"><param "
                  "name=\"kioskmode\" value=\"true\"><EMBED enablejavascript=\"true\" src=\"\" "
                  "width=\"XX\" height=\"YY\" autoplay=\"true\" controller=\"false\" loop=\"true\" "
                  "pluginspage=\""),
        std::string::npos);
    EXPECT_NE(page.find("\"></EMBED></OBJECT><script language=javascript>QTstatus=\"stopped\";"
                        "function setUrl(url){try{QT.setUrl(url);}catch(e){}}"
                        "function QTstop(u){try{QT.Stop();}catch(e){}}"
                        "function QTgetStatus(){try{QTstatus=QT.GetPluginStatus();}catch(e){}}"
                        "</script></BODY></HTML>"),
              std::string::npos);
    // The closing tag is 7 characters long, so the page must end right after it.
    EXPECT_EQ(page.size(), page.rfind("</HTML>") + 7);
}

TEST(TrailerPageText, AddressIsEscapedForItsAttribute) {
    // The ampersands that belong to the produced entities must not be escaped a second time; only
    // the one from the input becomes an entity itself.
    EXPECT_EQ(HtmlAttributeEscape("a\"b'c<d>e&f"), "a&quot;b&#39;c&lt;d&gt;e&amp;f");
    EXPECT_EQ(HtmlAttributeEscape("http://h/a.mp4?x=1"), "http://h/a.mp4?x=1");
}

TEST(TrailerPage, StopWithoutAPageDoesNothing) {
    // This page never gets a browser, so both calls must cope with having none. The second page
    // below has one that was never navigated.
    TVQT noBrowser;
    noBrowser.Stop();
    noBrowser.PollStatus();
    platform::WebBrowserControl browser;
    TVQT page;
    page.SetBrowser(&browser);
    page.OnPluginStatus = [] { FAIL() << "nothing to report"; };
    page.Stop();
    page.PollStatus();
    EXPECT_FALSE(browser.created());  // the engine was not started for it
}

class TrailerPageTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { s_media = test::MediaFolder(); }
    void SetUp() override {
        ASSERT_FALSE(s_media.empty());
        // The server's root is the folder with the small clips, so tests ask for /clip.mp4 without
        // a folder name.
        server = std::make_unique<test::MediaServer>(s_media + "/small");
        browser.resize(480, 270);
        browser.show();
        page.SetBrowser(&browser);
        page.Prepare();
        // Set after Prepare, so a report made during Prepare itself would not be recorded.
        page.OnPluginStatus = [this] { reported.push_back(page.PluginStatus); };
    }
    // Evaluates a page expression and waits for its text.
    std::optional<std::string> eval(const std::string& expression) {
        std::optional<std::string> result;
        bool done = false;
        browser.Evaluate(expression, [&](std::optional<std::string> value) {
            result = std::move(value);
            done = true;
        });
        if (!test::WaitFor([&] { return done; }, kWaitMs)) return std::nullopt;
        return result;
    }
    // Asks again until the text matches. A missing value never equals the expected text, so a page
    // that is still loading only prolongs the wait.
    bool waitEval(const std::string& expression, const std::string& expected) {
        return test::WaitFor([&] { return eval(expression) == expected; }, kWaitMs);
    }
    // Without a value the result is -1, which a wait for a time above some limit treats as not yet
    // playing.
    double videoTime() {
        const auto text = eval("QT.getElementsByTagName('video')[0].currentTime");
        return text ? std::atof(text->c_str()) : -1.0;
    }
    // Searches the whole history, so a status that was passed through quickly still counts.
    bool reportedAny(std::initializer_list<const char*> statuses) const {
        for (const auto& r : reported)
            for (const char* s : statuses)
                if (r == s) return true;
        return false;
    }

    static inline std::string s_media;
    std::unique_ptr<test::MediaServer> server;
    platform::WebBrowserControl browser;
    // Declared after the browser and therefore destroyed before it, so the control it was given
    // outlives it.
    TVQT page;
    std::vector<std::string> reported;
};

TEST_F(TrailerPageTest, PlaysReportsChangesAndStops) {
    ASSERT_TRUE(waitEval("window.QTstatus", "stopped"));
    EXPECT_EQ(eval("document.body.getAttribute('bgcolor')"), "black");
    test::WaitFor([] { return false; }, 1000);  // a few idle ticks
    EXPECT_TRUE(reported.empty());
    EXPECT_EQ(page.PluginStatus, "stopped");

    page.Url = server->url("/clip.mp4");
    page.Play();
    ASSERT_TRUE(waitEval("QT.querySelector('param[name=src]').value", page.Url));
    ASSERT_TRUE(test::WaitFor([&] { return videoTime() > 0.5; }, kWaitMs)) << videoTime();
    ASSERT_TRUE(test::WaitFor([&] { return reportedAny({"Playable", "Complete"}); }, kWaitMs));
    // The idle status was already stopped, so the first report after Play has to be a different
    // one.
    EXPECT_NE(reported.front(), "stopped");
    // Only neighbours are compared: a status may come back later, as in A, B, A, but A, A means
    // that an unchanged status was reported.
    for (std::size_t i = 1; i < reported.size(); ++i)
        EXPECT_NE(reported[i], reported[i - 1]) << "reported twice at " << i;
    EXPECT_EQ(eval("QT.getElementsByTagName('video')[0].loop"), "true");
    EXPECT_EQ(eval("QT.getElementsByTagName('video')[0].controls"), "false");

    page.Stop();
    ASSERT_TRUE(waitEval("QT.getElementsByTagName('video')[0].paused", "true"));
    const double stoppedAt = videoTime();
    test::WaitFor([] { return false; }, 700);
    // A clip still running would have moved on by about 0.7 s in the wait, far more than the
    // tolerance of 0.05 s.
    EXPECT_NEAR(videoTime(), stoppedAt, 0.05);
}

TEST_F(TrailerPageTest, SecondClipReplacesTheFirst) {
    page.Url = server->url("/clip.mp4");
    page.Play();
    ASSERT_TRUE(test::WaitFor([&] { return videoTime() > 0.3; }, kWaitMs));
    page.Url = server->url("/clip.webm");
    page.Play();
    ASSERT_TRUE(waitEval("QT.getElementsByTagName('video')[0].src", page.Url));
    // One video and one object are left after the second Play, so the first clip was replaced and
    // does not keep playing beside the new one.
    EXPECT_EQ(eval("document.getElementsByTagName('video').length"), "1");
    EXPECT_EQ(eval("document.getElementsByTagName('object').length"), "1");
    EXPECT_TRUE(test::WaitFor([&] { return videoTime() > 0.5; }, kWaitMs)) << "WebM plays";
}

// The window stops every player before each Play: that stop belongs to the old
// page and must not reach the one Play writes.
TEST_F(TrailerPageTest, EveryPlayAfterAStopPlaysFromTheStart) {
    struct {
        const char* name;
        const char* path;
    } cases[] = {{"first clip", "/clip.mp4"},
                 {"same clip again", "/clip.mp4"},
                 {"another clip", "/clip.webm"},
                 {"back to the first", "/clip.mp4"}};
    for (const auto& c : cases) {
        page.Stop();
        page.Url = server->url(c.path);
        page.Play();
        ASSERT_TRUE(waitEval("QT.getElementsByTagName('video')[0].src", page.Url))
            << "case: " << c.name;
        // The time must start over on each Play. This matters most for the repeated clip, where
        // the address is the same and src alone could not tell a new start from the old page.
        EXPECT_LT(videoTime(), 1.0) << "case: " << c.name << " starts at its beginning";
        EXPECT_TRUE(test::WaitFor([&] { return videoTime() > 0.5; }, kWaitMs))
            << "case: " << c.name << " time " << videoTime();
        EXPECT_EQ(eval("QT.getElementsByTagName('video')[0].paused"), "false")
            << "case: " << c.name;
    }
}

TEST_F(TrailerPageTest, StopRightAfterPlayKeepsTheClipStopped) {
    page.Url = server->url("/clip.mp4");
    page.Play();
    // No event loop runs between Play and Stop, so the stop is requested before the new page can
    // have loaded. It has to take effect on the page that Play writes, although the page asks for
    // autoplay.
    page.Stop();
    ASSERT_TRUE(waitEval("QT.getElementsByTagName('video').length", "1"));
    // Gives a clip that ignored the stop 1.5 s to begin; the paused flag and the time near 0 then
    // show that it did not.
    test::WaitFor([] { return false; }, 1500);
    EXPECT_EQ(eval("QT.getElementsByTagName('video')[0].paused"), "true");
    EXPECT_LT(videoTime(), 0.1);
}

// Query characters reach the server as the address has them, and the clip plays.
TEST_F(TrailerPageTest, AddressesWithQueriesPlay) {
    // These addresses hold text that looks like HTML entities or percent codes. Written raw into
    // the page, the &lt; in the last one would be read as a less-than sign, and src would no
    // longer equal Url.
    for (const char* query :
         {"?a=1&b=2", "?token=x%3Dy%26z&amp=1", "?q=%E2%82%AC&&x==", "?a=1&lt;b&gt;&quot;"}) {
        page.Stop();
        page.Url = server->url("/clip.mp4") + query;
        page.Play();
        ASSERT_TRUE(waitEval("QT.getElementsByTagName('video')[0].src", page.Url))
            << "query: " << query << " src "
            << eval("QT.getElementsByTagName('video')[0].src").value_or("?");
        EXPECT_TRUE(test::WaitFor([&] { return videoTime() > 0.3; }, kWaitMs))
            << "query: " << query;
        // The src check covers what the page holds; the server's list of requested targets covers
        // what was really sent, with percent codes and doubled ampersands unchanged.
        const std::vector<std::string> asked = server->targets();
        EXPECT_NE(std::find(asked.begin(), asked.end(), std::string("/clip.mp4") + query),
                  asked.end())
            << "query: " << query;
    }
}

TEST_F(TrailerPageTest, AddressWithQuotesStaysInsideItsAttribute) {
    // The double quote would end the attribute and the angle bracket its tag, if they reached the
    // page unescaped; the script and the b element after them would then become real parts of the
    // page.
    page.Url = server->url("/clip.mp4?x=\"><script>window.injected=1</script><b id=\"evil\">'");
    page.Play();
    ASSERT_TRUE(waitEval("QT.querySelector('param[name=src]').value", page.Url));
    EXPECT_EQ(eval("typeof window.injected"), "undefined");
    EXPECT_EQ(eval("document.getElementById('evil') === null"), "true");
    // The player page defines six parameters: bgcolor, src, autoplay, controller, loop and
    // kioskmode. Another count would mean that the address had changed the structure around it.
    EXPECT_EQ(eval("document.getElementsByTagName('param').length"), "6");
    // A script end tag in the address does not end the page's own script.
    page.Url = server->url("/clip.mp4?x=</script><script>window.injected=2</script>");
    page.Play();
    ASSERT_TRUE(waitEval("QT.querySelector('param[name=src]').value", page.Url));
    EXPECT_EQ(eval("typeof window.injected"), "undefined");
    // The function is defined by the page's own script, so its presence shows that the script was
    // parsed to its end.
    EXPECT_EQ(eval("typeof QTgetStatus"), "function");
    EXPECT_TRUE(test::WaitFor([&] { return videoTime() > 0.3; }, kWaitMs)) << "still plays";
}

TEST_F(TrailerPageTest, MissingClipReportsAnError) {
    page.Url = server->url("/missing.mp4");
    page.Play();
    // Looks at the latest report, since other statuses may come before the failure. Only the
    // beginning of the text, up to the minus sign, is compared, so the error number itself is left
    // open.
    ASSERT_TRUE(test::WaitFor(
        [&] { return !reported.empty() && reported.back().rfind("Error: -", 0) == 0; }, kWaitMs))
        << (reported.empty() ? std::string("nothing reported") : reported.back());
}

}  // namespace
}  // namespace aerolune
