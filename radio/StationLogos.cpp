// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "radio/StationLogos.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QCryptographicHash>
#include <QImageReader>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <algorithm>
#include <cstring>
#include <filesystem>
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
constexpr size_t kFailuresFileLimit = 256 * 1024;
constexpr size_t kFailuresKept = 4000;

bool startsWith(const std::string& text, size_t at, const char* prefix) {
    return text.compare(at, std::strlen(prefix), prefix) == 0;
}

// Called by libcurl once a connection stands, before the request goes out
// (for each redirect too): a logo never comes from a local address unless
// those are allowed.
int refuseLocalPeer(void*, char* primaryIp, char*, int, int) {
    return primaryIp && !IsLocalAddress(primaryIp) ? CURL_PREREQFUNC_OK : CURL_PREREQFUNC_ABORT;
}

std::string hashOf(const std::string& url) {
    return QCryptographicHash::hash(QByteArray::fromStdString(url), QCryptographicHash::Sha256)
        .toHex()
        .toStdString();
}

}  // namespace

// ---- checks -----------------------------------------------------------------------

bool HasLocalHost(const std::string& url) {
    QString host = QUrl(QString::fromStdString(url)).host().toLower();
    if (host.isEmpty()) return false;
    if (host == u"localhost" || host.endsWith(u".localhost")) return true;
    const std::string numeric = host.toStdString();
    in6_addr any{};
    const bool isNumeric = ::inet_pton(AF_INET, numeric.c_str(), &any) == 1 ||
                           ::inet_pton(AF_INET6, numeric.c_str(), &any) == 1;
    return isNumeric && IsLocalAddress(numeric);
}

std::string SniffLogoFormat(const std::string& bytes) {
    if (startsWith(bytes, 0, "\x89PNG\r\n\x1a\n")) return "png";
    if (startsWith(bytes, 0, "\xFF\xD8\xFF")) return "jpeg";
    if (bytes.size() >= 6 && bytes.compare(0, 4, std::string("\0\0\1\0", 4)) == 0) return "ico";
    // SVG is text: a byte order mark and white space may come first.
    size_t at = startsWith(bytes, 0, "\xEF\xBB\xBF") ? 3 : 0;
    while (at < bytes.size() && std::strchr(" \t\r\n", bytes[at]) && bytes[at]) ++at;
    if (startsWith(bytes, at, "<svg") || startsWith(bytes, at, "<?xml")) return "svg";
    return {};
}

QImage DecodeLogo(const std::string& bytes) {
    const std::string format = SniffLogoFormat(bytes);
    if (format.empty()) return {};
    QByteArray data = QByteArray::fromStdString(bytes);
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, QByteArray::fromStdString(format));
    reader.setDecideFormatFromContent(false);
    reader.setAllocationLimit(kLogoAllocationLimitMb);
    const QSize size = reader.size();
    if (format == "svg") {
        // Drawn at the size it is shown, whatever it says of itself.
        reader.setScaledSize(size.isValid() && !size.isEmpty()
                                 ? size.scaled(kLogoSide, kLogoSide, Qt::KeepAspectRatio)
                                 : QSize(kLogoSide, kLogoSide));
    } else if (size.isValid() &&
               (size.width() > kLogoMaxSourceSide || size.height() > kLogoMaxSourceSide)) {
        return {};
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

LogoCache::LogoCache(std::string folder, long long limitBytes)
    : m_folder(std::move(folder)), m_limit(limitBytes) {
    if (!m_folder.empty() && m_folder.back() != '/') m_folder += '/';
}

std::string LogoCache::FileFor(const std::string& url) const {
    return m_folder + hashOf(url) + ".png";
}

QImage LogoCache::Load(const std::string& url) {
    const std::string path = FileFor(url);
    const platform::UserFileRead read = platform::ReadUserFile(path, 4 * kLogoByteLimit);
    if (!read.ok()) return {};
    QImage image = DecodeLogo(read.bytes);
    std::lock_guard lock(m_mutex);
    if (image.isNull()) {
        ::unlink(path.c_str());
        return {};
    }
    ::utimensat(AT_FDCWD, path.c_str(), nullptr, 0);  // most recently used
    return image;
}

bool LogoCache::Store(const std::string& url, const QImage& image) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) return false;
    std::lock_guard lock(m_mutex);
    platform::CreateFolder(m_folder);
    try {
        platform::WriteFileAtomically(FileFor(url), png.toStdString());
    } catch (const platform::FileWriteError&) {
        return false;
    }
    evict();
    return true;
}

void LogoCache::evict() {
    namespace fs = std::filesystem;
    struct Entry {
        fs::path path;
        fs::file_time_type used;
        long long size;
    };
    std::vector<Entry> entries;
    long long total = 0;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(m_folder, ec)) {
        if (e.path().extension() != ".png" || !e.is_regular_file(ec)) continue;
        const auto size = static_cast<long long>(e.file_size(ec));
        entries.push_back({e.path(), e.last_write_time(ec), size});
        total += size;
    }
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return a.used < b.used; });
    // The newest file stays even when it alone is over the limit.
    for (size_t i = 0; total > m_limit && i + 1 < entries.size(); ++i) {
        if (fs::remove(entries[i].path, ec)) total -= entries[i].size;
    }
}

void LogoCache::loadFailures() {
    if (m_failuresLoaded) return;
    m_failuresLoaded = true;
    const platform::UserFileRead read =
        platform::ReadUserFile(m_folder + kLogoFailuresFile, kFailuresFileLimit);
    if (!read.ok()) return;
    const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(read.bytes)).object();
    for (auto it = o.begin(); it != o.end(); ++it)
        if (it.value().isDouble())
            m_failures[it.key().toStdString()] = static_cast<long long>(it.value().toDouble());
}

void LogoCache::saveFailures() {
    QJsonObject o;
    for (const auto& [hash, when] : m_failures) o.insert(QString::fromStdString(hash), when);
    platform::CreateFolder(m_folder);
    try {
        platform::WriteFileAtomically(
            m_folder + kLogoFailuresFile,
            QJsonDocument(o).toJson(QJsonDocument::Compact).toStdString());
    } catch (const platform::FileWriteError&) {
        // Then the failure is remembered for this run only.
    }
}

bool LogoCache::FailedRecently(const std::string& url, std::time_t now) const {
    std::lock_guard lock(m_mutex);
    const_cast<LogoCache*>(this)->loadFailures();
    const auto it = m_failures.find(hashOf(url));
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
    saveFailures();
}

// ---- the worker -------------------------------------------------------------------

LogoFetcher::LogoFetcher(LogoCache& cache, QObject* receiver, Done done, int workers)
    : m_cache(cache),
      m_receiver(receiver),
      m_done(std::move(done)),
      m_clock([] { return std::time(nullptr); }),
      m_workers(std::max(1, workers)) {}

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
        }
        handle(url);
    }
}

void LogoFetcher::handle(const std::string& url) {
    std::time_t now = 0;
    {
        std::lock_guard lock(m_mutex);
        now = m_clock();
    }
    QImage image = m_cache.Load(url);
    bool kept = !image.isNull();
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
    std::string file = kept ? m_cache.FileFor(url) : std::string();
    QMetaObject::invokeMethod(
        m_receiver,
        [done = m_done, url, image = std::move(image), file = std::move(file)]() mutable {
            done(url, std::move(image), std::move(file));
        },
        Qt::QueuedConnection);
}

}  // namespace aerolune
