// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Station logos: the image a directory station names as its favicon,
// fetched once, checked, decoded and kept in a cache folder of the user's
// data folder, so that the lists, the status rows and the desktop can show it.
//
// A logo address comes from a directory server and is untrusted: only http
// and https, at most kLogoByteLimit bytes within kLogoDeadlineMs, redirects
// only within http and https, and no connection to a local or private
// address unless the directory itself is on one. The bytes must carry the
// signature of a PNG, JPEG, ICO or SVG image and decode with Qt's image
// readers; what is kept is the decoded image, at most kLogoSide pixels a
// side, as PNG. An address that failed is not asked again for a day.
//
// An SVG is drawn from its own bytes only: one that names anything outside
// itself (a picture, a style sheet, an entity) is refused before Qt sees it,
// and so is one whose drawing would cost far more than a logo is worth.
// Decoding is bounded per logo (pixels) and per search (CPU time).
//
// Threads: LogoCache is safe from any thread; LogoFetcher does all its
// network and disk work on its own worker thread and posts each result to
// the receiver's thread. No widgets here (Qt Core and Gui only).
#pragma once

#include <QImage>
#include <QObject>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <ctime>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/net/LocalAddress.h"

namespace aerolune {

inline constexpr size_t kLogoByteLimit = 256 * 1024;
inline constexpr int kLogoDeadlineMs = 5000;
inline constexpr int kLogoSide = 128;
inline constexpr long long kLogoCacheLimit = 8LL * 1024 * 1024;
inline constexpr std::time_t kLogoRetryAfterSeconds = 24 * 60 * 60;
// The CPU time the logos of one search (the requests that come while the
// fetcher is busy) may take together; the rest of them go unshown.
inline constexpr std::chrono::milliseconds kLogoBatchCpuBudget{8000};
// The cache folder under the data folder, and its index of failed addresses.
inline constexpr const char* kLogoFolder = "logos/";
inline constexpr const char* kLogoFailuresFile = "failures.json";

// ---- checks -----------------------------------------------------------------------

// IsLocalAddress: platform/net/LocalAddress.h.
using platform::IsLocalAddress;
// Whether an address names this machine or a local network by its host:
// "localhost" or a numeric host that IsLocalAddress finds local.
bool HasLocalHost(const std::string& url);

// The image format the bytes announce by their first bytes ("png", "jpeg",
// "ico" or "svg", an SVG by a leading "<svg" or "<?xml"), or empty.
std::string SniffLogoFormat(const std::string& bytes);
// Whether an SVG document draws from its own bytes only and within bounds:
// well-formed XML without entities or processing instructions, references
// only to its own elements ("#id") and to inline PNG or JPEG pictures, and
// a bounded number of elements once its <use> references are followed.
bool SvgIsSelfContained(const std::string& bytes);
// The logo the bytes hold, scaled down to at most kLogoSide pixels a side;
// a null image when the format is not one of those or the bytes do not decode.
QImage DecodeLogo(const std::string& bytes);

// ---- fetching ---------------------------------------------------------------------

struct LogoDownload {
    std::string bytes;
    std::string error;  // empty when the bytes came
};
// Fetches a logo address (blocking). `cancelled` ends the transfer soon.
LogoDownload FetchLogoBytes(const std::string& url, bool allowLocal,
                            const std::atomic<bool>& cancelled);

// ---- the cache --------------------------------------------------------------------

// A folder of decoded logos, one PNG file per address named by a hash of
// the address, the least recently used removed first while the files
// together are larger than the limit; and a small index of the addresses that
// failed, with the time they did.
//
// The folder is opened once, without following a link in its place (a
// linked folder is not used: logos are then shown but not kept), and its
// logo files are indexed then; only files named as the cache names them are
// ever read, replaced or removed. Files are written to a temporary name and
// renamed, without syncing: a logo lost in a crash is fetched again.
class LogoCache {
  public:
    explicit LogoCache(std::string folder, long long limitBytes = kLogoCacheLimit);
    ~LogoCache();  // writes failures not yet saved
    LogoCache(const LogoCache&) = delete;
    LogoCache& operator=(const LogoCache&) = delete;

    const std::string& Folder() const { return m_folder; }
    // Where the logo of an address is kept (whether there or not).
    std::string FileFor(const std::string& url) const;
    // The cached logo, decoded; a null image when there is none or it is
    // damaged (a damaged file is removed). A hit counts as a use.
    QImage Load(const std::string& url);
    // Keeps the image; false when it could not be written.
    bool Store(const std::string& url, const QImage& image);
    // Whether the address failed less than a day before `now`.
    bool FailedRecently(const std::string& url, std::time_t now) const;
    // Remembers a failure; the index is written at most every few seconds
    // and by Flush.
    void RememberFailure(const std::string& url, std::time_t now);
    // Writes the failure index if it changed since it was last written.
    void Flush();

  private:
    struct Entry {
        long long size = 0;
        long long used = 0;  // nanoseconds since the epoch
    };
    bool openFolder();
    void scanFolder();
    bool writeFile(const std::string& name, const std::string& bytes);
    void touch(const std::string& name, long long size);
    void forget(const std::string& name);
    void loadFailures();
    void saveFailures();
    void evict(const std::string& keep);

    std::string m_folder;  // ends in '/'
    long long m_limit;
    mutable std::mutex m_mutex;
    int m_dir = -1;  // the opened folder
    bool m_dirTried = false;
    std::unordered_map<std::string, Entry> m_entries;     // file name -> entry
    std::set<std::pair<long long, std::string>> m_byUse;  // (used, file name)
    long long m_total = 0;
    long long m_lastUse = 0;
    std::map<std::string, long long> m_failures;  // address hash -> time of failure
    bool m_failuresLoaded = false;
    bool m_failuresDirty = false;
    std::chrono::steady_clock::time_point m_failuresSaved{};
};

// ---- the worker -------------------------------------------------------------------

// Finds logos on a few worker threads (a dead logo server holds one for up
// to kLogoDeadlineMs): from the cache, else (unless the address failed
// within the day) from the network. Each request is answered once through
// `done` on the receiver's thread, with the image (null on failure) and the
// cached file's path (empty when it was not kept).
//
// Requests that come while the fetcher is busy make one batch (a search's
// list of logos); once the batch has taken its CPU budget, its remaining
// logos are answered without an image and not counted as failures.
class LogoFetcher final {
  public:
    using Done = std::function<void(const std::string& url, QImage image, std::string file)>;

    // `receiver` must outlive the fetcher (it usually owns it).
    LogoFetcher(LogoCache& cache, QObject* receiver, Done done, int workers = 4);
    ~LogoFetcher();  // ends the transfers in progress and waits for the workers

    // A request for an address that is still waiting is the same request.
    void Request(const std::string& url);
    // Whether logos may come from local and private addresses (a directory
    // on this machine or network names such logos).
    void SetAllowLocal(bool allow) { m_allowLocal = allow; }
    // The CPU time one batch of logos may take (kLogoBatchCpuBudget).
    void SetBatchCpuBudget(std::chrono::nanoseconds budget) { m_budgetNs = budget.count(); }
    // For tests: the clock the failure index goes by.
    void SetClockForTests(std::function<std::time_t()> clock);
    // For tests: network fetches started.
    int Downloads() const { return m_downloads; }

  private:
    void run();
    void handle(const std::string& url);

    LogoCache& m_cache;
    QObject* m_receiver;
    Done m_done;
    std::function<std::time_t()> m_clock;
    std::atomic<bool> m_allowLocal{false};
    std::atomic<bool> m_cancelled{false};
    std::atomic<int> m_downloads{0};
    std::atomic<long long> m_budgetNs{
        std::chrono::duration_cast<std::chrono::nanoseconds>(kLogoBatchCpuBudget).count()};
    std::atomic<long long> m_spentNs{0};  // by the batch in progress
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::string> m_queue;
    int m_busy = 0;  // requests being handled
    bool m_quit = false;
    const int m_workers;
    std::vector<std::thread> m_threads;  // started by the first request
};

}  // namespace aerolune
