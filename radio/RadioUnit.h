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
// The widgets are the caller's (the window's Radio tab): each function that
// fills or reads one is given it, and nothing here keeps it. Everything here
// runs on the UI thread only; the records below are process-wide.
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

// ---- catalogue records ----------------------------------------------------

extern TVArr* RadioStations;               // every station under "id_<id>"
extern TVArr* RadioStationIds;             // genre name -> id list; Favorites; Added Stations
extern std::vector<TVArr*> ShownStations;  // the records listed right now (not owned)
extern int UserStationCounter;             // last user station id handed out

// ---- catalogue -------------------------------------------------------------

// Builds every record and the tree (null: records only; once at start).
// Throws when a resource is missing or damaged; the user files never make
// it fail.
void BuildRadioCatalogue(QTreeWidget* tree);
// Lists the stations of a tree node in `list` (nullptr node: the list is
// only cleared; either may be null).
void FillStationList(QTreeWidget* list, QTreeWidgetItem* node);
// The counts in the tree's Favorites and Added Stations nodes.
void UpdateFavoritesCaption(QTreeWidget* tree);
void UpdateAddedStationsCaption(QTreeWidget* tree);
// Commands on the list's selected row.
// A station of the online directory (a record with "uuid" and no "id")
// is added as an own station with its address that keeps its "uuid" and
// logo ("favicon"); it is found again by that uuid, never by its address.
// Removal takes the favorite the selected row's record names, whatever rows
// the list shows.
void AddToFavorites(QTreeWidget* tree, QTreeWidget* list);
void RemoveFromFavorites(QTreeWidget* tree, QTreeWidget* list);
bool IsFavorite(TVArr* station);
// Set while a view of its own fills the station list (the search results):
// refills that list after a favorite was removed.
extern std::function<void()> RefillStationList;
// The icon beside a station row (its logo, or the program's icon); unset,
// rows have none.
extern std::function<QIcon(TVArr& station)> StationRowIcon;
// The dialog's field record: stationName, stationGenres, streamUrl,
// stationUrl, stationComments (and id for an update).
void AddUserStation(TVArr& fields, QTreeWidget* tree);
void UpdateUserStation(TVArr& fields);
// Writes both user files; throws the write error of the first file that
// could not be written (after trying the second).
void SaveRadioUserData();

// The record of the list's selected row (nullptr for none or no list).
TVArr* SelectedStation(QTreeWidget* list);
// The tree's selected node, or nullptr.
QTreeWidgetItem* SelectedRadioNode(QTreeWidget* tree);

// Forgets every catalogue record and reference (tests build several
// catalogues in one process).
void ResetRadioUnitForTests();

// Texts of the catalogue commands.
inline constexpr const char* kAlreadyInFavorites =
    QT_TRANSLATE_NOOP("aerolune::RadioUnit", " Radio Station Already In Favorites!");

}  // namespace aerolune
