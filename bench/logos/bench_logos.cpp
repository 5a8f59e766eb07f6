// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Fetches, decodes and caches many station logos through LogoFetcher, as a
// search list does, and prints the CPU time, the peak memory and the files
// kept. The logos come from a loopback server in a child process, so that
// only the fetcher's own work is measured.
//
//   bench_logos [small COUNT] [huge COUNT] [side PIXELS] [svg COUNT]
//
// "small 9400" asks for 9400 distinct 16x16 PNG logos; "huge 8" for eight
// distinct 4000x4000 PNG logos (of a few hundred KiB at most each); "svg 20"
// for twenty SVG logos as costly to draw as the checks let through.
#include <httplib.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QThread>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "radio/StationLogos.h"

namespace {

std::string pngOf(int index, int side) {
    QImage image(side, side, QImage::Format_RGB32);
    // One colour a row: distinct for each logo, and small once compressed.
    for (int y = 0; y < side; ++y) {
        const QRgb colour = qRgb((index * 37 + y) & 0xFF, (index >> 8) & 0xFF, index & 0xFF);
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        std::fill(line, line + side, colour);
    }
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG", 9);
    return out.toStdString();
}

// An SVG just within the checks' bounds: some 19,000 elements counted, 5,000
// of them rectangles drawn over the whole logo.
std::string heavySvgOf(int index) {
    char colour[8];
    std::snprintf(colour, sizeof colour, "#%06x", (index * 2654435761u) & 0xFFFFFF);
    std::string svg =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
        "width=\"64\" height=\"64\"><defs><g id=\"g0\"><rect width=\"64\" height=\"64\" fill=\"" +
        std::string(colour) + "\"/></g>";
    for (int level = 1; level <= 3; ++level) {
        svg += "<g id=\"g" + std::to_string(level) + "\">";
        for (int i = 0; i < 10; ++i)
            svg += "<use xlink:href=\"#g" + std::to_string(level - 1) + "\"/>";
        svg += "</g>";
    }
    svg += "</defs>";
    for (int i = 0; i < 5; ++i) svg += "<use xlink:href=\"#g3\"/>";
    return svg + "</svg>";
}

// Serves /N.png as logo N of `side` pixels (an SVG when `side` is 0; made
// on first request) until killed.
[[noreturn]] void serve(int side, int portPipe) {
    httplib::Server server;
    std::mutex mutex;
    std::map<int, std::string> made;
    server.Get(R"(/(\d+)\.png)", [&](const httplib::Request& request, httplib::Response& reply) {
        const int index = std::stoi(request.matches[1]);
        std::string body;
        {
            std::lock_guard lock(mutex);
            auto it = made.find(index);
            if (it == made.end())
                it = made.emplace(index, side > 0 ? pngOf(index, side) : heavySvgOf(index)).first;
            body = it->second;
        }
        reply.set_content(body, side > 0 ? "image/png" : "image/svg+xml");
    });
    const int port = server.bind_to_any_port("127.0.0.1");
    if (::write(portPipe, &port, sizeof port) != sizeof port) std::_Exit(1);
    ::close(portPipe);
    server.listen_after_bind();
    std::_Exit(0);
}

struct Usage {
    double cpuSeconds;
    long peakKiB;
};

Usage usage() {
    rusage r{};
    ::getrusage(RUSAGE_SELF, &r);
    return {static_cast<double>(r.ru_utime.tv_sec + r.ru_stime.tv_sec) +
                static_cast<double>(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6,
            r.ru_maxrss};
}

// Runs in a process of its own: the server is forked before Qt starts, and
// the peak memory is this run's own.
void run(int argc, char** argv, const char* what, int count, int side) {
    int fds[2];
    if (::pipe(fds) != 0) std::exit(1);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        serve(side, fds[1]);
    }
    ::close(fds[1]);
    int port = 0;
    if (::read(fds[0], &port, sizeof port) != sizeof port) std::exit(1);
    ::close(fds[0]);
    QCoreApplication app(argc, argv);

    const std::string folder = std::filesystem::temp_directory_path().string() + "/bench-logos-" +
                               std::to_string(::getpid()) + "-" + what + "/";
    std::filesystem::remove_all(folder);
    const std::string base = "http://127.0.0.1:" + std::to_string(port) + "/";
    if (side > 1000) {
        // The server makes each huge picture once, before the clock starts.
        for (int i = 0; i < count; ++i) {
            httplib::Client warm("127.0.0.1", port);
            warm.set_read_timeout(120, 0);
            (void)warm.Get("/" + std::to_string(i) + ".png");
        }
    }

    const Usage before = usage();
    QElapsedTimer wall;
    wall.start();
    int answered = 0, shown = 0, kept = 0;
    {
        QObject receiver;
        aerolune::LogoCache cache(folder);
        aerolune::LogoFetcher fetcher(cache, &receiver,
                                      [&](const std::string&, QImage image, std::string file) {
                                          ++answered;
                                          shown += image.isNull() ? 0 : 1;
                                          kept += file.empty() ? 0 : 1;
                                      });
        fetcher.SetAllowLocal(true);
        for (int i = 0; i < count; ++i) fetcher.Request(base + std::to_string(i) + ".png");
        while (answered < count) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            QThread::msleep(2);
        }
    }
    const double seconds = static_cast<double>(wall.elapsed()) / 1000.0;
    const Usage after = usage();
    long files = 0;
    long long bytes = 0;
    for (const auto& e : std::filesystem::directory_iterator(folder)) {
        ++files;
        bytes += static_cast<long long>(e.file_size());
    }
    std::printf(
        "%s: %d logos of %dx%d (0: SVG): %.2f s, CPU %.2f s, peak memory %.1f MiB; %d shown, %d "
        "kept, "
        "%ld files (%.1f MiB) in the cache folder\n",
        what, count, side, side, seconds, after.cpuSeconds - before.cpuSeconds,
        static_cast<double>(after.peakKiB) / 1024.0, shown, kept, files,
        static_cast<double>(bytes) / (1024.0 * 1024.0));
    std::fflush(stdout);
    ::kill(child, SIGTERM);
    ::waitpid(child, nullptr, 0);
    std::filesystem::remove_all(folder);
}

}  // namespace

int main(int argc, char** argv) {
    int small = 9400, huge = 8, hugeSide = 4000, svg = 0;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string key = argv[i];
        const int value = std::atoi(argv[i + 1]);
        if (key == "small")
            small = value;
        else if (key == "huge")
            huge = value;
        else if (key == "side")
            hugeSide = value;
        else if (key == "svg")
            svg = value;
    }
    const struct {
        const char* what;
        int count;
        int side;
    } runs[] = {{"small", small, 16}, {"huge", huge, hugeSide}, {"svg", svg, 0}};
    for (const auto& r : runs) {
        if (r.count <= 0) continue;
        const pid_t p = ::fork();
        if (p == 0) {
            run(argc, argv, r.what, r.count, r.side);
            std::_Exit(0);
        }
        ::waitpid(p, nullptr, 0);
    }
    return 0;
}
