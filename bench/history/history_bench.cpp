// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the song history writes during an hour, on a clock of its own (the
// hour takes a moment): ordinary play (a new title every three minutes) and a
// title storm (a new 4 KiB title 16 times a second). Prints the writes, the
// bytes written and the file's size at the end for each.
//
//   history_bench [FOLDER]   (a temporary folder by default)
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>

#include "app/desktop/SongHistory.h"
#include "core/TVKeys.h"

using namespace aerolune;

namespace {

struct Play {
    const char* name;
    double titleEveryMs;
    int titleChars;
};

void run(const Play& play, const QString& folder) {
    const QString path = QDir(folder).filePath(QStringLiteral("%1.dat").arg(play.name));
    QFile::remove(path);
    std::int64_t now = 0;
    std::int64_t titles = 0;
    {
        SongHistory history(path.toStdString(), std::string(kUserKeyCode));
        history.SetClock([&] { return now; });
        history.Load();
        const QString filler(play.titleChars, QLatin1Char('x'));
        constexpr std::int64_t kHourMs = 3600 * 1000;
        // Every 100 ms of the hour: a title when one is due, and the
        // deferred write when its interval has passed.
        double next = 0;
        for (; now <= kHourMs; now += 100) {
            while (static_cast<double>(now) >= next) {
                history.Add(QStringLiteral("Station"),
                            QStringLiteral("Artist %1 - Song ").arg(++titles) + filler);
                next += play.titleEveryMs;
            }
            history.WriteIfDue();
        }
        history.Flush();  // the close
        std::printf("%-16s titles %8lld  writes %6lld  bytes written %10lld  file %6lld bytes\n",
                    play.name, static_cast<long long>(titles),
                    static_cast<long long>(history.Stats().writes),
                    static_cast<long long>(history.Stats().bytes),
                    static_cast<long long>(QFileInfo(path).size()));
    }
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir temporary;
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : temporary.path();
    std::printf("an hour of play, one write at most every %lld ms, files of at most %zu bytes\n",
                static_cast<long long>(SongHistory::kWriteInterval.count()),
                SongHistory::kMaxFileBytes);
    run({"ordinary", 3 * 60 * 1000, 20}, folder);
    run({"storm", 1000.0 / 16, 4096}, folder);
    return 0;
}
