// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A user's evening with the real stream engine against a loopback ICY
// server: add an own station, double-click it, hear it, watch the status
// rows and the song balloons, make it a favorite, close and start again.
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <QElapsedTimer>

#include <algorithm>
#include <fstream>

#include "../radio/HostileServer.h"
#include "../radio/IcyServer.h"
#include "AppTestSupport.h"
#include "app/Backends.h"
#include "app/desktop/SongHistory.h"
#include "core/TVKeys.h"
#include "core/TVTextBounds.h"
#include "radio/AddUserStationFormUnit.h"
#include "tests/support/WaitFor.h"

namespace aerolune::test {
namespace {

class JourneyTest : public AppTest {
  protected:
    void tabToList() {
        for (int i = 0; i < 4 && !form->RadioListView1->hasFocus(); ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_TRUE(form->RadioListView1->hasFocus());
    }
    void doubleClickRow(int row) {
        QTreeWidgetItem* item = form->RadioListView1->topLevelItem(row);
        const QRect rect = form->RadioListView1->visualItemRect(item);
        QTest::mouseClick(form->RadioListView1->viewport(), Qt::LeftButton, {}, rect.center());
        QTest::mouseDClick(form->RadioListView1->viewport(), Qt::LeftButton, {}, rect.center());
    }
};

TEST_F(JourneyTest, AddPlayFavoriteCloseAndFindEverythingAgain) {
    IcyServer::Options o;
    o.holdFirstTitle = true;
    IcyServer server(o);
    startWithRealEngine("null");
    selectNodeAt(1);
    WhenModalOpens([&server](QWidget* w) {
        auto* d = qobject_cast<TAddUserStationForm*>(w);
        ASSERT_NE(d, nullptr);
        d->StreamUrlEdit->setText(QString::fromStdString(server.url("/stream")));
        d->StationNameEdit->setText(QStringLiteral("Loopback One"));
        d->GenreDescrEdit->setText(QStringLiteral("Test Tones"));
        d->spSkinButtonAdd->click();
    });
    QTest::mouseClick(form->AddNewStationButton1, Qt::LeftButton);
    ASSERT_EQ(form->RadioListView1->topLevelItemCount(), 1);

    const size_t balloonsBefore = form->Balloons().size();
    doubleClickRow(0);
    EXPECT_TRUE(WaitFor([&] { return form->StatusRowText(0) == "playing"; }))
        << "status: " << form->StatusRowText(0);
    EXPECT_EQ(form->StatusRowText(1), "44 kHz, Radio One");
    EXPECT_TRUE(WaitFor([&] { return form->StatusRowText(2) == "Artist One - Song One"; }))
        << "song: " << form->StatusRowText(2);
    server.ReleaseTitles();
    EXPECT_TRUE(WaitFor([&] { return form->StatusRowText(2) == "Artist Two - Song Two"; }))
        << "song: " << form->StatusRowText(2);
    // One balloon per new title.
    std::vector<std::string> titles;
    for (size_t i = balloonsBefore; i < form->Balloons().size(); ++i) {
        EXPECT_EQ(form->Balloons()[i].title, "Aerolune Playing Now:");
        titles.push_back(form->Balloons()[i].text);
    }
    ASSERT_GE(titles.size(), 2u);
    EXPECT_EQ(titles[0], "Artist One - Song One");
    EXPECT_EQ(titles[1], "Artist Two - Song Two");

    selectRow(form->RadioListView1, 0);
    AddToFavorites(form->RadioTreeView1, form->RadioListView1);
    form->StopButtonClick();
    EXPECT_EQ(form->StatusRowText(0), "Stopped");
    closeProgram();

    startWithRealEngine("null");
    EXPECT_EQ(nodeText(0), "(1) Favorites");
    EXPECT_EQ(nodeText(1), "(1) Added Stations");
    selectNodeAt(0);
    ASSERT_EQ(form->RadioListView1->topLevelItemCount(), 1);
    EXPECT_EQ(form->RadioListView1->topLevelItem(0)->text(0), "Loopback One");
}

// This process's resident memory.
long residentKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    return 0;
}

TEST_F(JourneyTest, ATitleStormCostsTheHistoryAFewWritesAndNoMemory) {
    // A station that sends a new 4 KiB title 16 times a second.
    HostileServer server;
    startWithRealEngine("null");
    TVArr fields;
    fields.SetValue("stationName", "Storm");
    fields.SetValue("streamUrl", server.url("/storm"));
    AddUserStation(fields, form->RadioTreeView1);
    selectNodeAt(1);
    doubleClickRow(0);
    SongHistory* history = form->History();
    ASSERT_NE(history, nullptr);
    ASSERT_TRUE(WaitFor([&] { return history->rowCount() >= 32; }, 30000))
        << "status: " << form->StatusRowText(0);
    const SongHistory::WriteStats before = history->Stats();
    const int titlesBefore = server.stormTitlesSent();
    const long memoryBefore = residentKb();
    QElapsedTimer storm;
    storm.start();
    WaitFor([] { return false; }, 12000);
    const double seconds = static_cast<double>(storm.elapsed()) / 1000;
    const SongHistory::WriteStats after = history->Stats();
    ASSERT_GT(server.stormTitlesSent() - titlesBefore, seconds * 8) << "not much of a storm";
    // A minute of it writes less than 1 MB, a write every interval at most.
    EXPECT_LT(static_cast<double>(after.bytes - before.bytes) / seconds * 60, 1e6);
    EXPECT_LE(after.writes - before.writes,
              seconds * 1000 / static_cast<double>(SongHistory::kWriteInterval.count()) + 1);
    EXPECT_LT(residentKb() - memoryBefore, 40 * 1024);
    EXPECT_GT(history->rowCount(), 100);
    for (const SongHistory::Entry& e : history->Entries())
        EXPECT_LE(static_cast<std::size_t>(e.title.size()), kMaxTitleChars);
    form->StopButtonClick();
    const QString newest = history->Entries().front().title;
    closeProgram();

    // What came last before the close is in the file.
    SongHistory again(dataFile(kSongHistoryFile), std::string(kUserKeyCode));
    again.Load();
    ASSERT_GT(again.rowCount(), 0);
    EXPECT_EQ(again.Entries().front().title, newest);
}

TEST_F(JourneyTest, EachOggChainsTitleReachesTheSongRowAndTheBalloons) {
    IcyServer server;
    startWithRealEngine("null");
    TVArr fields;
    fields.SetValue("stationName", "Chained");
    fields.SetValue("streamUrl", server.url("/chain.ogg"));
    AddUserStation(fields, form->RadioTreeView1);
    selectNodeAt(1);
    const size_t balloonsBefore = form->Balloons().size();
    doubleClickRow(0);
    EXPECT_TRUE(WaitFor([&] { return form->StatusRowText(2) == "Vorbis Two - Second Chain"; }))
        << "song: " << form->StatusRowText(2) << ", status: " << form->StatusRowText(0);
    std::vector<std::string> titles;
    for (size_t i = balloonsBefore; i < form->Balloons().size(); ++i)
        titles.push_back(form->Balloons()[i].text);
    EXPECT_EQ(titles,
              (std::vector<std::string>{"Vorbis One - First Chain", "Vorbis Two - Second Chain"}));
    form->StopButtonClick();
}

TEST_F(JourneyTest, TabIntoTheListThenSpacePlaysTheFirstStation) {
    IcyServer server;
    startWithRealEngine("null");
    for (const char* name : {"Tabbed One", "Tabbed Two"}) {
        TVArr fields;
        fields.SetValue("stationName", name);
        fields.SetValue("streamUrl", server.url("/stream"));
        AddUserStation(fields, form->RadioTreeView1);
    }
    selectNodeAt(1);
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    ASSERT_EQ(form->RadioListView1->topLevelItemCount(), 2);
    ASSERT_TRUE(form->RadioListView1->selectedItems().isEmpty());

    // From the search field, Tab reaches the list (past the Add button):
    // its first row is chosen.
    form->RadioSearchEdit->setFocus(Qt::OtherFocusReason);
    tabToList();
    ASSERT_EQ(form->RadioListView1->selectedItems().size(), 1);
    EXPECT_EQ(form->RadioListView1->selectedItems().first()->text(0), "Tabbed One");
    QTest::keyClick(form->RadioListView1, Qt::Key_Space);
    EXPECT_TRUE(WaitFor([&] { return form->StatusRowText(0) == "playing"; }))
        << "status: " << form->StatusRowText(0);
    EXPECT_EQ(log.Memo1->toPlainText().toStdString(), "Tabbed One\n" + server.url("/stream"));
    form->StopButtonClick();

    // Back and forth again: the current row (the second) stays the one chosen.
    QTest::keyClick(form->RadioListView1, Qt::Key_Down);
    form->RadioSearchEdit->setFocus(Qt::OtherFocusReason);
    form->RadioListView1->clearSelection();
    tabToList();
    ASSERT_EQ(form->RadioListView1->selectedItems().size(), 1);
    EXPECT_EQ(form->RadioListView1->selectedItems().first()->text(0), "Tabbed Two");
}

TEST_F(JourneyTest, PlaylistStationIsHeardThroughTheFileOutput) {
    IcyServer server;
    const std::string wav = folder() + "out.wav";
    startWithRealEngine("pcm:" + wav);
    TVArr fields;
    fields.SetValue("stationName", "Listed");
    fields.SetValue("streamUrl", server.url("/list.pls"));
    AddUserStation(fields, form->RadioTreeView1);
    selectNodeAt(1);
    doubleClickRow(0);
    // The playlist's stream plays: the file output fills with sound.
    EXPECT_TRUE(WaitFor([&] { return QFileInfo(QString::fromStdString(wav)).size() > 200000; }))
        << "wav bytes: " << QFileInfo(QString::fromStdString(wav)).size()
        << ", status: " << form->StatusRowText(0);
    form->StopButtonClick();
    const std::string bytes = readFile(wav);
    ASSERT_GT(bytes.size(), 200000u);
    EXPECT_EQ(bytes.substr(0, 4), "RIFF");
    // Not silence: some samples well away from zero after the header.
    int loud = 0;
    for (size_t i = 44; i + 1 < bytes.size() && i < 200000; i += 2) {
        const auto sample = static_cast<int16_t>(static_cast<unsigned char>(bytes[i]) |
                                                 (static_cast<unsigned char>(bytes[i + 1]) << 8));
        if (sample > 3000 || sample < -3000) ++loud;
    }
    EXPECT_GT(loud, 1000);
    EXPECT_EQ(log.Memo1->toPlainText().toStdString(), "Listed\n" + server.url("/list.pls"));
}

TEST_F(JourneyTest, TheWindowKeepsWorkingWhileAPlaylistServerTrickles) {
    HostileServer::Options o;
    o.trickleEvery = 3.0;  // the playlist would take minutes
    HostileServer server(o);
    startWithRealEngine("null");
    selectNodeAt(1);
    TVArr fields;
    fields.SetValue("stationName", "Trickling");
    fields.SetValue("streamUrl", server.url("/trickle.pls"));
    AddUserStation(fields, form->RadioTreeView1);
    FillStationList(form->RadioListView1, SelectedRadioNode(form->RadioTreeView1));

    // A repeating timer of the window's event loop, watched for gaps.
    QTimer ticker;
    QElapsedTimer clock;
    qint64 last = 0, longest = 0;
    int ticks = 0;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        longest = std::max(longest, now - last);
        last = now;
        ++ticks;
    });
    clock.start();
    ticker.start(20);
    doubleClickRow(0);
    EXPECT_TRUE(WaitFor([&] { return form->StatusRowText(0) == "Connection Timeout"; }, 30000))
        << "status: " << form->StatusRowText(0);
    // The fetch's deadline (10 s) ended it, with the window live throughout.
    EXPECT_GE(clock.elapsed(), 9000);
    EXPECT_LT(clock.elapsed(), 20000);
    EXPECT_GT(ticks, 100);
    EXPECT_LT(longest, 1000);
}

}  // namespace
}  // namespace aerolune::test
