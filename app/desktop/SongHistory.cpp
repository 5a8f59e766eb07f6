// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/desktop/SongHistory.h"

#include <QElapsedTimer>

#include <filesystem>

#include "core/TVArrUnit.h"
#include "core/TVCodepage.h"
#include "core/TVDamagedFiles.h"
#include "core/TVTextBounds.h"
#include "data/TVDataUnit.h"
#include "data/TVUserFiles.h"
#include "platform/files/TVFiles.h"

namespace aerolune {

namespace {

// Texts are kept as UTF-8 (they are shown, never sent anywhere).
std::string toFile(const QString& text) {
    return text.toStdString();
}
QString fromFile(const std::string& text) {
    return QString::fromStdString(DisplayText(CapTitle(text)));
}
QString capped(const QString& text) {
    if (static_cast<std::size_t>(text.size()) <= kMaxTitleChars) return text;
    return QString::fromStdString(CapTitle(text.toStdString()));
}

// A regular file (or a link to one) larger than the history may be.
bool overCap(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return false;
    const auto size = std::filesystem::file_size(path, ec);
    return !ec && size > SongHistory::kMaxFileBytes;
}

std::unique_ptr<TVArr> songRecord(const SongHistory::Entry& e) {
    auto song = std::make_unique<TVArr>();
    song->SetValue("time", std::to_string(e.time.isValid() ? e.time.toSecsSinceEpoch() : 0));
    song->SetValue("station", toFile(e.station));
    song->SetValue("title", toFile(e.title));
    return song;
}

}  // namespace

SongHistory::SongHistory(std::string fileName, std::string key, QObject* parent)
    : QAbstractTableModel(parent), m_fileName(std::move(fileName)), m_key(std::move(key)) {
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        if (m_pending) save();
    });
}

SongHistory::~SongHistory() {
    Flush();
}

std::int64_t SongHistory::now() const {
    if (m_clock) return m_clock();
    static QElapsedTimer clock;
    if (!clock.isValid()) clock.start();
    return clock.elapsed();
}

void SongHistory::SetClock(std::function<std::int64_t()> clock) {
    m_clock = std::move(clock);
    m_timer.stop();
}

bool SongHistory::WriteIfDue() {
    if (!m_pending || (m_written && now() - m_lastWrite < kWriteInterval.count())) return true;
    return save();
}

bool SongHistory::Flush() {
    return m_pending ? save() : true;
}

void SongHistory::Load() {
    if (overCap(m_fileName)) {
        // A history this large was not written by this program (or by one
        // that bounded nothing): it is kept aside and the history goes on,
        // starting afresh over it.
        platform::RemoveStaleTempFiles(m_fileName);
        KeepDamagedFile(m_fileName);
        beginResetModel();
        m_entries.clear();
        endResetModel();
        save();
        return;
    }
    TVDataMng manager;
    manager.Key = m_key;
    // A damaged history is kept beside itself before the next title rewrites it.
    TVFileLoad load = LoadUserFile(manager, m_fileName);
    KeepIfNotReadBack(manager, m_fileName, load, *load.record);
    auto record = std::move(load.record);
    std::vector<Entry> entries;
    for (int i = 0; i < record->ChildCount() && entries.size() < kMaxEntries; ++i) {
        TVArr* song = record->ChildAt(i);
        Entry entry;
        bool ok = false;
        const qint64 seconds = QString::fromStdString(song->GetValue("time")).toLongLong(&ok);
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
    if (title.isEmpty()) return true;
    const QString shownTitle = capped(title), shownStation = capped(station);
    // The same song again on the same station (a reconnect, the station
    // sending its title anew) is no new entry.
    if (!m_entries.empty() && m_entries.front().title == shownTitle &&
        m_entries.front().station == shownStation)
        return true;
    beginInsertRows({}, 0, 0);
    m_entries.insert(m_entries.begin(), Entry{time, shownStation, shownTitle});
    endInsertRows();
    if (m_entries.size() > kMaxEntries) {
        const int first = kMaxEntries;
        beginRemoveRows({}, first, static_cast<int>(m_entries.size()) - 1);
        m_entries.resize(kMaxEntries);
        endRemoveRows();
    }
    return changed();
}

bool SongHistory::Clear() {
    beginResetModel();
    m_entries.clear();
    endResetModel();
    return changed();
}

bool SongHistory::changed() {
    m_pending = true;
    const std::int64_t at = now();
    const std::int64_t wait = m_written ? m_lastWrite + kWriteInterval.count() - at : 0;
    if (wait <= 0) return save();
    if (!m_clock && !m_timer.isActive()) m_timer.start(static_cast<int>(wait));
    return m_lastError.empty();
}

bool SongHistory::save() {
    m_timer.stop();
    m_pending = false;
    m_lastWrite = now();
    m_written = true;
    TVDataMng manager;
    manager.Key = m_key;
    // The newest entries that fit in the file's bound; the oldest give way
    // (in the file only: the list shown keeps them until they age out).
    TVArr record;
    std::size_t bytes = 0;
    int n = 0;
    for (const Entry& e : m_entries) {
        const std::string name = "song_" + std::to_string(n + 1);
        TVArr one;
        one.SetChild(name, songRecord(e));
        const std::size_t size = manager.RecordToText(one).size();
        if (bytes + size > kMaxFileBytes) break;
        bytes += size;
        record.SetChild(name, songRecord(e));
        ++n;
    }
    // A history that could be neither read nor kept is not written over.
    if (!MayRewriteUserFile(m_fileName)) return true;
    try {
        manager.SaveToFile(m_fileName, record);
    } catch (const std::exception& e) {
        m_lastError = e.what();
        m_pending = true;  // tried again with the next change, or at close
        return false;
    }
    ++m_stats.writes;
    m_stats.bytes += static_cast<std::int64_t>(bytes);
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
