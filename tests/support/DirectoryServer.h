// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A loopback station directory for the tests: speaks the subset of the
// community directory's JSON API that the program uses
// (/json/stations/search, /json/stations/byuuid, /json/url/{uuid}) over a
// generated fixture of a few hundred stations: some broken (lastcheckok 0),
// some with non-Latin names, some with unusable addresses. It records what it
// was asked and can be switched to send damaged, oversized or slow replies.
// Files put under /files/ (station logos) are served as they are.
#pragma once

#include "LoopbackPort.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace aerolune::test {

struct FixtureStation {
    std::string uuid, name, url, urlResolved, tags, countryCode, codec;
    int bitrate = 128;
    bool broken = false;
    std::string favicon;
};

inline std::string FixtureUuid(int n) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%08x-0000-4000-8000-%012x", 0xd1000000u + n, n);
    return buffer;
}

// 300 stations: "Fixture Station N" (every 7th broken), with a few special
// ones at fixed numbers. `streamBase` is where station 1 ("Loopback Jazz")
// points: its url is a playlist-looking address and its url_resolved the
// stream itself, so a client that prefers url_resolved plays the stream.
inline std::vector<FixtureStation> FixtureStations(const std::string& streamBase) {
    std::vector<FixtureStation> out;
    const char* tags[] = {"jazz,swing", "rock", "news,talk", "pop", "classical"};
    const char* countries[] = {"DE", "FR", "RU", "JP", "BR"};
    for (int n = 0; n < 300; ++n) {
        FixtureStation s;
        s.uuid = FixtureUuid(n);
        s.name = "Fixture Station " + std::to_string(n);
        s.url = "http://127.0.0.1:9/fixture/" + std::to_string(n) + ".mp3";
        s.urlResolved = s.url;
        s.tags = tags[n % 5];
        s.countryCode = countries[n % 5];
        s.codec = n % 2 ? "AAC" : "MP3";
        s.bitrate = 64 + 32 * (n % 4);
        s.broken = n % 7 == 6;
        out.push_back(s);
    }
    out[1].name = "Loopback Jazz";
    out[1].url = streamBase + "/no-such-playlist.pls";
    out[1].urlResolved = streamBase + "/stream";
    out[1].broken = false;
    out[1].tags = "jazz,swing";
    out[2].name =
        "\xD0\xA0\xD0\xB0\xD0\xB4\xD0\xB8\xD0\xBE \xD0\x94\xD0\xB6\xD0\xB0\xD0\xB7"
        "";                                            // "Радио Джаз"
    out[3].name = "Caf\xC3\xA9 M\xC3\xBAsica";         // "Café Música"
    out[4].name = "\xE6\x9D\xB1\xE4\xBA\xAC Jazz FM";  // "東京 Jazz FM"
    out[5].name = "Bad Address Jazz";
    out[5].url = out[5].urlResolved = "javascript:alert(1)";
    out[8].name = "Broken Jazz";
    out[8].broken = true;
    out[9].name = "Noisy\x01\x1b[31m Name\tJazz";
    return out;
}

class DirectoryServer {
  public:
    enum class Mode { Normal, Damaged, NotAList, Oversized, Slow };

    explicit DirectoryServer(const std::string& streamBase = "http://127.0.0.1:9")
        : m_stations(FixtureStations(streamBase)) {
        m_server.Get("/json/stations/search",
                     [this](const httplib::Request& req, httplib::Response& res) {
                         record(req);
                         if (!special(res)) res.set_content(search(req), "application/json");
                     });
        m_server.Get(
            "/json/stations/byuuid", [this](const httplib::Request& req, httplib::Response& res) {
                record(req);
                if (special(res)) return;
                QJsonArray array;
                const std::string wanted = req.get_param_value("uuids");
                for (const auto& s : m_stations)
                    if (s.uuid == wanted) array.append(toJson(s));
                res.set_content(QJsonDocument(array).toJson().toStdString(), "application/json");
            });
        m_server.Get(R"(/json/url/([0-9a-f-]+))", [this](const httplib::Request& req,
                                                         httplib::Response& res) {
            record(req);
            {
                std::lock_guard lock(m_mutex);
                m_reports.push_back(req.matches[1].str());
            }
            // Unanswered until the server stops.
            while (m_reportsHang && !m_stopping)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            res.set_content(R"({"ok":true,"message":"retrieved station url"})", "application/json");
        });
        m_server.Get(R"(/files/.*)", [this](const httplib::Request& req, httplib::Response& res) {
            record(req);
            File file;
            {
                std::lock_guard lock(m_mutex);
                const auto it = m_files.find(req.path);
                if (it == m_files.end()) {
                    res.status = 404;
                    return;
                }
                file = it->second;
            }
            if (!file.redirect.empty()) {
                res.set_redirect(file.redirect);
                return;
            }
            for (int waited = 0; waited < file.delayMs && !m_stopping; waited += 10)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            res.set_content(file.body, file.type);
        });
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        while (!m_server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ~DirectoryServer() { Stop(); }

    void Stop() {
        m_stopping = true;
        m_server.stop();
        if (m_thread.joinable()) m_thread.join();
    }
    std::string base() const { return "http://127.0.0.1:" + std::to_string(m_port); }
    void SetMode(Mode mode) { m_mode = mode; }
    // Play reports are taken but never answered.
    void SetReportsHang(bool hang) { m_reportsHang = hang; }
    // Serves `body` at /files/NAME (after `delayMs`); returns its address.
    std::string SetFile(const std::string& name, std::string body,
                        const std::string& type = "application/octet-stream", int delayMs = 0) {
        std::lock_guard lock(m_mutex);
        m_files["/files/" + name] = {std::move(body), type, {}, delayMs};
        return base() + "/files/" + name;
    }
    // Answers /files/NAME with a redirect to `to`; returns its address.
    std::string SetRedirect(const std::string& name, const std::string& to) {
        std::lock_guard lock(m_mutex);
        m_files["/files/" + name] = {{}, {}, to, 0};
        return base() + "/files/" + name;
    }
    // Before the first request: the logo address station `n` names.
    void SetFavicon(size_t n, const std::string& url) { m_stations.at(n).favicon = url; }
    // How often a path (with its query) was asked for.
    int hits(const std::string& target) const {
        std::lock_guard lock(m_mutex);
        return static_cast<int>(std::count(m_paths.begin(), m_paths.end(), target));
    }

    int requests() const {
        std::lock_guard lock(m_mutex);
        return static_cast<int>(m_paths.size());
    }
    std::vector<std::string> paths() const {
        std::lock_guard lock(m_mutex);
        return m_paths;
    }
    std::vector<std::string> reports() const {
        std::lock_guard lock(m_mutex);
        return m_reports;
    }
    std::vector<std::string> userAgents() const {
        std::lock_guard lock(m_mutex);
        return m_agents;
    }
    const std::vector<FixtureStation>& stations() const { return m_stations; }

  private:
    static QJsonObject toJson(const FixtureStation& s) {
        QJsonObject o;
        o.insert("changeuuid", QString::fromStdString(s.uuid));
        o.insert("stationuuid", QString::fromStdString(s.uuid));
        o.insert("name", QString::fromUtf8(s.name.c_str()));
        o.insert("url", QString::fromStdString(s.url));
        o.insert("url_resolved", QString::fromStdString(s.urlResolved));
        o.insert("homepage", "https://example.org/");
        o.insert("favicon", QString::fromStdString(s.favicon));
        o.insert("tags", QString::fromStdString(s.tags));
        o.insert("country", "Somewhere");
        o.insert("countrycode", QString::fromStdString(s.countryCode));
        o.insert("language", "");
        o.insert("codec", QString::fromStdString(s.codec));
        o.insert("bitrate", s.bitrate);
        o.insert("lastcheckok", s.broken ? 0 : 1);
        o.insert("clickcount", 10);
        return o;
    }
    // Like the real directory: name and tag are case-insensitive substrings.
    // Broken stations are sent whatever hidebroken says, so that the client's
    // own filter shows.
    std::string search(const httplib::Request& req) const {
        const QString name = QString::fromStdString(req.get_param_value("name"));
        const QString tag = QString::fromStdString(req.get_param_value("tag"));
        int limit = std::atoi(req.get_param_value("limit").c_str());
        if (limit <= 0) limit = 100000;
        QJsonArray array;
        for (const auto& s : m_stations) {
            if (!QString::fromUtf8(s.name.c_str()).contains(name, Qt::CaseInsensitive)) continue;
            if (!QString::fromStdString(s.tags).contains(tag, Qt::CaseInsensitive)) continue;
            if (array.size() >= limit) break;
            array.append(toJson(s));
        }
        return QJsonDocument(array).toJson().toStdString();
    }
    bool special(httplib::Response& res) const {
        switch (m_mode.load()) {
            case Mode::Normal:
                return false;
            case Mode::Damaged:
                res.set_content(R"([{"stationuuid": "x", "name": "cut off)", "application/json");
                return true;
            case Mode::NotAList:
                res.set_content(R"({"error": "try later"})", "application/json");
                return true;
            case Mode::Oversized:
                res.set_content("[" + std::string(2 * 1024 * 1024, ' ') + "]", "application/json");
                return true;
            case Mode::Slow:
                // Longer than any deadline of the tests; ends when the server stops.
                for (int i = 0; i < 1000 && !m_stopping; ++i)
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
                res.set_content("[]", "application/json");
                return true;
        }
        return false;
    }
    void record(const httplib::Request& req) {
        std::lock_guard lock(m_mutex);
        m_paths.push_back(req.target);
        m_agents.push_back(req.get_header_value("User-Agent"));
    }

    std::vector<FixtureStation> m_stations;
    httplib::Server m_server;
    int m_port = 0;
    std::thread m_thread;
    std::atomic<Mode> m_mode{Mode::Normal};
    std::atomic<bool> m_stopping{false};
    std::atomic<bool> m_reportsHang{false};
    struct File {
        std::string body, type, redirect;
        int delayMs = 0;
    };
    mutable std::mutex m_mutex;
    std::vector<std::string> m_paths, m_reports, m_agents;
    std::map<std::string, File> m_files;
};

// A base address where nothing listens.
inline std::string DeadDirectoryBase() {
    return "http://127.0.0.1:" + std::to_string(HeldRefusingPort());
}

}  // namespace aerolune::test
