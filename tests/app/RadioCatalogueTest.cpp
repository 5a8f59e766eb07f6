// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The radio tab from the user's side: tree and lists from the real catalogue,
// favorites, user stations and what survives a restart.
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "AppTestSupport.h"
#include "core/TVCommonUnit.h"
#include "core/TVKeys.h"
#include "data/TVDataUnit.h"
#include "radio/AddUserStationFormUnit.h"
#include "radio/ShownNames.h"

namespace aerolune::test {
namespace {

// Drives the main form through its tree, list, menus and dialogs, and compares what is on screen
// with the records behind the rows and with the user data files. Node 0 holds the favorites, node
// 1 the user's own stations, and the genre groups follow from node 2. Dialogs run their own loop
// inside the click that opens them, so the callback that fills them is registered first. Tests
// about saved data close the program, read the file with the user key, and start again to see what
// was loaded.
class RadioTabTest : public AppTest {
  protected:
    // Opens the add dialog from the toolbar and fills it (Cancel when cancel).
    void addStation(const QString& name, const QString& url, const QString& comments = {},
                    bool cancel = false) {
        // The add toolbar belongs to this node. Staying on it also means callers can read the new
        // station from the list right after the call.
        selectNodeAt(1);
        // Registered before the click below, which returns only when the dialog has closed. The
        // arguments are captured by value.
        WhenModalOpens([=](QWidget* w) {
            auto* d = qobject_cast<TAddUserStationForm*>(w);
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(d->spSkinButtonAdd->text(), "Add");
            d->StationNameEdit->setText(name);
            d->StreamUrlEdit->setText(url);
            d->GenreDescrEdit->setText(QStringLiteral("Own"));
            d->CommentsMemo->setPlainText(comments);
            (cancel ? d->spSkinButtonCancel : d->spSkinButtonAdd)->click();
        });
        form->AddNewStationButton1Click();
    }

    // Looks the record up afresh each time. Tests copy the id out of it before they change the
    // selection or the list, rather than keep the pointer.
    TVArr* rowRecord(int row) {
        return platform::RowRecord(form->RadioListView1->topLevelItem(row));
    }

    // The ids in a user data file, read back with the program's own key.
    std::unique_ptr<TVArr> readUserFile(const char* name) {
        // The key has to be set before loading. Catalogue resources, by contrast, are read through
        // a manager without a key.
        TVDataMng manager;
        manager.Key = std::string(kUserKeyCode);
        return manager.LoadFromFile(dataFile(name));
    }
};

TEST_F(RadioTabTest, FirstStartShowsTheGenreTreeWithEmptyUserNodes) {
    startProgram();
    EXPECT_EQ(nodeText(0), "(0) Favorites");
    EXPECT_EQ(nodeText(1), "(0) Added Stations");
    // The tree follows the genre resource: groups with their sub-genres.
    ASSERT_GE(form->RadioTreeView1->topLevelItemCount(), 15);
    // Index 2 is the first genre group, because the two user nodes come before it.
    EXPECT_EQ(nodeText(2), "Pop/Rock");
    EXPECT_EQ(form->RadioTreeView1->topLevelItem(2)->child(0)->text(0), "Oldies");
    EXPECT_NE(FindNode(form->RadioTreeView1, "Big Band"), nullptr);
    // News is a group without sub-genres, so it must appear as a plain node.
    EXPECT_EQ(FindNode(form->RadioTreeView1, "News")->childCount(), 0);
    // isVisibleTo() tells whether the toolbar would show if the form did, so the check also holds
    // while the form itself is hidden.
    EXPECT_FALSE(form->RadioAddNewStationToolBar1->isVisibleTo(form.get()));
}

// Names with letters CP1251 lacks are shown as their sources spell them,
// although the packed catalogue holds them transliterated.
TEST_F(RadioTabTest, CatalogueNamesKeepTheirAccentsInTheLists) {
    startProgram();
    selectNode("Symphonic");
    const std::vector<std::string> names = ColumnTexts(form->RadioListView1);
    EXPECT_NE(std::find(names.begin(), names.end(), "Ö1 (ORF)"), names.end())
        << ::testing::PrintToString(names);
    EXPECT_EQ(std::find(names.begin(), names.end(), "O1 (ORF)"), names.end());
    EXPECT_EQ(RadioStations->GetChild("id_25747")->GetValue("station"), "Ö1 (ORF)");
    TVDataMng data;
    EXPECT_EQ(data.LoadFromPackedResource("RADIO_GETALLSTATIONS")
                  ->GetChild("id_25747")
                  ->GetValue("station"),
              "O1 (ORF)");
    selectNode("College");
    const std::vector<std::string> college = ColumnTexts(form->RadioListView1);
    EXPECT_NE(std::find(college.begin(), college.end(), "Rádio USP - São Paulo"), college.end());

    // The TV catalogue's channels too.
    auto channels = data.LoadFromPackedResource("TV_GETALLSTATIONS");
    auto channelNames = [&] {
        std::vector<std::string> out;
        for (int i = 0; i < channels->ChildCount(); ++i)
            out.push_back(channels->ChildAt(i)->GetValue("station"));
        return out;
    };
    const std::vector<std::string> packed = channelNames();
    EXPECT_NE(std::find(packed.begin(), packed.end(), "ARTE (Francais)"), packed.end());
    UseShownTvNames(*channels);
    const std::vector<std::string> shown = channelNames();
    EXPECT_NE(std::find(shown.begin(), shown.end(), "ARTE (Français)"), shown.end());
    EXPECT_EQ(std::find(shown.begin(), shown.end(), "ARTE (Francais)"), shown.end());
    EXPECT_EQ(shown.size(), packed.size());
}

TEST_F(RadioTabTest, SelectingNodesListsTheirStations) {
    startProgram();
    selectNode("Jazz");
    const auto names = ColumnTexts(form->RadioListView1);
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.front(), "ABC Jazz");
    // Every row carries its station record, listed in the genre's id order.
    TVDataMng plain;
    // This resource has one child per genre, whose values are the station ids in display order.
    auto ids = plain.LoadFromResource("RADIO_GETALLSTATIONSIDS");
    TVArr* jazz = ids->GetChild("Jazz");
    ASSERT_NE(jazz, nullptr);
    // Checked before the loop so that each index is valid on both sides and surplus rows cannot go
    // unnoticed.
    ASSERT_EQ(form->RadioListView1->topLevelItemCount(), jazz->ValueCount());
    for (int i = 0; i < jazz->ValueCount(); ++i) {
        TVArr* record = rowRecord(i);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->GetValue("id"), jazz->ValueAt(i)) << "row " << i;
        EXPECT_EQ(form->RadioListView1->topLevelItem(i)->text(1).toStdString(),
                  record->GetValue("genres"));
    }
    EXPECT_EQ(form->RadioListView1->headerItem()->text(0), "Station :");
    EXPECT_EQ(form->RadioListView1->headerItem()->text(1), "Genres / Description :");

    // A group lists its own section.
    selectNode("Pop/Rock");
    EXPECT_GT(form->RadioListView1->topLevelItemCount(), 20);

    // Only the user stations node shows the toolbar and its own menu.
    selectNodeAt(1);
    EXPECT_TRUE(form->RadioAddNewStationToolBar1->isVisibleTo(form.get()));
    selectNode("Jazz");
    EXPECT_FALSE(form->RadioAddNewStationToolBar1->isVisibleTo(form.get()));
}

TEST_F(RadioTabTest, FavoritesAddTwiceRemoveAndRestart) {
    startProgram();
    selectNode("Oldies");
    selectRow(form->RadioListView1, 0);
    const std::string firstId = rowRecord(0)->GetValue("id");
    AddToFavorites(form->RadioTreeView1, form->RadioListView1);
    selectRow(form->RadioListView1, 1);
    const std::string secondId = rowRecord(1)->GetValue("id");
    AddToFavorites(form->RadioTreeView1, form->RadioListView1);
    EXPECT_EQ(nodeText(0), "(2) Favorites");

    // The same station found under its group is already a favorite.
    selectNode("Pop/Rock");
    int row = 0;
    while (row < form->RadioListView1->topLevelItemCount() &&
           rowRecord(row)->GetValue("id") != firstId)
        ++row;
    ASSERT_LT(row, form->RadioListView1->topLevelItemCount());
    selectRow(form->RadioListView1, row);
    AddToFavorites(form->RadioTreeView1, form->RadioListView1);
    EXPECT_EQ(boxes.texts(), std::vector<std::string>{" Radio Station Already In Favorites!"});
    EXPECT_EQ(nodeText(0), "(2) Favorites");

    // The menu offers removal only on the favorites node.
    form->RadioListViewPopupMenu1Popup();
    EXPECT_FALSE(form->RadioPopup1RemoveFromFavorites->isVisible());
    selectNodeAt(0);
    form->RadioListViewPopupMenu1Popup();
    EXPECT_TRUE(form->RadioPopup1RemoveFromFavorites->isVisible());
    EXPECT_FALSE(form->RadioPopup1AddToFavorites->isVisible());

    // Removing the first row removes exactly that favorite.
    ASSERT_EQ(form->RadioListView1->topLevelItemCount(), 2);
    selectRow(form->RadioListView1, 0);
    RemoveFromFavorites(form->RadioTreeView1, form->RadioListView1);
    EXPECT_EQ(nodeText(0), "(1) Favorites");
    ASSERT_EQ(form->RadioListView1->topLevelItemCount(), 1);
    EXPECT_EQ(rowRecord(0)->GetValue("id"), secondId);

    closeProgram();
    auto saved = readUserFile(keys::kFavoritesFile);
    ASSERT_EQ(saved->ValueCount(), 1);
    EXPECT_EQ(saved->ValueAt(0), secondId);
    startProgram();
    EXPECT_EQ(nodeText(0), "(1) Favorites");
}

TEST_F(RadioTabTest, FavoriteOfAVanishedStationIsDroppedWhenShown) {
    {
        // Written before the program starts, with the same key it uses. 25502 still exists in the
        // catalogue, 99999 does not.
        TVArr favorites;
        favorites.AddValue("25502");
        favorites.AddValue("99999");
        TVDataMng manager;
        manager.Key = std::string(kUserKeyCode);
        // The program has not run yet, so the data folder must be made before the file can be
        // saved.
        ASSERT_TRUE(MakeFolders(folder() + "data/"));
        manager.SaveToFile(dataFile(keys::kFavoritesFile), favorites);
    }
    startProgram();
    // The count at startup is simply the number of stored ids. Only selecting the node looks the
    // stations up, which drops 99999 and corrects the label from 2 to 1.
    EXPECT_EQ(nodeText(0), "(2) Favorites");
    selectNodeAt(0);
    EXPECT_EQ(form->RadioListView1->topLevelItemCount(), 1);
    EXPECT_EQ(nodeText(0), "(1) Favorites");
}

TEST_F(RadioTabTest, UserStationsAddEditRemoveAndKeepTheirIds) {
    startProgram();
    for (const char* name : {"One", "Two", "Three"}) addStation(name, "http://127.0.0.1:1/s");
    EXPECT_EQ(nodeText(1), "(3) Added Stations");
    EXPECT_EQ(ColumnTexts(form->RadioListView1), (std::vector<std::string>{"One", "Two", "Three"}));
    EXPECT_EQ(rowRecord(2)->GetValue("id"), "3");
    // After the dialog the list has no selection: Play asks to choose.
    EXPECT_EQ(form->StatusRowText(0), kChooseText);

    // Cancel adds nothing.
    addStation("Never", "http://127.0.0.1:1/x", {}, /*cancel=*/true);
    EXPECT_EQ(form->RadioListView1->topLevelItemCount(), 3);

    // Edit the second station: new name and a two-line comment, same id and place.
    selectRow(form->RadioListView1, 1);
    WhenModalOpens([](QWidget* w) {
        auto* d = qobject_cast<TAddUserStationForm*>(w);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->spSkinButtonAdd->text(), "Update Station");
        EXPECT_EQ(d->StationNameEdit->text(), "Two");
        d->StationNameEdit->setText(QStringLiteral("Zwei"));
        d->CommentsMemo->setPlainText(QStringLiteral("line one\nline two"));
        d->spSkinButtonAdd->click();
    });
    form->RadioUserStationEdit1Click();
    EXPECT_FALSE(EditMode);
    EXPECT_EQ(ColumnTexts(form->RadioListView1),
              (std::vector<std::string>{"One", "Zwei", "Three"}));
    EXPECT_EQ(rowRecord(1)->GetValue("id"), "2");
    EXPECT_EQ(rowRecord(1)->GetValue("stationcomments"), "line one\r\nline two");

    // The third is also a favorite; removing it removes the favorite too.
    selectRow(form->RadioListView1, 2);
    AddToFavorites(form->RadioTreeView1, form->RadioListView1);
    EXPECT_EQ(nodeText(0), "(1) Favorites");
    boxes.answers = {platform::MsgResult::Cancel};
    form->RadioUserStationRemove1Click();
    EXPECT_EQ(form->RadioListView1->topLevelItemCount(), 3);
    boxes.answers = {platform::MsgResult::Ok};
    selectRow(form->RadioListView1, 2);
    form->RadioUserStationRemove1Click();
    EXPECT_EQ(boxes.shown.back().text, "Do you really want to delete ?");
    EXPECT_EQ(boxes.shown.back().buttons, platform::MsgButtons::OkCancel);
    EXPECT_EQ(ColumnTexts(form->RadioListView1), (std::vector<std::string>{"One", "Zwei"}));
    EXPECT_EQ(nodeText(1), "(2) Added Stations");
    EXPECT_EQ(nodeText(0), "(0) Favorites");

    closeProgram();
    auto saved = readUserFile(keys::kUserStationsFile);
    ASSERT_EQ(saved->ChildCount(), 2);
    EXPECT_EQ(saved->GetChild("id_2")->GetValue("station"), "Zwei");
    EXPECT_EQ(saved->GetChild("id_2")->GetValue("stationcomments"), "line one\r\nline two");
    EXPECT_EQ(saved->GetChild("id_2")->KeyAt(0), "id");
    EXPECT_EQ(saved->GetChild("id_2")->KeyAt(6), "bitrate");

    // After a restart the last id was 2: the next station gets 4.
    startProgram();
    EXPECT_EQ(nodeText(1), "(2) Added Stations");
    addStation("Four", "http://127.0.0.1:1/4");
    EXPECT_EQ(rowRecord(2)->GetValue("id"), "4");
    selectRow(form->RadioListView1, 1);
    EXPECT_EQ(rowRecord(1)->GetValue("stationcomments"), "line one\r\nline two");
}

TEST_F(RadioTabTest, MissingRequiredFieldsKeepTheDialogOpenAndEscapeCancels) {
    startProgram();
    selectNodeAt(1);
    struct {
        const char *name, *url, *station, *said;
    } cases[] = {
        {"nothing", "", "", "Please fill in: Stream URL, Station Name."},
        {"name only", "", "Jazz Here", "Please fill in: Stream URL."},
        {"blank name", "http://127.0.0.1:1/s", "   ", "Please fill in: Station Name."},
    };
    // Results are collected inside the dialog's loop and compared after it has closed.
    std::vector<std::string> said;
    std::vector<bool> stillOpen;
    WhenModalOpens([&](QWidget* w) {
        auto* d = qobject_cast<TAddUserStationForm*>(w);
        ASSERT_NE(d, nullptr);
        for (const auto& c : cases) {
            d->StreamUrlEdit->setText(QString::fromUtf8(c.url));
            d->StationNameEdit->setText(QString::fromUtf8(c.station));
            // A refused click leaves the dialog open, which lets the loop try the next case in the
            // same dialog.
            d->spSkinButtonAdd->click();
            said.push_back(d->MissingFieldsLabel->isVisible()
                               ? d->MissingFieldsLabel->text().toStdString()
                               : std::string("(nothing said)"));
            stillOpen.push_back(d->isVisible());
        }
        // Sent to the name field, as if the user were typing there. A line edit ignores Escape, so
        // the event passes up to the dialog, which cancels.
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(d->StationNameEdit, &escape);
    });
    form->AddNewStationButton1Click();
    // If the callback stopped early the vectors would be short, and the loop below would read past
    // their end.
    ASSERT_EQ(said.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(said[i], cases[i].said) << "case: " << cases[i].name;
        EXPECT_TRUE(stillOpen[i]) << "case: " << cases[i].name;
    }
    EXPECT_EQ(form->RadioListView1->topLevelItemCount(), 0);
    EXPECT_EQ(nodeText(1), "(0) Added Stations");
}

TEST_F(RadioTabTest, NonAsciiTextsAreStoredAsCodePage1251AndShownBack) {
    startProgram();
    addStation(QStringLiteral("Радио Мир"), "http://127.0.0.1:1/r");
    closeProgram();
    auto saved = readUserFile(keys::kUserStationsFile);
    ASSERT_EQ(saved->ChildCount(), 1);
    // One byte per letter: the nine characters take nine bytes here, where UTF-8 would need
    // seventeen.
    EXPECT_EQ(saved->ChildAt(0)->GetValue("station"), "\xD0\xE0\xE4\xE8\xEE \xCC\xE8\xF0");
    startProgram();
    selectNodeAt(1);
    EXPECT_EQ(form->RadioListView1->topLevelItem(0)->text(0), QStringLiteral("Радио Мир"));
}

}  // namespace
}  // namespace aerolune::test
