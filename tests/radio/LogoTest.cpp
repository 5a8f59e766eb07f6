// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Station logos: the byte signatures, decoding, the local-address rule, the
// fetch against a loopback server (size cap, redirects, local peers), the
// cache's size cap and failure index, and the worker from request to answer.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QImageReader>
#include <QUrl>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>

#include "radio/StationLogos.h"
#include "tests/support/DirectoryServer.h"
#include "tests/support/LogoImages.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WaitFor.h"

using namespace aerolune;
using namespace aerolune::test;

namespace {

// A PNG chunk's checksum (CRC-32 over type and data).
uint32_t pngCrc(const std::string& bytes) {
    // The register starts as all ones and is inverted at the end, as PNG requires. Starting from
    // zero would give a checksum that readers reject.
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char b : bytes) {
        crc ^= b;
        // One bit per round: `0u - (crc & 1u)` is all ones when the low bit is set and zero
        // otherwise, so the polynomial is mixed in only for a set bit, without a branch.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return crc ^ 0xFFFFFFFFu;
}

// A real PNG whose header says it is `side` pixels square.
std::string pngClaiming(int side) {
    // Patching a properly encoded image leaves everything but the two sizes and their checksum
    // intact.
    std::string png = ImageBytes(Qt::green, 8, 8);
    // After the 8-byte signature, the chunk's length and its type, the width sits at byte 16 and
    // the height at 20, both big-endian. A side of 40000 is 0x9C40, so each is written as 00 00 9C
    // 40.
    for (int at : {16, 20})
        for (int i = 0; i < 4; ++i) png[at + i] = static_cast<char>((side >> (24 - 8 * i)) & 0xFF);
    // Without a new checksum the reader could turn the header down as corrupt, and the announced
    // size would never be put to the test. The sum covers bytes 12 to 28, so it is stored from
    // byte 29.
    const uint32_t crc = pngCrc(png.substr(12, 17));  // "IHDR" and its 13 bytes
    for (int i = 0; i < 4; ++i) png[29 + i] = static_cast<char>((crc >> (24 - 8 * i)) & 0xFF);
    return png;
}

// The middle pixel is clear of edges that scaling may blend. A null image has no pixel to read, so
// callers assert that the image is there first.
QRgb centre(const QImage& image) {
    return image.pixel(image.width() / 2, image.height() / 2);
}

// A refusal arrives as a null image and an empty file name, just what a fresh entry holds, so
// `answered` is what tells it from an answer still to come.
struct Answer {
    bool answered = false;
    QImage image;
    std::string file;
};

// A fetcher over a cache folder whose answers land in `answers`.
struct Worker {
    Worker(const std::string& folder, long long limit = kLogoCacheLimit, int workers = 4)
        : cache(folder, limit),
          fetcher(
              cache, &receiver,
              [this](const std::string& url, QImage image, std::string file) {
                  answers[url] = {true, std::move(image), std::move(file)};
              },
              workers) {
        fetcher.SetAllowLocal(true);
    }
    const Answer& ask(const std::string& url) {
        answers.erase(url);
        fetcher.Request(url);
        EXPECT_TRUE(WaitFor([&] { return answers[url].answered; })) << url;
        return answers[url];
    }
    QObject receiver;
    LogoCache cache;
    LogoFetcher fetcher;
    std::map<std::string, Answer> answers;
};

}  // namespace

TEST(StationLogoBytes, FormatsAreKnownByTheirFirstBytes) {
    // An empty format means the bytes are refused. The svg case with a byte order mark, blanks and
    // an XML declaration must still be recognised. The three-byte case needs its explicit length,
    // because a plain literal would end at the first zero; it is one byte short of an ICO
    // signature.
    const struct {
        std::string bytes;
        const char* format;
    } cases[] = {
        {ImageBytes(Qt::red), "png"},
        {ImageBytes(Qt::red, 32, 32, "JPEG"), "jpeg"},
        {ImageBytes(Qt::red, 32, 32, "ICO"), "ico"},
        {"<svg xmlns=\"http://www.w3.org/2000/svg\"/>", "svg"},
        {"\xEF\xBB\xBF \r\n<?xml version=\"1.0\"?><svg/>", "svg"},
        {ImageBytes(Qt::red, 32, 32, "GIF"), ""},  // not a logo format
        {NotAnImage(), ""},
        {"", ""},
        {std::string("\0\0\1", 3), ""},
        {"PNG but not really", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SniffLogoFormat(c.bytes), c.format) << c.bytes.substr(0, 12);
}

TEST(StationLogoBytes, DecodesRealImagesScaledDownAndRefusesTheRest) {
    // 48 by 24 must come out unchanged, so small pictures are not enlarged. JPEG loses some colour
    // precision, hence thresholds instead of an exact blue.
    for (const char* format : {"PNG", "JPEG", "ICO"}) {
        const QImage image = DecodeLogo(ImageBytes(QColor(0, 0, 255), 48, 24, format));
        ASSERT_FALSE(image.isNull()) << format;
        EXPECT_EQ(image.size(), QSize(48, 24)) << format;
        EXPECT_GT(qBlue(centre(image)), 200) << format;
        EXPECT_LT(qRed(centre(image)), 60) << format;
    }
    // Large pictures keep their shape at the logo size.
    EXPECT_EQ(DecodeLogo(ImageBytes(Qt::green, 1000, 500)).size(), QSize(kLogoSide, kLogoSide / 2));
    // A signature alone is no image; neither is a picture announcing a huge size.
    EXPECT_TRUE(DecodeLogo(BrokenPng()).isNull());
    QImageReader header;
    QByteArray claimed = QByteArray::fromStdString(pngClaiming(40000));
    QBuffer buffer(&claimed);
    // The reader opens the buffer itself and takes the size from the header without decoding any
    // pixels, so asking for 40000 by 40000 costs no memory here.
    header.setDevice(&buffer);
    ASSERT_EQ(header.size(), QSize(40000, 40000));  // the header itself is sound
    EXPECT_TRUE(DecodeLogo(claimed.toStdString()).isNull());
    EXPECT_TRUE(DecodeLogo(ImageBytes(Qt::green, 8, 8, "GIF")).isNull());
    EXPECT_TRUE(DecodeLogo(NotAnImage()).isNull());

    // Svg support is an optional plugin. The check comes after the other formats because skipping
    // leaves the test at once.
    if (!QImageReader::supportedImageFormats().contains("svg"))
        GTEST_SKIP() << "Qt's svg image plugin is not installed";
    const QImage svg = DecodeLogo(
        "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"2000\" "
        "height=\"1000\"><rect width=\"2000\" height=\"1000\" fill=\"#ff0000\"/></svg>");
    ASSERT_FALSE(svg.isNull());
    EXPECT_EQ(svg.size(), QSize(kLogoSide, kLogoSide / 2));
    EXPECT_GT(qRed(centre(svg)), 200);
    EXPECT_TRUE(DecodeLogo("<svg this is not xml").isNull());
}

TEST(StationLogoAddresses, LocalAndPrivateAddressesAreKnown) {
    const struct {
        const char* ip;
        bool local;
    } cases[] = {
        {"127.0.0.1", true},
        {"10.1.2.3", true},
        {"172.16.0.1", true},
        {"172.31.255.255", true},
        {"192.168.1.1", true},
        {"169.254.169.254", true},
        {"100.64.0.1", true},
        {"0.0.0.0", true},
        {"224.0.0.1", true},
        {"::1", true},
        {"::", true},
        {"fd00::1", true},
        {"fe80::1", true},
        {"::ffff:192.168.0.1", true},
        {"ff02::1", true},
        {"not an address", true},
        {"93.184.216.34", false},
        {"172.32.0.1", false},
        {"8.8.8.8", false},
        {"2001:db8::1", false},
        {"::ffff:8.8.8.8", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsLocalAddress(c.ip), c.local) << c.ip;
    // This takes a whole URL, so the port and the brackets around an IPv6 host must not get in the
    // way. Unlike unreadable text given to IsLocalAddress, an empty URL is not local.
    EXPECT_TRUE(HasLocalHost("http://127.0.0.1:8080/"));
    EXPECT_TRUE(HasLocalHost("http://localhost/"));
    EXPECT_TRUE(HasLocalHost("http://[::1]:80/"));
    EXPECT_FALSE(HasLocalHost("https://de1.api.radio-browser.info"));
    EXPECT_FALSE(HasLocalHost(""));
}

TEST(StationLogoFetch, CapsTheSizeAndRefusesLocalPeersAndOtherSchemes) {
    DirectoryServer server;
    const std::string png = ImageBytes(Qt::red);
    const std::string good = server.SetFile("good.png", png, "image/png");
    const std::string big = server.SetFile("big.png", OversizedPng(), "image/png");
    const std::string hop = server.SetRedirect("hop.png", good);
    const std::string away = server.SetRedirect("away.png", "ftp://127.0.0.1/logo.png");
    // The fetches below go through with this flag false, and being const it stays so for the whole
    // test.
    const std::atomic<bool> running{false};

    EXPECT_EQ(FetchLogoBytes(good, true, running).bytes, png);
    EXPECT_EQ(FetchLogoBytes(hop, true, running).bytes, png);
    // Going over the cap yields no partial bytes, only an error that names the limit.
    const LogoDownload oversized = FetchLogoBytes(big, true, running);
    EXPECT_TRUE(oversized.bytes.empty());
    EXPECT_NE(oversized.error.find("256 KiB"), std::string::npos) << oversized.error;
    EXPECT_FALSE(FetchLogoBytes(away, true, running).error.empty());
    EXPECT_FALSE(FetchLogoBytes("file:///etc/passwd", true, running).error.empty());

    // Unless allowed, a loopback server is never asked.
    const int before = server.hits("/files/good.png");
    const LogoDownload local = FetchLogoBytes(good, false, running);
    EXPECT_TRUE(local.bytes.empty());
    EXPECT_NE(local.error.find("local address"), std::string::npos) << local.error;
    // The count is compared with an earlier one because the direct and the redirected fetch have
    // already asked for this file. No increase shows that the refusal came before any request.
    EXPECT_EQ(server.hits("/files/good.png"), before);
}

TEST(StationLogoCache, KeepsTheNewestWithinItsLimitAndDropsDamagedFiles) {
    TempFolder dir;
    const std::string folder = dir.folder() + "logos/";
    const QImage logo = DecodeLogo(ImageBytes(Qt::red, 64, 64));
    LogoCache probe(folder);
    ASSERT_TRUE(probe.Store("http://a.example/1.png", logo));
    // The measured size sets the next limit: if a file took 1000 bytes, the limit would be 2500,
    // which holds two files of the same picture but not three.
    const auto oneFile =
        static_cast<long long>(std::filesystem::file_size(probe.FileFor("http://a.example/1.png")));

    // Room for two: the least recently used goes when a third comes.
    LogoCache cache(folder, 2 * oneFile + oneFile / 2);
    ASSERT_TRUE(cache.Store("http://a.example/2.png", logo));
    namespace fs = std::filesystem;
    // Times are set by hand because files stored in quick succession could carry the same one,
    // leaving their order to chance.
    const auto older = fs::file_time_type::clock::now() - std::chrono::hours(2);
    fs::last_write_time(cache.FileFor("http://a.example/1.png"), older);
    fs::last_write_time(cache.FileFor("http://a.example/2.png"), older - std::chrono::hours(1));
    EXPECT_FALSE(cache.Load("http://a.example/1.png").isNull());  // a use: now the newest
    ASSERT_TRUE(cache.Store("http://a.example/3.png", logo));
    EXPECT_TRUE(fs::exists(cache.FileFor("http://a.example/1.png")));
    EXPECT_FALSE(fs::exists(cache.FileFor("http://a.example/2.png")));
    EXPECT_TRUE(fs::exists(cache.FileFor("http://a.example/3.png")));

    // File names come from a hash, never from the address.
    EXPECT_EQ(fs::path(cache.FileFor("http://x/../../etc/passwd")).parent_path().string() + "/",
              folder);

    // The temporary stream closes at the end of this statement, so the damage is on disk before
    // the load.
    std::ofstream(cache.FileFor("http://a.example/3.png"), std::ios::trunc) << "damaged";
    EXPECT_TRUE(cache.Load("http://a.example/3.png").isNull());
    EXPECT_FALSE(fs::exists(cache.FileFor("http://a.example/3.png")));
}

TEST(StationLogoCache, FailuresAreRememberedForADayAcrossRuns) {
    TempFolder dir;
    const std::string folder = dir.folder() + "logos/";
    const std::time_t now = 1'800'000'000;
    // This cache is gone when the statement ends, so the next one can know of the failure only
    // from the folder.
    LogoCache(folder).RememberFailure("http://a.example/bad.png", now);
    LogoCache again(folder);
    EXPECT_TRUE(again.FailedRecently("http://a.example/bad.png", now + 3600));
    EXPECT_FALSE(again.FailedRecently("http://a.example/other.png", now + 3600));
    // The limit is exclusive: at exactly kLogoRetryAfterSeconds the failure no longer counts.
    EXPECT_FALSE(again.FailedRecently("http://a.example/bad.png", now + kLogoRetryAfterSeconds));
    // A damaged index is as good as none.
    std::ofstream(folder + kLogoFailuresFile, std::ios::trunc) << "{not json";
    EXPECT_FALSE(LogoCache(folder).FailedRecently("http://a.example/bad.png", now + 60));
}

TEST(StationLogoWorker, AnswersFromNetworkThenCacheAndAsksAFailedAddressOnlyNextDay) {
    DirectoryServer server;
    TempFolder dir;
    const std::string folder = dir.folder() + "logos/";
    const std::string good = server.SetFile("good.png", ImageBytes(Qt::red), "image/png");
    // Four ways to fail: a picture that cannot be decoded, one over the size cap, a body that is
    // no image, and a file the server does not have.
    const std::string bad[] = {server.SetFile("broken.png", BrokenPng(), "image/png"),
                               server.SetFile("big.png", OversizedPng(), "image/png"),
                               server.SetFile("page.png", NotAnImage(), "text/html"),
                               server.base() + "/files/missing.png"};
    std::time_t now = 1'800'000'000;
    {
        Worker w(folder);
        // The lambda captures `now` by reference, so changing the variable later moves the
        // fetcher's clock without waiting.
        w.fetcher.SetClockForTests([&] { return now; });
        const Answer& a = w.ask(good);
        ASSERT_FALSE(a.image.isNull());
        EXPECT_GT(qRed(centre(a.image)), 200);
        EXPECT_EQ(a.file, w.cache.FileFor(good));
        EXPECT_TRUE(std::filesystem::exists(a.file));
        for (const std::string& url : bad) {
            const Answer& refused = w.ask(url);
            EXPECT_TRUE(refused.image.isNull()) << url;
            EXPECT_TRUE(refused.file.empty()) << url;
        }
        // One good address and four bad ones: refused downloads count too.
        EXPECT_EQ(w.fetcher.Downloads(), 5);
    }
    const int served = server.requests();
    {
        // The next run, an hour later: all from the cache and the index.
        Worker w(folder);
        now += 3600;
        w.fetcher.SetClockForTests([&] { return now; });
        EXPECT_FALSE(w.ask(good).image.isNull());
        for (const std::string& url : bad) EXPECT_TRUE(w.ask(url).image.isNull()) << url;
        EXPECT_EQ(w.fetcher.Downloads(), 0);
        // The server's own count backs up the fetcher's: neither the good address nor the four bad
        // ones reached the network in this run.
        EXPECT_EQ(server.requests(), served);
        // A day after the failure the address is tried once more.
        now += kLogoRetryAfterSeconds;
        EXPECT_TRUE(w.ask(bad[0]).image.isNull());
        // One hit from each run. The picture is still broken, so the retry shows in the server's
        // count and not in the answer.
        EXPECT_EQ(server.hits("/files/broken.png"), 2);
    }
}

// ---- hostile logos ------------------------------------------------------------------

namespace {

std::string svgWith(
    const std::string& inner, const std::string& prologue = "",
    const std::string& namespaces = " xmlns:xlink=\"http://www.w3.org/1999/xlink\"") {
    return prologue + "<svg xmlns=\"http://www.w3.org/2000/svg\"" + namespaces +
           " width=\"64\" height=\"64\"><rect width=\"64\" height=\"64\" fill=\"#0000ff\"/>" +
           inner + "</svg>";
}

std::string imageOf(const std::string& href, const std::string& attribute = "xlink:href") {
    return "<image x=\"0\" y=\"0\" width=\"64\" height=\"64\" " + attribute + "=\"" + href + "\"/>";
}

std::string base64(const std::string& bytes) {
    return QByteArray::fromStdString(bytes).toBase64().toStdString();
}

bool hasSvg() {
    return QImageReader::supportedImageFormats().contains("svg");
}

// Nested <use> that multiplies one shape `fanOut` ^ `levels` times.
std::string useBomb(int levels, int fanOut,
                    const std::string& shape = "<rect width=\"1\" height=\"1\"/>") {
    std::string defs = "<defs><g id=\"g0\">" + shape + "</g>";
    for (int level = 1; level <= levels; ++level) {
        defs += "<g id=\"g" + std::to_string(level) + "\">";
        for (int i = 0; i < fanOut; ++i)
            defs += "<use xlink:href=\"#g" + std::to_string(level - 1) + "\"/>";
        defs += "</g>";
    }
    return defs + "</defs><use xlink:href=\"#g" + std::to_string(levels) + "\"/>";
}

}  // namespace

// An SVG logo is drawn from its own bytes only: no picture, style sheet or
// entity of this machine's files reaches the cached logo.
TEST(StationLogoSvg, NothingOutsideTheFetchedBytesIsRead) {
    if (!hasSvg()) GTEST_SKIP() << "Qt's svg image plugin is not installed";
    TempFolder dir;
    const std::string secret = dir.folder() + "secret.png";
    std::ofstream(secret, std::ios::binary) << ImageBytes(QColor(255, 0, 0), 64, 64);
    std::filesystem::copy_file(secret, dir.folder() + "data.png");
    std::ofstream(dir.folder() + "secret.css") << "rect { fill: #ff0000; }";
    const std::string innerSvg = svgWith(imageOf(secret));
    const struct {
        const char* what;
        std::string svg;
    } hostile[] = {
        {"absolute path", svgWith(imageOf(secret))},
        {"relative path", svgWith(imageOf("secret.png"))},
        {"relative path with a folder", svgWith(imageOf("./secret.png"))},
        {"file address", svgWith(imageOf("file://" + secret))},
        {"plain href", svgWith(imageOf(secret, "href"))},
        {"xlink under another prefix",
         svgWith(imageOf(secret, "l:href"), "", " xmlns:l=\"http://www.w3.org/1999/xlink\"")},
        {"inline SVG naming a file",
         svgWith(imageOf("data:image/svg+xml;base64," + base64(innerSvg)))},
        {"inline SVG in percent-encoding",
         svgWith(imageOf("data:image/svg+xml," +
                         QUrl::toPercentEncoding(QString::fromStdString(innerSvg)).toStdString()))},
        {"inline picture read two ways",
         svgWith(imageOf("data:image/png;base64," + base64(ImageBytes(Qt::green)) + "#base64," +
                         base64(innerSvg)))},
        {"a file named like inline data", svgWith(imageOf("data.png"))},
        {"external entity",
         svgWith("<desc>&e;</desc>",
                 "<?xml version=\"1.0\"?><!DOCTYPE svg [<!ENTITY e SYSTEM \"" + secret + "\">]>")},
        {"internal entity holding an image",
         svgWith("&e;",
                 "<?xml version=\"1.0\"?><!DOCTYPE svg [<!ENTITY e '" + imageOf(secret) + "'>]>")},
        {"style sheet instruction", svgWith("", "<?xml version=\"1.0\"?><?xml-stylesheet href=\"" +
                                                    dir.folder() + "secret.css\"?>")},
        {"imported style sheet",
         svgWith("<style>@import url(" + dir.folder() + "secret.css);</style>")},
        {"paint from a file",
         svgWith("<rect width=\"64\" height=\"64\" style=\"fill:url(" + secret + "#p)\"/>")},
        {"use of another file", svgWith("<use xlink:href=\"" + dir.folder() + "other.svg#x\"/>")},
    };
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(QString::fromStdString(dir.dir())));
    for (const auto& c : hostile) {
        const QImage image = DecodeLogo(c.svg);
        EXPECT_TRUE(image.isNull()) << c.what << ": " << (image.isNull() ? 0 : qRed(centre(image)));
    }
    QDir::setCurrent(before);
}

// Documents whose drawing would cost far more than a logo is worth are refused;
// the usual self-contained ones still draw.
TEST(StationLogoSvg, CostlyDocumentsAreRefusedAndSelfContainedOnesDraw) {
    if (!hasSvg()) GTEST_SKIP() << "Qt's svg image plugin is not installed";
    std::string deep;
    for (int i = 0; i < 2000; ++i) deep += "<g>";
    for (int i = 0; i < 2000; ++i) deep += "</g>";
    const std::string claimsHuge = pngClaiming(40000);
    // A long path drawn a thousand times, in few elements.
    std::string path = "<path d=\"M0 0";
    for (int i = 0; i < 1000; ++i)
        path += " L" + std::to_string(i % 64) + " " + std::to_string(i % 61);
    path += "\"/>";
    for (const std::string& svg :
         {svgWith(useBomb(6, 10)), svgWith(useBomb(3, 10, path)), svgWith(deep),
          svgWith("<defs><g id=\"a\"><use xlink:href=\"#b\"/></g><g id=\"b\"><use "
                  "xlink:href=\"#a\"/></g></defs><use xlink:href=\"#a\"/>"),
          svgWith(imageOf("data:image/png;base64," + base64(claimsHuge)))})
        EXPECT_TRUE(DecodeLogo(svg).isNull()) << svg.substr(0, 300);

    const std::string green = ImageBytes(QColor(0, 255, 0), 64, 64);
    const struct {
        const char* what;
        std::string svg;
        QRgb colour;
    } drawn[] = {
        {"plain", svgWith(""), qRgb(0, 0, 255)},
        {"inline picture", svgWith(imageOf("data:image/png;base64," + base64(green))),
         qRgb(0, 255, 0)},
        {"gradient and use within the document",
         svgWith("<defs><linearGradient id=\"base\"><stop offset=\"0\" stop-color=\"#00ff00\"/>"
                 "<stop offset=\"1\" stop-color=\"#00ff00\"/></linearGradient>"
                 "<linearGradient id=\"g\" xlink:href=\"#base\"/>"
                 "<rect id=\"r\" width=\"64\" height=\"64\" style=\"fill:url(#g)\"/></defs>"
                 "<use xlink:href=\"#r\"/>"),
         qRgb(0, 255, 0)},
        {"document type without entities",
         svgWith(useBomb(2, 10) + "<rect width=\"64\" height=\"64\" fill=\"#00ff00\"/>",
                 "<?xml version=\"1.0\"?><!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" "
                 "\"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\">"),
         qRgb(0, 255, 0)},
    };
    for (const auto& c : drawn) {
        const QImage image = DecodeLogo(c.svg);
        ASSERT_FALSE(image.isNull()) << c.what;
        EXPECT_EQ(image.size(), QSize(kLogoSide, kLogoSide)) << c.what;
        EXPECT_EQ(centre(image) & 0xFFFFFF, c.colour & 0xFFFFFF) << c.what;
    }
}

// Logos naming a pipe or the program's input would hold a worker for good if
// they were read; they are refused and the next logo comes as usual.
TEST(StationLogoSvg, PipesAndDevicesHoldNoWorker) {
    if (!hasSvg()) GTEST_SKIP() << "Qt's svg image plugin is not installed";
    DirectoryServer server;
    TempFolder dir;
    const std::string fifo = dir.folder() + "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::vector<std::string> hostile;
    for (int i = 0; i < 6; ++i)
        hostile.push_back(server.SetFile("fifo" + std::to_string(i) + ".svg",
                                         svgWith(imageOf(fifo)), "image/svg+xml"));
    for (const char* device : {"/dev/stdin", "/dev/zero", "/dev/urandom"})
        hostile.push_back(server.SetFile("device" + std::to_string(hostile.size()) + ".svg",
                                         svgWith(imageOf(device)), "image/svg+xml"));
    const std::string good = server.SetFile("good.png", ImageBytes(Qt::red), "image/png");
    {
        Worker w(dir.folder() + "logos/");
        for (const std::string& url : hostile) w.fetcher.Request(url);
        EXPECT_FALSE(w.ask(good).image.isNull());
        EXPECT_TRUE(WaitFor([&] {
            return std::all_of(hostile.begin(), hostile.end(),
                               [&](const std::string& url) { return w.answers[url].answered; });
        }));
        for (const std::string& url : hostile) EXPECT_TRUE(w.answers[url].image.isNull()) << url;
        // Should a worker still wait on the pipe, a writer that comes and goes
        // ends its read, so that the fetcher can end.
        for (int i = 0; i < 8; ++i) {
            const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) ::close(fd);
        }
    }
}

// ---- the cache's own files ------------------------------------------------------

namespace {

std::set<std::string> namesIn(const std::string& folder) {
    std::set<std::string> names;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(folder, ec))
        names.insert(e.path().filename().string());
    return names;
}

// `count` of the user's pictures, the oldest first.
std::set<std::string> userPictures(const std::string& folder, int count) {
    namespace fs = std::filesystem;
    fs::create_directories(folder);
    std::set<std::string> names;
    for (int i = 0; i < count; ++i) {
        const std::string name = "holiday-" + std::to_string(100 + i) + ".png";
        std::ofstream(folder + name, std::ios::binary)
            << ImageBytes(QColor(i * 5, 100, 200), 20 + i, 20);
        fs::last_write_time(folder + name,
                            fs::file_time_type::clock::now() - std::chrono::hours(24 * (400 - i)));
        names.insert(name);
    }
    return names;
}

}  // namespace

TEST(StationLogoCache, ALinkedFolderIsNeverWrittenOrEmptied) {
    TempFolder dir;
    const std::string pictures = dir.folder() + "pictures/";
    const std::set<std::string> mine = userPictures(pictures, 40);
    std::filesystem::create_directory_symlink(pictures, dir.folder() + "logos");
    const QImage logo = DecodeLogo(ImageBytes(Qt::red, 64, 64));
    {
        LogoCache cache(dir.folder() + "logos/", 4096);
        for (int i = 0; i < 20; ++i)
            EXPECT_FALSE(cache.Store("http://a.example/" + std::to_string(i) + ".png", logo));
        cache.RememberFailure("http://a.example/bad.png", 1'800'000'000);
        // Remembered for this run all the same.
        EXPECT_TRUE(cache.FailedRecently("http://a.example/bad.png", 1'800'000'060));
    }
    EXPECT_EQ(namesIn(pictures), mine);

    // The worker still shows such a logo, only without a file.
    DirectoryServer server;
    const std::string good = server.SetFile("good.png", ImageBytes(Qt::red), "image/png");
    Worker w(dir.folder() + "logos/");
    const Answer& a = w.ask(good);
    EXPECT_FALSE(a.image.isNull());
    EXPECT_TRUE(a.file.empty());
    EXPECT_EQ(namesIn(pictures), mine);
}

TEST(StationLogoCache, EvictionRemovesOnlyTheCachesOwnFiles) {
    namespace fs = std::filesystem;
    TempFolder dir;
    const std::string folder = dir.folder() + "logos/";
    std::set<std::string> mine = userPictures(folder, 12);
    // A link in the cache's name pattern leads elsewhere: neither it is read
    // nor what it names touched.
    const std::string elsewhere = dir.folder() + "elsewhere.png";
    std::ofstream(elsewhere, std::ios::binary) << ImageBytes(Qt::green, 64, 64);
    LogoCache probe(dir.folder() + "probe/");
    const std::string linked = "http://a.example/linked.png";
    const std::string linkName = fs::path(probe.FileFor(linked)).filename().string();
    fs::create_symlink(elsewhere, folder + linkName);
    fs::last_write_time(elsewhere, fs::file_time_type::clock::now() - std::chrono::hours(9000));

    const QImage logo = DecodeLogo(ImageBytes(Qt::red, 64, 64));
    ASSERT_TRUE(probe.Store("http://a.example/probe.png", logo));
    const auto oneFile =
        static_cast<long long>(fs::file_size(probe.FileFor("http://a.example/probe.png")));
    {
        LogoCache cache(folder, 3 * oneFile + oneFile / 2);
        EXPECT_TRUE(cache.Load(linked).isNull());
        std::vector<std::string> urls;
        for (int i = 0; i < 10; ++i) {
            urls.push_back("http://a.example/" + std::to_string(i) + ".png");
            ASSERT_TRUE(cache.Store(urls.back(), logo));
        }
        // The three newest logos stay, with all of the user's files.
        for (int i = 0; i < 10; ++i) EXPECT_EQ(fs::exists(cache.FileFor(urls[i])), i >= 7) << i;
        for (const std::string& name : mine) EXPECT_TRUE(fs::exists(folder + name)) << name;
        EXPECT_TRUE(fs::is_symlink(folder + linkName));
        EXPECT_TRUE(fs::exists(elsewhere));
    }
    // The next run counts the kept logos from the start.
    LogoCache again(folder, 3 * oneFile + oneFile / 2);
    ASSERT_TRUE(again.Store("http://a.example/next.png", logo));
    EXPECT_FALSE(fs::exists(again.FileFor("http://a.example/7.png")));
    EXPECT_TRUE(fs::exists(again.FileFor("http://a.example/9.png")));
    for (const std::string& name : mine) EXPECT_TRUE(fs::exists(folder + name)) << name;
    EXPECT_TRUE(fs::exists(elsewhere));
}

// ---- bounded work --------------------------------------------------------------

TEST(StationLogoBudget, ASearchsLogosStopOnceItsDecodingTimeIsSpent) {
    DirectoryServer server;
    TempFolder dir;
    // The first logo comes slowly, so that the others wait behind it.
    const std::string first = server.SetFile("first.png", ImageBytes(Qt::red), "image/png", 300);
    std::vector<std::string> rest;
    for (int i = 0; i < 4; ++i)
        rest.push_back(server.SetFile(std::to_string(i) + ".png", ImageBytes(QColor(10 * i, 0, 0)),
                                      "image/png"));
    Worker w(dir.folder() + "logos/", kLogoCacheLimit, 1);
    w.fetcher.SetBatchCpuBudget(std::chrono::microseconds(1));
    w.fetcher.Request(first);
    for (const std::string& url : rest) w.fetcher.Request(url);
    ASSERT_TRUE(WaitFor([&] {
        return w.answers[first].answered &&
               std::all_of(rest.begin(), rest.end(),
                           [&](const std::string& url) { return w.answers[url].answered; });
    }));
    EXPECT_FALSE(w.answers[first].image.isNull());
    for (const std::string& url : rest) EXPECT_TRUE(w.answers[url].image.isNull()) << url;
    EXPECT_EQ(w.fetcher.Downloads(), 1);
    // Not counted as failures: a later batch fetches them.
    const Answer& again = w.ask(rest[0]);
    EXPECT_FALSE(again.image.isNull());
    EXPECT_EQ(w.fetcher.Downloads(), 2);
}

TEST(StationLogoBytes, HugePicturesAreDecodedSmallOrRefused) {
    // A JPEG is decoded at about the size it is shown; a PNG within the
    // pixel limit decodes whole; larger ones are refused before decoding.
    const QImage jpeg = DecodeLogo(ImageBytes(QColor(0, 0, 255), 4000, 3000, "JPEG"));
    ASSERT_FALSE(jpeg.isNull());
    EXPECT_EQ(jpeg.size(), QSize(kLogoSide, kLogoSide * 3 / 4));
    EXPECT_GT(qBlue(centre(jpeg)), 200);
    EXPECT_EQ(DecodeLogo(ImageBytes(Qt::green, 3000, 3000)).size(), QSize(kLogoSide, kLogoSide));
    EXPECT_TRUE(DecodeLogo(ImageBytes(Qt::green, 5000, 100)).isNull());
}
