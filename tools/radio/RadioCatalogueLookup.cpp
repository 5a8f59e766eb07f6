// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/radio/RadioCatalogueLookup.h"

#include <memory>
#include <stdexcept>

#include "data/TVDataUnit.h"
#include "data/TVTransferUnit.h"
#include "platform/resources/TVResources.h"

namespace aerolune {

namespace {

// Answers the terminal radio's catalogue questions by decoding the needed resource anew on each
// call; nothing is cached between calls. loadResource chooses the plain or the packed loader and
// turns a missing or damaged resource into a std::runtime_error with a readable message. A genre's
// stations come from joining two resources: the id list found by genre, then the record found
// under "id_" plus the id.
std::unique_ptr<TVArr> loadResource(const char* name, bool packed) {
    try {
        if (packed) return TVDataMng().LoadFromPackedResource(name);
        return TVDataMng().LoadFromResource(name);
    } catch (const platform::ResourceNotFoundError&) {
        throw std::runtime_error(std::string("the built-in radio catalogue is missing (resource ") +
                                 name + " not found)");
    } catch (const TVInflateError&) {
        throw std::runtime_error(std::string("the built-in radio catalogue is damaged (resource ") +
                                 name + ")");
    }
}

}  // namespace

std::vector<GenreGroup> CatalogueGenres() {
    auto genres = loadResource("RADIO_GETGENRES", false);
    std::vector<GenreGroup> out;
    for (int i = 0; i < genres->ChildCount(); ++i) {
        TVArr* group = genres->ChildAt(i);
        GenreGroup g{group->Name(), {}};
        for (int j = 0; j < group->ValueCount(); ++j) g.genres.push_back(group->ValueAt(j));
        out.push_back(std::move(g));
    }
    return out;
}

std::vector<StationRow> CatalogueGenreStations(const std::string& genre) {
    auto ids = loadResource("RADIO_GETALLSTATIONSIDS", false);
    TVArr* list = ids->GetChild(genre);
    // Checked before the station resource is loaded, so an unknown genre costs no unpacking. list
    // belongs to the tree in ids, which has to stay alive through the loop.
    if (!list) throw std::runtime_error("no genre \"" + genre + "\" in the catalogue");
    auto stations = loadResource("RADIO_GETALLSTATIONS", true);
    std::vector<StationRow> out;
    for (int i = 0; i < list->ValueCount(); ++i) {
        const std::string id = list->ValueAt(i);
        // Id "12" is looked up as "id_12". Rows follow the order of the id list, and an id listed
        // twice gives two rows.
        TVArr* s = stations->GetChild("id_" + id);
        if (s)
            out.push_back({id, s->GetValue("station"), s->GetValue("genres"), s->GetValue("url")});
    }
    return out;
}

std::string CatalogueStationUrl(const std::string& id) {
    auto stations = loadResource("RADIO_GETALLSTATIONS", true);
    TVArr* station = stations->GetChild("id_" + id);
    // Unlike in the genre listing, an id without a record is an error here, since the caller asked
    // for this one station.
    if (!station) throw std::runtime_error("no station with id " + id + " in the catalogue");
    return station->GetValue("url");
}

}  // namespace aerolune
