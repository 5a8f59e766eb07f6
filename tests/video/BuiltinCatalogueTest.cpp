// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The catalogues shipped in the program decode completely: every channel and
// trailer finds its genre or category, and every trailer has clips.
#include <gtest/gtest.h>

#include <QTreeWidget>

#include "catalogue/BuiltinResources.h"
#include "platform/browser/TVWebBrowser.h"
#include "video/MovieTrailersUnit.h"
#include "video/TelevisionUnit.h"

namespace aerolune {
namespace {

TEST(BuiltinCatalogues, TvAndTrailersLoadWithNothingSkipped) {
    InstallBuiltinResources();
    TVArr catalogue;
    QTreeWidget tvTree, tvList;
    TVTelevision tv(&catalogue, &tvTree, &tvList);
    tv.TelevisionInit();
    ASSERT_GT(tvTree.topLevelItemCount(), 0);
    EXPECT_TRUE(tv.SkippedChannels().empty());
    int channels = 0;
    for (int i = 0; i < tvTree.topLevelItemCount(); ++i) {
        tv.TelevisionFillList(tvTree.topLevelItem(i));
        channels += tvList.topLevelItemCount();
    }
    EXPECT_EQ(channels, tv.TelevisionStationList->ChildCount());

    QTreeWidget trailerTree, clipList;
    platform::WebBrowserControl browser;
    TVMovieTrailers trailers(&trailerTree, &clipList, &browser);
    trailers.MovieTrailersInit();
    EXPECT_TRUE(trailers.SkippedTrailers().empty());
    int nodes = 0;
    for (int i = 0; i < trailerTree.topLevelItemCount(); ++i)
        nodes += trailerTree.topLevelItem(i)->childCount();
    EXPECT_EQ(nodes, trailers.MovieTrailersList->ChildCount());
}

}  // namespace
}  // namespace aerolune
