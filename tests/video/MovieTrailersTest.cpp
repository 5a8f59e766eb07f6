// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The trailer catalogue: the category tree with trailer nodes, the clip list,
// and the one trailer page made by the build.
#include <gtest/gtest.h>

#include <QTreeWidget>
#include <optional>

#include "platform/browser/TVWebBrowser.h"
#include "platform/qtwidgets/TVQtTree.h"
#include "tests/video/VideoTestSupport.h"
#include "video/MovieTrailersUnit.h"
#include "video/TrailerTabUnit.h"
#include "video/VideoTabsUnit.h"

namespace aerolune {
namespace {

using test::Section;

// Builds one catalogue record, named by its index. Each entry of res becomes a numbered child of
// "urls", and its address ends in title plus res, such as "Zebra480p", so a test can tell from the
// address which clip it has. With an empty res there is no "urls" section at all, which makes a
// trailer without clips.
Section trailer(int index, const std::string& title, const std::string& rdate,
                const std::string& category, std::vector<std::string> res) {
    Section s{std::to_string(index), {{"title", title}, {"rdate", rdate}, {"a", category}}, {}};
    if (!res.empty()) {
        Section urls{"urls", {}, {}};
        for (std::size_t i = 0; i < res.size(); ++i)
            urls.children.push_back(
                {std::to_string(i),
                 {{"url", "http://127.0.0.1/" + title + res[i]}, {"res", res[i]}},
                 {}});
        s.children.push_back(urls);
    }
    return s;
}

class MovieTrailersTest : public ::testing::Test {
  protected:
    // Replaces the category list and the trailer list together. To be called before
    // MovieTrailersInit(), which reads them.
    void install(const std::vector<std::string>& categories, const std::vector<Section>& records) {
        test::InstallTestResources(
            {{kTrailerMenuResource, test::PackResource(test::ValueList(categories))},
             {kTrailerListResource, test::PackResource(test::SectionText(records))}});
    }
    // The texts of the trailer nodes below one category, in tree order; top must be the index of
    // an existing category.
    std::vector<std::string> children(int top) {
        std::vector<std::string> out;
        QTreeWidgetItem* item = tree.topLevelItem(top);
        for (int i = 0; i < item->childCount(); ++i)
            out.push_back(item->child(i)->text(0).toStdString());
        return out;
    }
    // Joins the visible text and the address from the row's record with a bar, so one comparison
    // covers what is shown and what would be played.
    std::vector<std::string> rows() {
        std::vector<std::string> out;
        for (int i = 0; i < list.topLevelItemCount(); ++i)
            out.push_back(list.topLevelItem(i)->text(0).toStdString() + "|" +
                          platform::RowRecord(list.topLevelItem(i))->GetValue("url"));
        return out;
    }

    QTreeWidget tree;
    QTreeWidget list;
    platform::WebBrowserControl browser;
    // Declared last because it is given the addresses of the three widgets above; it is also
    // destroyed before them.
    TVMovieTrailers trailers{&tree, &list, &browser};
};

TEST_F(MovieTrailersTest, BuildsTheTreeOnceInCatalogueOrder) {
    // "animation" differs from the category "Animation" in case and must still find it. The
    // category "Empty" has no trailer and still gets its node. "Westerns" is not in the list and
    // "Clipless" has no clips, so those two records are left out.
    install({"Drama", "Animation", "Empty"},
            {trailer(0, "Zebra", "2008-04-10", "animation", {"480p", "1080p"}),
             trailer(1, "Nameless", "", "Drama", {"HD"}), trailer(2, "Old", "19", "Drama", {"SD"}),
             trailer(3, "Stray", "2001", "Westerns", {"SD"}),
             trailer(4, "Clipless", "2002", "Drama", {})});
    trailers.MovieTrailersInit();
    ASSERT_TRUE(trailers.MovieTrailersLoaded);
    EXPECT_FALSE(tree.isHidden());
    // Kept as a plain pointer to see whether the second call makes a new page.
    TVQT* page = trailers.MovieTrailersPage.get();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->prepared());

    trailers.MovieTrailersInit();  // second visit: nothing new
    EXPECT_EQ(trailers.MovieTrailersPage.get(), page);
    // Three and not six: the second call must not add the categories again.
    ASSERT_EQ(tree.topLevelItemCount(), 3);
    EXPECT_EQ(tree.topLevelItem(0)->text(0), "Drama");
    // The brackets hold at most the first four characters of the date: "2008-04-10" gives 2008,
    // "19" stays 19 and an empty date leaves them empty. A short date is no reason to skip a
    // trailer.
    EXPECT_EQ(children(0), (std::vector<std::string>{"Nameless ()", "Old (19)"}));
    EXPECT_EQ(children(1), (std::vector<std::string>{"Zebra (2008)"}));
    EXPECT_TRUE(children(2).empty());

    // Unknown category and no clips: left out, and said so.
    ASSERT_EQ(trailers.SkippedTrailers().size(), 2u);
    // Skipped records keep the order of the catalogue, here records 3 and 4.
    EXPECT_EQ(trailers.SkippedTrailers()[0]->GetValue("title"), "Stray");
    EXPECT_EQ(trailers.SkippedTrailers()[1]->GetValue("title"), "Clipless");

    trailers.MovieTrailersFillList(tree.topLevelItem(1)->child(0));
    EXPECT_EQ(rows(),
              (std::vector<std::string>{"Zebra Trailer (480p)|http://127.0.0.1/Zebra480p",
                                        "Zebra Trailer (1080p)|http://127.0.0.1/Zebra1080p"}));
    trailers.MovieTrailersFillList(tree.topLevelItem(0));  // a category node
    // A category has no clips of its own, so the two Zebra rows from the call before stay in the
    // list.
    EXPECT_EQ(rows().size(), 2u);
}

TEST_F(MovieTrailersTest, DamagedResourceRetriesWithTheSamePage) {
    test::InstallTestResources(
        {{kTrailerMenuResource, test::PackResource(test::ValueList({"Drama"}))},
         {kTrailerListResource, "damaged"}});
    // The category list is sound and the trailer list is not, so the failure comes with half of
    // the data readable. Even so no node may be left in the tree, or the retry would show the
    // category twice.
    EXPECT_ANY_THROW(trailers.MovieTrailersInit());
    EXPECT_FALSE(trailers.MovieTrailersLoaded);
    EXPECT_EQ(tree.topLevelItemCount(), 0);
    // The page is made even though loading failed, and the retry has to use that same one.
    TVQT* page = trailers.MovieTrailersPage.get();
    ASSERT_NE(page, nullptr);

    install({"Drama"}, {trailer(0, "Zebra", "2008", "Drama", {"SD"})});
    trailers.MovieTrailersInit();
    EXPECT_TRUE(trailers.MovieTrailersLoaded);
    EXPECT_EQ(trailers.MovieTrailersPage.get(), page);
    EXPECT_EQ(tree.topLevelItemCount(), 1);
}

TEST_F(MovieTrailersTest, StatusChangesReachTheStatusCaption) {
    std::vector<std::string> shown;
    // Set before MovieTrailersInit(), so a caption sent during the loading would end up in shown
    // too.
    trailers.StatusCaption = [&](const std::string& text) { shown.push_back(text); };
    install({"Drama"}, {trailer(0, "Zebra", "2008", "Drama", {"SD"})});
    trailers.MovieTrailersInit();
    // Error codes get a plain reason after them; other statuses pass as they are.
    for (const char* status :
         {"Playable", "Error: -2048", "Error: -2041", "Error: -128", "Error: -9", "Complete"}) {
        // Plays the part of the plugin: the status is stored first and then announced, since
        // OnPluginStatus() takes no argument.
        trailers.MovieTrailersPage->PluginStatus = status;
        trailers.MovieTrailersPage->OnPluginStatus();
    }
    // Six statuses give six captions in the same order, with none from the loading. -9 has no
    // reason of its own and gets the general one.
    EXPECT_EQ(shown,
              (std::vector<std::string>{"Playable", "Error: -2048 - the clip could not be loaded",
                                        "Error: -2041 - the clip's download broke off",
                                        "Error: -128 - loading the clip was cancelled",
                                        "Error: -9 - the clip could not be played", "Complete"}));
}

TEST(TrailerTab, StopBeforeTheFirstVisitDoesNothing) {
    QTreeWidget tree, list;
    TrailerTab tab(&tree, &list);
    EXPECT_FALSE(tab.PageExists());
    // Before the first visit there is no page to act on, so these three calls must pass without
    // one and must not bring one about.
    tab.SetUrl("http://127.0.0.1:1/a.mp4");
    tab.Stop();
    tab.Play();
    EXPECT_FALSE(tab.BrowserWidget()->created());  // the engine is still not started
    // An empty trailer list is valid: the loading succeeds and creates the page with no trailers
    // in it.
    test::InstallTestResources(
        {{kTrailerMenuResource, test::PackResource(test::ValueList({"Drama"}))},
         {kTrailerListResource, test::PackResource("")}});
    tab.MovieTrailersInit();
    EXPECT_TRUE(tab.PageExists());
    EXPECT_TRUE(tab.BrowserWidget()->created());
}

// The engine ends a while after the tab was left with nothing playing, stays
// while a clip plays behind another tab, and comes back with the tab.
TEST(TrailerTab, EngineEndsWhenLeftIdleAndComesBackWithTheTab) {
    test::InstallTestResources(
        {{kTrailerMenuResource, test::PackResource(test::ValueList({"Drama"}))},
         {kTrailerListResource, test::PackResource("")}});
    QTreeWidget tree, list;
    // Takes the place of the tab's sheet: hiding and showing it is how the test leaves the tab and
    // returns.
    QWidget sheet;
    TrailerTab tab(&tree, &list);
    tab.BrowserWidget()->setParent(&sheet);
    // With 200 ms of idle time, the waits of 600 ms below are three times as long as the engine
    // needs to end if it is going to.
    tab.SetIdleShutdownMs(200);
    sheet.show();
    tab.MovieTrailersInit();
    ASSERT_TRUE(tab.EngineRunning());

    // Left while a clip plays: the engine stays.
    const std::string media = test::MediaFolder();
    ASSERT_FALSE(media.empty());
    test::MediaServer server(media + "/small");
    tab.SetUrl(server.url("/clip.mp4"));
    tab.Play();
    sheet.hide();
    test::WaitFor([] { return false; }, 600);
    EXPECT_TRUE(tab.EngineRunning());
    // Stopped behind the other tab: it ends.
    tab.Stop();
    // Nothing is shown or hidden here, so Stop() itself has to start the idle time again while the
    // tab is out of sight.
    EXPECT_TRUE(test::WaitFor([&] { return !tab.EngineRunning(); }, 5000));

    // The tab shown again: the page is there again and answers.
    sheet.show();
    // The call is needed after the tab is shown again: the catalogue is already loaded, but the
    // page has to be brought back into a new engine.
    tab.MovieTrailersInit();
    ASSERT_TRUE(tab.EngineRunning());
    std::optional<std::string> status;
    EXPECT_TRUE(test::WaitFor(
        [&] {
            // The answer comes through a callback, and the page may still be loading, so the outer
            // wait asks again until it gets "stopped". An optional without a value is not equal to
            // that text and leads to another round.
            tab.BrowserWidget()->ReadProperty(
                "QTstatus", [&](std::optional<std::string> v) { status = std::move(v); });
            test::WaitFor([&] { return status.has_value(); }, 2000);
            return status == "stopped";
        },
        20000));
    // Shown and idle: it stays.
    test::WaitFor([] { return false; }, 600);
    // Three idle times have passed with nothing playing, so it is being visible that keeps the
    // engine running.
    EXPECT_TRUE(tab.EngineRunning());
}

}  // namespace
}  // namespace aerolune
