// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window: start-up and close, tabs and options, Play/Stop dispatch,
// the status rows from engine events, the volume, keys on the window.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QTabWidget>
#include <optional>

#include "AppTestSupport.h"
#include "app/optionsFormUnit.h"
#include "core/TVCommonUnit.h"
#include "platform/files/TVFiles.h"

namespace aerolune::test {
namespace {

// A read that yields no value becomes an empty text, so a check on the contents then fails with a
// visible difference instead of throwing.
std::string readFile(const std::string& path) {
    return platform::ReadWholeFile(path).value_or("");
}

// Each test starts the program itself, because several first put a settings file in place or
// choose how to start. A closeProgram() followed by startProgram() plays a restart: the data
// folder stays, so the second start reads what the first one wrote.
class WindowTest : public AppTest {
  protected:
    // Reads the disk anew at each call. The tests call it after closeProgram(), when the settings
    // have been written; a check before that would see the older state.
    std::string ini() const { return readFile(folder() + "aerolune.ini"); }
    // Runs the options dialog, letting `act` set the boxes and close it.
    void runOptions(std::function<void(TOptionsForm*)> act) {
        // The hook has to be in place before the menu click, because the click returns only once
        // the dialog is closed. `act` must therefore end the dialog itself, with Ok, Cancel or
        // Escape. The failed ASSERT_NE would leave only this lambda, not the test that called
        // runOptions().
        WhenModalOpens([act](QWidget* w) {
            auto* d = qobject_cast<TOptionsForm*>(w);
            ASSERT_NE(d, nullptr);
            act(d);
        });
        form->MainMenuOptionsClick();
    }
    // A hidden tab keeps its index in the tab widget, so the loop runs over all of them and
    // filters. The result is in tab order, which the expected lists rely on.
    std::vector<std::string> visibleTabs() const {
        std::vector<std::string> out;
        for (int i = 0; i < form->spSkinPageControl1->count(); ++i)
            if (form->spSkinPageControl1->isTabVisible(i))
                out.push_back(form->spSkinPageControl1->tabText(i).toStdString());
        return out;
    }
    std::string activeTab() const {
        return form->spSkinPageControl1->tabText(form->spSkinPageControl1->currentIndex())
            .toStdString();
    }
    // Changes only the configuration in memory. Tab options show once showMediaPanels() runs; the
    // song balloon option takes effect with the next title event.
    void setOption(const char* key, const char* value) {
        Config().GetChild(keys::kOptions)->SetValue(key, value);
    }
};

TEST_F(WindowTest, FirstAndSecondStartAndTheSettingsAfterClose) {
    startProgram();
    EXPECT_EQ(form->windowTitle(), "Aerolune 1.103");
    EXPECT_EQ(form->size(), QSize(608, 511));
    ASSERT_EQ(form->Balloons().size(), 1u);
    EXPECT_EQ(form->Balloons()[0].title, "Aerolune");
    EXPECT_EQ(form->Balloons()[0].text,
              "Welcome To Aerolune!\r\nInternet Radio, Music, TV Streams Media Player");
    EXPECT_EQ(engine->initializedWith, form.get());
    // The status list: three labelled rows with empty values.
    ASSERT_EQ(form->ControlListView1->topLevelItemCount(), 3);
    EXPECT_EQ(form->ControlListView1->topLevelItem(1)->text(1), "Station :");
    EXPECT_EQ(form->StatusRowText(0), "");
    // Development run: the log window is shown above the main window.
    EXPECT_TRUE(log.isVisible());
    bool numeric = false;
    log.Edit1->text().toDouble(&numeric);
    EXPECT_TRUE(numeric) << log.Edit1->text().toStdString();

    form->spVolumeSlider1->setValue(70);
    closeProgram();
    EXPECT_EQ(
        ini(),
        "[aerolune]\r\nfirsttime=0\r\nvolume=70\r\noptShowSongNameInTrayRadioBox=1\r\n"
        "optSwitchRadioRadioBox=1\r\noptSwitchTvCheckRadioBox=1\r\noptSwitchMovieRadioBox=1\r\n"
        "optReconnectRadioBox=1\r\noptTitleCodePage=auto\r\n"
        "windowwidth=608\r\nwindowheight=511\r\nwindowmaximized=0\r\n"
        "alarmtime=\r\nalarmdays=1234567\r\nalarmstation=\r\nalarmvolume=50\r\n");
    EXPECT_TRUE(platform::FileExists(dataFile(keys::kFavoritesFile)));
    EXPECT_TRUE(platform::FileExists(dataFile(keys::kUserStationsFile)));

    startProgram();
    EXPECT_TRUE(form->Balloons().empty());
    EXPECT_EQ(form->spVolumeSlider1->value(), 70);
    EXPECT_EQ(form->VolumeStatic->text(), "70%");
}

// Whether a status row's value shows whole in its column.
bool statusRowShowsWhole(TForm1* form, int row) {
    // `row` must be 0 to 2, because topLevelItem() returns null for any other and the result is
    // used unchecked. Column 1 holds the label and column 2 the value, so only column 2 is
    // measured, with a bold copy of the list's font.
    QTreeWidget* list = form->ControlListView1;
    QFont bold = list->font();
    bold.setBold(true);
    const QString text = list->topLevelItem(row)->text(2);
    // The item's own padding and the frame take a few pixels.
    return QFontMetrics(bold).horizontalAdvance(text) + 8 <= list->columnWidth(2);
}

// One window through four stages: its first size, a larger size, a restart at that size and place,
// and a restart while maximised. Each stage starts from what the one before left in the settings
// file, so their order matters.
TEST_F(WindowTest, TheWindowGrowsFromItsFirstSizeAndComesBackAfterARestart) {
    startProgram();
    form->show();
    // Layout work is queued as events. Without this call the sizes read below could still be those
    // from before the layout ran.
    QApplication::processEvents();
    EXPECT_EQ(form->size(), QSize(608, 511));
    EXPECT_EQ(form->minimumSize(), QSize(608, 511));
    EXPECT_EQ(form->RadioTreeView1->width(), 180);
    const QSize listBefore = form->RadioListView1->size();
    const int nameBefore = form->RadioListView1->columnWidth(0);
    EXPECT_EQ(nameBefore, 220);
    EXPECT_EQ(form->TelevisionSkinListView->columnWidth(0), 110);
    // The width of the list beyond its first column. The same difference is taken after the
    // resize, so the test notices if the name column takes all the new room.
    const int genreBefore = form->RadioListView1->width() - nameBefore;
    // The length matters on both sides: the title must be too wide for the value column at 608
    // pixels and fit whole at 1000. A much shorter or longer text would break one of the two
    // checks.
    const std::string title =
        "The Long Distance Orchestra - Variations On A Theme Heard Late At Night (Live)";
    form->ControlSongCaption(title);
    EXPECT_FALSE(statusRowShowsWhole(form.get(), 2));

    form->resize(1000, 760);
    QApplication::processEvents();
    const QSize listAfter = form->RadioListView1->size();
    // The window gains 1000 - 608 = 392 pixels in width and 760 - 511 = 249 in height. The list
    // must get at least 300 and 150 of them, which leaves the tree beside it a share of the width.
    EXPECT_GE(listAfter.width() - listBefore.width(), 300);
    EXPECT_GE(listAfter.height() - listBefore.height(), 150);
    EXPECT_GT(form->RadioTreeView1->width(), 180);
    EXPECT_GT(form->RadioListView1->columnWidth(0), nameBefore);
    EXPECT_GT(form->RadioListView1->width() - form->RadioListView1->columnWidth(0), genreBefore);
    EXPECT_TRUE(statusRowShowsWhole(form.get(), 2));
    // The video tabs' players take the room below their lists.
    form->spSkinPageControl1->setCurrentWidget(form->spSkinTabSheet2);
    QApplication::processEvents();
    EXPECT_GE(form->spSkinPanel7->height(), 160 + 200);
    EXPECT_GT(form->spSkinPanel7->width(), 400 + 300);

    form->move(40, 30);
    QApplication::processEvents();
    // The corner is read back instead of assumed to be 40,30, because the platform may place a
    // window elsewhere than asked.
    const QPoint corner = form->pos();
    closeProgram();
    // Searches for one unbroken block, so the place and size must follow the last option directly
    // and in this order.
    EXPECT_NE(ini().find("optTitleCodePage=auto\r\nwindowleft=" + std::to_string(corner.x()) +
                         "\r\nwindowtop=" + std::to_string(corner.y()) +
                         "\r\nwindowwidth=1000\r\nwindowheight=760\r\nwindowmaximized=0\r\n"),
              std::string::npos)
        << ini();

    startProgram();
    form->show();
    QApplication::processEvents();
    EXPECT_EQ(form->size(), QSize(1000, 760));
    EXPECT_EQ(form->pos(), corner);
    // Maximised, it comes back maximised and keeps the size it returns to.
    form->showMaximized();
    QApplication::processEvents();
    closeProgram();
    EXPECT_NE(ini().find("windowwidth=1000\r\nwindowheight=760\r\nwindowmaximized=1"),
              std::string::npos)
        << ini();
    startProgram();
    // Checked before show(): the maximised state has to be set by start-up itself.
    EXPECT_TRUE(form->windowState() & Qt::WindowMaximized);
    // Back from the tray (the desktop's Raise), it is still maximised.
    form->show();
    // Minimising adds its flag to the maximised one, so the hidden window carries both. Raise()
    // must clear the first and keep the second, which the three checks below tell apart.
    form->showMinimized();
    form->hide();
    form->Commands()->Raise();
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(form->windowState() & Qt::WindowMaximized);
    EXPECT_FALSE(form->windowState() & Qt::WindowMinimized);
}

// In the first case 5000,4000 lies off the screen, but 700 x 600 fits and is kept. In the second,
// 3000 x 2000 is cut to 1280 x 800, which leaves 0,0 as the only corner that fits, not the saved
// 10,10. In the third, a width of 100 is below the minimum of 608, and neither "abc" nor "yes" is
// taken as a value.
TEST_F(WindowTest, ASavedPlaceIsFittedToTheScreenAndBadValuesAreIgnored) {
    struct Case {
        const char* lines;
        QSize size;
        // Left empty where the test fixes only the size, and the place is then not compared.
        std::optional<QPoint> corner;
    };
    // The test screen is 1280 x 800 at 0,0.
    const Case cases[] = {
        {"windowleft=5000\r\nwindowtop=4000\r\nwindowwidth=700\r\nwindowheight=600\r\n",
         QSize(700, 600), std::nullopt},
        {"windowleft=10\r\nwindowtop=10\r\nwindowwidth=3000\r\nwindowheight=2000\r\n",
         QSize(1280, 800), QPoint(0, 0)},
        {"windowwidth=100\r\nwindowheight=abc\r\nwindowmaximized=yes\r\n", QSize(608, 511),
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        // The file has to exist before startProgram(), which reads the saved place while building
        // the window.
        WriteTextFile(folder() + "aerolune.ini",
                      std::string("[aerolune]\r\nfirsttime=0\r\n") + c.lines);
        startProgram();
        EXPECT_EQ(form->size(), c.size);
        EXPECT_FALSE(form->windowState() & Qt::WindowMaximized);
        if (c.corner) {
            EXPECT_EQ(form->pos(), *c.corner);
        }
        // Drops the window without closeProgram(). The next case writes its own file before it
        // starts, so nothing carries over.
        form.reset();
    }
}

TEST_F(WindowTest, KeysOnTheWindowItselfCloseWithSavesKeysOfControlsDoNot) {
    startProgram();
    selectNode("Jazz");
    selectRow(form->RadioListView1, 0);
    AddToFavorites(form->RadioTreeView1, form->RadioListView1);
    form->show();
    // A key that the focused list ignores travels up to the window: no close.
    form->RadioListView1->setFocus();
    QApplication::processEvents();
    QKeyEvent ignored(QEvent::KeyPress, Qt::Key_F9, Qt::NoModifier);
    QApplication::sendEvent(form->RadioListView1, &ignored);
    EXPECT_TRUE(form->isVisible());

    // A key delivered to the window itself ends the program the normal way.
    form->RadioListView1->clearFocus();
    form->setFocus();
    QKeyEvent own(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    QApplication::sendEvent(form.get(), &own);
    EXPECT_FALSE(form->isVisible());
    form.reset();
    startProgram();
    EXPECT_EQ(nodeText(0), "(1) Favorites");
}

TEST_F(WindowTest, AFailedSettingsWriteIsReportedAndTheUserFilesAreStillSaved) {
    startProgram();
    selectNode("Jazz");
    selectRow(form->RadioListView1, 0);
    AddToFavorites(form->RadioTreeView1, form->RadioListView1);
    // The settings file cannot be replaced: a folder stands in its place.
    ASSERT_TRUE(QFile::remove(QString::fromStdString(folder() + "aerolune.ini")));
    ASSERT_TRUE(QDir().mkdir(QString::fromStdString(folder() + "aerolune.ini")));
    closeProgram();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_NE(boxes.shown[0].text.find("settings could not be saved"), std::string::npos);
    EXPECT_EQ(boxes.shown[0].icon, platform::MsgIcon::Error);
    ASSERT_TRUE(QDir().rmdir(QString::fromStdString(folder() + "aerolune.ini")));
    startProgram();
    EXPECT_EQ(nodeText(0), "(1) Favorites");
}

TEST_F(WindowTest, AFailedFavoritesWriteStillSavesTheUserStations) {
    startProgram();
    ASSERT_TRUE(QFile::remove(QString::fromStdString(dataFile(keys::kFavoritesFile))) ||
                !platform::FileExists(dataFile(keys::kFavoritesFile)));
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(dataFile(keys::kFavoritesFile))));
    TVArr fields;
    fields.SetValue("stationName", "Mine");
    AddUserStation(fields, form->RadioTreeView1);
    closeProgram();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_NE(boxes.shown[0].text.find("could not be saved"), std::string::npos);
    ASSERT_TRUE(QDir().rmdir(QString::fromStdString(dataFile(keys::kFavoritesFile))));
    startProgram();
    EXPECT_EQ(nodeText(1), "(1) Added Stations");
}

TEST_F(WindowTest, OptionsOkCancelEscapeAndTheTabsTheyLeave) {
    startProgram();
    EXPECT_EQ(visibleTabs(), (std::vector<std::string>{"Radio", "TV", "Movie Trailers"}));

    // The boxes show the stored options; Ok with all sections off keeps Radio.
    runOptions([](TOptionsForm* d) {
        EXPECT_TRUE(d->optSwitchTvCheckRadioBox->isChecked());
        EXPECT_TRUE(d->optShowSongNameInTrayRadioBox->isChecked());
        // Selecting the second entry of the tree must switch the page beside it. The boxes can be
        // set below whichever page is in front.
        d->OptionsTreeView->setCurrentItem(d->OptionsTreeView->topLevelItem(1));
        EXPECT_EQ(d->spSkinPageControl1->currentWidget(), d->spSkinTabSheet2);
        d->optSwitchRadioRadioBox->setChecked(false);
        d->optSwitchTvCheckRadioBox->setChecked(false);
        d->optSwitchMovieRadioBox->setChecked(false);
        d->optShowSongNameInTrayRadioBox->setChecked(false);
        d->OkButton->click();
    });
    // This pointer is used again after the later dialogs, so it relies on the options node staying
    // the same object while new values are stored in it.
    TVArr* o = Config().GetChild(keys::kOptions);
    // Radio was unchecked in the dialog, yet "1" is stored: the fallback goes into the settings
    // and not just into the tabs on show.
    EXPECT_EQ(o->GetValue(keys::kOptSwitchRadio), "1");
    EXPECT_EQ(o->GetValue(keys::kOptSwitchTv), "0");
    EXPECT_EQ(o->GetValue(keys::kOptSwitchMovie), "0");
    EXPECT_EQ(o->GetValue(keys::kOptShowSongNameInTray), "0");
    EXPECT_EQ(visibleTabs(), std::vector<std::string>{"Radio"});

    // Cancel and Escape store nothing, whatever was changed.
    runOptions([](TOptionsForm* d) {
        d->optSwitchTvCheckRadioBox->setChecked(true);
        d->CancelButton->click();
    });
    runOptions([](TOptionsForm* d) {
        d->optSwitchTvCheckRadioBox->setChecked(true);
        // The key goes to the check box, not the dialog. The box has no use for Escape, so it
        // travels up and cancels the dialog from there.
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(d->optSwitchTvCheckRadioBox, &escape);
    });
    EXPECT_EQ(o->GetValue(keys::kOptSwitchTv), "0");
    EXPECT_EQ(visibleTabs(), std::vector<std::string>{"Radio"});

    // Radio off, TV on: TV becomes the active tab and only the Status row shows.
    runOptions([](TOptionsForm* d) {
        d->optSwitchRadioRadioBox->setChecked(false);
        d->optSwitchTvCheckRadioBox->setChecked(true);
        d->OkButton->click();
    });
    EXPECT_EQ(visibleTabs(), std::vector<std::string>{"TV"});
    EXPECT_EQ(activeTab(), "TV");
    EXPECT_EQ(form->ControlListView1->height(), 15);
    closeProgram();
    EXPECT_NE(
        ini().find(
            "optSwitchRadioRadioBox=0\r\noptSwitchTvCheckRadioBox=1\r\noptSwitchMovieRadioBox=0"),
        std::string::npos);
}

TEST_F(WindowTest, TheOptionsAboutPageShowsTheVersionAndTheLicence) {
    startProgram();
    runOptions([](TOptionsForm* d) {
        // The page is found as the last entry, not by a fixed index, so pages added before it do
        // not disturb the test. With an empty tree the index is -1 and the result null, which the
        // assertion catches.
        QTreeWidgetItem* last =
            d->OptionsTreeView->topLevelItem(d->OptionsTreeView->topLevelItemCount() - 1);
        ASSERT_NE(last, nullptr);
        EXPECT_EQ(last->text(0), "About");
        d->OptionsTreeView->setCurrentItem(last);
        EXPECT_EQ(d->spSkinPageControl1->currentWidget(), d->AboutSheet);
        const QString text = d->AboutText->text();
        EXPECT_TRUE(text.startsWith("Aerolune 1.103\n")) << text.toStdString();
        EXPECT_TRUE(text.contains("GPL-3.0-or-later")) << text.toStdString();
        d->CancelButton->click();
    });
}

TEST_F(WindowTest, OptionTextsFromAHandEditedFile) {
    struct {
        const char* name;
        const char* text;
        bool on;
    } cases[] = {{"zero", "0", false},
                 {"one", "1", true},
                 {"other number", "7", true},
                 {"false", "False", false},
                 {"true", "TRUE", true},
                 {"zeros", "00", false},
                 {"garbage keeps the tab", "yes", true}};
    // The second argument is the answer for a text that is neither a number nor true or false.
    // Numbers count by value, so "00" is off and "7" is on, and letter case is ignored. "yes"
    // gives back true here and false in the next check, the fallback each time.
    for (const auto& c : cases) EXPECT_EQ(OptionFlag(c.text, true), c.on) << "case: " << c.name;
    EXPECT_FALSE(OptionFlag("yes", false));

    startProgram();
    setOption(keys::kOptSwitchTv, "0");
    setOption(keys::kOptSwitchMovie, "maybe");
    // setOption() leaves the window alone, so the tabs are brought in line here. "maybe" cannot be
    // read as a flag, and the Movie Trailers tab keeps its default of being shown.
    form->showMediaPanels();
    EXPECT_EQ(visibleTabs(), (std::vector<std::string>{"Radio", "Movie Trailers"}));
    EXPECT_EQ(activeTab(), "Radio");
    EXPECT_EQ(form->ControlListView1->height(), 50);
}

TEST_F(WindowTest, PlayDispatchByTabSelectionAndAddress) {
    startProgram();
    // No selection: everything stops and the user is asked to choose.
    form->PlayButtonClick();
    EXPECT_EQ(engine->calls, std::vector<std::string>{"Stop"});
    EXPECT_EQ(form->StatusRowText(0), kChooseText);

    // Double-click on an empty radio list does nothing at all.
    engine->calls.clear();
    form->RadioListView1DblClick();
    EXPECT_TRUE(engine->calls.empty());

    // The address decides between a stream and a playlist (case-sensitive, anywhere).
    struct {
        const char* name;
        const char* url;
        const char* call;
    } cases[] = {
        {"plain stream", "http://127.0.0.1:1/stream", "PlayUrl"},
        {"m3u8 ending", "http://127.0.0.1:1/live.m3u8", "PlayPlaylistUrl"},
        {"PLS in capitals", "http://127.0.0.1:1/LIST.PLS", "PlayUrl"},
        {"pls in the host", "http://plsradio.example/", "PlayPlaylistUrl"},
        {"m3u query", "http://127.0.0.1:1/get?f=m3u", "PlayPlaylistUrl"},
    };
    selectNodeAt(1);
    for (const auto& c : cases) {
        TVArr fields;
        fields.SetValue("stationName", c.name);
        fields.SetValue("streamUrl", c.url);
        AddUserStation(fields, form->RadioTreeView1);
    }
    FillStationList(form->RadioListView1, SelectedRadioNode(form->RadioTreeView1));
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
        engine->calls.clear();
        selectRow(form->RadioListView1, i);
        form->ControlSongCaption("old song");
        form->PlayButtonClick();
        const auto& c = cases[i];
        EXPECT_EQ(engine->calls,
                  (std::vector<std::string>{"Stop", std::string(c.call) + " " + c.url}))
            << "case: " << c.name;
        EXPECT_EQ(form->StatusRowText(0), "Stopped") << "case: " << c.name;
        EXPECT_EQ(form->StatusRowText(2), "") << "case: " << c.name;
        EXPECT_EQ(log.Memo1->toPlainText().toStdString(), std::string(c.name) + "\n" + c.url)
            << "case: " << c.name;
    }

    // Stop stops radio even though the other players never existed.
    engine->calls.clear();
    form->StopButtonClick();
    EXPECT_EQ(engine->calls, std::vector<std::string>{"Stop"});

    // On the TV tab without a player: the radio stops, the user is asked to choose.
    form->spSkinPageControl1->setCurrentWidget(form->TelevisionSheet);
    engine->calls.clear();
    form->TelevisionSkinListViewDblClick();
    EXPECT_EQ(engine->calls, std::vector<std::string>{"Stop"});
    EXPECT_EQ(form->StatusRowText(0), kChooseText);
    EXPECT_EQ(form->ControlListView1->height(), 15);
}

TEST_F(WindowTest, StatusRowsFollowTheEngineEvents) {
    startProgram();
    // Without a listener every Emit() below would go nowhere, and the row checks would fail for a
    // reason hard to see.
    ASSERT_FALSE(engine->listeners.Empty());

    TVArr position;
    position.SetValue("position", "37");
    engine->Emit(kEventBuffering, &position);
    EXPECT_EQ(form->StatusRowText(0), "buffering... 37%");
    engine->Emit(kEventConnecting, nullptr);
    EXPECT_EQ(form->StatusRowText(0), "connecting...");
    engine->Emit(kEventWaiting, nullptr);
    EXPECT_EQ(form->StatusRowText(0), "waiting..");
    engine->Emit(kEventStopped, nullptr);
    // The lower-case text comes from the engine event, while the Stop that Play sends first leaves
    // "Stopped" with a capital.
    EXPECT_EQ(form->StatusRowText(0), "stopped");
    TVArr failure;
    failure.SetValue("error", "Connection Timeout");
    engine->Emit(kEventFailed, &failure);
    EXPECT_EQ(form->StatusRowText(0), "Connection Timeout");

    // Playing before any stream information writes an empty Station row.
    form->ControlStationCaption("old");
    engine->Emit(kEventPlaying, nullptr);
    EXPECT_EQ(form->StatusRowText(1), "");
    EXPECT_EQ(form->StatusRowText(0), "playing");

    struct {
        const char* name;
        const char* frequency;
        const char* station;
        // The expected Station row. A null frequency or station above means the field is not set
        // at all; a frequency of "0" must be treated the same way and give no "0 kHz".
        const char* row;
    } cases[] = {{"both", "44", "Radio One", "44 kHz, Radio One"},
                 {"frequency only", "44", nullptr, "44 kHz"},
                 {"station only", nullptr, "Radio One", "Radio One"},
                 {"zero frequency", "0", "Radio One", "Radio One"}};
    for (const auto& c : cases) {
        // The record is destroyed at the end of each turn, yet the Playing event after the loop
        // still expects its text. The window must therefore keep its own copy of the data, not the
        // pointer it was handed.
        auto info = std::make_unique<TVArr>();
        if (c.frequency) info->SetValue("frequency", c.frequency);
        if (c.station) info->SetValue("station", c.station);
        engine->Emit(kEventInfo, info.get());
        engine->Emit(kEventPlaying, nullptr);
        EXPECT_EQ(form->StatusRowText(1), c.row) << "case: " << c.name;
    }
    // The record stays after Stop: a later Playing shows it again.
    form->StopButtonClick();
    engine->Emit(kEventPlaying, nullptr);
    EXPECT_EQ(form->StatusRowText(1), "Radio One");

    // Titles: a balloon per title while the option is on, the Song row always.
    const size_t before = form->Balloons().size();
    TVArr title;
    title.SetValue("title", "Artist - Song");
    engine->Emit(kEventTitle, &title);
    EXPECT_EQ(form->StatusRowText(2), "Artist - Song");
    // Counted from `before`, because start-up may already have shown the welcome balloon.
    ASSERT_EQ(form->Balloons().size(), before + 1);
    EXPECT_EQ(form->Balloons().back().title, "Aerolune Playing Now:");
    EXPECT_EQ(form->Balloons().back().text, "Artist - Song");
    TVArr empty;
    empty.SetValue("title", "");
    engine->Emit(kEventTitle, &empty);
    EXPECT_EQ(form->StatusRowText(2), "");
    // A cleared title is no song: no balloon, no notification.
    EXPECT_EQ(form->Balloons().size(), before + 1);
    setOption(keys::kOptShowSongNameInTray, "0");
    engine->Emit(kEventTitle, &title);
    EXPECT_EQ(form->StatusRowText(2), "Artist - Song");
    EXPECT_EQ(form->Balloons().size(), before + 1);
    // An event without data leaves the row as it was, unlike the empty title above, which clears
    // it.
    engine->Emit(kEventTitle, nullptr);
    EXPECT_EQ(form->StatusRowText(2), "Artist - Song");

    // A title in UTF-8 is shown as such; CP1251 bytes are decoded.
    title.SetValue("title", "\xD0\xE0\xE4\xE8\xEE");
    // In UTF-8 the byte D0 must be followed by a continuation byte, and E0 is not one. The text is
    // therefore not valid UTF-8 and has to go through the code page.
    engine->Emit(kEventTitle, &title);
    EXPECT_EQ(form->ControlListView1->topLevelItem(2)->text(2), QStringLiteral("Радио"));
}

TEST_F(WindowTest, VolumeSliderAppliesStoresAndShows) {
    startProgram();
    EXPECT_EQ(engine->volume, 50);
    EXPECT_EQ(form->VolumeStatic->text(), "50%");
    form->spVolumeSlider1->setValue(80);
    EXPECT_EQ(engine->volume, 80);
    EXPECT_EQ(Config().GetValue(keys::kVolume), "80");
    EXPECT_EQ(form->VolumeStatic->text(), "80%");
    // Closed before the loop, so the save on closing cannot overwrite the settings files the cases
    // write.
    closeProgram();

    struct {
        const char* name;
        const char* stored;
        int slider;
    } cases[] = {{"above the range", "150", 100},
                 {"not a number", "loud", 50},
                 {"huge", "99999999999", 100}};
    // 150 is cut to 100, and "loud" falls back to the default of 50. 99999999999 does not fit a
    // 32-bit integer but must still count as a number too large and give 100, not the default.
    for (const auto& c : cases) {
        QFile file(QString::fromStdString(folder() + "aerolune.ini"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("[aerolune]\r\nfirsttime=0\r\nvolume=") + c.stored + "\r\n");
        file.close();
        startProgram();
        EXPECT_EQ(form->spVolumeSlider1->value(), c.slider) << "case: " << c.name;
        // The corrected value must also replace the stored one, so the configuration, the slider
        // and the engine agree right after the start.
        EXPECT_EQ(Config().GetValue(keys::kVolume), std::to_string(c.slider)) << "case: " << c.name;
        EXPECT_EQ(engine->volume, c.slider) << "case: " << c.name;
    }
}

TEST_F(WindowTest, ReleasedConfigurationHidesTheLogWindow) {
    startProgram(/*development=*/false);
    EXPECT_FALSE(log.isVisible());
    // The field is filled although the window stays hidden, so the configuration decides only
    // whether the log is shown.
    EXPECT_FALSE(log.Edit1->text().isEmpty());
}

TEST_F(WindowTest, RadioOptionsAndAStationsOwnCodePageReachTheEngine) {
    startProgram();
    // Defaults: reconnect on, titles on Auto; the Radio page changes both.
    runOptions([](TOptionsForm* d) {
        EXPECT_TRUE(d->optReconnectRadioBox->isChecked());
        EXPECT_EQ(d->optTitleCodePage->currentData().toString(), "auto");
        d->optReconnectRadioBox->setChecked(false);
        d->optTitleCodePage->setCurrentIndex(d->optTitleCodePage->findData("cp1252"));
        d->OkButton->click();
    });
    TVArr* o = Config().GetChild(keys::kOptions);
    EXPECT_EQ(o->GetValue(keys::kOptReconnect), "0");
    EXPECT_EQ(o->GetValue(keys::kOptTitleCodePage), "cp1252");

    // An own station with its code page, one without: the station's wins.
    selectNodeAt(1);
    struct {
        const char* page;  // "" : the record has none
        TitleCodePage expected;
    } cases[] = {{"cp1251", TitleCodePage::Cp1251}, {"", TitleCodePage::Cp1252}};
    for (const auto& c : cases) {
        TVArr fields;
        fields.SetValue("stationName", std::string("station ") + c.page);
        fields.SetValue("streamUrl", "http://127.0.0.1:1/stream");
        if (*c.page) fields.SetValue("stationCodePage", c.page);
        AddUserStation(fields, form->RadioTreeView1);
    }
    FillStationList(form->RadioListView1, SelectedRadioNode(form->RadioTreeView1));
    for (int i = 0; i < 2; ++i) {
        engine->reconnect = true;
        selectRow(form->RadioListView1, i);
        form->PlayButtonClick();
        EXPECT_EQ(engine->codePage, cases[i].expected) << "row " << i;
        EXPECT_FALSE(engine->reconnect) << "row " << i;
    }
    // Only a chosen code page is stored with the station.
    EXPECT_EQ(SelectedStation(form->RadioListView1)->GetValue("codepage"), "");
    selectRow(form->RadioListView1, 0);
    EXPECT_EQ(SelectedStation(form->RadioListView1)->GetValue("codepage"), "cp1251");
    closeProgram();
    EXPECT_NE(ini().find("optReconnectRadioBox=0\r\noptTitleCodePage=cp1252\r\n"),
              std::string::npos);
}

}  // namespace
}  // namespace aerolune::test
