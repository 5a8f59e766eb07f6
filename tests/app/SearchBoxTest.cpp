// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The Radio tab's search box: filtering the catalogue, favorites and own
// stations as the user types, the online directory's results below them
// (from a loopback directory), favorites on the filtered rows, the play
// report, offline with the cached results, damaged replies, the options and
// the stations' logos.
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QThread>

#include "AppTestSupport.h"
#include "app/CommandLine.h"
#include "app/RadioSearchBox.h"
#include "app/SkinImages.h"
#include "app/StationLogoIcons.h"
#include "app/desktop/DesktopNowPlaying.h"
#include "app/optionsFormUnit.h"
#include "core/TVCodepage.h"
#include "data/TVDataUnit.h"
#include "radio/StationDirectory.h"
#include "radio/StationLogos.h"
#include "tests/support/DirectoryServer.h"
#include "tests/support/LogoImages.h"
#include "tests/support/WaitFor.h"

namespace aerolune::test {
namespace {

// Types into the search box and checks the rows, tree nodes, message boxes and the requests a
// loopback directory received. Local stations are filtered at once, while the directory answers
// later through the event loop, so tests use type() for the local part and typeAndWait() when they
// need an answer. start() has to run first, as it launches the program and points the search at a
// directory. Settings and cached results live in the user data folder, which is how a second start
// can find them.
class SearchBoxTest : public AppTest {
  protected:
    // Starts the program with the directory at `base` (empty: switched off).
    void start(const std::string& base) {
        // The options are written into the running program's configuration, so the start comes
        // first and ApplySettings() then hands them to the search box.
        startProgram();
        TVArr* o = Config().GetChild(keys::kOptions);
        o->SetValue(keys::kOptDirectory, base.empty() ? "0" : "1");
        o->SetValue(keys::kOptDirectoryUrl, base);
        form->RadioSearch()->ApplySettings();
        // A short delay between the last key and the request keeps the tests fast. It is set after
        // the settings have been applied.
        form->RadioSearch()->SetDebounceForTests(10);
    }
    void type(const QString& text) { form->RadioSearchEdit->setText(text); }
    // Types and waits for the directory's answer to this text.
    void typeAndWait(const QString& text) {
        // Read before typing, so that even a quick answer raises the count above this value.
        // Failed requests raise it too, which the offline test depends on.
        const int replies = form->RadioSearch()->DirectoryReplies();
        type(text);
        // A failure here leaves only this helper; the calling test goes on with its own checks.
        ASSERT_TRUE(WaitFor([&] { return form->RadioSearch()->DirectoryReplies() > replies; }))
            << text.toStdString();
    }
    // Returns the first row whose name matches exactly, or -1. The heading above the directory's
    // results is a row as well and can be found this way.
    int rowOf(const QString& name) {
        for (int i = 0; i < form->RadioListView1->topLevelItemCount(); ++i)
            if (form->RadioListView1->topLevelItem(i)->text(0) == name) return i;
        return -1;
    }
    void selectByName(const QString& name) {
        const int row = rowOf(name);
        // Stops before a row of -1 could be selected.
        ASSERT_GE(row, 0) << name.toStdString();
        selectRow(form->RadioListView1, row);
    }
    // Gives the ids in stored order, so tests can tell which favorite was removed and not only how
    // many remain.
    std::vector<std::string> favoriteIds() {
        std::vector<std::string> out;
        TVArr* list = RadioStationIds->GetChild(FavoritesName);
        for (int i = 0; i < list->ValueCount(); ++i) out.push_back(list->ValueAt(i));
        return out;
    }
    std::string rowRecordUrl(int row) {
        return platform::RowRecord(form->RadioListView1->topLevelItem(row))->GetValue("url");
    }
    // The search node is added after all others, so while a search is active it is the last one.
    QTreeWidgetItem* lastNode() {
        return form->RadioTreeView1->topLevelItem(form->RadioTreeView1->topLevelItemCount() - 1);
    }
};

TEST_F(SearchBoxTest, FiltersAsYouTypeUnderASearchNodeAndEscapeReturns) {
    start("");
    selectNode("Jazz");
    const int jazzRows = form->RadioListView1->topLevelItemCount();
    TVArr fields;
    fields.SetValue("stationName", StoredText("Радио Джаз"));
    fields.SetValue("stationGenres", StoredText("Джаз"));
    fields.SetValue("streamUrl", "http://127.0.0.1:9/own");
    AddUserStation(fields, form->RadioTreeView1);

    struct {
        const char* name;
        QString typed;
        QString expected;
    } cases[] = {
        {"name, other case", "abc JAZZ", "ABC Jazz"},
        {"genre", "big band", "Adroit Jazz Underground (bebop/big band/straight-ahead)"},
        {"accent typed and shown", "montréal", "Ici Radio-Canada Première (Montréal)"},
        {"no accent typed, one shown", "wurttemberg", "SWR1 Baden-Württemberg"},
        {"own station in CP1251", "джаз", "Радио Джаз"},
    };
    for (const auto& c : cases) {
        type(c.typed);
        EXPECT_EQ(lastNode()->text(0), QString::fromUtf8(kSearchNodeText)) << "case: " << c.name;
        EXPECT_EQ(form->RadioTreeView1->currentItem(), lastNode()) << "case: " << c.name;
        EXPECT_GE(rowOf(c.expected), 0) << "case: " << c.name;
        for (int i = 0; i < form->RadioListView1->topLevelItemCount(); ++i) {
            const QString row = FoldForSearch(
                platform::FromQt(form->RadioListView1->topLevelItem(i)->text(0) + u' ' +
                                 form->RadioListView1->topLevelItem(i)->text(1)));
            for (const QString& word : FoldForSearch(c.typed.toStdString()).split(u' '))
                EXPECT_TRUE(row.contains(word)) << "case: " << c.name << ": " << row.toStdString();
        }
    }
    EXPECT_EQ(ShownStations.size(), static_cast<size_t>(form->RadioListView1->topLevelItemCount()));

    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(form->RadioSearchEdit, &escape);
    EXPECT_TRUE(form->RadioSearchEdit->text().isEmpty());
    EXPECT_FALSE(form->RadioSearch()->Searching());
    EXPECT_EQ(FindNode(form->RadioTreeView1, QString::fromUtf8(kSearchNodeText)), nullptr);
    EXPECT_EQ(form->RadioTreeView1->currentItem()->text(0), "Jazz");
    EXPECT_EQ(form->RadioListView1->topLevelItemCount(), jazzRows);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(SearchBoxTest, CtrlFPutsTheCursorIntoTheBoxFromAnyTab) {
    start("");
    form->show();
    // Leaves the radio tab first, so that the shortcut has to switch back to it.
    form->spSkinPageControl1->setCurrentIndex(1);
    QShortcut* find = nullptr;
    // Found by its key sequence, the platform's standard one for Find.
    for (QShortcut* s : form->findChildren<QShortcut*>())
        if (s->key() == QKeySequence(QKeySequence::Find)) find = s;
    ASSERT_NE(find, nullptr);
    // Emitted directly, because real key presses would depend on the window being active.
    Q_EMIT find->activated();
    EXPECT_EQ(form->spSkinPageControl1->currentIndex(), 0);
    // The form remembers which child was given the focus even while its window is not the active
    // one.
    EXPECT_EQ(form->focusWidget(), form->RadioSearchEdit);
}

TEST_F(SearchBoxTest, RemovingAFavoriteFromFilteredRowsRemovesThatFavorite) {
    start("");
    selectNode("Jazz");
    for (const char* name : {"ABC Jazz", "DR P8 Jazz", "FIP Jazz"}) {
        selectByName(QString::fromUtf8(name));
        AddToFavorites(form->RadioTreeView1, form->RadioListView1);
    }
    EXPECT_EQ(favoriteIds(), (std::vector<std::string>{"25778", "25779", "25780"}));

    // The only row shows the third favorite.
    type("fip jazz");
    ASSERT_EQ(ColumnTexts(form->RadioListView1), std::vector<std::string>{"FIP Jazz"});
    selectRow(form->RadioListView1, 0);
    form->RadioListViewPopupMenu1Popup();
    EXPECT_TRUE(form->RadioPopup1RemoveFromFavorites->isVisible());
    EXPECT_FALSE(form->RadioPopup1AddToFavorites->isVisible());
    RemoveFromFavorites(form->RadioTreeView1, form->RadioListView1);
    EXPECT_EQ(favoriteIds(), (std::vector<std::string>{"25778", "25779"}));
    EXPECT_EQ(nodeText(0), "(2) Favorites");
    EXPECT_EQ(rowOf("FIP Jazz"), 0);  // the search results stay listed
    form->RadioListViewPopupMenu1Popup();
    EXPECT_TRUE(form->RadioPopup1AddToFavorites->isVisible());

    // The Favorites node still removes exactly the selected one.
    type("");
    selectNodeAt(0);
    selectByName("DR P8 Jazz");
    RemoveFromFavorites(form->RadioTreeView1, form->RadioListView1);
    EXPECT_EQ(favoriteIds(), std::vector<std::string>{"25778"});
    EXPECT_EQ(ColumnTexts(form->RadioListView1), std::vector<std::string>{"ABC Jazz"});
}

TEST_F(SearchBoxTest, DirectoryResultsPlayReportAndBecomeFavoritesThatSurviveARestart) {
    DirectoryServer server;
    start(server.base());
    typeAndWait("jazz");
    const int loopback = rowOf("Loopback Jazz");
    const int heading = rowOf(QString::fromUtf8(kDirectoryHeading));
    ASSERT_GE(loopback, 0);
    EXPECT_GT(heading, rowOf("ABC Jazz"));  // below the catalogue's results
    EXPECT_GT(loopback, heading);
    EXPECT_GE(rowOf(QString::fromUtf8("\xE6\x9D\xB1\xE4\xBA\xAC Jazz FM")), 0);
    EXPECT_LT(rowOf("Broken Jazz"), 0);
    EXPECT_LT(rowOf("Bad Address Jazz"), 0);
    EXPECT_EQ(form->RadioListView1->topLevelItem(loopback)->text(1).toStdString(),
              "FR \xC2\xB7 AAC \xC2\xB7 96 kbps \xC2\xB7 jazz,swing");

    // Play takes url_resolved and tells the directory once the station plays.
    selectRow(form->RadioListView1, loopback);
    form->PlayButtonClick();
    EXPECT_EQ(engine->calls.back(), "PlayUrl http://127.0.0.1:9/stream");
    EXPECT_FALSE(WaitFor([&] { return !server.reports().empty(); }, 300));
    engine->Emit(kEventPlaying);
    ASSERT_TRUE(WaitFor([&] { return !server.reports().empty(); }));
    EXPECT_EQ(server.reports(), std::vector<std::string>{FixtureUuid(1)});
    EXPECT_EQ(server.userAgents().back(), "Aerolune/1.103");

    // A favorite by way of an own station; a second add says it is there.
    form->RadioListViewPopupMenu1Popup();
    EXPECT_TRUE(form->RadioPopup1AddToFavorites->isVisible());
    AddToFavorites(form->RadioTreeView1, form->RadioListView1);
    EXPECT_EQ(nodeText(0), "(1) Favorites");
    EXPECT_EQ(nodeText(1), "(1) Added Stations");
    AddToFavorites(form->RadioTreeView1, form->RadioListView1);
    EXPECT_EQ(boxes.texts(), std::vector<std::string>{kAlreadyInFavorites});
    EXPECT_EQ(nodeText(1), "(1) Added Stations");

    closeProgram();
    start(server.base());
    EXPECT_EQ(nodeText(0), "(1) Favorites");
    selectNodeAt(0);
    ASSERT_EQ(ColumnTexts(form->RadioListView1), std::vector<std::string>{"Loopback Jazz"});
    EXPECT_EQ(rowRecordUrl(0), "http://127.0.0.1:9/stream");
    // Found by the search again, now as an own station.
    type("loopback");
    EXPECT_EQ(rowOf("Loopback Jazz"), 0);
}

TEST_F(SearchBoxTest, OfflineShowsTheCachedResultsAndSaysSoOnce) {
    {
        // Lives in its own block so that it is gone afterwards, while the settings still name its
        // address.
        DirectoryServer server;
        start(server.base());
        typeAndWait("jazz");
        ASSERT_GE(rowOf("Loopback Jazz"), 0);
        EXPECT_FALSE(form->RadioSearchInfo->isVisibleTo(form.get()));
    }  // the directory goes away
    // None of these texts was asked while the directory was up. The cached stations from "jazz"
    // are searched again, not just repeated for the same text.
    for (const char* text : {"loopback", "loopback ja", "loopback jaz"}) {
        typeAndWait(QString::fromUtf8(text));
        EXPECT_GE(rowOf("Loopback Jazz"), 0) << text;
    }
    EXPECT_TRUE(form->RadioSearchInfo->isVisibleTo(form.get()));
    EXPECT_EQ(form->RadioSearchInfo->text().toStdString(), kDirectoryUnreachable);
    // Three searches have failed by now, but the message is given once.
    EXPECT_EQ(form->RadioSearch()->MessagesSaid(), 1);
    EXPECT_TRUE(boxes.shown.empty());  // no box at every key

    // The next run still has them (the cache is in the user data folder).
    closeProgram();
    // No directory answers in this run, so the station can come only from the cache on disk.
    start(DeadDirectoryBase());
    typeAndWait("loopback");
    EXPECT_GE(rowOf("Loopback Jazz"), 0);
    EXPECT_EQ(form->RadioSearchInfo->text().toStdString(), kDirectoryUnreachable);
}

TEST_F(SearchBoxTest, DamagedRepliesGiveAClearErrorAndKeepTheCatalogueResults) {
    DirectoryServer server;
    // Set before the start, so that the first request already gets a damaged reply.
    server.SetMode(DirectoryServer::Mode::Damaged);
    start(server.base());
    typeAndWait("jazz");
    EXPECT_GE(rowOf("ABC Jazz"), 0);
    // Without usable results the heading is left out too.
    EXPECT_LT(rowOf(QString::fromUtf8(kDirectoryHeading)), 0);
    EXPECT_TRUE(form->RadioSearchInfo->isVisibleTo(form.get()));
    // Compares only the beginning, as details may follow the fixed text.
    EXPECT_EQ(form->RadioSearchInfo->text().toStdString().rfind(kDirectoryDamaged, 0), 0u)
        << form->RadioSearchInfo->text().toStdString();
}

TEST_F(SearchBoxTest, TheOptionsSwitchTheDirectoryAndCheckItsAddress) {
    DirectoryServer server;
    start("");
    type("jazz");
    QElapsedTimer settle;
    settle.start();
    // The result is ignored on purpose: the call only keeps the event loop running for half a
    // second, far longer than the debounce, so that a request would have had time to arrive.
    WaitFor([&] { return settle.elapsed() > 500; });
    EXPECT_EQ(server.requests(), 0);  // switched off: nothing asked
    type("");

    auto runOptions = [&](bool enabled, const QString& url) {
        WhenModalOpens([=](QWidget* w) {
            auto* d = qobject_cast<TOptionsForm*>(w);
            ASSERT_NE(d, nullptr);
            d->optDirectoryCheckBox->setChecked(enabled);
            d->optDirectoryUrlEdit->setText(url);
            d->OkButtonClick();
            // After a refusal the dialog stays open. Unless it is cancelled here, the menu call
            // below would not return.
            if (d->isVisible()) d->CancelButtonClick();  // refused
        });
        form->MainMenuOptionsClick();
    };
    // An address that is not a web address is refused, and the checkbox ticked in the same dialog
    // is not saved either.
    runOptions(true, "file:///etc/passwd");
    EXPECT_EQ(boxes.texts(), std::vector<std::string>{kDirectoryAddressText});
    EXPECT_EQ(Config().GetChild(keys::kOptions)->GetValue(keys::kOptDirectory), "0");

    runOptions(true, QString::fromStdString(server.base()));
    // Set again once the dialog has applied its options, in the same order as in start().
    form->RadioSearch()->SetDebounceForTests(10);
    typeAndWait("jazz");
    EXPECT_GE(rowOf("Loopback Jazz"), 0);
    EXPECT_GT(server.requests(), 0);

    // Kept in the settings file.
    closeProgram();
    // Not start(), which would overwrite the very options being checked.
    startProgram();
    EXPECT_EQ(Config().GetChild(keys::kOptions)->GetValue(keys::kOptDirectoryUrl), server.base());
    EXPECT_EQ(Config().GetChild(keys::kOptions)->GetValue(keys::kOptDirectory), "1");
}

TEST_F(SearchBoxTest, CommandLineAndEnvironmentChooseTheDirectoryForOneRun) {
    DirectoryServer fromLine, fromEnvironment;
    const CommandLine line = ParseCommandLine({"--directory", fromLine.base()});
    ASSERT_TRUE(line.error.empty()) << line.error;
    // The option needs a value; without one the parser reports an error.
    EXPECT_FALSE(ParseCommandLine({"--directory"}).error.empty());

    // The override is in place before the start, because the settings are applied there.
    SetDirectoryOverride(line.directory);
    ::setenv(kEnvDirectory, fromEnvironment.base().c_str(), 1);
    // The settings name a directory that does not answer, so a request that arrives must have gone
    // to an override. With both set, the command line wins over the environment.
    start(DeadDirectoryBase());
    typeAndWait("jazz");
    EXPECT_GT(fromLine.requests(), 0);
    EXPECT_EQ(fromEnvironment.requests(), 0);

    // Without the command line's choice, the environment's comes into effect.
    SetDirectoryOverride(std::nullopt);
    start(DeadDirectoryBase());
    typeAndWait("jazz");
    EXPECT_GT(fromEnvironment.requests(), 0);
    ::unsetenv(kEnvDirectory);
    // Only for that run: the settings keep the user's own address.
    EXPECT_NE(Config().GetChild(keys::kOptions)->GetValue(keys::kOptDirectoryUrl),
              fromEnvironment.base());
}

// What a row's icon shows, as a small picture.
QImage iconImage(const QIcon& icon) {
    // One size and one pixel format for all icons, so that comparing two images compares just what
    // they show.
    return icon.pixmap(QSize(16, 16)).toImage().convertToFormat(QImage::Format_ARGB32);
}

TEST_F(SearchBoxTest, DirectoryLogosShowBesideTheirStationsAndRefusedOnesShowTheProgramIcon) {
    DirectoryServer server;
    // "Fixture Station 27" finds 270 to 279 (27, 272 and 279 are broken).
    const std::string good = server.SetFile("red.png", ImageBytes(Qt::red, 48, 48), "image/png");
    // Three kinds of refusal: a damaged image, one that is too large, and a file that is no image
    // at all.
    const std::map<int, std::string> refused = {
        {271, server.SetFile("broken.png", BrokenPng(), "image/png")},
        {273, server.SetFile("big.png", OversizedPng(), "image/png")},
        {274, server.SetFile("page.png", NotAnImage(), "text/html")},
    };
    server.SetFavicon(270, good);
    for (const auto& [n, url] : refused) server.SetFavicon(n, url);
    start(server.base());
    const QImage programIcon = iconImage(ApplicationImage());

    // Catalogue rows carry the program's icon.
    selectNode("Jazz");
    ASSERT_GT(form->RadioListView1->topLevelItemCount(), 0);
    EXPECT_EQ(iconImage(form->RadioListView1->topLevelItem(0)->icon(0)), programIcon);

    typeAndWait(QStringLiteral("Fixture Station 27"));
    StationLogoIcons* logos = form->RadioSearch()->Logos();
    // A logo counts as answered whether it was accepted or refused, so after this wait the icons
    // no longer change.
    ASSERT_TRUE(WaitFor([&] {
        return logos->Answered(good) && std::all_of(refused.begin(), refused.end(), [&](auto& r) {
                   return logos->Answered(r.second);
               });
    }));
    // A missing row is reported and gives a null image, which equals neither the logo nor the
    // program's icon.
    const auto rowIcon = [&](int n) {
        const int row = rowOf(QString::fromStdString("Fixture Station " + std::to_string(n)));
        EXPECT_GE(row, 0) << n;
        return row < 0 ? QImage() : iconImage(form->RadioListView1->topLevelItem(row)->icon(0));
    };
    const QImage logo = rowIcon(270);
    ASSERT_FALSE(logo.isNull());
    EXPECT_NE(logo, programIcon);
    // The logo is red all over, so after scaling from 48 to 16 pixels its middle must still be
    // red.
    EXPECT_EQ(logo.pixelColor(8, 8), QColor(Qt::red));
    // 275 was given no logo and serves as the comparison: refused logos must look the same as
    // none.
    for (int n : {275, 271, 273, 274}) EXPECT_EQ(rowIcon(n), programIcon) << n;
    const std::string cached = Config().GetValue(keys::kPathData) + kLogoFolder;
    EXPECT_EQ(logos->ArtUrl(good).toStdString(), "file://" + LogoCache(cached).FileFor(good));
    for (const auto& [n, url] : refused) EXPECT_TRUE(logos->ArtUrl(url).isEmpty()) << n;

    // The next run finds the logo in the cache and asks for no refused one
    // again (within the day).
    const int asked = server.requests();
    // A new object on the same folder stands for the next run: it shares the files on disk but
    // nothing in memory.
    StationLogoIcons again(cached);
    again.SetAllowLocal(true);
    // Asking for an icon is what starts the lookup, so each address is asked for once before the
    // wait.
    again.Icon(good);
    for (const auto& [n, url] : refused) again.Icon(url);
    ASSERT_TRUE(WaitFor([&] {
        return again.Answered(good) && std::all_of(refused.begin(), refused.end(), [&](auto& r) {
                   return again.Answered(r.second);
               });
    }));
    EXPECT_TRUE(again.HasLogo(good));
    for (const auto& [n, url] : refused) EXPECT_FALSE(again.HasLogo(url)) << n;
    // No new requests at all: the good logo came from its file, and the refusals were remembered
    // on disk as well.
    EXPECT_EQ(server.requests(), asked);
    EXPECT_EQ(server.hits("/files/broken.png"), 1);
}

// A directory station kept as a favorite stays that station: its uuid and
// logo come along (list, Station row, desktop art) after a restart, and an
// own station with the same stream address is another station.
TEST_F(SearchBoxTest, ADirectoryFavoriteKeepsItsLogoAndIsNotTakenForAnOwnStationWithItsAddress) {
    DirectoryServer server;
    const std::string logo = server.SetFile("red.png", ImageBytes(Qt::red, 48, 48), "image/png");
    server.SetFavicon(1, logo);
    start(server.base());
    const QImage programIcon = iconImage(ApplicationImage());
    TVArr fields;
    fields.SetValue("stationName", "My Own Jazz");
    fields.SetValue("stationGenres", "mine");
    fields.SetValue("streamUrl", "http://127.0.0.1:9/stream");  // Loopback Jazz's stream
    fields.SetValue("stationUrl", "");
    fields.SetValue("stationComments", "");
    AddUserStation(fields, form->RadioTreeView1);
    ASSERT_EQ(nodeText(1), "(1) Added Stations");

    typeAndWait("jazz");
    selectByName("Loopback Jazz");
    EXPECT_FALSE(IsFavorite(SelectedStation(form->RadioListView1)));
    AddToFavorites(form->RadioTreeView1, form->RadioListView1);
    EXPECT_EQ(nodeText(0), "(1) Favorites");
    EXPECT_EQ(nodeText(1), "(2) Added Stations");  // not "My Own Jazz"
    // Both rows of the search are what they are.
    selectByName("Loopback Jazz");
    EXPECT_TRUE(IsFavorite(SelectedStation(form->RadioListView1)));
    selectByName("My Own Jazz");
    EXPECT_FALSE(IsFavorite(SelectedStation(form->RadioListView1)));
    // The directory's row takes the favorite away again, and back.
    selectByName("Loopback Jazz");
    RemoveFromFavorites(form->RadioTreeView1, form->RadioListView1);
    EXPECT_EQ(nodeText(0), "(0) Favorites");
    selectByName("Loopback Jazz");
    AddToFavorites(form->RadioTreeView1, form->RadioListView1);
    EXPECT_EQ(nodeText(0), "(1) Favorites");
    EXPECT_EQ(nodeText(1), "(2) Added Stations");  // the one made before
    form->RadioSearch()->Leave();

    // Editing the own station keeps what the directory knows of it.
    TVArr* own = RadioStations->GetChild("id_2");
    ASSERT_NE(own, nullptr);
    TVArr edit;
    edit.SetValue("id", "2");
    edit.SetValue("stationName", "Loopback Jazz");
    edit.SetValue("stationGenres", "jazz");
    edit.SetValue("streamUrl", own->GetValue("url"));
    edit.SetValue("stationUrl", "");
    edit.SetValue("stationComments", "edited");
    UpdateUserStation(edit);

    closeProgram();
    // The favorites file is ids as before; the own station's record has the
    // older fields in their order, then the directory's id and logo.
    TVDataMng manager;
    manager.Key = Config().GetValue(keys::kKeyCode);
    auto favorites =
        manager.LoadFromFile(Config().GetValue(keys::kPathData) + "radio_favorites.dat");
    ASSERT_EQ(favorites->ValueCount(), 1);
    EXPECT_EQ(favorites->ValueAt(0), "2");
    auto stations =
        manager.LoadFromFile(Config().GetValue(keys::kPathData) + "radio_user_stations.dat");
    TVArr* saved = stations->GetChild("id_2");
    ASSERT_NE(saved, nullptr);
    std::vector<std::string> keys;
    for (int v = 0; v < saved->ValueCount(); ++v) keys.push_back(saved->KeyAt(v));
    EXPECT_EQ(keys, (std::vector<std::string>{"id", "station", "genres", "url", "stationurl",
                                              "stationcomments", "bitrate", "uuid", "favicon"}));
    EXPECT_EQ(saved->GetValue("uuid"), FixtureUuid(1));
    EXPECT_EQ(saved->GetValue("favicon"), logo);

    start(server.base());
    selectNodeAt(0);
    ASSERT_EQ(ColumnTexts(form->RadioListView1), std::vector<std::string>{"Loopback Jazz"});
    StationLogoIcons* logos = form->RadioSearch()->Logos();
    ASSERT_TRUE(WaitFor([&] { return logos->Answered(logo); }));
    const auto rowIcon = [&] { return iconImage(form->RadioListView1->topLevelItem(0)->icon(0)); };
    ASSERT_TRUE(WaitFor([&] { return rowIcon() != programIcon; }));
    EXPECT_EQ(rowIcon().pixelColor(8, 8), QColor(Qt::red));
    // Playing it shows the logo in the Station row and gives it to the desktop.
    selectRow(form->RadioListView1, 0);
    form->PlayButtonClick();
    EXPECT_EQ(iconImage(form->ControlListView1->topLevelItem(1)->icon(2)).pixelColor(8, 8),
              QColor(Qt::red));
    EXPECT_EQ(form->NowPlayingModel()->artUrl(), logos->ArtUrl(logo));
    EXPECT_FALSE(form->NowPlayingModel()->artUrl().isEmpty());
    // The own station with the same address is still itself.
    selectNodeAt(1);
    EXPECT_EQ(ColumnTexts(form->RadioListView1),
              (std::vector<std::string>{"My Own Jazz", "Loopback Jazz"}));
    EXPECT_EQ(iconImage(form->RadioListView1->topLevelItem(0)->icon(0)), programIcon);
}

}  // namespace
}  // namespace aerolune::test
