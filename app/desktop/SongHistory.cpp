// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/desktop/SongHistory.h"

#include "core/TVArrUnit.h"
#include "core/TVCodepage.h"
#include "core/TVDamagedFiles.h"
#include "data/TVDataUnit.h"
#include "data/TVUserFiles.h"

namespace aerolune {

namespace {

// Texts are kept as UTF-8 (they are shown, never sent anywhere).
std::string toFile(const QString& text) {
    return text.toStdString();
}
QString fromFile(const std::string& text) {
    return QString::fromStdString(DisplayText(text));
}

}  // namespace

SongHistory::SongHistory(std::string fileName, std::string key, QObject* parent)
    : QAbstractTableModel(parent), m_fileName(std::move(fileName)), m_key(std::move(key)) {}

// Builds the entries aside and swaps them in within one model reset, so views never see a
// half-read list.
void SongHistory::Load() {
    TVDataMng manager;
    manager.Key = m_key;
    // A damaged history is kept beside itself before the next title rewrites it.
    TVFileLoad load = LoadUserFile(manager, m_fileName);
    // This needs the record, so it must run before the pointer is moved out of load on the next
    // line.
    KeepIfNotReadBack(manager, m_fileName, load, *load.record);
    auto record = std::move(load.record);
    std::vector<Entry> entries;
    // The limit counts accepted entries, not records: songs without a title are skipped and take
    // up no place. As save() writes the newest first, anything beyond the limit is the oldest.
    for (int i = 0; i < record->ChildCount() && entries.size() < kMaxEntries; ++i) {
        TVArr* song = record->ChildAt(i);
        Entry entry;
        bool ok = false;
        const qint64 seconds = QString::fromStdString(song->GetValue("time")).toLongLong(&ok);
        // A time that is not a number does not cost the song its entry; the time stays invalid and
        // data() shows an empty cell.
        entry.time = ok ? QDateTime::fromSecsSinceEpoch(seconds) : QDateTime();
        entry.station = fromFile(song->GetValue("station"));
        entry.title = fromFile(song->GetValue("title"));
        if (!entry.title.isEmpty()) entries.push_back(std::move(entry));
    }
    beginResetModel();
    m_entries = std::move(entries);
    endResetModel();
}

bool SongHistory::Add(const QString& station, const QString& title, const QDateTime& time) {
    // Nothing was changed, so there is nothing to write and the call counts as a success.
    if (title.isEmpty()) return true;
    // The same song again on the same station (a reconnect, the station
    // sending its title anew) is no new entry.
    if (!m_entries.empty() && m_entries.front().title == title &&
        m_entries.front().station == station)
        return true;
    // Qt requires these begin and end calls around the change itself, with row numbers that match
    // it, or attached views lose track of their rows.
    beginInsertRows({}, 0, 0);
    m_entries.insert(m_entries.begin(), Entry{time, station, title});
    endInsertRows();
    if (m_entries.size() > kMaxEntries) {
        // The new entry goes in before the trim, so a full list briefly holds 201 and rows 200 to
        // 200 are removed; the range includes its last row.
        const int first = kMaxEntries;
        beginRemoveRows({}, first, static_cast<int>(m_entries.size()) - 1);
        m_entries.resize(kMaxEntries);
        endRemoveRows();
    }
    return save();
}

// The list in memory is emptied even when the write fails; the result tells only about the file.
bool SongHistory::Clear() {
    beginResetModel();
    m_entries.clear();
    endResetModel();
    return save();
}

// Writes the whole list anew each time. True means no write failed, which includes the case where
// the file may not be rewritten; m_lastError then stays as it was.
bool SongHistory::save() {
    TVArr record;
    int n = 0;
    for (const Entry& e : m_entries) {
        auto song = std::make_unique<TVArr>();
        song->SetValue("time", std::to_string(e.time.isValid() ? e.time.toSecsSinceEpoch() : 0));
        song->SetValue("station", toFile(e.station));
        song->SetValue("title", toFile(e.title));
        // Names run from song_1 for the newest; Load goes by position and does not look at them.
        record.SetChild("song_" + std::to_string(++n), std::move(song));
    }
    // A history that could be neither read nor kept is not written over.
    if (!MayRewriteUserFile(m_fileName)) return true;
    TVDataMng manager;
    manager.Key = m_key;
    try {
        manager.SaveToFile(m_fileName, record);
    } catch (const std::exception& e) {
        m_lastError = e.what();
        return false;
    }
    m_lastError.clear();
    return true;
}

int SongHistory::rowCount(const QModelIndex& parent) const {
    // A table has no rows beneath its cells, so a valid parent gets 0.
    return parent.isValid() ? 0 : static_cast<int>(m_entries.size());
}

int SongHistory::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant SongHistory::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= static_cast<int>(m_entries.size())) return {};
    const Entry& e = m_entries[static_cast<size_t>(index.row())];
    // The tooltip repeats the cell's text, which lets a title cut short by the column width be
    // read in full.
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole) {
        switch (index.column()) {
            case TimeColumn: {
                if (!e.time.isValid()) return QString();
                // Decided at each request, not when the song was added: an entry shown as 23:58
                // gains its date once the view asks again after midnight.
                const bool today = e.time.date() == QDate::currentDate();
                return e.time.toString(QString::fromLatin1(today ? kTimeFormat : kDateTimeFormat));
            }
            case StationColumn:
                return e.station;
            case TitleColumn:
                return e.title;
            default:
                return {};
        }
    }
    return {};
}

QVariant SongHistory::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    switch (section) {
        case TimeColumn:
            return tr("Time");
        case StationColumn:
            return tr("Station");
        case TitleColumn:
            return tr("Title");
        default:
            return {};
    }
}

}  // namespace aerolune
