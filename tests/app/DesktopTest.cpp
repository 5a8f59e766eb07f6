// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's desktop parts without a bus: the song history and its file,
// the remembered stations and the tray menu, the keyboard, the status list
// and the log window's placement.
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include "AppTestSupport.h"
#include "app/KeyboardShortcuts.h"
#include "app/LeaveFeedbackFormUnit.h"
#include "app/desktop/RecentlyPlayedWindow.h"
#include "app/desktop/SongHistory.h"
#include "core/TVKeys.h"
#include "core/TVTextBounds.h"
#include "data/TVDataUnit.h"
#include "platform/files/TVFiles.h"
#include "radio/AddUserStationFormUnit.h"

namespace aerolune::test {
namespace {

// Runs the form on the fake engine: a test emits the engine's events itself and reads the results,
// mostly without waiting. Calls made to the engine are kept as text and counted or compared.
class DesktopTest : public AppTest {
  protected:
    // Plays the selected radio row and lets the fake engine report titles.
    void playWithTitles(const std::vector<std::string>& titles) {
        form->PlayButtonClick();
        // The stream gives itself the name "Icy Name", unlike the one in the list, so a history
        // that took the wrong one would be noticed.
        auto info = std::make_unique<TVArr>();
        info->SetValue("station", "Icy Name");
        engine->Emit(kEventInfo, info.get());
        engine->Emit(kEventPlaying);
        for (const std::string& t : titles) {
            TVArr record;
            record.SetValue("title", t);
            // The record lives for one turn of the loop, so it must be used up during Emit(). The
            // tests also read the history straight afterwards, without processing events first.
            engine->Emit(kEventTitle, &record);
        }
    }
    std::vector<std::string> historyTitles() const {
        std::vector<std::string> out;
        for (const auto& e : form->History()->Entries()) out.push_back(e.title.toStdString());
        return out;
    }
    // Counts the engine calls that begin with either play command; rfind(..., 0) == 0 means
    // "starts with". A test compares totals, so one key press that played twice would show up.
    int playCalls() const {
        return static_cast<int>(
            std::count_if(engine->calls.begin(), engine->calls.end(), [](const std::string& c) {
                return c.rfind("PlayUrl", 0) == 0 || c.rfind("PlayPlaylistUrl", 0) == 0;
            }));
    }
    // Sends the key straight to the widget, which needs no focus. Such an event does not set off a
    // QShortcut, so the test of F1 uses QTest::keyClick instead.
    void press(QWidget* w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QKeyEvent event(QEvent::KeyPress, key, mods);
        QApplication::sendEvent(w, &event);
    }
    // Shows the TV tab with one channel row ("Channel"), selected.
    void offerChannel(const char* station) {
        form->spSkinPageControl1->setCurrentWidget(form->spSkinTabSheet2);
        form->TelevisionSkinListView->setColumnCount(1);
        channel.SetValue("station", station);
        channel.SetValue("url", "http://127.0.0.1:1/tv");
        OfferRow(form->TelevisionSkinListView, &channel, "Channel");
    }

    // The row is given this record's address, so it belongs to the fixture and not to
    // offerChannel(), whose locals are gone when the row is used.
    TVArr channel;
};

TEST_F(DesktopTest, HistoryKeepsEachNewTitleWithItsStationAcrossARestart) {
    startProgram();
    selectNode(QStringLiteral("Jazz"));
    selectRow(form->RadioListView1, 0);
    const std::string station = form->RadioListView1->topLevelItem(0)->text(0).toStdString();
    // A repeated title is the same song; an empty one is no song.
    playWithTitles({"A - One", "A - One", "", "B - Two"});
    EXPECT_EQ(historyTitles(), (std::vector<std::string>{"B - Two", "A - One"}));
    EXPECT_EQ(form->History()->Entries()[0].station.toStdString(), station);

    // The first title is written at once, whole; the next within the write
    // interval goes out at its end or at close, with nothing left beside it.
    const std::string file = dataFile(kSongHistoryFile);
    TVDataMng manager;
    manager.Key = std::string(kUserKeyCode);
    EXPECT_EQ(manager.LoadFromFile(file)->ChildCount(), 1);
    EXPECT_TRUE(form->History()->Pending());
    // The window's close writes it (not only the history's end with the window).
    form->close();
    EXPECT_FALSE(form->History()->Pending());
    EXPECT_EQ(manager.LoadFromFile(file)->ChildCount(), 2);
    const QStringList files =
        QDir(QString::fromStdString(folder() + "data")).entryList(QDir::Files);
    for (const QString& f : files)
        EXPECT_TRUE(f.endsWith(QLatin1String(".dat"))) << "left behind: " << f.toStdString();

    form.reset();
    startProgram();
    EXPECT_EQ(historyTitles(), (std::vector<std::string>{"B - Two", "A - One"}));
    EXPECT_EQ(form->History()->Entries()[1].station.toStdString(), station);

    // The window shows them newest first and copies the selected title.
    RecentlyPlayedWindow* window = form->RecentlyPlayed();
    ASSERT_NE(window, nullptr);
    form->RecentlyPlayedClick();
    EXPECT_EQ(window->windowTitle(), "Recently Played");
    window->HistoryView->selectRow(1);
    press(window->HistoryView, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "A - One");
}

TEST_F(DesktopTest, ATitleStormCostsTheHistoryAFewWritesOfABoundedFile) {
    QTemporaryDir dir;
    const std::string file = dir.filePath(QStringLiteral("history.dat")).toStdString();
    std::int64_t now = 0;
    SongHistory history(file, std::string(kUserKeyCode));
    history.SetClock([&] { return now; });
    // A minute of a station sending a new title of 4 KiB 16 times a second.
    const QString filler(4096, QLatin1Char('x'));
    for (int i = 0; i < 60 * 16; ++i) {
        now = i * 1000 / 16;
        history.Add(QStringLiteral("Storm"), QStringLiteral("Storm %1 ").arg(i) + filler);
        history.WriteIfDue();
    }
    const auto interval = SongHistory::kWriteInterval.count();
    EXPECT_LE(history.Stats().writes, 60000 / interval + 1);
    EXPECT_LT(history.Stats().bytes, 1000 * 1000);
    EXPECT_EQ(history.rowCount(), SongHistory::kMaxEntries);
    EXPECT_EQ(history.Entries().front().title,
              (QStringLiteral("Storm 959 ") + filler).left(static_cast<int>(kMaxTitleChars)));
    // Close: what is pending goes out, within the file's bound.
    EXPECT_TRUE(history.Flush());
    EXPECT_FALSE(history.Pending());
    EXPECT_LE(QFileInfo(QString::fromStdString(file)).size(),
              static_cast<qint64>(SongHistory::kMaxFileBytes));
    SongHistory again(file, std::string(kUserKeyCode));
    again.Load();
    ASSERT_GT(again.rowCount(), 0);
    EXPECT_EQ(again.Entries().front().title, history.Entries().front().title);

    // A title of two-byte letters is cut after 1,024 of them, not inside one.
    const QString accents(3000, QChar(0xE9));
    history.Add(QStringLiteral("Storm"), accents);
    EXPECT_EQ(history.Entries().front().title, accents.left(static_cast<int>(kMaxTitleChars)));
}

TEST_F(DesktopTest, AHistoryOverItsBoundIsKeptAsideAndStartsAfresh) {
    QTemporaryDir dir;
    const std::string file = dir.filePath(QStringLiteral("history.dat")).toStdString();
    const std::string bytes(SongHistory::kMaxFileBytes * 3, 'h');
    platform::WriteFileAtomically(file, bytes);
    SongHistory history(file, std::string(kUserKeyCode));
    history.Load();
    EXPECT_EQ(history.rowCount(), 0);
    const QStringList copies =
        QDir(dir.path()).entryList({QStringLiteral("history.dat.damaged-*")});
    ASSERT_EQ(copies.size(), 1);
    EXPECT_EQ(platform::ReadUserFile(dir.filePath(copies[0]).toStdString()).bytes, bytes);
    int said = 0;
    for (const std::string& text : boxes.texts())
        if (text.find("history.dat could not be read completely") != std::string::npos) ++said;
    EXPECT_EQ(said, 1);
    // The history goes on over it.
    EXPECT_TRUE(history.Add(QStringLiteral("S"), QStringLiteral("After")));
    EXPECT_TRUE(history.Flush());
    SongHistory again(file, std::string(kUserKeyCode));
    again.Load();
    ASSERT_EQ(again.rowCount(), 1);
    EXPECT_EQ(again.Entries().front().title, "After");
}

TEST_F(DesktopTest, HistoryKeepsTheLast200AndReportsAFailedWriteOnce) {
    QTemporaryDir dir;
    const std::string file = dir.filePath(QStringLiteral("history.dat")).toStdString();
    {
        // The inner block ends this object before the file is read by a second one, so what is
        // loaded below can have come from the file alone.
        SongHistory history(file, std::string(kUserKeyCode));
        for (int i = 1; i <= 205; ++i)
            ASSERT_TRUE(history.Add(QStringLiteral("S"), QStringLiteral("Song %1").arg(i)));
        // 205 songs into a limit of 200: the five oldest, "Song 1" to "Song 5", fall out and "Song
        // 6" is the last one left.
        EXPECT_EQ(history.rowCount(), 200);
        EXPECT_EQ(history.Entries().front().title, "Song 205");
        EXPECT_EQ(history.Entries().back().title, "Song 6");
    }
    SongHistory again(file, std::string(kUserKeyCode));
    again.Load();
    ASSERT_EQ(again.rowCount(), 200);
    EXPECT_EQ(again.Entries().front().title, "Song 205");

    // The program's own history file cannot be written (a folder in its way).
    startProgram();
    // Made after the start, so that loading is not disturbed and just the saving fails: a file
    // cannot be written where a folder has its name.
    QDir().mkpath(QString::fromStdString(dataFile(kSongHistoryFile)));
    selectNode(QStringLiteral("Jazz"));
    selectRow(form->RadioListView1, 0);
    playWithTitles({"A - One", "B - Two"});
    QApplication::processEvents();
    // The songs are kept in memory although neither could be saved.
    EXPECT_EQ(historyTitles(), (std::vector<std::string>{"B - Two", "A - One"}));
    int said = 0;
    // Compared by its beginning, as details may follow the sentence. Two songs were played, and
    // the second failure must not bring up a second message.
    for (const std::string& text : boxes.texts())
        if (text.rfind("The song history could not be saved.", 0) == 0) ++said;
    EXPECT_EQ(said, 1);
}

TEST_F(DesktopTest, TheLastStationIsSelectedAtTheNextStartAndTheTrayPlaysIt) {
    startProgram();
    selectNode(QStringLiteral("Jazz"));
    selectRow(form->RadioListView1, 2);
    const QString third = form->RadioListView1->topLevelItem(2)->text(0);
    form->PlayButtonClick();
    selectNodeAt(1);
    TVArr fields;
    fields.SetValue("stationName", "Mine");
    fields.SetValue("streamUrl", "http://127.0.0.1:1/mine");
    AddUserStation(fields, form->RadioTreeView1);
    FillStationList(form->RadioListView1, SelectedRadioNode(form->RadioTreeView1));
    selectRow(form->RadioListView1, 0);
    form->PlayButtonClick();
    form->StopButtonClick();
    closeProgram();

    startProgram();
    // Selected, not played.
    EXPECT_EQ(playCalls(), 0);
    ASSERT_NE(SelectedRadioNode(form->RadioTreeView1), nullptr);
    EXPECT_EQ(platform::AbsoluteIndex(SelectedRadioNode(form->RadioTreeView1)), 1);
    ASSERT_NE(SelectedStation(form->RadioListView1), nullptr);
    EXPECT_EQ(SelectedStation(form->RadioListView1)->GetValue("station"), "Mine");

    // The tray menu: Play, Stop, the sleep timer, the last stations (newest
    // first), the history, Show/Hide, Quit (the alarm's entries only while
    // it rings).
    QStringList items;
    for (QAction* a : form->spTrayMenu->actions())
        if (a->isVisible()) items << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(items, (QStringList{"Play", "Stop", "Sleep Timer", "-", "Mine", third, "-",
                                  "Recently Played", "Hide", "-", "Quit"}));
    // Choosing a station there plays it.
    for (QAction* a : form->spTrayMenu->actions())
        if (a->text() == third) a->trigger();
    ASSERT_EQ(playCalls(), 1);
    EXPECT_EQ(SelectedStation(form->RadioListView1)->GetValue("station"), platform::FromQt(third));
    form->StopButtonClick();

    // Play from the desktop with nothing selected plays the last station.
    form->RadioListView1->clearSelection();
    form->Commands()->Play();
    EXPECT_EQ(playCalls(), 2);
    EXPECT_EQ(SelectedStation(form->RadioListView1)->GetValue("station"), platform::FromQt(third));
}

TEST_F(DesktopTest, KeyboardPlaysRemovesAndOpensTheContextMenu) {
    startProgram(true, true);
    selectNode(QStringLiteral("Jazz"));
    selectRow(form->RadioListView1, 1);
    press(form->RadioListView1, Qt::Key_Return);
    EXPECT_EQ(playCalls(), 1);

    press(form->RadioListView1, Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_TRUE(form->RadioListViewPopupMenu1->isVisible());
    form->RadioListViewPopupMenu1->close();
    // Delete does nothing outside the own stations.
    press(form->RadioListView1, Qt::Key_Delete);
    EXPECT_TRUE(boxes.shown.empty());

    selectNodeAt(1);
    TVArr fields;
    fields.SetValue("stationName", "Mine");
    AddUserStation(fields, form->RadioTreeView1);
    FillStationList(form->RadioListView1, SelectedRadioNode(form->RadioTreeView1));
    selectRow(form->RadioListView1, 0);
    press(form->RadioListView1, Qt::Key_Menu);
    EXPECT_TRUE(form->RadioUserStationsPopupMenu1->isVisible());
    form->RadioUserStationsPopupMenu1->close();
    boxes.answers = {platform::MsgResult::Cancel, platform::MsgResult::Ok};
    press(form->RadioListView1, Qt::Key_Delete);
    EXPECT_EQ(form->RadioListView1->topLevelItemCount(), 1);
    selectRow(form->RadioListView1, 0);
    press(form->RadioListView1, Qt::Key_Delete);
    EXPECT_EQ(form->RadioListView1->topLevelItemCount(), 0);
    EXPECT_EQ(boxes.texts(), (std::vector<std::string>{kDeleteQuestion, kDeleteQuestion}));

    // Enter on the TV list plays the channel.
    offerChannel("Channel");
    press(form->TelevisionSkinListView, Qt::Key_Enter);
    ASSERT_NE(television, nullptr);
    EXPECT_EQ(television->calls.back(), "Play");
    form->StopButtonClick();

    // Tab leaves the comment boxes.
    TLeaveFeedbackForm feedback;
    EXPECT_TRUE(feedback.CommentMemo->tabChangesFocus());
}

TEST_F(DesktopTest, NowPlayingFollowsTheVideoPlayers) {
    startProgram(true, true);
    DesktopNowPlaying* now = form->NowPlayingModel();
    offerChannel("Channel One");
    form->PlayButtonClick();
    // The state follows the click itself: the fake player has reported nothing yet.
    EXPECT_EQ(now->state(), DesktopNowPlaying::State::Playing);
    EXPECT_EQ(now->station(), "Channel One");
    EXPECT_EQ(now->url(), "http://127.0.0.1:1/tv");
    // The order counts: each status differs in its result from the one before, so a state that was
    // merely left over cannot pass.
    struct {
        const char* status;
        DesktopNowPlaying::State state;
    } cases[] = {{"Media ended", DesktopNowPlaying::State::Stopped},
                 {"Playing", DesktopNowPlaying::State::Playing},
                 {"Stopped", DesktopNowPlaying::State::Stopped}};
    for (const auto& c : cases) {
        // The new status is in place before the callback, which passes no value and leaves the
        // form to read it from the player.
        television->status = c.status;
        television->onState();
        EXPECT_EQ(now->state(), c.state) << "case: " << c.status;
    }
    // A player error stops everything.
    television->status = "Playing";
    television->onState();
    television->errors = {"The stream could not be opened"};
    television->onError();
    EXPECT_EQ(now->state(), DesktopNowPlaying::State::Stopped);

    // A channel the player cannot play is not "playing".
    television->errors.clear();
    television->usable = false;
    form->PlayButtonClick();
    EXPECT_EQ(now->state(), DesktopNowPlaying::State::Stopped);
}

TEST_F(DesktopTest, StatusRowsElideLongTextsKeepTheirPlaceAndCopy) {
    startProgram();
    // The checks on widths and clicks below need a window that has been laid out.
    form->show();
    const std::string longTitle =
        "A Very Long Artist Name Indeed - And An Even Longer Song Title That Goes On (Remix)";
    form->ControlSongCaption(longTitle);
    QApplication::processEvents();
    QTreeWidgetItem* song = form->ControlListView1->topLevelItem(2);
    // The cell may cut the text short, so the whole title is kept in the tooltip of the value
    // column.
    EXPECT_EQ(song->toolTip(2).toStdString(), longTitle);
    // The value column ends at the list's edge: no sideways scrolling.
    QTreeWidget* list = form->ControlListView1;
    EXPECT_LE(list->header()->length(), list->viewport()->width());
    const QRect cell = list->visualItemRect(song);
    // A click can make a view scroll to bring the cell into sight. The scroll bar and the header
    // offset both have to stay at 0 afterwards.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(list->horizontalScrollBar()->value(), 0);
    EXPECT_EQ(list->header()->offset(), 0);
    press(list, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), longTitle);
}

TEST_F(DesktopTest, LogWindowStandsAboveTheMainWindowAndOnTheScreen) {
    const QRect area = QApplication::primaryScreen()->availableGeometry();
    struct {
        const char* name;
        QPoint main;
        // These tell at which edge the screen limits the log window; without them it is expected
        // to stand above the main window and centred on it.
        bool atTopEdge, atLeftEdge;
    } cases[] = {
        {"room above", {100, 204}, false, false},
        {"top edge", {100, 0}, true, false},
        {"left edge", {-200, 300}, false, true},
    };
    for (const auto& c : cases) {
        startProgram(true);  // the log window shows in the development configuration
        form->move(c.main);
        form->show();
        // Cleared so that FormActivate() does its first-time work from the position just set, even
        // if showing the window has already activated it.
        form->Activated = false;
        form->FormActivate();
        const QRect main = form->frameGeometry();
        const QRect placed = log.frameGeometry();
        EXPECT_TRUE(area.contains(placed)) << "case: " << c.name;
        // QRect::bottom() is one less than top plus height, hence the + 1. The log window overlaps
        // the main frame by 2 pixels: with the main window's top at 204, its bottom edge is at
        // 206. Without room above, it starts at the top of the screen area instead.
        if (c.atTopEdge)
            EXPECT_EQ(placed.top(), area.top()) << "case: " << c.name;
        else
            EXPECT_EQ(placed.bottom() + 1, main.top() + 2) << "case: " << c.name;
        // The centres may differ by one pixel, since halving an odd width rounds.
        if (c.atLeftEdge)
            EXPECT_EQ(placed.left(), area.left()) << "case: " << c.name;
        else
            EXPECT_LE(std::abs(placed.center().x() - main.center().x()), 1) << "case: " << c.name;
    }
}

TEST_F(DesktopTest, HistoryLogsASongOncePerStationAcrossReconnectsAndRestarts) {
    startProgram();
    selectNode(QStringLiteral("Jazz"));
    selectRow(form->RadioListView1, 0);
    const QString first = form->RadioListView1->topLevelItem(0)->text(0);
    playWithTitles({"A - One"});
    // Balloons not about songs may be among these, so later checks compare with this number and
    // not with a fixed one.
    const size_t announced = form->Balloons().size();
    // The engine reconnects and the station sends its title anew: no new
    // entry and no second notification.
    engine->Emit(kEventReconnecting);
    engine->Emit(kEventConnecting);
    engine->Emit(kEventPlaying);
    // The empty title comes first, so the song is really gone before it returns. It must still be
    // recognised as the one already logged.
    for (const char* t : {"", "A - One"}) {
        TVArr record;
        record.SetValue("title", t);
        engine->Emit(kEventTitle, &record);
    }
    EXPECT_EQ(form->Balloons().size(), announced);
    // Stop and Play again (announced again), then a restart: still one entry.
    form->StopButtonClick();
    playWithTitles({"A - One"});
    // Notification and history have different rules: a deliberate new Play announces the song
    // again but adds no entry.
    EXPECT_EQ(form->Balloons().size(), announced + 1);
    closeProgram();
    startProgram();
    selectNode(QStringLiteral("Jazz"));
    selectRow(form->RadioListView1, 0);
    playWithTitles({"A - One"});
    // The last entry read from the file counts for the comparison too, so the first title after a
    // restart is not logged twice.
    EXPECT_EQ(historyTitles(), (std::vector<std::string>{"A - One"}));
    // Once another title came between, the song is logged again; on another
    // station it is a new entry too.
    playWithTitles({"B - Two", "A - One"});
    selectRow(form->RadioListView1, 1);
    playWithTitles({"A - One"});
    // Newest first: the song on the second station, then the first station's "A - One", "B - Two"
    // and "A - One". The two neighbours with the same title are both kept because their stations
    // differ.
    EXPECT_EQ(historyTitles(),
              (std::vector<std::string>{"A - One", "A - One", "B - Two", "A - One"}));
    // The station is the name the list shows, not the stream's own.
    EXPECT_EQ(form->History()->Entries()[0].station,
              form->RadioListView1->topLevelItem(1)->text(0));
    EXPECT_EQ(form->History()->Entries()[1].station, first);
}

TEST_F(DesktopTest, HistoryShowsTheDateOfEntriesNotFromTodayWhole) {
    startProgram();
    SongHistory* history = form->History();
    const QDateTime now = QDateTime::currentDateTime();
    const QDateTime older = now.addDays(-3);
    // Given with its own time, and added first because the newest addition takes row 0. "New" is
    // therefore row 0 and "Old" row 1.
    ASSERT_TRUE(history->Add(QStringLiteral("S"), QStringLiteral("Old"), older));
    ASSERT_TRUE(history->Add(QStringLiteral("S"), QStringLiteral("New"), now));
    RecentlyPlayedWindow* window = form->RecentlyPlayed();
    form->RecentlyPlayedClick();
    // Lets the opened window finish its layout before the column width is measured.
    QApplication::processEvents();
    auto timeText = [&](int row) {
        // Read through the model's display text, which is what the view paints.
        return history->index(row, SongHistory::TimeColumn).data().toString();
    };
    EXPECT_EQ(timeText(0), now.toString(QStringLiteral("HH:mm")));
    EXPECT_EQ(timeText(1), older.toString(QStringLiteral("yyyy-MM-dd HH:mm")));
    QTableView* view = window->HistoryView;
    // The long form has to fit with 6 pixels to spare, or the view would cut the date short.
    EXPECT_LT(view->fontMetrics().horizontalAdvance(timeText(1)) + 6,
              view->columnWidth(SongHistory::TimeColumn));
}

TEST_F(DesktopTest, RecentlyPlayedOpensBesideTheWindowOnTheScreenAndEscapeClosesIt) {
    // The size the window would like to have; the last-but-one case shows it giving way to a
    // smaller screen.
    const QSize history(560, 390);
    // With a gap of 4: right of the owner is 0 + 616 + 4 = 620. In the second case the right side
    // would end at 1780, past 1280, so the left is used: 600 - 4 - 560 = 36.
    struct {
        const char* name;
        // Where neither side has room, the window is moved against the right edge of the area: 800
        // - 560 = 240. On the second screen that edge is 1280 + 1024 = 2304, which gives 1744.
        QRect owner, area, expected;
    } cases[] = {
        {"room to the right", {0, 0, 616, 540}, {0, 0, 1280, 800}, {620, 0, 560, 390}},
        {"room to the left only", {600, 100, 616, 540}, {0, 0, 1280, 800}, {36, 100, 560, 390}},
        {"small screen: over the side, on the screen",
         {100, 200, 616, 540},
         {0, 0, 800, 600},
         {240, 200, 560, 390}},
        {"a screen smaller than the window",
         {0, 0, 616, 540},
         {0, 24, 500, 300},
         {0, 24, 500, 300}},
        {"second screen", {1380, 50, 616, 540}, {1280, 0, 1024, 768}, {1744, 50, 560, 390}},
    };
    for (const auto& c : cases) {
        // PlaceBeside() works from rectangles alone, so screens of other sizes and positions can
        // be tried without having them.
        const QRect placed = RecentlyPlayedWindow::PlaceBeside(c.owner, history, c.area);
        EXPECT_EQ(placed, c.expected) << c.name;
    }

    startProgram();
    form->move(20, 20);
    form->show();
    QApplication::processEvents();
    form->RecentlyPlayedClick();
    RecentlyPlayedWindow* window = form->RecentlyPlayed();
    QApplication::processEvents();
    ASSERT_TRUE(window->isVisible());
    const QRect area = form->screen()->availableGeometry();
    EXPECT_TRUE(area.contains(window->frameGeometry()));
    // The frames are compared, borders included, so that the two windows do not cover each other.
    EXPECT_GE(window->frameGeometry().left(), form->frameGeometry().right());
    press(window->HistoryView, Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
    // Hidden, not gone: it opens again.
    form->RecentlyPlayedClick();
    EXPECT_TRUE(window->isVisible());
}

TEST_F(DesktopTest, SpacePlaysOrStopsFromTheListsAndTrees) {
    startProgram(true, true);
    selectNode(QStringLiteral("Jazz"));
    selectRow(form->RadioListView1, 0);
    press(form->RadioListView1, Qt::Key_Space);
    EXPECT_EQ(playCalls(), 1);
    // Still connecting: Space stops it, from the tree as well.
    engine->Emit(kEventConnecting);
    // Space means "stop" as soon as a connection is being made, not just once the station is
    // heard.
    press(form->RadioTreeView1, Qt::Key_Space);
    EXPECT_EQ(engine->calls.back(), "Stop");
    EXPECT_EQ(form->StatusRowText(0), "Stopped");
    press(form->RadioTreeView1, Qt::Key_Space);
    EXPECT_EQ(playCalls(), 2);
    engine->Emit(kEventPlaying);
    press(form->RadioListView1, Qt::Key_Space);
    EXPECT_EQ(engine->calls.back(), "Stop");
    // A station that failed plays again.
    press(form->RadioListView1, Qt::Key_Space);
    TVArr failure;
    failure.SetValue("error", "Cannot connect");
    engine->Emit(kEventFailed, &failure);
    // After a failure nothing is playing, so Space starts anew instead of stopping. This is the
    // fourth start: two from the list and one from the tree came before it.
    press(form->RadioListView1, Qt::Key_Space);
    EXPECT_EQ(playCalls(), 4);
    // The selection stays where it was: Space is no selection key here.
    EXPECT_EQ(form->RadioListView1->currentItem(), form->RadioListView1->topLevelItem(0));

    // The TV tab: the list and its tree.
    offerChannel("Channel");
    press(form->TelevisionSkinListView, Qt::Key_Space);
    ASSERT_NE(television, nullptr);
    EXPECT_EQ(television->calls.back(), "Play");
    // The tree stops what the list started, so both act on the same playing state.
    press(form->TelevisionTreeView, Qt::Key_Space);
    EXPECT_EQ(television->calls.back(), "Stop");
    EXPECT_FALSE(form->IsPlaying());
}

TEST_F(DesktopTest, TheShortcutsListHasEveryKeyTheWindowsTake) {
    startProgram();
    form->show();
    form->activateWindow();
    // A shortcut is not triggered in a window that is not active, so the F1 below depends on this.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    EXPECT_TRUE(form->spSkinMainMenuBar1->actions().contains(form->MainMenuKeyboardShortcuts));
    EXPECT_EQ(form->MainMenuKeyboardShortcuts->text(), "Keyboard Shortcuts");

    // F1 opens it; every key of an action or shortcut of the windows is in it.
    std::vector<QString> listed;
    // Set up before the key is sent: the dialog is modal, and the key click does not return until
    // it is closed. The keys are therefore copied out while it is open, then the dialog is closed
    // from here.
    WhenModalOpens([&](QWidget* w) {
        auto* dialog = qobject_cast<KeyboardShortcutsDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), "Keyboard Shortcuts");
        for (int row = 0; row < dialog->Table->rowCount(); ++row) {
            EXPECT_FALSE(dialog->Table->item(row, 2)->text().isEmpty()) << row;
            // One row may name several keys, separated by a comma and a space; they are taken
            // apart to be compared singly.
            for (const QString& k : dialog->Table->item(row, 0)->text().split(QStringLiteral(", ")))
                listed.push_back(k);
        }
        dialog->close();
    });
    QTest::keyClick(form.get(), Qt::Key_F1);
    ASSERT_FALSE(listed.empty());
    auto isListed = [&](const QKeySequence& keys) {
        // Compared in the platform's own spelling of the keys, so the table has to use that
        // spelling as well.
        return std::find(listed.begin(), listed.end(), keys.toString(QKeySequence::NativeText)) !=
               listed.end();
    };
    // Asked for before the search, so that the history window and its keys exist by then.
    form->RecentlyPlayed();
    std::vector<QKeySequence> defined;
    for (QShortcut* s : form->findChildren<QShortcut*>())
        for (const QKeySequence& k : s->keys()) defined.push_back(k);
    for (QAction* a : form->findChildren<QAction*>())
        for (const QKeySequence& k : a->shortcuts()) defined.push_back(k);
    // Keeps the loop below from passing with nothing to check.
    EXPECT_GE(defined.size(), 2u);  // at least Ctrl+F and F1
    for (const QKeySequence& k : defined) EXPECT_TRUE(isListed(k)) << k.toString().toStdString();
    // The keys the lists, the search box and the history take.
    for (const char* k : {"Return", "Space", "Menu", "Shift+F10", "Del", "Esc", "Ctrl+C", "F1"})
        EXPECT_TRUE(isListed(QKeySequence(QString::fromLatin1(k)))) << k;
}

}  // namespace
}  // namespace aerolune::test
