// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The online station directory: a client for the community directory's JSON
// API (station search, play reports), the search text folding shared with the
// built-in catalogue search, and a cache of the last results.
//
// Threads: DirectoryClient's calls block (libcurl) and are safe to be called
// from any thread, one call per client object at a time; DirectorySearcher
// runs them on its own worker thread and posts each result back to the
// receiver's thread with a queued call. Every text that comes from a
// directory server is untrusted: control characters are dropped, lengths are
// capped and addresses are checked as stream addresses before use.
#pragma once

#include <QObject>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/TVArrUnit.h"

namespace aerolune {

// The user agent sent to directory servers.
inline constexpr const char* kDirectoryUserAgent = "Aerolune/1.103";
// The DNS names the directory documents for its server list.
inline constexpr const char* kDirectorySrvName = "_api._tcp.radio-browser.info";
inline constexpr const char* kDirectoryAllName = "all.api.radio-browser.info";
// Environment variable with a directory base address for one run.
inline constexpr const char* kEnvDirectory = "AEROLUNE_DIRECTORY";
// Bounds of one directory reply.
inline constexpr size_t kDirectoryReplyLimit = 1024 * 1024;
inline constexpr int kDirectoryDeadlineMs = 8000;
inline constexpr int kDirectoryResultLimit = 100;

// Texts the search shows.
// (Marked for the window's translations; the terminal tool prints them as they are.)
inline constexpr const char* kDirectoryUnreachable =
    QT_TRANSLATE_NOOP("aerolune::RadioSearchBox",
                      "The station directory cannot be reached; showing the last results found.");
inline constexpr const char* kDirectoryDamaged =
    QT_TRANSLATE_NOOP("aerolune::RadioSearchBox", "The station directory sent a damaged reply.");

struct DirectoryStation {
    std::string uuid, name, url, tags, countryCode, country, language, codec, homepage;
    int bitrate = 0;      // kbit/s, 0 when unknown
    std::string favicon;  // the station's logo: an http(s) address or empty
};

// ---- untrusted texts -------------------------------------------------------------

// A directory text as plain UTF-8: invalid bytes and control characters
// dropped, runs of spaces, line breaks and tabs made one space, none at
// either end, at most `limit` bytes. Cleaning a cleaned text changes nothing.
std::string CleanDirectoryText(const std::string& text, size_t limit = 200);
// Whether an address may be handed to the radio engine: http(s) or mms(h/t)
// with a host, no spaces or control characters, at most 2048 bytes.
bool IsStreamAddress(const std::string& url);
// A stream address of http or https (a page, an image).
bool IsWebAddress(const std::string& url);
// A directory base address: http(s) with a host, no query.
bool IsDirectoryBase(const std::string& url);
inline constexpr const char* kDirectoryAddressText = QT_TRANSLATE_NOOP(
    "aerolune::TOptionsForm", "The directory address must be an http:// or https:// address.");
// A uuid as the directory writes them (8-4-4-4-12 hexadecimal digits).
bool IsDirectoryUuid(const std::string& text);

// ---- search texts ------------------------------------------------------------------

// A text folded for searching: CP1251 or UTF-8 decoded, accents removed,
// case folded. Program texts are CP1251 unless they are valid UTF-8.
QString FoldForSearch(const std::string& text);
// Whether every word of the folded query occurs in one of the folded texts.
bool MatchesFolded(const QString& foldedQuery, const std::vector<QString>& foldedTexts);
// The stations of a catalogue record ("id_<n>" children with station and
// genres) whose name or genres match the query, in catalogue order; a
// station stored again (an edited own station) counts once, as its newest
// record.
std::vector<TVArr*> SearchStations(TVArr& stations, const std::string& query);

// ---- replies -------------------------------------------------------------------

// Reads a station list reply. Broken stations (lastcheckok 0) and stations
// without a usable address are left out. Returns false with a message for
// the user when the reply is not a JSON array of objects.
bool ParseDirectoryStations(const std::string& body, std::vector<DirectoryStation>& out,
                            std::string& error);
// Stations as the JSON array the cache stores (the directory's own keys).
std::string DirectoryStationsToJson(const std::vector<DirectoryStation>& stations);

// A station record for the station list: station, genres (tags, country,
// codec and bit rate), url, uuid, stationurl, favicon.
std::unique_ptr<TVArr> DirectoryStationRecord(const DirectoryStation& station);
// The second column of a directory row: "DE · MP3 · 128 kbps · jazz,swing".
std::string DirectoryStationDetails(const DirectoryStation& station);

// ---- servers ---------------------------------------------------------------------

// The directory's servers from DNS (SRV record, else the A records of the
// all-servers name with their reverse names), as https base addresses in
// random order. Empty when DNS gives nothing.
std::vector<std::string> DiscoverDirectoryServers();
// The base address chosen by the user for this run: `explicitUrl`, else
// $AEROLUNE_DIRECTORY, else `setting`; empty means "found through DNS".
std::string DirectoryBaseFromUser(const std::optional<std::string>& explicitUrl,
                                  const std::string& setting);

// ---- client ----------------------------------------------------------------------

struct DirectoryReply {
    enum class Outcome { Ok, Unreachable, Damaged };
    Outcome outcome = Outcome::Unreachable;
    std::vector<DirectoryStation> stations;
    std::string error;   // for the user when not Ok
    std::string server;  // the base address that answered
};

class DirectoryClient {
  public:
    // `servers`: base addresses tried in this order (empty: found through DNS
    // on first use, in random order).
    explicit DirectoryClient(std::vector<std::string> servers = {});

    // Stations whose name matches `name` (tag, country code and language
    // optional), broken ones hidden, most clicked first. Tries each server
    // in turn until one answers.
    DirectoryReply Search(const std::string& name, const std::string& tag = {},
                          const std::string& countryCode = {}, const std::string& language = {});
    // One station by uuid.
    DirectoryReply ByUuid(const std::string& uuid);
    // Reports a play of the station (/json/url/{uuid}); true when a server
    // took it.
    bool ReportPlay(const std::string& uuid);

    void SetDeadline(int milliseconds) { m_deadlineMs = milliseconds; }
    // A client of its own for another thread: the same servers and deadline.
    std::unique_ptr<DirectoryClient> Clone() const;
    // Ends the request in progress soon and makes later ones fail at once;
    // safe to be called from any thread.
    void Cancel() { m_cancelled = true; }
    const std::vector<std::string>& Servers();

  private:
    DirectoryReply getStations(const std::string& pathAndQuery);
    std::vector<std::string> m_servers;
    bool m_discovered = false;
    int m_deadlineMs = kDirectoryDeadlineMs;
    std::atomic<bool> m_cancelled{false};
};

// ---- cache -------------------------------------------------------------------------

// The stations the directory sent most recently (newest first, at most
// `limit`), kept in a JSON file of the user data folder so that a search
// still finds them offline.
class DirectoryCache {
  public:
    explicit DirectoryCache(std::string path, size_t limit = 2000);
    // Merges fresh results in front and writes the file (errors ignored: the
    // cache is a convenience).
    void Store(const std::vector<DirectoryStation>& stations);
    // Cached stations whose name or tags match the query.
    std::vector<DirectoryStation> Find(const std::string& query) const;
    const std::vector<DirectoryStation>& All() const { return m_stations; }

  private:
    std::string m_path;
    size_t m_limit;
    std::vector<DirectoryStation> m_stations;
};

// ---- the workers ---------------------------------------------------------------------

// Sends play reports on a worker thread of its own, in order, so that an
// unanswered report holds up neither playback nor a search.
class PlayReporter final {
  public:
    explicit PlayReporter(std::unique_ptr<DirectoryClient> client);
    ~PlayReporter();  // cancels the report in progress and waits for the worker

    void Report(const std::string& uuid);
    // Number of play reports the servers took.
    int Taken() const;

  private:
    void run();
    std::unique_ptr<DirectoryClient> m_client;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::vector<std::string> m_pending;
    int m_taken = 0;
    bool m_quit = false;
    std::thread m_thread;
};

// Runs directory searches on a worker thread (play reports on a
// PlayReporter's). A newer
// search replaces one still waiting; results of a search overtaken by a
// newer one are still delivered with their own generation so that the caller
// can drop them.
class DirectorySearcher final {
  public:
    using SearchDone = std::function<void(int generation, DirectoryReply reply)>;

    // `receiver`: the object on whose thread `done` runs; it must outlive
    // the searcher (it usually owns it).
    DirectorySearcher(std::unique_ptr<DirectoryClient> client, QObject* receiver, SearchDone done);
    ~DirectorySearcher();  // cancels the request in progress and waits for the worker

    void Search(int generation, const std::string& query);
    void ReportPlay(const std::string& uuid);
    // For tests: number of play reports the servers took.
    int ReportsTaken() const;

  private:
    void run();
    std::unique_ptr<DirectoryClient> m_client;
    QObject* m_receiver;
    SearchDone m_done;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::optional<std::pair<int, std::string>> m_pendingSearch;
    bool m_quit = false;
    std::unique_ptr<PlayReporter> m_reporter;
    std::thread m_thread;
};

}  // namespace aerolune
