// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The TV catalogue: the genre tree and channel list of the TV tab, decoded
// from the packed resources TV_GETGENRES and TV_GETALLSTATIONS on the first
// visit of the tab.
//
// Records: TelevisionStationList owns every channel record. The catalogue
// holds one child per genre (found by name, letter case ignored) and the unit
// keeps, for each genre child, the channel records of that genre in list
// order; list rows carry pointers to those same records. Nothing is freed
// while the object lives. UI thread only.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/TVArrUnit.h"
#include "video/VideoCatalogueUnit.h"

class QTreeWidget;
class QTreeWidgetItem;

namespace aerolune {

inline constexpr const char* kTvGenresResource = "TV_GETGENRES";
inline constexpr const char* kTvStationsResource = "TV_GETALLSTATIONS";

class TVTelevision {
  public:
    // catalogue: the main window's TelevisionCatalogue (created empty at start).
    TVTelevision(TVArr* catalogue, QTreeWidget* treeView, QTreeWidget* listView);

    // Builds the catalogue and the genre tree once; later calls return at once.
    // A damaged resource throws (the error reaches the default error box) and
    // leaves nothing half-built, so the next call tries again.
    void TelevisionInit();
    // Fills the channel list for a genre node; a node naming no genre leaves
    // the list as it is.
    void TelevisionFillList(QTreeWidgetItem* node);

    bool TelevisionLoaded = false;
    TVArr* TelevisionCatalogue = nullptr;
    QTreeWidget* TelevisionTreeView = nullptr;
    QTreeWidget* TelevisionSkinListView = nullptr;
    std::unique_ptr<TVArr> TelevisionGenreList;
    std::unique_ptr<TVArr> TelevisionStationList;

    // Channels left out of the catalogue because their genre is not listed.
    const std::vector<TVArr*>& SkippedChannels() const { return m_skipped; }
    // The channels of a genre (by name, case ignored), in list order.
    std::vector<TVArr*> GenreChannels(const std::string& genre);

  private:
    std::map<const TVArr*, std::vector<TVArr*>> m_channels;  // genre child -> records
    std::vector<TVArr*> m_skipped;
};

}  // namespace aerolune
