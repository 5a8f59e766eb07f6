// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The TV and Movie Trailers tabs as the window drives their players: first
// visits, Play/Stop routing, the player's events and the delayed repositioning.
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QThread>

#include "AppTestSupport.h"
#include "app/RollUpPanel.h"
#include "tests/support/WaitFor.h"

namespace aerolune::test {
namespace {

class VideoTabsTest : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        channel.SetValue("station", "Loop TV");
        channel.SetValue("url", "http://127.0.0.1:1/tv.m3u8");
        clip.SetValue("url", "http://127.0.0.1:1/clip.mp4");
    }
    void showTab(QWidget* sheet) { form->spSkinPageControl1->setCurrentWidget(sheet); }

    TVArr channel, clip;
};

TEST_F(VideoTabsTest, TabsBuildTheirCataloguesAndShowThePlayerOnlyOnTv) {
    startProgram(true, true);
    form->show();
    EXPECT_EQ(television->inits, 0);
    EXPECT_EQ(trailers->inits, 0);
    // The video pages' content joins the window when its tab first shows.
    EXPECT_FALSE(form->TelevisionSheet->isAncestorOf(form->TelevisionTreeView));
    EXPECT_FALSE(form->MovieTrailersSheet->isAncestorOf(form->MovieTrailersListView));
    showTab(form->TelevisionSheet);
    EXPECT_TRUE(form->TelevisionSheet->isAncestorOf(form->TelevisionTreeView));
    EXPECT_TRUE(form->TelevisionTreeView->isVisible());
    EXPECT_TRUE(form->TelevisionSkinListView->isVisible());
    EXPECT_EQ(television->inits, 1);
    EXPECT_TRUE(television->widget.isVisible());
    EXPECT_EQ(form->ControlListView1->height(), 15);
    showTab(form->MovieTrailersSheet);
    EXPECT_FALSE(television->widget.isVisible());
    EXPECT_EQ(trailers->inits, 1);
    EXPECT_EQ(trailers->widget.parentWidget(), form->spSkinPanel10);
    // The page needs no plug-in: nothing on the tab sends the user to get one.
    for (QLabel* label : form->MovieTrailersSheet->findChildren<QLabel*>()) {
        if (!label->isVisible()) continue;
        EXPECT_FALSE(label->text().contains(QStringLiteral("QuickTime")) ||
                     label->text().contains(QStringLiteral("Download Here")))
            << label->text().toStdString();
    }
    showTab(form->RadioSheet);
    EXPECT_EQ(form->ControlListView1->height(), 50);
    // Changing tabs neither plays nor stops.
    EXPECT_TRUE(television->calls.empty());
    EXPECT_TRUE(engine->calls.empty());
}

TEST_F(VideoTabsTest, PlayRoutesToTheActiveTabAndStopReachesEveryPlayer) {
    startProgram(true, true);
    OfferRow(form->TelevisionSkinListView, &channel, "Loop TV");
    OfferRow(form->MovieTrailersListView, &clip, "Clip");

    showTab(form->TelevisionSheet);
    form->PlayButtonClick();
    EXPECT_EQ(television->calls,
              (std::vector<std::string>{"Stop", "SetUrl http://127.0.0.1:1/tv.m3u8", "Play"}));
    EXPECT_EQ(engine->calls, std::vector<std::string>{"Stop"});
    EXPECT_EQ(log.Memo1->toPlainText(), "Loop TV\nhttp://127.0.0.1:1/tv.m3u8");
    EXPECT_EQ(television->warnings, 0);
    // Before the trailer tab was shown its page does not exist: Stop skips it.
    EXPECT_TRUE(trailers->calls.empty());

    // A player that cannot play warns on every Play and the status stays "Stopped".
    television->usable = false;
    form->PlayButtonClick();
    form->TelevisionSkinListViewDblClick();
    EXPECT_EQ(television->warnings, 2);
    EXPECT_EQ(form->StatusRowText(0), "Stopped");

    showTab(form->MovieTrailersSheet);
    television->calls.clear();
    form->MovieTrailersListViewDblClick();
    EXPECT_EQ(trailers->calls,
              (std::vector<std::string>{"Stop", "SetUrl http://127.0.0.1:1/clip.mp4", "Play"}));
    EXPECT_EQ(television->calls, std::vector<std::string>{"Stop"});
    // The trailer tab leaves the log window as it was.
    EXPECT_EQ(log.Memo1->toPlainText(), "Loop TV\nhttp://127.0.0.1:1/tv.m3u8");
}

TEST_F(VideoTabsTest, PlayerEventsReachTheStatusRow) {
    startProgram(true, true);
    ASSERT_TRUE(television->onState && television->onError);
    television->status = "Playing";
    television->onState();
    EXPECT_EQ(form->StatusRowText(0), "Playing");
    // An event with an empty error queue changes nothing.
    television->onError();
    EXPECT_EQ(form->StatusRowText(0), "Playing");
    television->errors = {"The stream could not be opened"};
    engine->calls.clear();
    television->onError();
    EXPECT_EQ(form->StatusRowText(0), "The stream could not be opened");
    EXPECT_EQ(engine->calls, std::vector<std::string>{"Stop"});
    EXPECT_EQ(television->calls.back(), "Stop");
}

TEST_F(VideoTabsTest, ResizingThePlayerPanelRepositionsThePlayerLater) {
    startProgram(true, true);
    form->show();
    showTab(form->TelevisionSheet);
    QApplication::processEvents();
    const int before = television->positionUpdates;
    const int playerHeight = form->spSkinPanel7->height();
    // Rolling the channel list up gives its room to the player, which is
    // repositioned a moment later.
    form->TelevisionListPanel->SetRolledUp(true);
    EXPECT_TRUE(WaitFor([&] { return form->spSkinPanel7->height() > playerHeight + 100; }, 5000))
        << form->spSkinPanel7->height() << " after " << playerHeight;
    EXPECT_TRUE(WaitFor([&] { return television->positionUpdates > before; }, 5000));
    form->TelevisionListPanel->SetRolledUp(false);
    EXPECT_TRUE(WaitFor([&] { return form->spSkinPanel7->height() == playerHeight; }, 5000));
    QThread::msleep(250);
    QApplication::processEvents();

    // With the player hidden nothing is scheduled.
    showTab(form->RadioSheet);
    QApplication::processEvents();
    const int hidden = television->positionUpdates;
    form->spSkinPanel7Resize();
    QThread::msleep(250);
    QApplication::processEvents();
    EXPECT_EQ(television->positionUpdates, hidden);
}

}  // namespace
}  // namespace aerolune::test
