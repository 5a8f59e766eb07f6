// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Reads the built-in radio catalogue for the terminal radio: the genre tree,
// a genre's stations and a station's address. Throws std::runtime_error with
// a message for the user when a resource is missing or an entry is unknown.
#pragma once

#include <string>
#include <vector>

namespace aerolune {

struct GenreGroup {
    std::string name;                 // as stored (CP1251)
    std::vector<std::string> genres;  // its sub-genres
};

struct StationRow {
    std::string id, station, genres, url;
};

// The genre tree of RADIO_GETGENRES, in order.
std::vector<GenreGroup> CatalogueGenres();
// The stations listed under a genre (RADIO_GETALLSTATIONSIDS, case-insensitive
// name) with their records from RADIO_GETALLSTATIONS; ids without a record
// are left out.
std::vector<StationRow> CatalogueGenreStations(const std::string& genre);
// The "url" of station id_<id>.
std::string CatalogueStationUrl(const std::string& id);

}  // namespace aerolune
