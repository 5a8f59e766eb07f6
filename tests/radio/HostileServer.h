// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A loopback server that misbehaves the way real stations and playlist
// servers do: a short MP3 and then the end (or a connection held open with no
// more data), a stream that drops after a while and then serves again, a
// mount that answers 404 for a while, a playlist sent one byte at a time and
// one that never answers. MP3 data is the fixture tone, paced at its bit rate
// after a one-second burst. Stations that send too much: a title storm (a new
// title of 4 KiB sixteen times a second of stream), Ogg and FLAC files whose
// title is 1 MiB and 10 MiB (made with ffmpeg at first use, in the build
// tree), HLS streams whose segments carry a 512 KiB or 10 MiB ID3 title, 50 MB
// PRIV frames, a tag of 100,000 tiny frames or 100,000 tiny tags, and one whose
// tags change twenty times a second of sound. RawAnswerServer writes answers byte for byte as a
// test gives them: status lines no HTTP library sends ("ICY 200 OK"), huge headers, a compressed
// body, a redirect anywhere.
#pragma once

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "IcyServer.h"

namespace aerolune::test {

inline constexpr std::size_t kHugeOggTitleBytes = 1024 * 1024;
inline constexpr std::size_t kHugeFlacTitleBytes = 10 * 1024 * 1024;
inline constexpr std::size_t kLongHlsTitleBytes = 512 * 1024;

// Fixtures with oversized comments: huge-title.ogg (a chained Ogg Vorbis
// stream whose second chain's TITLE is kHugeOggTitleBytes of "a") and
// huge-title.flac (a FLAC file whose TITLE is kHugeFlacTitleBytes of "b").
// Each title starts with a word of its own, so a test sees which one came.
inline const std::filesystem::path& hostileFixtureDir() {
    static const std::filesystem::path dir = [] {
        const std::filesystem::path final =
            std::filesystem::path(AEROLUNE_BUILD_DIR) / "radio-hostile-fixtures";
        if (std::filesystem::exists(final / "huge-title.ogg") &&
            std::filesystem::exists(final / "huge-title.flac"))
            return final;
        const auto d = std::filesystem::path(AEROLUNE_BUILD_DIR) /
                       ("radio-hostile-fixtures-" + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        // Comments that long do not fit on a command line: ffmpeg reads them
        // from a metadata file.
        auto metadata = [&](const char* name, const std::string& title) {
            std::ofstream(d / name, std::ios::binary) << ";FFMETADATA1\ntitle=" << title << "\n";
        };
        metadata("ogg.meta", "Huge" + std::string(kHugeOggTitleBytes - 4, 'a'));
        metadata("flac.meta", "Huge" + std::string(kHugeFlacTitleBytes - 4, 'b'));
        const std::string q = "'" + d.string() + "/";
        const std::string sine =
            "ffmpeg -loglevel error -y -f lavfi -i "
            "sine=frequency=440:duration=2:sample_rate=44100 ";
        const std::string cmd =
            sine + "-ac 2 -c:a libvorbis -metadata TITLE='Small Chain' " + q + "p1.ogg' && " +
            sine + "-i " + q + "ogg.meta' -map 0:a -map_metadata 1 -ac 2 -c:a libvorbis " + q +
            "p2.ogg' && cat " + q + "p1.ogg' " + q + "p2.ogg' > " + q + "huge-title.ogg' && " +
            sine + "-i " + q + "flac.meta' -map 0:a -map_metadata 1 -ac 2 -c:a flac " + q +
            "huge-title.flac'";
        if (std::system(cmd.c_str()) != 0) {
            std::fprintf(stderr, "ffmpeg could not make the fixtures in %s\n", d.c_str());
            return d;
        }
        return moveFixturesInPlace(d, final);
    }();
    return dir;
}

// An ID3v2.3 tag holding the frames (each: id, then its body).
inline std::string id3Tag(const std::vector<std::pair<std::string, std::string>>& frames) {
    std::string body;
    for (const auto& [id, data] : frames) {
        const auto n = static_cast<std::uint32_t>(data.size());
        body += id;
        for (int shift : {24, 16, 8, 0}) body += static_cast<char>((n >> shift) & 0xFF);
        body += std::string(2, '\0');
        body += data;
    }
    const auto n = static_cast<std::uint32_t>(body.size());
    std::string tag = std::string("ID3\x03\x00\x00", 6);
    for (int shift : {21, 14, 7, 0}) tag += static_cast<char>((n >> shift) & 0x7F);  // syncsafe
    return tag + body;
}

// The first n ADTS frames of an AAC file (after its ID3 tag, if any).
inline std::string firstAdtsFrames(const std::string& aac, int n) {
    std::size_t at = 0;
    if (aac.compare(0, 3, "ID3") == 0 && aac.size() > 10) {
        std::size_t size = 0;
        for (int i = 6; i < 10; ++i)
            size = (size << 7) | (static_cast<unsigned char>(aac[i]) & 0x7F);
        at = 10 + size;
    }
    const std::size_t start = at;
    for (int k = 0; k < n && at + 6 < aac.size(); ++k) {
        const auto b = [&](std::size_t i) { return static_cast<unsigned char>(aac[at + i]); };
        at += ((b(3) & 3u) << 11) | (b(4) << 3) | (b(5) >> 5);
    }
    return aac.substr(start, at - start);
}

class HostileServer {
  public:
    struct Options {
        double dropAfter = 2.0;         // /drop-once: seconds of the first connection
        double notFoundFor = 5.0;       // /missing-for-a-while: seconds of 404 from the first ask
        double trickleEvery = 3.0;      // /trickle.pls: seconds between bytes
        std::size_t tinyBytes = 8000;   // /tiny.mp3, /tiny-open.mp3: the sound sent (8000: 0.5 s)
        int stormTitlesPerSecond = 16;  // /storm: of stream time
        std::size_t stormTitleBytes = 4000;  // /storm: each title (a block holds at most 4080)
    };

    HostileServer() : HostileServer(Options()) {}
    explicit HostileServer(Options o) : m_o(o), m_mp3(readFile(fixtureDir() / "tone.mp3")) {
        m_server.new_task_queue = [] { return new httplib::ThreadPool(16); };
        m_server.Get("/tiny.mp3", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(m_mp3.substr(0, m_o.tinyBytes), "audio/mpeg");
        });
        m_server.Get("/tiny-open.mp3", [this](const httplib::Request&, httplib::Response& res) {
            // The short sound, then nothing more on an open connection.
            auto sent = std::make_shared<bool>(false);
            res.set_chunked_content_provider(
                "audio/mpeg", [this, sent](std::size_t, httplib::DataSink& sink) {
                    if (!*sent) {
                        *sent = true;
                        const std::string part = m_mp3.substr(0, m_o.tinyBytes);
                        return sink.write(part.data(), part.size());
                    }
                    std::this_thread::sleep_for(std::chrono::milliseconds(50));
                    return !m_stopping.load() && sink.is_writable();
                });
        });
        m_server.Get("/stream", [this](const httplib::Request&, httplib::Response& res) {
            ++m_connections;
            paced(res, 0);
        });
        m_server.Get("/drop-once", [this](const httplib::Request&, httplib::Response& res) {
            paced(res, ++m_connections == 1 ? m_o.dropAfter : 0);
        });
        m_server.Get(
            "/missing-for-a-while", [this](const httplib::Request&, httplib::Response& res) {
                // Plays, drops, then answers 404 for a while (a mount
                // whose source is away), then plays again.
                const int n = ++m_connections;
                if (n == 1) {
                    paced(res, m_o.dropAfter, [this] {
                        std::lock_guard lock(m_mutex);
                        m_droppedAt = std::chrono::steady_clock::now();
                    });
                    return;
                }
                bool missing;
                {
                    std::lock_guard lock(m_mutex);
                    missing = !m_droppedAt || std::chrono::steady_clock::now() - *m_droppedAt <
                                                  seconds(m_o.notFoundFor);
                }
                if (missing) {
                    ++m_notFound;
                    res.status = 404;
                    res.set_content("no source", "text/plain");
                    return;
                }
                paced(res, 0);
            });
        m_server.Get("/trickle.pls", [this](const httplib::Request&, httplib::Response& res) {
            auto text = std::make_shared<std::string>("[playlist]\nFile1=" + url("/stream") + "\n");
            auto at = std::make_shared<std::size_t>(0);
            res.set_chunked_content_provider(
                "audio/x-scpls", [this, text, at](std::size_t, httplib::DataSink& sink) {
                    if (*at >= text->size()) {
                        sink.done();
                        return true;
                    }
                    if (*at > 0 && !waitStopping(seconds(m_o.trickleEvery))) return false;
                    return sink.write(text->data() + (*at)++, 1);
                });
        });
        m_server.Get("/storm", [this](const httplib::Request&, httplib::Response& res) {
            ++m_connections;
            storm(res);
        });
        for (const char* name : {"huge-title.ogg", "huge-title.flac"}) {
            m_server.Get(std::string("/") + name, [name](const httplib::Request&,
                                                         httplib::Response& res) {
                res.set_content(readFile(hostileFixtureDir() / name), "application/octet-stream");
            });
        }
        // HLS packed audio: each segment is the fixture segment behind tags.
        const std::string segment = readFile(fixtureDir() / "hls0.aac");
        auto hls = [this, segment](const std::string& name, std::function<std::string()> tags,
                                   int segments = 20) {
            m_server.Get("/" + name + ".m3u8", [name, segments](const httplib::Request&,
                                                                httplib::Response& res) {
                std::string list = "#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:2\n";
                for (int i = 0; i < segments; ++i) list += "#EXTINF:2.0,\n" + name + ".aac\n";
                res.set_content(list + "#EXT-X-ENDLIST\n", "application/vnd.apple.mpegurl");
            });
            auto bytes = std::make_shared<std::string>();
            auto once = std::make_shared<std::once_flag>();
            m_server.Get("/" + name + ".aac", [this, segment, tags, bytes, once](
                                                  const httplib::Request&, httplib::Response& res) {
                std::call_once(*once, [&] { *bytes = tags() + segment; });
                ++m_segments;
                res.set_content(*bytes, "audio/aac");
            });
        };
        hls("huge-id3-title", [] {
            return id3Tag({{"TIT2", "\x03Huge" + std::string(10 * 1024 * 1024, 'c')}});
        });
        // One the demuxer reads itself, cut after reading.
        hls("long-id3-title", [] {
            return id3Tag({{"TIT2", "\x03Huge" + std::string(kLongHlsTitleBytes - 4, 'c')}});
        });
        hls("many-frames", [] {  // one tag of 100,000 frames, each its own
            std::vector<std::pair<std::string, std::string>> frames;
            for (int i = 0; i < 100000; ++i)
                frames.emplace_back("TXXX", "\x03k" + std::to_string(i) + std::string("\0v", 2));
            return id3Tag(frames);
        });
        hls("huge-priv", [] {
            return id3Tag({{"TIT2", std::string("\x03Private Parts")},
                           {"PRIV", std::string("com.example.junk\0", 17) +
                                        std::string(50 * 1000 * 1000, '\x01')}});
        });
        const auto tinyTags = [] {
            std::string tags;
            for (int i = 0; i < 100000; ++i)
                tags += id3Tag({{"TIT2", "\x03Tag " + std::to_string(i)}});
            return tags;
        };
        hls("tiny-tags", tinyTags);
        hls("few-tiny-tags", tinyTags, 3);  // the same, ending after 6 s
        // 400 segments of two AAC frames (46 ms), each with a title of its own:
        // twenty tags a second of sound.
        m_server.Get("/tag-flood.m3u8", [](const httplib::Request&, httplib::Response& res) {
            std::string list = "#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:1\n";
            for (int i = 0; i < 400; ++i)
                list += "#EXTINF:0.046,\nflood/" + std::to_string(i) + ".aac\n";
            res.set_content(list + "#EXT-X-ENDLIST\n", "application/vnd.apple.mpegurl");
        });
        const std::string frames = firstAdtsFrames(segment, 2);
        m_server.Get(R"(/flood/(\d+)\.aac)",
                     [this, frames](const httplib::Request& req, httplib::Response& res) {
                         ++m_segments;
                         res.set_content(id3Tag({{"TIT2",
                                                  "\x03"
                                                  "Flood " +
                                                      req.matches[1].str()}}) +
                                             frames,
                                         "audio/aac");
                     });
        m_server.Get("/silent.pls", [this](const httplib::Request&, httplib::Response&) {
            waitStopping(std::chrono::seconds(120));  // never answers
        });
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        for (int i = 0; i < 500 && !m_server.is_running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ~HostileServer() {
        m_stopping = true;
        m_server.stop();
        if (m_thread.joinable()) m_thread.join();
    }

    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(m_port) + path;
    }
    int connections() const { return m_connections.load(); }
    int notFoundAnswers() const { return m_notFound.load(); }
    int segmentsServed() const { return m_segments.load(); }
    int stormTitlesSent() const { return m_stormTitles.load(); }

  private:
    static std::chrono::steady_clock::duration seconds(double s) {
        return std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double>(s));
    }
    // Sleeps up to the span; false when the server stops meanwhile.
    bool waitStopping(std::chrono::steady_clock::duration span) {
        const auto end = std::chrono::steady_clock::now() + span;
        while (std::chrono::steady_clock::now() < end) {
            if (m_stopping.load()) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return !m_stopping.load();
    }

    // The tone at 128 kbit/s; dropAfter > 0 ends the connection after that
    // many seconds.
    void paced(httplib::Response& res, double dropAfter, std::function<void()> onDrop = {}) {
        res.set_header("icy-name", "Hostile One");
        const auto start = std::chrono::steady_clock::now();
        auto sent = std::make_shared<std::size_t>(0);
        res.set_chunked_content_provider("audio/mpeg", [this, start, sent, dropAfter, onDrop](
                                                           std::size_t, httplib::DataSink& sink) {
            if (m_stopping.load() || m_mp3.empty()) return false;
            const double elapsed =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            if (dropAfter > 0 && elapsed >= dropAfter) {  // the drop
                if (onDrop) onDrop();
                return false;
            }
            if (*sent / 16000.0 > elapsed + 1.0) {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                return sink.is_writable();
            }
            const std::size_t at = *sent % m_mp3.size();
            const std::size_t n = std::min<std::size_t>(1600, m_mp3.size() - at);
            *sent += n;
            return sink.write(m_mp3.data() + at, n);
        });
    }

    // An ICY stream whose title changes stormTitlesPerSecond times a second
    // of stream time, each a new title of stormTitleBytes.
    void storm(httplib::Response& res) {
        const std::size_t metaint = 16000 / static_cast<std::size_t>(m_o.stormTitlesPerSecond);
        res.set_header("icy-name", "Storm Radio");
        res.set_header("icy-metaint", std::to_string(metaint));
        const auto start = std::chrono::steady_clock::now();
        auto sent = std::make_shared<std::size_t>(0);
        res.set_chunked_content_provider(
            "audio/mpeg", [this, start, sent, metaint](std::size_t, httplib::DataSink& sink) {
                if (m_stopping.load()) return false;
                const double elapsed =
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                if (*sent / 16000.0 > elapsed + 1.0) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(20));
                    return sink.is_writable();
                }
                std::string out;
                const std::size_t at = *sent % m_mp3.size();
                const std::size_t n = std::min(metaint, m_mp3.size() - at);
                out.append(m_mp3, at, n);
                if (n < metaint) out.append(m_mp3, 0, metaint - n);
                *sent += metaint;
                const int k = ++m_stormTitles;
                std::string title = "Storm " + std::to_string(k) + " ";
                title.resize(m_o.stormTitleBytes, static_cast<char>('a' + k % 26));
                out += IcyServer::metaBlock(title);
                return sink.write(out.data(), out.size());
            });
    }

    Options m_o;
    std::string m_mp3;
    httplib::Server m_server;
    int m_port = 0;
    std::thread m_thread;
    std::atomic<bool> m_stopping{false};
    std::atomic<int> m_connections{0}, m_notFound{0}, m_segments{0}, m_stormTitles{0};
    std::mutex m_mutex;
    std::optional<std::chrono::steady_clock::time_point> m_droppedAt;
};

// Answers every GET with what the test's function gives for its path, as
// it is written: the head (status line and headers, "\r\n" between them),
// a blank line, then the body. Counts the GETs; listens on the loopback
// address it is given (127.0.0.2 can stand in for a public server).
class RawAnswerServer {
  public:
    struct Answer {
        std::string head;
        enum class Body {
            None,     // the connection is closed after the head
            Tone,     // the fixture tone, paced, until the test ends
            Silence,  // nothing more, on an open connection
            Gzip,     // the whole tone compressed with gzip, then the end
        };
        Body body = Body::None;
        int metaint = 0;        // Tone: an ICY metadata block after each this many bytes
        std::string text = {};  // sent right after the head, before the body
    };
    using Answers = std::function<Answer(const std::string& path)>;

    explicit RawAnswerServer(Answers answers, const std::string& host = "127.0.0.1")
        : m_answers(std::move(answers)), m_host(host), m_mp3(readFile(fixtureDir() / "tone.mp3")) {
        m_listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        ::inet_pton(AF_INET, host.c_str(), &a.sin_addr);
        socklen_t len = sizeof a;
        if (::bind(m_listen, reinterpret_cast<sockaddr*>(&a), len) != 0 ||
            ::listen(m_listen, 16) != 0 ||
            ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&a), &len) != 0)
            return;
        m_port = ntohs(a.sin_port);
        m_thread = std::thread([this] { acceptLoop(); });
    }
    ~RawAnswerServer() {
        m_stopping = true;
        if (m_thread.joinable()) m_thread.join();
        for (auto& t : m_handlers) t.join();
        ::close(m_listen);
    }

    std::string url(const std::string& path) const {
        return "http://" + m_host + ":" + std::to_string(m_port) + path;
    }
    int gets() const { return m_gets.load(); }

    // The fixture tone compressed with gzip.
    static const std::string& gzipTone() {
        static const std::string bytes = [] {
            const auto out = std::filesystem::path(AEROLUNE_BUILD_DIR) /
                             ("tone-" + std::to_string(::getpid()) + ".mp3.gz");
            const std::string cmd = "gzip -c -n '" + (fixtureDir() / "tone.mp3").string() +
                                    "' > '" + out.string() + "'";
            std::string b = std::system(cmd.c_str()) == 0 ? readFile(out) : std::string();
            std::filesystem::remove(out);
            return b;
        }();
        return bytes;
    }

  private:
    void acceptLoop() {
        while (!m_stopping) {
            pollfd p{m_listen, POLLIN, 0};
            if (::poll(&p, 1, 50) <= 0) continue;
            const int fd = ::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0) continue;
            m_handlers.emplace_back([this, fd] {
                serve(fd);
                ::close(fd);
            });
        }
    }

    // Whether the peer is still there, waiting at most ms for it to go.
    bool peerStays(int fd, int ms) {
        pollfd p{fd, POLLIN | POLLRDHUP, 0};
        if (::poll(&p, 1, ms) <= 0) return !m_stopping;
        char c;
        return !m_stopping && ::recv(fd, &c, 1, MSG_DONTWAIT) > 0;
    }
    bool sendAll(int fd, const std::string& bytes) {
        for (std::size_t at = 0; at < bytes.size();) {
            const ssize_t n = ::send(fd, bytes.data() + at, bytes.size() - at, MSG_NOSIGNAL);
            if (n <= 0) return false;
            at += static_cast<std::size_t>(n);
        }
        return true;
    }

    void serve(int fd) {
        std::string request;
        char buf[4096];
        while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
            pollfd p{fd, POLLIN, 0};
            if (m_stopping || ::poll(&p, 1, 5000) <= 0) return;
            const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
            if (n <= 0) return;
            request.append(buf, static_cast<std::size_t>(n));
        }
        if (request.rfind("GET ", 0) != 0) return;
        ++m_gets;
        const std::string path = request.substr(4, request.find(' ', 4) - 4);
        const Answer answer = m_answers(path);
        if (!sendAll(fd, answer.head + "\r\n\r\n" + answer.text)) return;
        switch (answer.body) {
            case Answer::Body::None:
                return;
            case Answer::Body::Silence:
                while (peerStays(fd, 50)) {
                }
                return;
            case Answer::Body::Gzip:
                sendAll(fd, gzipTone());
                return;
            case Answer::Body::Tone:
                tone(fd, answer.metaint);
                return;
        }
    }

    // The tone at 16000 bytes a second after a second's burst; with metaint,
    // a title block first and empty blocks after.
    void tone(int fd, int metaint) {
        const auto start = std::chrono::steady_clock::now();
        std::size_t sent = 0, sinceMeta = 0;
        bool titled = false;
        while (!m_stopping) {
            const double elapsed =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            if (sent / 16000.0 > elapsed + 1.0) {
                if (!peerStays(fd, 20)) return;
                continue;
            }
            std::string out;
            for (std::size_t want = 1600; want > 0;) {
                const std::size_t at = sent % m_mp3.size();
                std::size_t n = std::min(want, m_mp3.size() - at);
                if (metaint > 0) n = std::min(n, static_cast<std::size_t>(metaint) - sinceMeta);
                out.append(m_mp3, at, n);
                sent += n;
                want -= n;
                sinceMeta += n;
                if (metaint > 0 && sinceMeta == static_cast<std::size_t>(metaint)) {
                    sinceMeta = 0;
                    out += titled ? std::string(1, '\0')
                                  : IcyServer::metaBlock("Raw Artist - Raw Song");
                    titled = true;
                }
            }
            if (!sendAll(fd, out)) return;
        }
    }

    Answers m_answers;
    std::string m_host;
    std::string m_mp3;
    int m_listen = -1;
    int m_port = 0;
    std::thread m_thread;
    std::vector<std::thread> m_handlers;  // touched by the accept thread, joined after it
    std::atomic<bool> m_stopping{false};
    std::atomic<int> m_gets{0};
};

}  // namespace aerolune::test
