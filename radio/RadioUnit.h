// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The radio tab's model and its status presentation.
//
// Catalogue half: builds the genre tree and the station records from the
// embedded resources and the two user data files, lists the stations of a
// tree node, keeps the favorites and the user's own stations and writes both
// user files at close.
//
// Everything here runs on the UI thread only. The references below are
// process-wide; the main window sets them once at start-up before any of
// these functions runs. (The status rows are the window's: its bottom panel
// is the view of TVRadioStatus.)
#pragma once

#include <QIcon>
#include <QString>
#include <QTreeWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/TVArrUnit.h"
#include "radio/TVRadioStatus.h"

namespace aerolune {

// ---- references set by the main window at start-up ----------------------

// The radio tree and the station list.
extern QTreeWidget* RadioTreeView1;
extern QTreeWidget* RadioListView1;

// ---- catalogue records ----------------------------------------------------

extern TVArr* RadioStations;               // every station under "id_<id>"
extern TVArr* RadioStationIds;             // genre name -> id list; Favorites; Added Stations
extern std::vector<TVArr*> ShownStations;  // the records listed right now (not owned)
extern int UserStationCounter;             // last user station id handed out

// ---- catalogue -------------------------------------------------------------

// Builds the tree and every record (once at start). Throws when a resource
// is missing or damaged; the user files never make it fail.
void BuildRadioCatalogue();
// Lists the stations of a tree node (nullptr: the list is only cleared).
void FillStationList(QTreeWidgetItem* node);
void UpdateFavoritesCaption();
void UpdateAddedStationsCaption();
// Commands on the list's selected row.
// A station of the online directory (a record with "uuid" and no "id")
// is added as an own station with its address. Removal takes the favorite
// the selected row's record names, whatever rows the list shows.
void AddToFavorites();
void RemoveFromFavorites();
bool IsFavorite(TVArr* station);
// Set while a view of its own fills the station list (the search results):
// refills that list after a favorite was removed.
extern std::function<void()> RefillStationList;
// The icon beside a station row (its logo, or the program's icon); unset,
// rows have none.
extern std::function<QIcon(TVArr& station)> StationRowIcon;
// The dialog's field record: stationName, stationGenres, streamUrl,
// stationUrl, stationComments (and id for an update).
void AddUserStation(TVArr& fields);
void UpdateUserStation(TVArr& fields);
// Writes both user files; throws the write error of the first file that
// could not be written (after trying the second).
void SaveRadioUserData();

// The record a list row carries (nullptr for none).
TVArr* SelectedStation();
// The tree's selected node, or nullptr.
QTreeWidgetItem* SelectedRadioNode();

// Forgets every catalogue record and reference (tests build several
// catalogues in one process).
void ResetRadioUnitForTests();

// Texts of the catalogue commands.
inline constexpr const char* kAlreadyInFavorites =
    QT_TRANSLATE_NOOP("aerolune::RadioUnit", " Radio Station Already In Favorites!");

}  // namespace aerolune
