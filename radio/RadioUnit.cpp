// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "radio/RadioUnit.h"

#include <QCoreApplication>
#include <algorithm>
#include <exception>

#include "core/SettingsKeys.h"
#include "core/TVCodepage.h"
#include "core/TVCommonUnit.h"
#include "core/TVDamagedFiles.h"
#include "core/initUnit.h"
#include "data/TVDataUnit.h"
#include "data/TVTreeUnit.h"
#include "data/TVUserFiles.h"
#include "platform/qtwidgets/TVQtTree.h"
#include "radio/CategoryNames.h"
#include "radio/ShownNames.h"
#include "radio/TVRadioStatus.h"

namespace aerolune {

TVArr* RadioStations = nullptr;
TVArr* RadioStationIds = nullptr;
std::vector<TVArr*> ShownStations;
int UserStationCounter = 0;
std::function<void()> RefillStationList;
std::function<QIcon(TVArr& station)> StationRowIcon;

namespace {

// The catalogue records live for the whole run; the raw references above
// point into these.
std::unique_ptr<TVArr> g_stations;
std::unique_ptr<TVArr> g_stationIds;

std::string idKey(int id) {
    return "id_" + std::to_string(id);
}

std::string userFile(const char* name) {
    return Config().GetValue(keys::kPathData) + name;
}

TVDataMng userDataManager() {
    TVDataMng manager;
    manager.Key = Config().GetValue(keys::kKeyCode);
    return manager;
}

TVArr* favorites() {
    return RadioStationIds ? RadioStationIds->GetChild(FavoritesName) : nullptr;
}
TVArr* addedStations() {
    return RadioStationIds ? RadioStationIds->GetChild(AddedStationsName) : nullptr;
}

QTreeWidgetItem* nodeAt(QTreeWidget* tree, int absolute) {
    if (!tree) return nullptr;
    int index = 0;
    for (QTreeWidgetItemIterator it(tree); *it; ++it, ++index)
        if (index == absolute) return *it;
    return nullptr;
}

// The own nodes' names in the user's language (the lists keep them as keys).
[[maybe_unused]] constexpr const char* kOwnNodeNames[] = {
    QT_TRANSLATE_NOOP("aerolune::RadioUnit", "Favorites"),
    QT_TRANSLATE_NOOP("aerolune::RadioUnit", "Added Stations")};

void setNodeCaption(QTreeWidget* tree, int absolute, int count, const std::string& name) {
    if (QTreeWidgetItem* node = nodeAt(tree, absolute))
        node->setText(0, QStringLiteral("(%1) %2").arg(count).arg(
                             QCoreApplication::translate("aerolune::RadioUnit", name.c_str())));
}

// The station record of a dialog's field record, values in file order.
std::unique_ptr<TVArr> stationFromFields(TVArr& fields, const std::string& id) {
    auto station = std::make_unique<TVArr>();
    station->SetValue("id", id);
    station->SetValue("station", fields.GetValue("stationName"));
    station->SetValue("genres", fields.GetValue("stationGenres"));
    station->SetValue("url", fields.GetValue("streamUrl"));
    station->SetValue("stationurl", fields.GetValue("stationUrl"));
    station->SetValue("stationcomments", fields.GetValue("stationComments"));
    station->SetValue("bitrate", "");
    // Only a chosen code page is kept: records without it read titles on Auto.
    const std::string page = fields.GetValue("stationCodePage");
    if (!page.empty() && page != "auto") station->SetValue("codepage", page);
    return station;
}

// A station record is values only; a copy keeps their keys and order.
std::unique_ptr<TVArr> copyValues(const TVArr& source) {
    auto copy = std::make_unique<TVArr>();
    for (int v = 0; v < source.ValueCount(); ++v)
        copy->SetValue(source.KeyAt(v), source.ValueAt(v));
    return copy;
}

// The user stations file's record as the save writes it: the stations of the
// Added Stations list, in list order, as copies.
std::unique_ptr<TVArr> userStationsRecord() {
    auto record = std::make_unique<TVArr>();
    TVArr* added = addedStations();
    for (int i = 0; added && RadioStations && i < added->ValueCount(); ++i) {
        const int n = DigitsToInt(added->ValueAt(i));
        TVArr* station = RadioStations->GetChild(idKey(n));
        if (!station) continue;
        record->SetChild(idKey(n), copyValues(*station));
    }
    return record;
}

}  // namespace

// ---- catalogue -------------------------------------------------------------

void BuildRadioCatalogue(QTreeWidget* tree) {
    // Everything is built aside and published at the end: a damaged resource
    // leaves no half catalogue behind (whose save at close would overwrite
    // the user's files with empty lists).
    RadioStations = nullptr;
    RadioStationIds = nullptr;
    ShownStations.clear();
    UserStationCounter = 0;

    TVDataMng plain;
    auto genres = plain.LoadFromResource("RADIO_GETGENRES");
    auto stations = plain.LoadFromPackedResource("RADIO_GETALLSTATIONS");
    UseShownRadioNames(*stations);
    auto stationIds = plain.LoadFromResource("RADIO_GETALLSTATIONSIDS");

    if (tree) {
        tree->clear();
        platform::QtTreeControl control(tree);
        TVTreeView builder;
        builder.SetTreeView(&control);
        builder.AddRootNode(FavoritesName);
        builder.AddRootNode(AddedStationsName);
        for (int g = 0; g < genres->ChildCount(); ++g) {
            TVArr* group = genres->ChildAt(g);
            TVTreeNode node = builder.AddRootNode(group->Name());
            for (int v = 0; v < group->ValueCount(); ++v) node.AddChildNode(group->ValueAt(v));
        }
        ShowCategoryNames(tree, 2);
    }

    TVDataMng user = userDataManager();
    const std::string favoritesPath = userFile(keys::kFavoritesFile);
    const std::string stationsPath = userFile(keys::kUserStationsFile);
    TVFileLoad favoritesLoad = LoadUserFile(user, favoritesPath);
    stationIds->SetChild(FavoritesName, std::make_unique<TVArr>());
    stationIds->SetChild(FavoritesName, std::move(favoritesLoad.record));

    stationIds->SetChild(AddedStationsName, std::make_unique<TVArr>());
    TVArr* added = stationIds->GetChild(AddedStationsName);
    TVFileLoad stationsLoad = LoadUserFile(user, stationsPath);
    auto saved = std::move(stationsLoad.record);
    std::vector<std::unique_ptr<TVArr>> withoutId;
    int counter = 0;
    for (int c = 0; c < saved->ChildCount(); ++c) {
        auto station = copyValues(*saved->ChildAt(c));
        const std::string idText = station->GetValue("id");
        if (!IsDigits(idText)) {
            withoutId.push_back(std::move(station));
            continue;
        }
        const int n = DigitsToInt(idText);
        // The highest id seen, so that a hand-reordered file can never make a
        // new station reuse an id that is still taken.
        counter = std::max(counter, n + 1);
        stations->SetChild(idKey(n), std::move(station));
        added->AddValue(std::to_string(n));
    }
    // A record without a usable id (a hand-edited file) is kept under a new id
    // rather than dropped, so the next save does not lose it.
    for (auto& station : withoutId) {
        const int n = ++counter;
        station->SetValue("id", std::to_string(n));
        stations->SetChild(idKey(n), std::move(station));
        added->AddValue(std::to_string(n));
    }

    g_stations = std::move(stations);
    g_stationIds = std::move(stationIds);
    RadioStations = g_stations.get();
    RadioStationIds = g_stationIds.get();
    UserStationCounter = counter;

    KeepIfNotReadBack(user, favoritesPath, favoritesLoad, *favorites());
    KeepIfNotReadBack(user, stationsPath, stationsLoad, *userStationsRecord());
    UpdateFavoritesCaption(tree);
    UpdateAddedStationsCaption(tree);
}

void FillStationList(QTreeWidget* listView, QTreeWidgetItem* node) {
    if (listView) listView->clear();
    ShownStations.clear();
    if (!node || !RadioStationIds || !RadioStations) return;

    const int position = platform::AbsoluteIndex(node);
    TVArr* ids = nullptr;
    if (position == 0)
        ids = favorites();
    else if (position == 1)
        ids = addedStations();
    else
        ids = RadioStationIds->GetChild(CategoryNodeName(node));
    if (!ids) return;

    std::vector<std::string> missingFavorites;
    for (int i = 0; i < ids->ValueCount(); ++i) {
        const int n = DigitsToInt(ids->ValueAt(i));
        if (TVArr* station = RadioStations->GetChild(idKey(n)))
            ShownStations.push_back(station);
        else if (position == 0)
            missingFavorites.push_back(std::to_string(n));
    }
    for (const std::string& id : missingFavorites) ids->DeleteValue(id);

    if (listView) {
        QList<QTreeWidgetItem*> rows;
        rows.reserve(static_cast<qsizetype>(ShownStations.size()));
        for (TVArr* station : ShownStations) {
            auto* row = new QTreeWidgetItem;
            row->setText(0, platform::ToQt(station->GetValue("station")));
            row->setText(1, platform::ToQt(station->GetValue("genres")));
            if (StationRowIcon) row->setIcon(0, StationRowIcon(*station));
            platform::SetRowRecord(row, station);
            rows.append(row);
        }
        listView->addTopLevelItems(rows);
    }
    UpdateFavoritesCaption(node->treeWidget());
}

void UpdateFavoritesCaption(QTreeWidget* tree) {
    TVArr* list = favorites();
    setNodeCaption(tree, 0, list ? list->ValueCount() : 0, FavoritesName);
}

void UpdateAddedStationsCaption(QTreeWidget* tree) {
    TVArr* list = addedStations();
    setNodeCaption(tree, 1, list ? list->ValueCount() : 0, AddedStationsName);
}

TVArr* SelectedStation(QTreeWidget* list) {
    if (!list) return nullptr;
    const auto selected = list->selectedItems();
    return selected.isEmpty() ? nullptr : platform::RowRecord(selected.first());
}

QTreeWidgetItem* SelectedRadioNode(QTreeWidget* tree) {
    if (!tree) return nullptr;
    const auto selected = tree->selectedItems();
    return selected.isEmpty() ? nullptr : selected.first();
}

namespace {

// A directory station is known by its directory id (uuid); an own station
// made from one keeps that id and its logo's address beside the own
// station's fields (older builds keep such values as they are).
bool isDirectoryRecord(TVArr& station) {
    return station.GetValue("id").empty() && !station.GetValue("uuid").empty();
}

// The own station that holds a directory station: the one made from it
// before (same uuid), else empty. A station is never matched by its
// address: an own station with the same stream address is another station.
std::string ownStationOf(TVArr& directoryStation) {
    const std::string uuid = directoryStation.GetValue("uuid");
    TVArr* added = addedStations();
    for (int i = 0; added && RadioStations && i < added->ValueCount(); ++i) {
        const int n = DigitsToInt(added->ValueAt(i));
        if (TVArr* own = RadioStations->GetChild(idKey(n)); own && own->GetValue("uuid") == uuid)
            return std::to_string(n);
    }
    return {};
}

// The own station for a directory station: the one made before, else a new
// one from the directory's fields.
std::string ownStationFor(TVArr& directoryStation, QTreeWidget* tree) {
    if (std::string id = ownStationOf(directoryStation); !id.empty()) return id;
    TVArr fields;
    fields.SetValue("stationName", StoredText(directoryStation.GetValue("station")));
    fields.SetValue("stationGenres", StoredText(directoryStation.GetValue("tags")));
    fields.SetValue("streamUrl", directoryStation.GetValue("url"));
    fields.SetValue("stationUrl", directoryStation.GetValue("stationurl"));
    fields.SetValue("stationComments", "");
    AddUserStation(fields, tree);
    TVArr* own = RadioStations->GetChild(idKey(UserStationCounter));
    own->SetValue("uuid", directoryStation.GetValue("uuid"));
    if (const std::string logo = directoryStation.GetValue("favicon"); !logo.empty())
        own->SetValue("favicon", logo);
    return std::to_string(UserStationCounter);
}

// The favorites' id of a listed station: its own id, or for a directory
// station the id of the own station made from it (empty when there is none).
std::string favoriteIdOf(TVArr& station) {
    return isDirectoryRecord(station) ? ownStationOf(station) : station.GetValue("id");
}

}  // namespace

void AddToFavorites(QTreeWidget* tree, QTreeWidget* listView) {
    TVArr* station = SelectedStation(listView);
    TVArr* list = favorites();
    if (!station || !list || !RadioStations) return;
    // A station of the online directory has no id of ours: it becomes an own
    // station with its address, so the favorites file keeps its format.
    const std::string id =
        isDirectoryRecord(*station) ? ownStationFor(*station, tree) : station->GetValue("id");
    if (list->HasValue(id)) {
        ShowText(
            QCoreApplication::translate("aerolune::RadioUnit", kAlreadyInFavorites).toStdString());
        return;
    }
    list->AddValue(id);
    UpdateFavoritesCaption(tree);
}

bool IsFavorite(TVArr* station) {
    TVArr* list = favorites();
    if (!station || !list) return false;
    const std::string id = favoriteIdOf(*station);
    return !id.empty() && list->HasValue(id);
}

void RemoveFromFavorites(QTreeWidget* tree, QTreeWidget* listView) {
    TVArr* station = SelectedStation(listView);
    TVArr* list = favorites();
    if (!station || !list) return;
    // The row's own record says which favorite it is: the list may show
    // search results or any other selection of rows, so its row numbers do
    // not match the favorites' positions.
    const std::string id = favoriteIdOf(*station);
    if (id.empty() || !list->HasValue(id)) return;
    list->DeleteValue(id);
    if (RefillStationList)
        RefillStationList();  // the search results are shown
    else
        FillStationList(listView, SelectedRadioNode(tree));
    UpdateFavoritesCaption(tree);
}

void AddUserStation(TVArr& fields, QTreeWidget* tree) {
    const int n = ++UserStationCounter;
    RadioStations->SetChild(idKey(n), stationFromFields(fields, std::to_string(n)));
    addedStations()->AddValue(std::to_string(n));
    UpdateAddedStationsCaption(tree);
}

void UpdateUserStation(TVArr& fields) {
    const std::string id = fields.GetValue("id");
    auto station = stationFromFields(fields, id);
    // A station from the directory stays that station (its id and logo).
    if (TVArr* old = RadioStations->GetChild(idKey(DigitsToInt(id))))
        for (const char* key : {"uuid", "favicon"})
            if (const std::string value = old->GetValue(key); !value.empty())
                station->SetValue(key, value);
    RadioStations->SetChild(idKey(DigitsToInt(id)), std::move(station));
}

void SaveRadioUserData() {
    if (!RadioStationIds || !RadioStations) return;
    TVDataMng manager = userDataManager();
    std::exception_ptr firstError;
    // Each file is tried even when the other one fails, so a full disk or a
    // read-only file loses as little as possible; the first error is raised.
    // A damaged file of which no copy could be kept at start is left as it is.
    const std::string favoritesPath = userFile(keys::kFavoritesFile);
    const std::string stationsPath = userFile(keys::kUserStationsFile);
    try {
        TVArr* list = favorites();
        TVArr empty;
        if (MayRewriteUserFile(favoritesPath))
            manager.SaveToFile(favoritesPath, list ? *list : empty);
    } catch (...) {
        firstError = std::current_exception();
    }
    try {
        // The file record holds copies: the catalogue keeps its records.
        auto record = userStationsRecord();
        if (MayRewriteUserFile(stationsPath)) manager.SaveToFile(stationsPath, *record);
    } catch (...) {
        if (!firstError) firstError = std::current_exception();
    }
    if (firstError) std::rethrow_exception(firstError);
}

void ResetRadioUnitForTests() {
    ForgetDamagedFilesForTests();
    ShownStations.clear();
    RefillStationList = nullptr;
    StationRowIcon = nullptr;
    RadioStations = nullptr;
    RadioStationIds = nullptr;
    g_stations.reset();
    g_stationIds.reset();
    UserStationCounter = 0;
}

}  // namespace aerolune
