// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "radio/StationDirectory.h"

#include <arpa/nameser.h>
#include <curl/curl.h>
#include <netdb.h>
#include <resolv.h>
#include <sys/socket.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <random>
#include <set>
#include <unordered_set>

#include "core/TVCodepage.h"
#include "core/TVCommonUnit.h"
#include "core/TVDamagedFiles.h"
#include "data/TVHttpOptions.h"
#include "platform/files/TVFiles.h"

namespace aerolune {

namespace {

// ---- texts ---------------------------------------------------------------------------

std::string jsonText(const QJsonObject& o, const char* key, size_t limit = 200) {
    const QJsonValue v = o.value(QLatin1String(key));
    // A number, object or anything else where a text belongs is dropped.
    if (v.isString()) return CleanDirectoryText(v.toString().toStdString(), limit);
    // A missing key ends here too, since it reads as an undefined value, so callers see one empty
    // text for "absent" and "wrong type".
    return {};
}

// Takes a number or a number written as text and cuts off the fraction: 128, "128" and 128.9 all
// give 128. Zero, negative values, values above 100000 and unreadable text give 0, which
// DirectoryStation treats as unknown.
int jsonInt(const QJsonObject& o, const char* key) {
    const QJsonValue v = o.value(QLatin1String(key));
    double d = 0;
    if (v.isDouble())
        d = v.toDouble();
    else if (v.isString())
        d = v.toString().toDouble();
    // Written as !(d > 0) so that NaN is caught as well. The range test has to come before the
    // cast, because converting a double that does not fit an int is undefined.
    if (!(d > 0) || d > 100000) return 0;
    return static_cast<int>(d);
}

// Encodes the bytes with a meaning in a query too, so a search text cannot end its own parameter:
// "R&B" becomes "R%26B".
std::string urlEncode(const std::string& text) {
    return QString::fromStdString(text).toUtf8().toPercentEncoding().toStdString();
}

// ---- HTTP ---------------------------------------------------------------------------

enum class Fetch { Ok, Failed, TooLarge };

// Blocks until the reply is complete, the deadline passes or the transfer is cancelled. `out` is
// written only for Ok and `error` only for the other two results, so a caller must look at the
// result first.
Fetch httpGet(const std::string& url, int deadlineMs, const std::atomic<bool>& cancelled,
              std::string& out, std::string& error) {
    InitCurlOnce();
    CURL* c = curl_easy_init();
    if (!c) {
        error = "no HTTP client";
        return Fetch::Failed;
    }
    // The handle keeps using this body and errbuf while the transfer runs, so both must live until
    // curl_easy_perform has returned.
    CappedBody body;
    body.limit = kDirectoryReplyLimit;
    char errbuf[CURL_ERROR_SIZE] = {};
    SetHttpBasics(c, url, kDirectoryUserAgent, 3L, errbuf, static_cast<long>(deadlineMs));
    // Connecting gets at most 4 seconds of the time left. With the default 8000 ms, a first server
    // that does not accept a connection still leaves about 4000 ms for the next one.
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(std::min(deadlineMs, 4000)));
    SetCappedBody(c, body, cancelled);
    const CURLcode rc = curl_easy_perform(c);
    curl_easy_cleanup(c);
    // Tested before the general rc check, so that an oversized reply comes back as TooLarge and
    // not as Failed: getStations counts the first as a damaged reply and the second as an
    // unreachable server.
    if (body.overLimit || rc == CURLE_FILESIZE_EXCEEDED) {
        error = "the reply is larger than 1 MiB";
        return Fetch::TooLarge;
    }
    if (rc != CURLE_OK) {
        // errbuf starts zeroed, so an empty first character means that libcurl left no detailed
        // message and the general text for the code is used.
        error = errbuf[0] ? errbuf : curl_easy_strerror(rc);
        return Fetch::Failed;
    }
    out = std::move(body.data);
    return Fetch::Ok;
}

// Request paths begin with '/', so a base address that kept its own slash would produce
// "//json/...".
std::string trimSlash(std::string base) {
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base;
}

// Uses the keys that ParseDirectoryStations reads, so a stored list goes back through the same
// parser and the same checks. The address is stored as url_resolved, the key the parser tries
// first.
QJsonObject toJson(const DirectoryStation& s) {
    QJsonObject o;
    o.insert(QStringLiteral("stationuuid"), QString::fromStdString(s.uuid));
    o.insert(QStringLiteral("name"), QString::fromStdString(s.name));
    o.insert(QStringLiteral("url_resolved"), QString::fromStdString(s.url));
    o.insert(QStringLiteral("tags"), QString::fromStdString(s.tags));
    o.insert(QStringLiteral("countrycode"), QString::fromStdString(s.countryCode));
    o.insert(QStringLiteral("country"), QString::fromStdString(s.country));
    o.insert(QStringLiteral("language"), QString::fromStdString(s.language));
    o.insert(QStringLiteral("codec"), QString::fromStdString(s.codec));
    o.insert(QStringLiteral("homepage"), QString::fromStdString(s.homepage));
    o.insert(QStringLiteral("bitrate"), s.bitrate);
    o.insert(QStringLiteral("favicon"), QString::fromStdString(s.favicon));
    // The parser skips a station whose lastcheckok is the number 0; writing 1 keeps stored
    // stations in the list when they are read back.
    o.insert(QStringLiteral("lastcheckok"), 1);
    return o;
}

}  // namespace

// ---- untrusted texts -------------------------------------------------------------

std::string CleanDirectoryText(const std::string& text, size_t limit) {
    // Decoding turns invalid UTF-8 into U+FFFD, which the loop then drops. A U+FFFD that was
    // really in the text goes the same way.
    QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    QString out;
    out.reserve(s.size());
    for (QChar ch : s) {
        if (ch == QChar::ReplacementCharacter) continue;
        // Must come before the category test: tabs and line breaks are control characters
        // themselves, and dropping them would join the words on either side, "a\tb" becoming "ab".
        if (ch == u'\t' || ch == u'\n' || ch == u'\r') {
            out.append(u' ');
            continue;
        }
        const auto cat = ch.category();
        // Other_Format covers invisible characters such as zero-width joiners and text direction
        // marks, which could change how a station's name is displayed.
        if (cat == QChar::Other_Control || cat == QChar::Other_Format) continue;
        out.append(ch);
    }
    std::string utf8 = out.simplified().toStdString();
    if (utf8.size() > limit) {
        // Steps back while the first byte to be cut off is a UTF-8 continuation byte, so that no
        // character is split. With limit 3, "abé" has the bytes 61 62 C3 A9: cut 3 points at A9,
        // cut 2 at C3, and "ab" remains.
        size_t cut = limit;
        while (cut > 0 && (static_cast<unsigned char>(utf8[cut]) & 0xC0) == 0x80) --cut;
        utf8.resize(cut);
        // A cut after a space would leave one that cleaning the text again
        // drops: the cleaned text is its own cleaning.
        while (!utf8.empty() && utf8.back() == ' ') utf8.pop_back();
    }
    return utf8;
}

bool IsStreamAddress(const std::string& url) {
    if (url.empty() || url.size() > 2048) return false;
    // The unsigned type matters: where char is signed, bytes from 0x80 up would be negative, pass
    // the <= 0x20 test and make every address with UTF-8 letters fail.
    for (unsigned char ch : url)
        if (ch <= 0x20 || ch == 0x7F) return false;
    // Strict mode makes a malformed address invalid, where the tolerant default would try to
    // correct it.
    const QUrl parsed(QString::fromStdString(url), QUrl::StrictMode);
    if (!parsed.isValid() || parsed.host().isEmpty()) return false;
    static const QStringList schemes = {QStringLiteral("http"), QStringLiteral("https"),
                                        QStringLiteral("mms"), QStringLiteral("mmsh"),
                                        QStringLiteral("mmst")};
    return schemes.contains(parsed.scheme().toLower());
}

// Length, characters and host are settled by IsStreamAddress; what is left is to turn away the mms
// family of schemes.
bool IsWebAddress(const std::string& url) {
    if (!IsStreamAddress(url)) return false;
    const QString scheme = QUrl(QString::fromStdString(url)).scheme().toLower();
    return scheme == u"http" || scheme == u"https";
}

// The client appends paths such as "/json/url/..." to the base. After a '?' or '#' that path would
// become part of the query or fragment, so a base with either is refused.
bool IsDirectoryBase(const std::string& url) {
    if (!IsWebAddress(url)) return false;
    const QUrl parsed(QString::fromStdString(url));
    return !parsed.hasQuery() && !parsed.hasFragment();
}

// Upper and lower case digits both pass. A text that passes consists of hexadecimal digits and
// hyphens, which is why ByUuid and ReportPlay put it into an address without encoding it.
bool IsDirectoryUuid(const std::string& text) {
    if (text.size() != 36) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (ch != '-') return false;
        } else if (!std::isxdigit(static_cast<unsigned char>(ch))) {
            return false;
        }
    }
    return true;
}

// ---- search texts ------------------------------------------------------------------

QString FoldForSearch(const std::string& text) {
    const QString decoded = QString::fromStdString(DisplayText(text));
    // The KD form splits an accented letter into its base letter and a combining mark, which the
    // loop then drops: "é" becomes "e", and Cyrillic "й" becomes "и". It also resolves
    // compatibility forms such as the "fi" ligature. Query and station texts must both be folded
    // this way, or they will not meet.
    const QString decomposed = decoded.normalized(QString::NormalizationForm_KD);
    QString out;
    out.reserve(decomposed.size());
    for (QChar ch : decomposed) {
        if (ch.category() == QChar::Mark_NonSpacing) continue;
        out.append(ch);
    }
    return out.toCaseFolded();
}

// Each word may be found in a different text, and as part of a longer word: "jazz fm" matches the
// texts "cool fm" and "smooth jazz". Both sides must come from FoldForSearch, since the comparison
// here is exact.
bool MatchesFolded(const QString& foldedQuery, const std::vector<QString>& foldedTexts) {
    const QStringList words = foldedQuery.split(u' ', Qt::SkipEmptyParts);
    // Without this test a blank query would skip the loop and match every station.
    if (words.isEmpty()) return false;
    for (const QString& word : words) {
        const bool found = std::any_of(foldedTexts.begin(), foldedTexts.end(),
                                       [&](const QString& t) { return t.contains(word); });
        if (!found) return false;
    }
    return true;
}

// The result points at children of `stations` and copies nothing, so it must not be used after
// those children are gone.
std::vector<TVArr*> SearchStations(TVArr& stations, const std::string& query) {
    std::vector<TVArr*> out;
    const QString folded = FoldForSearch(query);
    if (folded.trimmed().isEmpty()) return out;
    std::unordered_set<std::string> seen;
    // Newest records first, so that a station stored again is judged by its
    // current record; the result keeps catalogue order.
    std::vector<TVArr*> current;
    for (int c = stations.ChildCount() - 1; c >= 0; --c) {
        TVArr* child = stations.ChildAt(c);
        // Names are compared in upper case, so two records whose names differ only in case count
        // as the same station. Going backwards, the first one met is the newest.
        if (!seen.insert(UpperText(child->Name())).second) continue;
        current.push_back(child);
    }
    // Restores the order of the records kept. For id_1 (old), id_2, id_1 (new), the backward pass
    // collects the new id_1 and then id_2; reversed, id_2 comes first and id_1 stands at the place
    // of its new record.
    std::reverse(current.begin(), current.end());
    for (TVArr* station : current) {
        if (MatchesFolded(folded, {FoldForSearch(station->GetValue("station")),
                                   FoldForSearch(station->GetValue("genres"))}))
            out.push_back(station);
    }
    return out;
}

// ---- replies -------------------------------------------------------------------

bool ParseDirectoryStations(const std::string& body, std::vector<DirectoryStation>& out,
                            std::string& error) {
    // `out` is emptied first and again when an element is refused, so a false result leaves no
    // stations behind. getStations relies on this when it passes the same list on to the next
    // server's attempt.
    out.clear();
    QJsonParseError parseError{};
    const QJsonDocument doc = QJsonDocument::fromJson(
        QByteArray(body.data(), static_cast<qsizetype>(body.size())), &parseError);
    if (doc.isNull()) {
        // Each message of this function starts with kDirectoryDamaged; getStations looks for that
        // prefix to avoid adding it twice.
        error = std::string(kDirectoryDamaged) + " (" + parseError.errorString().toStdString() +
                " at byte " + std::to_string(parseError.offset) + ")";
        return false;
    }
    if (!doc.isArray()) {
        error = std::string(kDirectoryDamaged) + " (not a list of stations)";
        return false;
    }
    for (const QJsonValue& v : doc.array()) {
        // An element that is no object discards the whole reply, stations already read included. A
        // bad field inside an object costs at most that one station.
        if (!v.isObject()) {
            error = std::string(kDirectoryDamaged) + " (not a list of stations)";
            out.clear();
            return false;
        }
        const QJsonObject o = v.toObject();
        const QJsonValue check = o.value(QStringLiteral("lastcheckok"));
        // Only the number 0 excludes a station. One without the key, or with another type there,
        // is kept.
        if (check.isDouble() && check.toDouble() == 0) continue;  // the directory found it broken
        DirectoryStation s;
        // The limit is above the 36 characters of a uuid on purpose: an overlong text stays too
        // long and fails the check, where a limit of 36 could cut it down to something that
        // passes.
        s.uuid = jsonText(o, "stationuuid", 64);
        if (!IsDirectoryUuid(s.uuid)) continue;
        s.name = jsonText(o, "name");
        // Read with twice the 2048 bytes that IsStreamAddress accepts, so an overlong address is
        // refused and not shortened into a different one. The resolved address is preferred, the
        // given one is the fallback, and a station with neither is skipped.
        const std::string resolved = jsonText(o, "url_resolved", 4096);
        const std::string given = jsonText(o, "url", 4096);
        if (IsStreamAddress(resolved))
            s.url = resolved;
        else if (IsStreamAddress(given))
            s.url = given;
        else
            continue;
        s.tags = jsonText(o, "tags");
        s.countryCode = jsonText(o, "countrycode", 8);
        s.country = jsonText(o, "country", 80);
        s.language = jsonText(o, "language", 80);
        s.codec = jsonText(o, "codec", 20);
        s.homepage = jsonText(o, "homepage", 2048);
        // Homepage and logo are extras: an unusable one is emptied and the station stays.
        if (!IsStreamAddress(s.homepage)) s.homepage.clear();
        s.bitrate = jsonInt(o, "bitrate");
        s.favicon = jsonText(o, "favicon", 2048);
        if (!IsWebAddress(s.favicon)) s.favicon.clear();
        // Needs the address chosen above. A nameless station is shown by its address, cut to the
        // default 200 bytes.
        if (s.name.empty()) s.name = CleanDirectoryText(s.url);
        out.push_back(std::move(s));
    }
    return true;
}

std::string DirectoryStationsToJson(const std::vector<DirectoryStation>& stations) {
    QJsonArray array;
    for (const DirectoryStation& s : stations) array.append(toJson(s));
    return QJsonDocument(array).toJson(QJsonDocument::Compact).toStdString();
}

std::string DirectoryStationDetails(const DirectoryStation& s) {
    // Country, codec and bit rate first: the column is narrow and the tags
    // are often long.
    std::string text;
    // Puts the separator, a middle dot in UTF-8, between parts that exist. With no bit rate known,
    // "DE", "MP3" and "jazz" give "DE · MP3 · jazz" without a gap.
    auto add = [&text](const std::string& part) {
        if (part.empty()) return;
        if (!text.empty()) text += " \xC2\xB7 ";
        text += part;
    };
    // The full country name stands in only when there is no code.
    add(s.countryCode.empty() ? s.country : s.countryCode);
    add(s.codec);
    if (s.bitrate > 0) add(std::to_string(s.bitrate) + " kbps");
    add(s.tags);
    return text;
}

// The record carries a "uuid" and no "id", which is how the favorites commands recognise a station
// of the online directory. "genres" holds the composed details for the list column, while the
// plain tags are kept under "tags".
std::unique_ptr<TVArr> DirectoryStationRecord(const DirectoryStation& s) {
    auto record = std::make_unique<TVArr>();
    record->SetValue("station", s.name);
    record->SetValue("genres", DirectoryStationDetails(s));
    record->SetValue("url", s.url);
    record->SetValue("uuid", s.uuid);
    record->SetValue("tags", s.tags);
    record->SetValue("stationurl", s.homepage);
    record->SetValue("favicon", s.favicon);
    return record;
}

// ---- servers ---------------------------------------------------------------------

std::vector<std::string> DiscoverDirectoryServers() {
    std::vector<std::string> names;
    unsigned char answer[4096];
    const int length = res_query(kDirectorySrvName, ns_c_in, ns_t_srv, answer, sizeof answer);
    ns_msg message{};
    if (length > 0 && ns_initparse(answer, length, &message) == 0) {
        for (int i = 0; i < ns_msg_count(message, ns_s_an); ++i) {
            ns_rr rr{};
            // An answer section can hold records of other types as well, such as a CNAME; those
            // are passed over.
            if (ns_parserr(&message, ns_s_an, i, &rr) != 0 || ns_rr_type(rr) != ns_t_srv) continue;
            // SRV data starts with priority, weight and port, two bytes each, followed by the
            // target name. 6 + 1 = 7 bytes is therefore the least, the one byte being an empty
            // name. The port is not used.
            if (ns_rr_rdlen(rr) < 7) continue;
            char target[NS_MAXDNAME];
            // The whole message is passed because a name may be compressed, that is, point back to
            // an earlier place in it.
            if (dn_expand(ns_msg_base(message), ns_msg_end(message), ns_rr_rdata(rr) + 6, target,
                          sizeof target) < 0)
                continue;
            names.emplace_back(target);
        }
    }
    if (names.empty()) {
        addrinfo hints{};
        // Limits the lookup to one socket type; otherwise the same address may be listed once for
        // each type.
        hints.ai_socktype = SOCK_STREAM;
        addrinfo* list = nullptr;
        if (getaddrinfo(kDirectoryAllName, nullptr, &hints, &list) == 0) {
            for (addrinfo* a = list; a; a = a->ai_next) {
                char host[NI_MAXHOST];
                // NI_NAMEREQD makes an address without a reverse name fail here, where the call
                // would otherwise return the number as text.
                if (getnameinfo(a->ai_addr, a->ai_addrlen, host, sizeof host, nullptr, 0,
                                NI_NAMEREQD) == 0)
                    names.emplace_back(host);
            }
            freeaddrinfo(list);
        }
    }
    // Filters duplicates by name after the trailing dots are gone, so "a.example." and "a.example"
    // give one server.
    std::set<std::string> unique;
    std::vector<std::string> servers;
    for (std::string& name : names) {
        while (!name.empty() && name.back() == '.') name.pop_back();
        // Only names of the form a DNS answer may carry.
        if (name.empty() ||
            name.find_first_not_of("abcdefghijklmnopqrstuvwxyz"
                                   "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.-") != std::string::npos)
            continue;
        if (unique.insert(name).second) servers.push_back("https://" + name);
    }
    // The client tries servers in list order, so shuffling spreads the first requests over the
    // servers.
    std::shuffle(servers.begin(), servers.end(), std::mt19937{std::random_device{}()});
    return servers;
}

std::string DirectoryBaseFromUser(const std::optional<std::string>& explicitUrl,
                                  const std::string& setting) {
    // An empty option counts as not given, and so does an environment variable that is set but
    // empty; the next source then decides.
    if (explicitUrl && !explicitUrl->empty()) return *explicitUrl;
    if (const char* env = std::getenv(kEnvDirectory); env && *env) return env;
    return setting;
}

// ---- client ----------------------------------------------------------------------

DirectoryClient::DirectoryClient(std::vector<std::string> servers) : m_servers(std::move(servers)) {
    for (std::string& s : m_servers) s = trimSlash(s);
    // A list handed in counts as discovered, so DNS is never asked for this client.
    m_discovered = !m_servers.empty();
}

// A client that has not found its servers yet passes on an empty list, and the copy does its own
// discovery. The cancel flag is not copied: cancelling one client leaves the other running.
std::unique_ptr<DirectoryClient> DirectoryClient::Clone() const {
    auto copy =
        std::make_unique<DirectoryClient>(m_discovered ? m_servers : std::vector<std::string>{});
    copy->m_deadlineMs = m_deadlineMs;
    return copy;
}

// A lookup that finds nothing is not remembered, so the next call asks DNS again. The member is
// filled without a lock, which is one reason for allowing one call per client at a time.
const std::vector<std::string>& DirectoryClient::Servers() {
    if (!m_discovered) {
        m_servers = DiscoverDirectoryServers();
        m_discovered = !m_servers.empty();
    }
    return m_servers;
}

DirectoryReply DirectoryClient::getStations(const std::string& pathAndQuery) {
    DirectoryReply reply;
    // Fetched before the clock below starts, so a DNS lookup does not use up the time for the
    // requests.
    const auto& servers = Servers();
    if (servers.empty()) {
        reply.error = "no station directory server was found";
        return reply;
    }
    // One deadline for the whole search, shared by the servers tried.
    const auto start = std::chrono::steady_clock::now();
    std::string lastError;
    bool damaged = false;
    for (const std::string& server : servers) {
        const auto spent = std::chrono::duration_cast<std::chrono::milliseconds>(
                               std::chrono::steady_clock::now() - start)
                               .count();
        // What the earlier servers used is taken off: if the first one took 3000 of 8000 ms, the
        // second gets 5000. At 0 or below the loop ends.
        const int left = m_deadlineMs - static_cast<int>(spent);
        if (left <= 0 || m_cancelled) break;
        std::string body, error;
        const Fetch fetched = httpGet(server + pathAndQuery, left, m_cancelled, body, error);
        if (fetched != Fetch::Ok) {
            lastError = server + ": " + error;
            // Once set, this stays set: if one server sends too much and the next cannot be
            // reached, the outcome is still Damaged.
            damaged = damaged || fetched == Fetch::TooLarge;
            continue;
        }
        if (!ParseDirectoryStations(body, reply.stations, error)) {
            lastError = error;
            damaged = true;
            continue;
        }
        reply.outcome = DirectoryReply::Outcome::Ok;
        reply.server = server;
        return reply;
    }
    reply.outcome =
        damaged ? DirectoryReply::Outcome::Damaged : DirectoryReply::Outcome::Unreachable;
    // lastError is empty only when the loop ended before any server was tried.
    reply.error = lastError.empty() ? "the search took too long" : lastError;
    // rfind with position 0 tests for a prefix. Parser messages already start with the damaged
    // text; others are wrapped, so an oversized reply reads as the damaged text followed by the
    // server and "the reply is larger than 1 MiB" in brackets.
    if (damaged && lastError.rfind(kDirectoryDamaged, 0) != 0)
        reply.error = std::string(kDirectoryDamaged) + " (" + lastError + ")";
    return reply;
}

// The four values are encoded one by one. An empty one is still sent, as "&tag=", and the reply is
// capped at kDirectoryResultLimit stations.
DirectoryReply DirectoryClient::Search(const std::string& name, const std::string& tag,
                                       const std::string& countryCode,
                                       const std::string& language) {
    return getStations("/json/stations/search?name=" + urlEncode(name) + "&tag=" + urlEncode(tag) +
                       "&countrycode=" + urlEncode(countryCode) +
                       "&language=" + urlEncode(language) +
                       "&hidebroken=true&order=clickcount&reverse=true&limit=" +
                       std::to_string(kDirectoryResultLimit) + "&offset=0");
}

// A malformed uuid is answered without a request, and its text is cleaned before it goes into the
// message. The outcome then stays at the default, Unreachable.
DirectoryReply DirectoryClient::ByUuid(const std::string& uuid) {
    if (!IsDirectoryUuid(uuid)) {
        DirectoryReply reply;
        reply.error = "not a station uuid: " + CleanDirectoryText(uuid, 64);
        return reply;
    }
    return getStations("/json/stations/byuuid?uuids=" + uuid);
}

// The first server that answers ends the loop, and its reply body is ignored. Unlike in
// getStations, each server gets the full deadline, so a report can take a multiple of it;
// PlayReporter therefore runs it on a thread of its own.
bool DirectoryClient::ReportPlay(const std::string& uuid) {
    if (!IsDirectoryUuid(uuid)) return false;
    for (const std::string& server : Servers()) {
        if (m_cancelled) break;
        std::string body, error;
        if (httpGet(server + "/json/url/" + uuid, m_deadlineMs, m_cancelled, body, error) ==
            Fetch::Ok)
            return true;
    }
    return false;
}

// ---- cache -------------------------------------------------------------------------

DirectoryCache::DirectoryCache(std::string path, size_t limit)
    : m_path(std::move(path)), m_limit(limit) {
    platform::RemoveStaleTempFiles(m_path);
    // The cache holds the merged results of many searches, so it may be larger than one reply: up
    // to 8 MiB.
    const auto read = platform::ReadUserFile(m_path, 8 * kDirectoryReplyLimit);
    if (platform::IsUnusableUserFile(read.status)) ReportUnusableUserFile(m_path, read.status);
    if (!read.ok()) return;
    std::string error;
    // A damaged cache is as good as none.
    if (!ParseDirectoryStations(read.bytes, m_stations, error)) m_stations.clear();
    // Newest stations come first, so shortening the list drops the oldest.
    if (m_stations.size() > m_limit) m_stations.resize(m_limit);
}

// Fresh stations go in front, followed by the old ones whose uuid is not among them. With a limit
// of 3, a cache of A, B, C and fresh D, B give D, B, A, C, which is cut to D, B, A.
void DirectoryCache::Store(const std::vector<DirectoryStation>& stations) {
    std::vector<DirectoryStation> merged = stations;
    std::unordered_set<std::string> seen;
    for (const auto& s : stations) seen.insert(s.uuid);
    for (const auto& s : m_stations)
        if (seen.insert(s.uuid).second) merged.push_back(s);
    if (merged.size() > m_limit) merged.resize(m_limit);
    // Memory is updated before the file, so Find sees the new stations even when the file may not
    // be rewritten or the write fails.
    m_stations = std::move(merged);
    if (!MayRewriteUserFile(m_path)) return;
    try {
        platform::WriteFileAtomically(m_path, DirectoryStationsToJson(m_stations));
    } catch (const platform::FileWriteError&) {
    }
}

std::vector<DirectoryStation> DirectoryCache::Find(const std::string& query) const {
    std::vector<DirectoryStation> out;
    const QString folded = FoldForSearch(query);
    for (const DirectoryStation& s : m_stations)
        if (MatchesFolded(folded, {FoldForSearch(s.name), FoldForSearch(s.tags)})) out.push_back(s);
    return out;
}

// ---- the worker ----------------------------------------------------------------------

PlayReporter::PlayReporter(std::unique_ptr<DirectoryClient> client) : m_client(std::move(client)) {
    // Started in the constructor's body, when every member run() uses has been initialised.
    m_thread = std::thread([this] { run(); });
}

PlayReporter::~PlayReporter() {
    // Cancelling comes first, so that join does not have to wait out a request's deadline. Reports
    // not yet sent are dropped.
    m_client->Cancel();
    {
        std::lock_guard lock(m_mutex);
        // Set under the lock: otherwise the worker could test the condition, miss the change and
        // then sleep through the notification.
        m_quit = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

void PlayReporter::Report(const std::string& uuid) {
    {
        std::lock_guard lock(m_mutex);
        m_pending.push_back(uuid);
    }
    m_wake.notify_all();
}

int PlayReporter::Taken() const {
    std::lock_guard lock(m_mutex);
    return m_taken;
}

void PlayReporter::run() {
    for (;;) {
        std::vector<std::string> reports;
        {
            std::unique_lock lock(m_mutex);
            // The condition is also tested before sleeping, so a report queued while the worker
            // was busy is not lost, and a wake-up without cause does no harm.
            m_wake.wait(lock, [this] { return m_quit || !m_pending.empty(); });
            if (m_quit) return;
            // Takes the whole batch and leaves the queue empty. The requests then run without the
            // lock, so Report and Taken never wait for a server.
            reports.swap(m_pending);
        }
        for (const std::string& uuid : reports) {
            const bool taken = m_client->ReportPlay(uuid);
            std::lock_guard lock(m_mutex);
            if (taken) ++m_taken;
        }
    }
}

// The clone is made from m_client because the parameter has already been moved from; this relies
// on m_client being declared before m_reporter. It also happens before the worker starts, so
// nothing else is using the client yet.
DirectorySearcher::DirectorySearcher(std::unique_ptr<DirectoryClient> client, QObject* receiver,
                                     SearchDone done)
    : m_client(std::move(client)),
      m_receiver(receiver),
      m_done(std::move(done)),
      m_reporter(std::make_unique<PlayReporter>(m_client->Clone())) {
    m_thread = std::thread([this] { run(); });
}

DirectorySearcher::~DirectorySearcher() {
    m_client->Cancel();
    {
        std::lock_guard lock(m_mutex);
        m_quit = true;
    }
    m_wake.notify_all();
    // After this, the members are destroyed, and m_reporter's destructor cancels and joins the
    // second worker in the same way.
    m_thread.join();
}

void DirectorySearcher::Search(int generation, const std::string& query) {
    {
        std::lock_guard lock(m_mutex);
        // There is a single waiting place. If search 5 is running and 6 is waiting, search 7
        // overwrites 6, and the callback sees generations 5 and 7.
        m_pendingSearch = std::make_pair(generation, query);
    }
    m_wake.notify_all();
}

void DirectorySearcher::ReportPlay(const std::string& uuid) {
    m_reporter->Report(uuid);
}

int DirectorySearcher::ReportsTaken() const {
    return m_reporter->Taken();
}

void DirectorySearcher::run() {
    for (;;) {
        std::optional<std::pair<int, std::string>> search;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_quit || m_pendingSearch; });
            if (m_quit) return;
            // Swapping with the empty local value clears the waiting place, so a newer query can
            // be left there while this one runs without the lock.
            search.swap(m_pendingSearch);
        }
        DirectoryReply reply = m_client->Search(search->second);
        QObject* receiver = m_receiver;
        // The receiver's thread runs the callback; a receiver destroyed in
        // the meantime drops the call (Qt does, for a context object).
        QMetaObject::invokeMethod(
            receiver,
            [done = m_done, generation = search->first,
             r = std::make_shared<DirectoryReply>(std::move(reply))]() mutable {
                // The queued call holds its own copy of the callback and shares the reply through
                // a pointer. It therefore needs nothing from the searcher, and the station list is
                // moved, not copied.
                done(generation, std::move(*r));
            },
            Qt::QueuedConnection);
    }
}

}  // namespace aerolune
