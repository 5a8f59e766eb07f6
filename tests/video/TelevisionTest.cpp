// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The TV catalogue: decoded from packed resources into the genre tree and the
// channel list.
#include <gtest/gtest.h>

#include <QTreeWidget>

#include "platform/qtwidgets/TVQtTree.h"
#include "tests/video/VideoTestSupport.h"
#include "video/TelevisionUnit.h"

namespace aerolune {
namespace {

using test::Section;

// Feeds small made-up genre and station lists through the same packed resource format the
// catalogue reads, then checks the genre tree and channel list that TVTelevision builds from them.
// A test installs its resources first, calls TelevisionInit to decode them and fill the tree, and
// then passes a tree node to TelevisionFillList, which fills the list with that genre's channels.
// The fixture reads the list back as plain strings to compare names, descriptions and order in one
// step.
Section channel(int index, const std::string& name, const std::string& genre) {
    return {std::to_string(index),
            {{"station", name},
             {"descr", name + " description"},
             {"url", "http://127.0.0.1/" + name},
             {"genre", genre}},
            {}};
}

class TelevisionTest : public ::testing::Test {
  protected:
    // Must run before TelevisionInit. Calling it again replaces what an earlier call installed,
    // which the retry test relies on.
    void install(const std::vector<std::string>& genres, const std::vector<Section>& channels) {
        test::InstallTestResources(
            {{kTvGenresResource, test::PackResource(test::ValueList(genres))},
             {kTvStationsResource, test::PackResource(test::SectionText(channels))}});
    }
    // Looks at top-level nodes by exact, case-sensitive text, so the spelling given here must be
    // the one in the installed genre list; otherwise the result is null.
    QTreeWidgetItem* node(const char* text) {
        auto found = tree.findItems(text, Qt::MatchExactly);
        return found.isEmpty() ? nullptr : found.front();
    }
    std::vector<std::string> rows() {
        std::vector<std::string> out;
        for (int i = 0; i < list.topLevelItemCount(); ++i) {
            QTreeWidgetItem* row = list.topLevelItem(i);
            // Each row must carry a record that belongs to it: the station name in the record has
            // to equal the text in the first column.
            EXPECT_EQ(platform::RowRecord(row)->GetValue("station"), row->text(0).toStdString());
            out.push_back(row->text(0).toStdString() + "|" + row->text(1).toStdString());
        }
        return out;
    }

    TVArr catalogue;
    QTreeWidget tree;
    QTreeWidget list;
    // Declared last because it takes the addresses of the three members above; they are built
    // before it and destroyed after it.
    TVTelevision tv{&catalogue, &tree, &list};
};

TEST_F(TelevisionTest, BuildsOnceAndListsChannelsInOrder) {
    install({"News", "Music", "Sport"},
            {channel(0, "Zeta", "News"), channel(1, "Alpha", "music"), channel(2, "Beta", "News")});
    tv.TelevisionInit();
    tv.TelevisionInit();  // a second visit of the tab
    ASSERT_TRUE(tv.TelevisionLoaded);
    ASSERT_EQ(tree.topLevelItemCount(), 3);
    EXPECT_EQ(tree.topLevelItem(0)->text(0), "News");
    EXPECT_EQ(tree.topLevelItem(2)->text(0), "Sport");
    // Genre nodes carry no record; only the channel rows do.
    EXPECT_EQ(platform::RowRecord(tree.topLevelItem(0)), nullptr);

    tv.TelevisionFillList(node("News"));
    EXPECT_EQ(rows(), (std::vector<std::string>{"Zeta|Zeta description", "Beta|Beta description"}));
    // The row carries the very record of the station list.
    EXPECT_EQ(platform::RowRecord(list.topLevelItem(0)), tv.TelevisionStationList->GetChild(0));

    tv.TelevisionFillList(node("Music"));  // genre differs in letter case only
    EXPECT_EQ(rows(), (std::vector<std::string>{"Alpha|Alpha description"}));

    tv.TelevisionFillList(node("Sport"));  // no channels: the list is cleared
    EXPECT_TRUE(rows().empty());
}

TEST_F(TelevisionTest, UnknownGenreNodeLeavesTheList) {
    install({"News"}, {channel(0, "Zeta", "News")});
    tv.TelevisionInit();
    tv.TelevisionFillList(node("News"));
    // This item is never added to the tree and its genre is not installed, so filling from it must
    // leave the one row of News in place.
    QTreeWidgetItem stray(QStringList{"Cooking"});
    tv.TelevisionFillList(&stray);
    EXPECT_EQ(rows().size(), 1u);
}

TEST_F(TelevisionTest, ChannelOfAnUnlistedGenreIsSkipped) {
    install({"News"}, {channel(0, "Zeta", "News"), channel(1, "Lost", "Cooking"),
                       channel(2, "Beta", "News")});
    ASSERT_NO_THROW(tv.TelevisionInit());
    ASSERT_EQ(tv.SkippedChannels().size(), 1u);
    EXPECT_EQ(tv.SkippedChannels()[0]->GetValue("station"), "Lost");
    tv.TelevisionFillList(node("News"));
    EXPECT_EQ(rows().size(), 2u);
}

TEST_F(TelevisionTest, GenresEqualButForCaseShareTheLastContainer) {
    // The two genres differ only in case, and the channel uses a third spelling. Both nodes have
    // to lead to the same channel, whichever one is chosen.
    install({"News", "NEWS"}, {channel(0, "Zeta", "news")});
    tv.TelevisionInit();
    ASSERT_EQ(tree.topLevelItemCount(), 2);
    for (int i = 0; i < 2; ++i) {
        tv.TelevisionFillList(tree.topLevelItem(i));
        EXPECT_EQ(rows(), (std::vector<std::string>{"Zeta|Zeta description"})) << "node " << i;
    }
}

TEST_F(TelevisionTest, DamagedResourceFailsAndTheNextVisitRetries) {
    // Only the station resource is damaged. The genres alone could already fill the tree, so the
    // count of 0 below shows that a failure in one resource keeps the other from being shown.
    test::InstallTestResources({{kTvGenresResource, test::PackResource(test::ValueList({"News"}))},
                                {kTvStationsResource, "not a zlib stream"}});
    EXPECT_ANY_THROW(tv.TelevisionInit());
    EXPECT_FALSE(tv.TelevisionLoaded);
    EXPECT_EQ(tree.topLevelItemCount(), 0);  // nothing half-built

    install({"News"}, {channel(0, "Zeta", "News")});
    tv.TelevisionInit();
    EXPECT_TRUE(tv.TelevisionLoaded);
    EXPECT_EQ(tree.topLevelItemCount(), 1);
}

TEST_F(TelevisionTest, CyrillicGenreNamesMatchTheirNodes) {
    // The genre is stored as seven single-byte characters while the node shows Unicode text, so
    // the lookup from node to genre has to bridge the two encodings.
    const std::string news = "\xCD\xEE\xE2\xEE\xF1\xF2\xE8";  // CP1251
    install({news}, {channel(0, "Zeta", news)});
    tv.TelevisionInit();
    tv.TelevisionFillList(tree.topLevelItem(0));
    EXPECT_EQ(tree.topLevelItem(0)->text(0), QString::fromUtf8("Новости"));
    EXPECT_EQ(rows().size(), 1u);
}

}  // namespace
}  // namespace aerolune
