// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "radio/StationLogos.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QCryptographicHash>
#include <QHash>
#include <QImageReader>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QUrl>
#include <QXmlStreamReader>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include "data/TVHttpOptions.h"
#include "platform/files/TVFiles.h"
#include "radio/StationDirectory.h"

namespace aerolune {

namespace {

// Larger pictures are refused before decoding: no logo needs them and a
// small file can announce a huge one.
constexpr int kLogoMaxSourceSide = 4096;
constexpr int kLogoAllocationLimitMb = 64;
// Pictures above this many pixels are decoded one at a time, so that a list
// of huge logos holds one of them in memory, not one per worker.
constexpr long long kLogoLargePixels = 1024 * 1024;
std::mutex g_largeDecode;
// An SVG's elements once its <use> references are followed, its nesting, and
// the pixels of its inline pictures together. Long path data or text counts
// as one element for each so many characters, so that a <use> of a huge path
// costs what drawing it costs.
constexpr long long kSvgMaxElements = 20000;
constexpr long long kSvgBytesPerElement = 64;
constexpr int kSvgMaxDepth = 128;
constexpr long long kSvgMaxInlinePixels = 1024 * 1024;
constexpr size_t kFailuresFileLimit = 256 * 1024;
constexpr size_t kFailuresKept = 4000;
// Failures within this time of the last save wait for the next one (or Flush).
constexpr auto kFailuresSaveInterval = std::chrono::seconds(5);
constexpr size_t kCacheFileLimit = 4 * kLogoByteLimit;
constexpr const char* kTempPrefix = ".logo-";
constexpr const char* kTempSuffix = ".tmp";
constexpr long long kStaleTempNs = 60'000'000'000LL;

// `at` may equal text.size() but must not pass it, or compare throws. The prefix is measured by
// strlen, so it cannot hold a zero byte.
bool startsWith(const std::string& text, size_t at, const char* prefix) {
    return text.compare(at, std::strlen(prefix), prefix) == 0;
}

// Called by libcurl once a connection stands, before the request goes out
// (for each redirect too): a logo never comes from a local address unless
// those are allowed.
int refuseLocalPeer(void*, char* primaryIp, char*, int, int) {
    // The address is the one libcurl connected to, so a host name that resolves to a local address
    // is caught as well as a numeric one. The abort reaches FetchLogoBytes as
    // CURLE_ABORTED_BY_CALLBACK.
    return primaryIp && !IsLocalAddress(primaryIp) ? CURL_PREREQFUNC_OK : CURL_PREREQFUNC_ABORT;
}

// Gives 64 hex digits whatever the address holds, so its slashes and length do not reach the file
// name. Two spellings of one address get separate entries.
std::string hashOf(const std::string& url) {
    return QCryptographicHash::hash(QByteArray::fromStdString(url), QCryptographicHash::Sha256)
        .toHex()
        .toStdString();
}

// The local name of an XML name with or without its prefix ("xlink:href" is
// "href"): the checks below go by it whatever prefix a document binds.
QStringView localPart(QStringView name) {
    const auto colon = name.lastIndexOf(u':');
    return colon < 0 ? name : name.mid(colon + 1);
}

// Whether every url(...) in a style text names an element of the document.
bool urlsAreLocal(QStringView text) {
    qsizetype at = 0;
    while ((at = text.indexOf(u"url(", at, Qt::CaseInsensitive)) >= 0) {
        at += 4;
        while (at < text.size() && (text[at].isSpace() || text[at] == u'\'' || text[at] == u'"'))
            ++at;
        if (at >= text.size() || text[at] != u'#') return false;
    }
    return true;
}

// An inline picture of an <image>: only "data:TYPE;base64,DATA" with nothing
// but base64 in DATA, so that every way of reading a data address (after the
// last "base64,", or after the first comma and percent-decoded) gives the
// same bytes; and those only a PNG or JPEG of bounded size, never another
// SVG that could name files in its turn. Adds its pixels.
bool inlinePictureIsSafe(QStringView href, long long& pixels) {
    href = href.trimmed();
    if (!href.startsWith(u"data:")) return false;
    const auto comma = href.indexOf(u',');
    if (comma < 0 || !href.first(comma).endsWith(u";base64") ||
        href.lastIndexOf(u"base64,") != comma - 6)
        return false;
    const QStringView data = href.sliced(comma + 1);
    const bool plain = std::all_of(data.begin(), data.end(), [](QChar c) {
        return c.isSpace() || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') ||
               (c >= u'0' && c <= u'9') || c == u'+' || c == u'/' || c == u'=';
    });
    if (!plain) return false;
    const QByteArray bytes = QByteArray::fromBase64(data.toLatin1());
    const std::string format = SniffLogoFormat(bytes.toStdString());
    if (format != "png" && format != "jpeg") return false;
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, QByteArray::fromStdString(format));
    const QSize size = reader.size();
    if (!size.isValid()) return false;
    pixels += static_cast<long long>(size.width()) * size.height();
    return pixels <= kSvgMaxInlinePixels;
}

// An SVG document as a graph: its elements with what each draws (its
// children, and for a <use> the elements of the id it names).
struct SvgNode {
    std::vector<int> children;
    QString useTarget;   // the id a <use> draws
    long long cost = 1;  // its own: more for long path data or text
};
struct SvgGraph {
    std::vector<SvgNode> nodes;
    QHash<QString, std::vector<int>> ids;
    std::vector<int> open;  // the elements the reader is inside
    long long inlinePixels = 0;
    bool inStyle = false;
};

// One start tag: its node and attributes; false when the element or one of
// its attributes reaches outside the document or past the bounds.
bool readSvgElement(const QXmlStreamReader& xml, SvgGraph& g) {
    if (static_cast<int>(g.open.size()) >= kSvgMaxDepth ||
        static_cast<long long>(g.nodes.size()) >= kSvgMaxElements)
        return false;
    const QStringView name = localPart(xml.qualifiedName());
    const int index = static_cast<int>(g.nodes.size());
    g.nodes.emplace_back();
    if (!g.open.empty()) g.nodes[g.open.back()].children.push_back(index);
    g.open.push_back(index);
    g.inStyle = name == u"style";
    for (const QXmlStreamAttribute& a : xml.attributes()) {
        const QStringView attribute = localPart(a.qualifiedName());
        const QStringView value = a.value();
        g.nodes[index].cost += value.size() / kSvgBytesPerElement;
        if (attribute == u"href") {
            if (name == u"image") {
                if (!inlinePictureIsSafe(value, g.inlinePixels)) return false;
            } else if (name == u"a") {
                // A link is not followed when drawing.
            } else if (!value.isEmpty() && !value.startsWith(u'#')) {
                return false;
            } else if (name == u"use") {
                g.nodes[index].useTarget = value.mid(1).toString();
            }
        } else if (attribute == u"id") {
            g.ids[value.toString()].push_back(index);
        } else if (!urlsAreLocal(value)) {
            return false;
        }
    }
    return true;
}

// Reads the whole document; false when any part of it is refused or it is
// no well-formed XML with at least one element.
bool readSvg(const std::string& bytes, SvgGraph& g) {
    QXmlStreamReader xml(QByteArray::fromStdString(bytes));
    // Names are taken as written, as Qt's SVG reader takes them; localPart
    // strips any prefix.
    xml.setNamespaceProcessing(false);
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
            case QXmlStreamReader::DTD:
                // A document type may be named, but no entity (internal ones
                // could carry markup, external ones name files).
                if (!xml.entityDeclarations().isEmpty() || !xml.notationDeclarations().isEmpty() ||
                    xml.text().contains(u"<!ENTITY", Qt::CaseInsensitive))
                    return false;
                break;
            case QXmlStreamReader::EntityReference:
            case QXmlStreamReader::ProcessingInstruction:  // a style sheet, say
                return false;
            case QXmlStreamReader::StartElement:
                if (!readSvgElement(xml, g)) return false;
                break;
            case QXmlStreamReader::EndElement:
                g.open.pop_back();
                g.inStyle = false;
                break;
            case QXmlStreamReader::Characters:
                if (!g.open.empty())
                    g.nodes[g.open.back()].cost += xml.text().size() / kSvgBytesPerElement;
                if (g.inStyle && (xml.text().contains(u"@import", Qt::CaseInsensitive) ||
                                  !urlsAreLocal(xml.text())))
                    return false;
                break;
            default:
                break;
        }
    }
    return !xml.hasError() && !g.nodes.empty();
}

// What drawing would cost: each element once, and each <use> as often as
// what it draws, counted without recursion (the chain of references can be
// as long as the document); false on a cycle or past the bound.
bool drawingIsBounded(const SvgGraph& g) {
    constexpr long long kUnknown = -1, kCounting = -2;
    std::vector<long long> cost(g.nodes.size(), kUnknown);
    const auto targetsOf = [&](int n) {
        std::vector<int> targets = g.nodes[n].children;
        if (!g.nodes[n].useTarget.isEmpty()) {
            const auto it = g.ids.constFind(g.nodes[n].useTarget);
            if (it != g.ids.constEnd()) targets.insert(targets.end(), it->begin(), it->end());
        }
        return targets;
    };
    std::vector<std::pair<int, bool>> todo{{0, false}};
    while (!todo.empty()) {
        const auto [n, expanded] = todo.back();
        todo.pop_back();
        const std::vector<int> targets = targetsOf(n);
        if (!expanded) {
            if (cost[n] >= 0) continue;
            if (cost[n] == kCounting) return false;  // a cycle
            cost[n] = kCounting;
            todo.emplace_back(n, true);
            for (int t : targets) {
                if (cost[t] == kCounting) return false;
                if (cost[t] == kUnknown) todo.emplace_back(t, false);
            }
        } else {
            long long total = g.nodes[n].cost;
            for (int t : targets) total = std::min(total + cost[t], kSvgMaxElements + 1);
            cost[n] = total;
        }
    }
    return cost[0] <= kSvgMaxElements;
}

}  // namespace

// ---- checks -----------------------------------------------------------------------

bool SvgIsSelfContained(const std::string& bytes) {
    SvgGraph graph;
    return readSvg(bytes, graph) && drawingIsBounded(graph);
}

bool HasLocalHost(const std::string& url) {
    QString host = QUrl(QString::fromStdString(url)).host().toLower();
    if (host.isEmpty()) return false;
    if (host == u"localhost" || host.endsWith(u".localhost")) return true;
    const std::string numeric = host.toStdString();
    in6_addr any{};
    // IsLocalAddress answers true for text it cannot read, so ordinary host names must be sorted
    // out first or they would count as local. No name is looked up here.
    const bool isNumeric = ::inet_pton(AF_INET, numeric.c_str(), &any) == 1 ||
                           ::inet_pton(AF_INET6, numeric.c_str(), &any) == 1;
    return isNumeric && IsLocalAddress(numeric);
}

std::string SniffLogoFormat(const std::string& bytes) {
    if (startsWith(bytes, 0, "\x89PNG\r\n\x1a\n")) return "png";
    if (startsWith(bytes, 0, "\xFF\xD8\xFF")) return "jpeg";
    // This signature contains zero bytes, so it needs a string of explicit length; startsWith
    // would stop at the first one.
    if (bytes.size() >= 6 && bytes.compare(0, 4, std::string("\0\0\1\0", 4)) == 0) return "ico";
    // SVG is text: a byte order mark and white space may come first.
    size_t at = startsWith(bytes, 0, "\xEF\xBB\xBF") ? 3 : 0;
    while (at < bytes.size() && std::strchr(" \t\r\n", bytes[at]) && bytes[at]) ++at;
    // After nothing but white space `at` equals the size, and neither prefix matches.
    if (startsWith(bytes, at, "<svg") || startsWith(bytes, at, "<?xml")) return "svg";
    return {};
}

QImage DecodeLogo(const std::string& bytes) {
    const std::string format = SniffLogoFormat(bytes);
    if (format.empty()) return {};
    if (format == "svg" && !SvgIsSelfContained(bytes)) return {};
    QByteArray data = QByteArray::fromStdString(bytes);
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, QByteArray::fromStdString(format));
    reader.setDecideFormatFromContent(false);
    QImageReader::setAllocationLimit(kLogoAllocationLimitMb);
    const QSize size = reader.size();
    std::unique_lock<std::mutex> large;
    if (format == "svg") {
        // Drawn at the size it is shown, whatever it says of itself.
        reader.setScaledSize(size.isValid() && !size.isEmpty()
                                 ? size.scaled(kLogoSide, kLogoSide, Qt::KeepAspectRatio)
                                 : QSize(kLogoSide, kLogoSide));
    } else {
        // The size must be known before anything is decoded.
        if (!size.isValid() || size.isEmpty() || size.width() > kLogoMaxSourceSide ||
            size.height() > kLogoMaxSourceSide)
            return {};
        if (size.width() > kLogoSide || size.height() > kLogoSide) {
            // A JPEG is decoded at about the size it is shown (libjpeg
            // scales while decoding); the others are decoded whole.
            if (format == "jpeg")
                reader.setScaledSize(size.scaled(kLogoSide, kLogoSide, Qt::KeepAspectRatio));
            else if (static_cast<long long>(size.width()) * size.height() > kLogoLargePixels)
                large = std::unique_lock(g_largeDecode);
        }
    }
    QImage image = reader.read();
    if (image.isNull() || image.width() <= 0 || image.height() <= 0) return {};
    if (image.width() > kLogoSide || image.height() > kLogoSide)
        image = image.scaled(kLogoSide, kLogoSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image.convertToFormat(QImage::Format_ARGB32);
}

// ---- fetching ---------------------------------------------------------------------

LogoDownload FetchLogoBytes(const std::string& url, bool allowLocal,
                            const std::atomic<bool>& cancelled) {
    LogoDownload out;
    if (!IsWebAddress(url)) {
        out.error = "not an http or https address";
        return out;
    }
    InitCurlOnce();
    CURL* c = curl_easy_init();
    if (!c) {
        out.error = "no HTTP client";
        return out;
    }
    CappedBody body;
    body.limit = kLogoByteLimit;
    char errbuf[CURL_ERROR_SIZE] = {};
    SetHttpBasics(c, url, kDirectoryUserAgent, 3L, errbuf, kLogoDeadlineMs);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, 4000L);
    SetCappedBody(c, body, cancelled);
    if (!allowLocal) curl_easy_setopt(c, CURLOPT_PREREQFUNCTION, refuseLocalPeer);
    const CURLcode rc = curl_easy_perform(c);
    curl_easy_cleanup(c);
    // The order of these tests picks the message: the size limit comes before libcurl's own text,
    // and a cancelled transfer falls through to the general error. Bytes are moved out only on
    // CURLE_OK, so a partial body is not returned.
    if (body.overLimit || rc == CURLE_FILESIZE_EXCEEDED)
        out.error = "the logo is larger than 256 KiB";
    else if (rc == CURLE_ABORTED_BY_CALLBACK && !cancelled)
        out.error = "the logo's server is on a local address";
    else if (rc != CURLE_OK)
        out.error = errbuf[0] ? errbuf : curl_easy_strerror(rc);
    else
        out.bytes = std::move(body.data);
    return out;
}

// ---- the cache --------------------------------------------------------------------

namespace {

// Whether a file name is one the cache gives its logos: a SHA-256 in
// lower-case hex and ".png".
bool isLogoName(std::string_view name) {
    constexpr size_t kHexDigits = 64;
    if (name.size() != kHexDigits + 4 || name.substr(kHexDigits) != ".png") return false;
    return std::all_of(name.begin(), name.begin() + kHexDigits,
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

bool isTempName(std::string_view name) {
    const std::string_view prefix = kTempPrefix, suffix = kTempSuffix;
    return name.size() > prefix.size() + suffix.size() && name.substr(0, prefix.size()) == prefix &&
           name.substr(name.size() - suffix.size()) == suffix;
}

long long nowNs() {
    timespec t{};
    ::clock_gettime(CLOCK_REALTIME, &t);
    return static_cast<long long>(t.tv_sec) * 1'000'000'000LL + t.tv_nsec;
}

// A regular file of the folder, read whole (at most `limit` bytes) without
// following a link or waiting on a pipe; nothing otherwise.
std::optional<std::string> readIn(int dir, const std::string& name, size_t limit) {
    const int fd =
        ::openat(dir, name.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    std::optional<std::string> out;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size >= 0 &&
        static_cast<size_t>(st.st_size) <= limit) {
        std::string bytes(static_cast<size_t>(st.st_size), '\0');
        size_t got = 0;
        while (got < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            got += static_cast<size_t>(n);
        }
        if (got == bytes.size()) out = std::move(bytes);
    }
    ::close(fd);
    return out;
}

}  // namespace

LogoCache::LogoCache(std::string folder, long long limitBytes)
    : m_folder(std::move(folder)), m_limit(limitBytes) {
    if (!m_folder.empty() && m_folder.back() != '/') m_folder += '/';
}

LogoCache::~LogoCache() {
    Flush();
    if (m_dir >= 0) ::close(m_dir);
}

std::string LogoCache::FileFor(const std::string& url) const {
    return m_folder + hashOf(url) + ".png";
}

// Opens the folder once (making it if need be), never through a link, and
// indexes the logos in it. False when it cannot be used.
bool LogoCache::openFolder() {
    if (m_dirTried) return m_dir >= 0;
    m_dirTried = true;
    std::string path = m_folder;
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    if (path.empty()) return false;
    (void)::mkdir(path.c_str(), 0777);
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;  // a link in its place, or no folder at all
    struct stat st {};
    // Another user's folder is not the cache of this one's.
    if (::fstat(fd, &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) {
        ::close(fd);
        return false;
    }
    m_dir = fd;
    scanFolder();
    return true;
}

void LogoCache::scanFolder() {
    const int listFd = ::dup(m_dir);
    if (listFd < 0) return;
    DIR* list = ::fdopendir(listFd);
    if (!list) {
        ::close(listFd);
        return;
    }
    while (const dirent* e = ::readdir(list)) {
        const std::string name = e->d_name;
        const bool logo = isLogoName(name);
        if (!logo && !isTempName(name)) continue;
        struct stat st {};
        if (::fstatat(m_dir, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode))
            continue;
        const long long used =
            static_cast<long long>(st.st_mtim.tv_sec) * 1'000'000'000LL + st.st_mtim.tv_nsec;
        if (!logo) {
            // Left by a save that was cut short (not one another instance is
            // writing just now).
            if (nowNs() - used > kStaleTempNs) (void)::unlinkat(m_dir, name.c_str(), 0);
            continue;
        }
        m_entries[name] = {st.st_size, used};
        m_byUse.emplace(used, name);
        m_total += st.st_size;
        m_lastUse = std::max(m_lastUse, used);
    }
    ::closedir(list);
}

// Counts a use of a logo file of `size` bytes now.
void LogoCache::touch(const std::string& name, long long size) {
    forget(name);
    const long long used = std::max(nowNs(), m_lastUse + 1);
    m_lastUse = used;
    m_entries[name] = {size, used};
    m_byUse.emplace(used, name);
    m_total += size;
}

void LogoCache::forget(const std::string& name) {
    const auto it = m_entries.find(name);
    if (it == m_entries.end()) return;
    m_byUse.erase({it->second.used, name});
    m_total -= it->second.size;
    m_entries.erase(it);
}

// Writes a file of the folder under a temporary name and renames it into
// place: a file of that name is whole or not there.
bool LogoCache::writeFile(const std::string& name, const std::string& bytes) {
    std::string temp;
    int fd = -1;
    for (int attempt = 0; attempt < 8 && fd < 0; ++attempt) {
        temp = kTempPrefix +
               QString::number(QRandomGenerator::global()->generate64(), 16).toStdString() +
               kTempSuffix;
        fd = ::openat(m_dir, temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                      0666);
        if (fd < 0 && errno != EEXIST) return false;
    }
    if (fd < 0) return false;
    size_t done = 0;
    bool ok = true;
    while (ok && done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) done += static_cast<size_t>(n);
    }
    ok = ::close(fd) == 0 && ok;
    // No sync: a cache file lost in a crash is fetched again, and one that
    // is damaged is removed when it is next read.
    if (!ok || ::renameat(m_dir, temp.c_str(), m_dir, name.c_str()) != 0) {
        (void)::unlinkat(m_dir, temp.c_str(), 0);
        return false;
    }
    return true;
}

QImage LogoCache::Load(const std::string& url) {
    const std::string name = hashOf(url) + ".png";
    std::optional<std::string> bytes;
    {
        std::lock_guard lock(m_mutex);
        if (!openFolder()) return {};
        bytes = readIn(m_dir, name, kCacheFileLimit);
        if (!bytes) {
            forget(name);
            return {};
        }
    }
    // The cache keeps PNG files only.
    QImage image = SniffLogoFormat(*bytes) == "png" ? DecodeLogo(*bytes) : QImage();
    std::lock_guard lock(m_mutex);
    if (image.isNull()) {
        (void)::unlinkat(m_dir, name.c_str(), 0);
        forget(name);
        return {};
    }
    // Most recently used, for this run and (by its time) the next.
    (void)::utimensat(m_dir, name.c_str(), nullptr, AT_SYMLINK_NOFOLLOW);
    touch(name, static_cast<long long>(bytes->size()));
    return image;
}

bool LogoCache::Store(const std::string& url, const QImage& image) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) return false;
    const std::string name = hashOf(url) + ".png";
    std::lock_guard lock(m_mutex);
    if (!openFolder() || !writeFile(name, png.toStdString())) return false;
    touch(name, png.size());
    evict(name);
    return true;
}

// Removes the least recently used logos while they are over the limit; the
// one just kept stays even when it alone is over it. Goes by the index only:
// nothing else in the folder is touched.
void LogoCache::evict(const std::string& keep) {
    while (m_total > m_limit && !m_byUse.empty()) {
        const std::string name = m_byUse.begin()->second;
        if (name == keep) break;
        (void)::unlinkat(m_dir, name.c_str(), 0);
        forget(name);
    }
}

void LogoCache::loadFailures() {
    if (m_failuresLoaded) return;
    m_failuresLoaded = true;
    if (!openFolder()) return;
    const std::optional<std::string> bytes = readIn(m_dir, kLogoFailuresFile, kFailuresFileLimit);
    if (!bytes) return;
    const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(*bytes)).object();
    for (auto it = o.begin(); it != o.end(); ++it)
        if (it.value().isDouble())
            m_failures[it.key().toStdString()] = static_cast<long long>(it.value().toDouble());
}

void LogoCache::saveFailures() {
    m_failuresDirty = false;
    m_failuresSaved = std::chrono::steady_clock::now();
    if (!openFolder()) return;  // then failures are remembered for this run only
    QJsonObject o;
    for (const auto& [hash, when] : m_failures) o.insert(QString::fromStdString(hash), when);
    (void)writeFile(kLogoFailuresFile,
                    QJsonDocument(o).toJson(QJsonDocument::Compact).toStdString());
}

void LogoCache::Flush() {
    std::lock_guard lock(m_mutex);
    if (m_failuresDirty) saveFailures();
}

bool LogoCache::FailedRecently(const std::string& url, std::time_t now) const {
    std::lock_guard lock(m_mutex);
    const_cast<LogoCache*>(this)->loadFailures();
    const auto it = m_failures.find(hashOf(url));
    // A failure at 1000 blocks the address up to 87399 and no longer at 87400. One dated in the
    // future, after the clock was set back, does not block.
    return it != m_failures.end() && now >= it->second && now - it->second < kLogoRetryAfterSeconds;
}

void LogoCache::RememberFailure(const std::string& url, std::time_t now) {
    std::lock_guard lock(m_mutex);
    loadFailures();
    // Failures older than a day are of no more use.
    std::erase_if(m_failures, [now](const auto& entry) {
        return now < entry.second || now - entry.second >= kLogoRetryAfterSeconds;
    });
    if (m_failures.size() >= kFailuresKept) {
        auto oldest =
            std::min_element(m_failures.begin(), m_failures.end(),
                             [](const auto& a, const auto& b) { return a.second < b.second; });
        m_failures.erase(oldest);
    }
    m_failures[hashOf(url)] = now;
    m_failuresDirty = true;
    // Many failures at once (a list of dead logo servers) are written together.
    if (std::chrono::steady_clock::now() - m_failuresSaved >= kFailuresSaveInterval) saveFailures();
}

// ---- the worker -------------------------------------------------------------------

LogoFetcher::LogoFetcher(LogoCache& cache, QObject* receiver, Done done, int workers)
    : m_cache(cache),
      m_receiver(receiver),
      m_done(std::move(done)),
      m_clock([] { return std::time(nullptr); }),
      m_workers(std::max(1, workers)) {}

// The order matters: the flag first, to cut short running transfers, then m_quit under the lock,
// so that a worker about to wait cannot miss it, then the wake-up and the joins. Requests still
// queued are dropped unanswered.
LogoFetcher::~LogoFetcher() {
    m_cancelled = true;
    {
        std::lock_guard lock(m_mutex);
        m_quit = true;
    }
    m_wake.notify_all();
    for (std::thread& t : m_threads) t.join();
}

void LogoFetcher::SetClockForTests(std::function<std::time_t()> clock) {
    std::lock_guard lock(m_mutex);
    m_clock = std::move(clock);
}

void LogoFetcher::Request(const std::string& url) {
    {
        std::lock_guard lock(m_mutex);
        if (std::find(m_queue.begin(), m_queue.end(), url) != m_queue.end()) return;
        // A request to an idle fetcher starts a new batch with a new budget.
        if (m_queue.empty() && m_busy == 0) m_spentNs = 0;
        m_queue.push_back(url);
        // The workers start with the first request: most lists have no logos.
        while (static_cast<int>(m_threads.size()) < m_workers)
            m_threads.emplace_back([this] { run(); });
    }
    m_wake.notify_all();
}

void LogoFetcher::run() {
    for (;;) {
        std::string url;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_quit || !m_queue.empty(); });
            if (m_quit) return;
            url = std::move(m_queue.front());
            m_queue.pop_front();
            ++m_busy;
        }
        handle(url);
    }
}

namespace {

long long threadCpuNs() {
    timespec t{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<long long>(t.tv_sec) * 1'000'000'000LL + t.tv_nsec;
}

}  // namespace

void LogoFetcher::handle(const std::string& url) {
    const long long started = threadCpuNs();
    std::time_t now = 0;
    {
        std::lock_guard lock(m_mutex);
        now = m_clock();
    }
    QImage image;
    bool kept = false;
    // Past the batch's budget a logo is neither fetched nor decoded; it is
    // no failure either, so a later search asks for it again.
    if (m_spentNs < m_budgetNs) {
        image = m_cache.Load(url);
        kept = !image.isNull();
        if (image.isNull() && IsWebAddress(url) && !m_cache.FailedRecently(url, now)) {
            ++m_downloads;
            const LogoDownload got = FetchLogoBytes(url, m_allowLocal, m_cancelled);
            if (m_cancelled) return;
            if (got.error.empty()) image = DecodeLogo(got.bytes);
            if (image.isNull())
                m_cache.RememberFailure(url, now);
            else
                kept = m_cache.Store(url, image);  // not kept: shown, but without a file
        }
        m_spentNs += threadCpuNs() - started;
    }
    bool batchDone = false;
    {
        std::lock_guard lock(m_mutex);
        batchDone = --m_busy == 0 && m_queue.empty();
    }
    // The failures of a batch are written once it is done, before its last
    // answer goes out.
    if (batchDone) m_cache.Flush();
    std::string file = kept ? m_cache.FileFor(url) : std::string();
    QMetaObject::invokeMethod(
        m_receiver,
        [done = m_done, url, image = std::move(image), file = std::move(file)]() mutable {
            done(url, std::move(image), std::move(file));
        },
        Qt::QueuedConnection);
}

}  // namespace aerolune
