// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Finding a station in the online directory with the real stream engine:
// type in the search box, double-click the directory's station, hear it
// from a loopback ICY server, see the play reported, keep it as a favorite,
// close, start again and play it from the favorites.
#include <QLineEdit>
#include <QTest>
#include <QThread>

#include "../radio/IcyServer.h"
#include "AppTestSupport.h"
#include "app/Backends.h"
#include "app/RadioSearchBox.h"
#include "tests/support/DirectoryServer.h"
#include "tests/support/WaitFor.h"

namespace aerolune::test {
namespace {

class SearchJourneyTest : public AppTest {
  protected:
    void startWithEngine(const std::string& directory) {
        startWithRealEngine("null", [&] {
            Config().GetChild(keys::kOptions)->SetValue(keys::kOptDirectoryUrl, directory);
        });
    }
    int rowOf(const QString& name) {
        for (int i = 0; i < form->RadioListView1->topLevelItemCount(); ++i)
            if (form->RadioListView1->topLevelItem(i)->text(0) == name) return i;
        return -1;
    }
    void doubleClickRow(int row) {
        QTreeWidgetItem* item = form->RadioListView1->topLevelItem(row);
        form->RadioListView1->scrollToItem(item);
        const QRect rect = form->RadioListView1->visualItemRect(item);
        QTest::mouseClick(form->RadioListView1->viewport(), Qt::LeftButton, {}, rect.center());
        QTest::mouseDClick(form->RadioListView1->viewport(), Qt::LeftButton, {}, rect.center());
    }
};

TEST_F(SearchJourneyTest, FindPlayKeepAndPlayAgainAfterARestart) {
    IcyServer stream;
    DirectoryServer directory("http://127.0.0.1:" + std::to_string(stream.port()));
    startWithEngine(directory.base());

    form->RadioSearch()->Focus();
    QTest::keyClicks(form->RadioSearchEdit, QStringLiteral("loopback"));
    ASSERT_TRUE(WaitFor([&] { return rowOf("Loopback Jazz") >= 0; }));

    doubleClickRow(rowOf("Loopback Jazz"));
    EXPECT_TRUE(WaitFor([&] { return form->StatusRowText(0) == "playing"; }))
        << "status: " << form->StatusRowText(0);
    EXPECT_EQ(form->StatusRowText(1), "44 kHz, Radio One");
    EXPECT_TRUE(WaitFor([&] { return !directory.reports().empty(); }));
    EXPECT_EQ(directory.reports(), std::vector<std::string>{FixtureUuid(1)});

    form->RadioListViewPopupMenu1Popup();
    ASSERT_TRUE(form->RadioPopup1AddToFavorites->isVisible());
    form->RadioPopup1AddToFavorites->trigger();
    EXPECT_EQ(nodeText(0), "(1) Favorites");
    form->StopButtonClick();

    closeProgram();
    directory.Stop();  // the favorite does not need the directory
    startWithEngine(DeadDirectoryBase());
    selectNodeAt(0);
    ASSERT_EQ(ColumnTexts(form->RadioListView1), std::vector<std::string>{"Loopback Jazz"});
    doubleClickRow(0);
    EXPECT_TRUE(WaitFor([&] { return form->StatusRowText(0) == "playing"; }))
        << "status: " << form->StatusRowText(0);
    form->StopButtonClick();
}

}  // namespace
}  // namespace aerolune::test
