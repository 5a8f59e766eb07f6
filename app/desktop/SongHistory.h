// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The song history: each new title with its time and station, the newest
// first, at most 200, kept in the user data folder.
//
// A table model (time, station, title) for the "Recently Played" window and
// plain accessors for everything else; no widgets. Every change is written
// at once through the atomic whole-file save of the user files, so a crash
// loses nothing already shown. UI thread only.
#pragma once

#include <QAbstractTableModel>
#include <QDateTime>
#include <QString>
#include <string>
#include <vector>

namespace aerolune {

class SongHistory final : public QAbstractTableModel {
    Q_OBJECT
  public:
    static constexpr int kMaxEntries = 200;
    enum Column { TimeColumn, StationColumn, TitleColumn, ColumnCount };
    // The time column: the time alone for today's entries, else the date too.
    static constexpr const char* kTimeFormat = "HH:mm";
    static constexpr const char* kDateTimeFormat = "yyyy-MM-dd HH:mm";

    struct Entry {
        QDateTime time;
        QString station;
        QString title;
    };

    // fileName: the history file; key: the user files' scrambling key.
    SongHistory(std::string fileName, std::string key, QObject* parent = nullptr);

    // Reads the file (a missing or damaged file gives an empty history).
    void Load();
    // Adds a title (newest first, the oldest beyond 200 dropped) and saves;
    // the title the newest entry already has on the same station is not
    // added again.
    // False when the file could not be written (LastError() says why); the
    // entry is kept in memory and goes out with the next save.
    bool Add(const QString& station, const QString& title,
             const QDateTime& time = QDateTime::currentDateTime());
    bool Clear();
    const std::vector<Entry>& Entries() const { return m_entries; }
    const std::string& FileName() const { return m_fileName; }
    const std::string& LastError() const { return m_lastError; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

  private:
    bool save();

    std::string m_fileName;
    std::string m_key;
    std::string m_lastError;
    std::vector<Entry> m_entries;
};

inline constexpr const char* kSongHistoryFile = "song_history.dat";

}  // namespace aerolune
