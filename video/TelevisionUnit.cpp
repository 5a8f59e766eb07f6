// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "video/TelevisionUnit.h"

#include <QTreeWidget>

#include "core/TVKeys.h"
#include "data/TVTreeUnit.h"
#include "platform/qtwidgets/TVQtTree.h"
#include "radio/ShownNames.h"

namespace aerolune {

// Decodes the genre and station records once, groups the stations by genre and fills the list view
// from those groups. TelevisionInit comes first: it gives the catalogue one child per genre, and
// the child's address is the key into m_channels. TelevisionFillList and GenreChannels then both
// go from a name to the child and on to its records.
TVTelevision::TVTelevision(TVArr* catalogue, QTreeWidget* treeView, QTreeWidget* listView)
    : TelevisionCatalogue(catalogue),
      TelevisionTreeView(treeView),
      TelevisionSkinListView(listView) {}

void TVTelevision::TelevisionInit() {
    if (TelevisionLoaded) return;
    // Both resources are decoded before the tree or the catalogue is touched:
    // a damaged one then leaves no half-filled tree behind for the retry.
    std::unique_ptr<TVArr> genres = LoadPackedResource(kTvGenresResource);
    std::unique_ptr<TVArr> stations = LoadPackedResource(kTvStationsResource);
    UseShownTvNames(*stations);

    platform::QtTreeControl control(TelevisionTreeView);
    TVTreeView builder;
    builder.SetTreeView(&control);
    for (int i = 0; i < genres->ValueCount(); ++i) {
        const std::string name = genres->GetValue(i);
        SetNodeName(static_cast<QTreeWidgetItem*>(builder.AddRootNode(name).Node), name);
    }

    for (int i = 0; i < genres->ValueCount(); ++i)
        TelevisionCatalogue->SetChild(genres->GetValue(i), std::make_unique<TVArr>());
    for (int i = 0; i < stations->ChildCount(); ++i) {
        TVArr* record = stations->GetChild(i);
        if (!record) continue;
        TVArr* genre = TelevisionCatalogue->GetChild(record->GetValue("genre"));
        if (!genre) {
            m_skipped.push_back(record);  // its genre is not in the genre list
            continue;
        }
        m_channels[genre].push_back(record);
    }
    TelevisionGenreList = std::move(genres);
    TelevisionStationList = std::move(stations);
    TelevisionLoaded = true;
}

std::vector<TVArr*> TVTelevision::GenreChannels(const std::string& genre) {
    TVArr* child = TelevisionCatalogue->GetChild(genre);
    if (!child) return {};
    auto it = m_channels.find(child);
    // A genre without stations has a child but no map entry, so it gives an empty vector too.
    return it == m_channels.end() ? std::vector<TVArr*>{} : it->second;
}

void TVTelevision::TelevisionFillList(QTreeWidgetItem* node) {
    if (!node) return;
    TVArr* genre = TelevisionCatalogue->GetChild(NodeName(node));
    if (!genre) return;
    // Cleared only after the genre is found: an unknown node keeps the old rows, while a genre
    // without stations shows an empty list.
    TelevisionSkinListView->clear();
    auto it = m_channels.find(genre);
    if (it == m_channels.end()) return;
    for (TVArr* record : it->second) {
        auto* row = new QTreeWidgetItem(TelevisionSkinListView);
        row->setText(0, platform::ToQt(record->GetValue("station")));
        row->setText(1, platform::ToQt(record->GetValue("descr")));
        platform::SetRowRecord(row, record);
    }
}

}  // namespace aerolune
