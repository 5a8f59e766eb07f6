// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The song history: each new title with its time and station, the newest
// first, at most 200, kept in the user data folder.
//
// A table model (time, station, title) for the "Recently Played" window and
// plain accessors for everything else; no widgets. The list is written whole
// through the atomic save of the user files, at most once every
// kWriteInterval: a change after a quiet spell goes out at once, changes
// within the interval go out together when it ends, and Flush (called at
// close, and by the destructor) writes what is still pending. A station that
// changes its title many times a second therefore costs a few writes a
// minute. Titles are cut to kMaxTitleChars and the file holds at most
// kMaxFileBytes (the oldest entries give way); a file over that is kept as a
// damaged copy and the history starts afresh. UI thread only.
#pragma once

#include <QAbstractTableModel>
#include <QDateTime>
#include <QString>
#include <QTimer>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace aerolune {

class SongHistory final : public QAbstractTableModel {
    Q_OBJECT
  public:
    static constexpr int kMaxEntries = 200;
    // 200 entries of ordinary titles take 30 to 45 KB.
    static constexpr std::size_t kMaxFileBytes = 64 * 1024;
    static constexpr std::chrono::milliseconds kWriteInterval{10000};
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
    // Writes what is still pending.
    ~SongHistory() override;

    // Reads the file (a missing or damaged file gives an empty history).
    void Load();
    // Adds a title (newest first, the oldest beyond 200 dropped) and saves
    // it (at once, or when the write interval ends); the title the newest
    // entry already has on the same station is not added again.
    // False when the file could not be written, now or at the last deferred
    // write (LastError() says why); the entries are kept in memory and go
    // out with the next save.
    bool Add(const QString& station, const QString& title,
             const QDateTime& time = QDateTime::currentDateTime());
    bool Clear();
    // Writes a pending change now (at close). True when nothing was pending
    // or the write succeeded.
    bool Flush();
    bool Pending() const { return m_pending; }

    // What the history has written since it was made.
    struct WriteStats {
        std::int64_t writes = 0;
        std::int64_t bytes = 0;
    };
    const WriteStats& Stats() const { return m_stats; }
    // Benchmarks and tests: a clock of their own (milliseconds, monotonic)
    // paces the writes instead of the real one; no timer runs then, and
    // WriteIfDue writes a pending change once its interval has passed.
    void SetClock(std::function<std::int64_t()> clock);
    bool WriteIfDue();
    const std::vector<Entry>& Entries() const { return m_entries; }
    const std::string& FileName() const { return m_fileName; }
    const std::string& LastError() const { return m_lastError; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

  private:
    // Saves now, or marks the change pending until the interval ends.
    bool changed();
    bool save();
    std::int64_t now() const;

    std::string m_fileName;
    std::string m_key;
    std::string m_lastError;
    std::vector<Entry> m_entries;
    bool m_pending = false;
    std::int64_t m_lastWrite = 0;
    bool m_written = false;  // m_lastWrite holds a time
    std::function<std::int64_t()> m_clock;
    QTimer m_timer;
    WriteStats m_stats;
};

inline constexpr const char* kSongHistoryFile = "song_history.dat";

}  // namespace aerolune
