// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A loopback stream server for the radio tests: serves MP3 frames as an ICY
// stream (icy-metaint with changing StreamTitle blocks, icy-name/genre/br/url
// headers) paced at the stream's bit rate after a short burst, a WMA file,
// playlists, an HTML page, a stream that stalls and resumes, and 404s.
// Fixtures are made with ffmpeg at first use into a temporary folder.
#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

namespace aerolune::test {

inline std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Moves a folder of fixtures made by this process to where they are kept:
// test processes that run side by side each make their own copy, and the
// first to finish moves it into place.
inline std::filesystem::path moveFixturesInPlace(const std::filesystem::path& made,
                                                 const std::filesystem::path& final) {
    std::error_code ec;
    std::filesystem::rename(made, final, ec);
    if (ec) std::filesystem::remove_all(made, ec);  // another process was first
    return final;
}

// Fixture folder with tone.mp3 (440 Hz, 128 kbit/s, 44.1 kHz stereo, raw
// frames), tone.wma (wmav2 with title/author/genre tags), tone.ogg (Vorbis),
// tone.aac (ADTS, 48 kHz), chain.ogg and chain.opus (chained Ogg Vorbis and
// Opus: two 2-second chains with their own ARTIST/TITLE comments, the second
// chain of chain.opus with a TITLE only), hls0..2.aac (HLS packed audio
// segments, served with /songs.m3u8, each with an ID3 tag "HLS Artist" /
// "Segment N") and a self-signed certificate for 127.0.0.1 (cert.pem,
// key.pem), and timecode.mp3 (as tone.mp3, 240 s, second k a tone of
// kTimecodeBase + k * kTimecodeStep Hz: where the audio heard comes from).
inline constexpr double kTimecodeBase = 200, kTimecodeStep = 10;

inline const std::filesystem::path& fixtureDir() {
    static const std::filesystem::path dir = [] {
        // Made once per build tree; test processes that run side by side each
        // make their own copy and the first to finish moves it into place.
        const std::filesystem::path final =
            std::filesystem::path(AEROLUNE_BUILD_DIR) / "radio-fixtures";
        const char* files[] = {"tone.mp3",  "tone.wma",   "tone.ogg", "tone.aac",
                               "chain.ogg", "chain.opus", "hls0.aac", "hls1.aac",
                               "hls2.aac",  "cert.pem",   "key.pem",  "timecode.mp3"};
        auto complete = [&](const std::filesystem::path& folder) {
            for (const char* f : files)
                if (!std::filesystem::exists(folder / f)) return false;
            return true;
        };
        if (complete(final)) return final;
        std::error_code ignored;
        std::filesystem::remove_all(final, ignored);  // from an older set of fixtures
        const auto d = std::filesystem::path(AEROLUNE_BUILD_DIR) /
                       ("radio-fixtures-" + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        const std::string q = std::string(1, '\'') += d.string() + "/";
        const std::string mp3 =
            "ffmpeg -loglevel error -y -f lavfi -i sine=frequency=440:duration=8:sample_rate=44100 "
            "-ac 2 -c:a libmp3lame -b:a 128k -write_xing 0 -id3v2_version 0 -f mp3 " +
            q + "tone.mp3'";
        const std::string timecode =
            "ffmpeg -loglevel error -y -f lavfi -i "
            "\"aevalsrc=0.5*sin(2*PI*(200+10*floor(t))*t):s=44100:d=240\" "
            "-ac 2 -c:a libmp3lame -b:a 128k -write_xing 0 -id3v2_version 0 -f mp3 " +
            q + "timecode.mp3'";
        const std::string wma =
            "ffmpeg -loglevel error -y -f lavfi -i sine=frequency=440:duration=8:sample_rate=44100 "
            "-ac 2 -c:a wmav2 -b:a 64k -metadata title='WMA Station' -metadata author='Some "
            "Author' "
            "-metadata genre='Chillout' " +
            q + "tone.wma'";
        const std::string others =
            "ffmpeg -loglevel error -y -f lavfi -i sine=frequency=440:duration=4:sample_rate=44100 "
            "-ac 2 -c:a libvorbis " +
            q +
            "tone.ogg' && "
            "ffmpeg -loglevel error -y -f lavfi -i sine=frequency=440:duration=4:sample_rate=48000 "
            "-ac 2 -c:a aac -b:a 96k -f adts " +
            q + "tone.aac'";
        // Each chain encoded on its own; one file after the other is a chained stream.
        std::string chains;
        for (const auto& [codec, ext, second] :
             {std::tuple{"libvorbis", "ogg",
                         "-metadata ARTIST='Vorbis Two' -metadata "
                         "TITLE='Second Chain'"},
              std::tuple{"libopus", "opus", "-metadata TITLE='Opus Title Only'"}}) {
            const std::string part1 = q + "part1." + ext + "'", part2 = q + "part2." + ext + "'";
            chains += std::string(chains.empty() ? "" : " && ") +
                      "ffmpeg -loglevel error -y -f lavfi -i "
                      "sine=frequency=440:duration=2:sample_rate=48000 -ac 2 -c:a " +
                      codec + " -metadata ARTIST='" +
                      (ext == std::string("ogg") ? "Vorbis" : "Opus") +
                      " One' -metadata TITLE='First Chain' " + part1 +
                      " && ffmpeg -loglevel error -y -f lavfi -i "
                      "sine=frequency=660:duration=2:sample_rate=48000 -ac 2 -c:a " +
                      codec + " " + second + " " + part2 + " && cat " + part1 + " " + part2 +
                      " > " + q + "chain." + ext + "' && rm " + part1 + " " + part2;
        }
        // HLS packed audio: ADTS segments, each with an ID3 tag of its own song.
        for (int i = 0; i < 3; ++i)
            chains +=
                " && ffmpeg -loglevel error -y -f lavfi -i "
                "sine=frequency=440:duration=2:sample_rate=44100 -c:a aac -b:a 64k "
                "-metadata artist='HLS Artist' -metadata title='Segment " +
                std::to_string(i) + "' -write_id3v2 1 -f adts " + q + "hls" + std::to_string(i) +
                ".aac'";
        const std::string cert =
            "openssl req -x509 -newkey rsa:2048 -nodes -days 3650 -subj /CN=127.0.0.1 "
            "-addext subjectAltName=IP:127.0.0.1 -keyout " +
            q + "key.pem' -out " + q + "cert.pem' 2>/dev/null";
        if (std::system(mp3.c_str()) != 0 || std::system(wma.c_str()) != 0 ||
            std::system(others.c_str()) != 0 || std::system(chains.c_str()) != 0 ||
            std::system(cert.c_str()) != 0 || std::system(timecode.c_str()) != 0) {
            std::fprintf(stderr, "ffmpeg or openssl could not make the fixtures in %s\n",
                         d.c_str());
            return d;
        }
        return moveFixturesInPlace(d, final);
    }();
    return dir;
}

class IcyServer {
  public:
    struct Options {
        int metaint = 8192;
        std::vector<std::string> titles{"Artist One - Song One", "Artist Two - Song Two"};
        // Of stream time. With the burst, the second title comes 2 s after
        // the connect: a start slowed by a busy machine still sees the first.
        double secondsPerTitle = 3.0;
        // The first title stays until ReleaseTitles(), however slow the start;
        // the next follows then.
        bool holdFirstTitle = false;
        double burstSeconds = 1.0;  // sent at once on connect
        double stallAfter = 0;      // seconds of stream time; 0: never
        double stallFor = 0;        // seconds without data
        std::string name = "Radio One";
        bool rawMetadata = false;  // titles are whole metadata texts, sent as they are
        bool tls = false;          // https with the fixture certificate
        double speed = 1.0;        // seconds of stream time sent per second
        double dropAfter = 0;      // the first connection is closed after this much stream time
        // The MP3 file /stream serves over and over (raw 128 kbit/s frames).
        std::filesystem::path mp3 = fixtureDir() / "tone.mp3";
    };

    IcyServer() : IcyServer(Options()) {}
    explicit IcyServer(Options o) : m_o(std::move(o)) {
        if (m_o.tls)
            m_server = std::make_unique<httplib::SSLServer>((fixtureDir() / "cert.pem").c_str(),
                                                            (fixtureDir() / "key.pem").c_str());
        else
            m_server = std::make_unique<httplib::Server>();
        m_mp3 = readFile(m_o.mp3);
        m_wma = readFile(fixtureDir() / "tone.wma");
        m_server->Get("/stream",
                      [this](const httplib::Request&, httplib::Response& res) { stream(res); });
        // A server that is busy (503) until told otherwise, then streams.
        m_server->Get("/busy", [this](const httplib::Request&, httplib::Response& res) {
            ++m_busyAsked;
            if (m_busy) {
                res.status = 503;
                res.set_content("busy", "text/plain");
                return;
            }
            stream(res);
        });
        m_server->Get("/tone.wma", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(m_wma, "audio/x-ms-wma");
        });
        m_server->Get("/plain.mp3", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(m_mp3, "audio/mpeg");
        });
        for (const char* name : {"tone.ogg", "tone.aac", "chain.ogg", "chain.opus", "hls0.aac",
                                 "hls1.aac", "hls2.aac"}) {
            const std::string bytes = readFile(fixtureDir() / name);
            m_server->Get(std::string("/") + name,
                          [bytes](const httplib::Request&, httplib::Response& res) {
                              res.set_content(bytes, "application/octet-stream");
                          });
        }
        m_server->Get("/songs.m3u8", [](const httplib::Request&, httplib::Response& res) {
            std::string list = "#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:2\n";
            for (int i = 0; i < 3; ++i) list += "#EXTINF:2.0,\nhls" + std::to_string(i) + ".aac\n";
            res.set_content(list + "#EXT-X-ENDLIST\n", "application/vnd.apple.mpegurl");
        });
        m_server->Get("/page.html", [](const httplib::Request&, httplib::Response& res) {
            std::string page =
                "<!DOCTYPE html><html><head><title>Not a stream</title></head><body>";
            for (int i = 0; i < 200; ++i) page += "<p>This is a web page, not audio.</p>\n";
            res.set_content(page + "</body></html>", "text/html");
        });
        m_server->Get("/list.m3u", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content("#EXTM3U\r\n#EXTINF:-1,Radio One\r\n" + url("/stream") + "\r\n" +
                                url("/other") + "\r\n",
                            "audio/x-mpegurl");
        });
        m_server->Get("/list.pls", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content("[playlist]\nNumberOfEntries=2\nFile1=" + url("/stream") +
                                "\nTitle1=Radio One\nFile2=" + url("/other") + "\nVersion=2\n",
                            "audio/x-scpls");
        });
        // Playlists that never lead to a stream: each names itself, two name
        // each other, and /deep/N names /deep/N+1 without end. /loop and
        // /deep/N carry no playlist name in their address: only the decoder
        // reads them as playlists. /nested.m3u leads to the stream through
        // /list.pls.
        auto m3u = [](const std::string& entry) { return "#EXTM3U\n" + entry + "\n"; };
        auto pls = [](const std::string& entry) {
            return "[playlist]\nNumberOfEntries=1\nFile1=" + entry + "\nVersion=2\n";
        };
        const std::pair<const char*, const char*> lists[] = {
            {"/self.m3u", "/self.m3u"}, {"/self.pls", "/self.pls"}, {"/loop", "/loop"},
            {"/ping.m3u", "/pong.pls"}, {"/pong.pls", "/ping.m3u"}, {"/nested.m3u", "/list.pls"},
        };
        for (const auto& [path, entry] : lists) {
            const bool isPls = std::string_view(path).find("pls") != std::string_view::npos;
            m_server->Get(path, [this, entry, isPls, m3u, pls](const httplib::Request&,
                                                               httplib::Response& res) {
                if (isPls)
                    res.set_content(pls(url(entry)), "audio/x-scpls");
                else
                    res.set_content(m3u(url(entry)), "audio/x-mpegurl");
            });
        }
        m_server->Get(
            R"(/deep/(\d+))", [this, m3u](const httplib::Request& req, httplib::Response& res) {
                const int next = std::stoi(req.matches[1].str()) + 1;
                res.set_content(m3u(url("/deep/" + std::to_string(next))), "audio/x-mpegurl");
            });
        m_server->set_pre_routing_handler([this](const httplib::Request&, httplib::Response&) {
            ++m_requests;
            return httplib::Server::HandlerResponse::Unhandled;
        });
        m_port = m_server->bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server->listen_after_bind(); });
        for (int i = 0; i < 500 && !m_server->is_running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ~IcyServer() {
        m_stopping = true;
        m_server->stop();
        if (m_thread.joinable()) m_thread.join();
    }

    int port() const { return m_port; }
    std::string url(const std::string& path) const {
        return (m_o.tls ? "https" : "http") + std::string("://127.0.0.1:") +
               std::to_string(m_port) + path;
    }
    int connections() const { return m_connections.load(); }
    void ReleaseTitles() { m_released = true; }
    // /busy answers 503 until this, then streams; how often it was asked.
    void EndBusy() { m_busy = false; }
    int busyAsked() const { return m_busyAsked.load(); }
    // Requests of any path so far.
    int requests() const { return m_requests.load(); }

    // The metadata block for a title: length byte, then the text padded to 16.
    static std::string metaBlock(const std::string& title) {
        return rawMetaBlock("StreamTitle='" + title + "';");
    }
    static std::string rawMetaBlock(std::string text) {
        const std::size_t blocks = (text.size() + 15) / 16;
        text.resize(blocks * 16, '\0');
        return std::string(1, static_cast<char>(blocks)) + text;
    }

  private:
    static constexpr double kByteRate = 16000;  // 128 kbit/s

    void stream(httplib::Response& res) {
        ++m_connections;
        res.set_header("icy-name", m_o.name);
        res.set_header("icy-genre", "Test Tones");
        res.set_header("icy-br", "128");
        res.set_header("icy-url", "http://127.0.0.1/radio-one");
        res.set_header("icy-metaint", std::to_string(m_o.metaint));
        auto state = std::make_shared<StreamState>();
        state->first = m_connections == 1;
        state->start = std::chrono::steady_clock::now();
        res.set_content_provider("audio/mpeg", [this, state](std::size_t, httplib::DataSink& sink) {
            return feed(*state, sink);
        });
    }

    struct StreamState {
        std::chrono::steady_clock::time_point start;
        std::size_t audioSent = 0;  // audio bytes so far
        std::size_t sinceMeta = 0;
        std::string lastTitle = "\x01";
        double stalled = 0;                          // seconds spent stalled
        std::size_t releasedAt = std::string::npos;  // audio bytes when the titles were let go
        bool first = false;                          // the server's first connection
    };

    bool feed(StreamState& s, httplib::DataSink& sink) {
        if (m_stopping || m_mp3.empty()) return false;
        if (m_o.dropAfter > 0 && s.first && s.audioSent / kByteRate >= m_o.dropAfter) return false;
        const double elapsed =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - s.start).count();
        const double streamTime = s.audioSent / kByteRate;
        if (m_o.stallAfter > 0 && streamTime >= m_o.stallAfter && s.stalled < m_o.stallFor) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            s.stalled += 0.1;
            return sink.is_writable();
        }
        // Keep at most the burst ahead of real time.
        if (streamTime > (elapsed - s.stalled) * m_o.speed + m_o.burstSeconds) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            return sink.is_writable();
        }
        std::string out;
        std::size_t want = 1600;  // 0.1 s
        while (want > 0) {
            const std::size_t chunk =
                std::min(want, static_cast<std::size_t>(m_o.metaint) - s.sinceMeta);
            const std::size_t at = s.audioSent % m_mp3.size();
            const std::size_t n = std::min(chunk, m_mp3.size() - at);
            out.append(m_mp3, at, n);
            s.audioSent += n;
            s.sinceMeta += n;
            want -= n;
            if (s.sinceMeta == static_cast<std::size_t>(m_o.metaint)) {
                s.sinceMeta = 0;
                std::size_t index =
                    static_cast<std::size_t>(s.audioSent / kByteRate / m_o.secondsPerTitle);
                if (m_o.holdFirstTitle) {
                    if (s.releasedAt == std::string::npos && m_released) s.releasedAt = s.audioSent;
                    index = s.releasedAt == std::string::npos
                                ? 0
                                : 1 + static_cast<std::size_t>((s.audioSent - s.releasedAt) /
                                                               kByteRate / m_o.secondsPerTitle);
                }
                const std::string title =
                    m_o.titles.empty() ? "" : m_o.titles[index % m_o.titles.size()];
                if (title != s.lastTitle) {
                    out += m_o.rawMetadata ? rawMetaBlock(title) : metaBlock(title);
                    s.lastTitle = title;
                } else {
                    out += '\0';
                }
            }
        }
        return sink.write(out.data(), out.size());
    }

    Options m_o;
    std::string m_mp3, m_wma;
    std::unique_ptr<httplib::Server> m_server;
    int m_port = 0;
    std::thread m_thread;
    std::atomic<bool> m_stopping{false};
    std::atomic<int> m_connections{0};
    std::atomic<bool> m_released{false};
    std::atomic<int> m_requests{0};
    std::atomic<bool> m_busy{true};
    std::atomic<int> m_busyAsked{0};
};

}  // namespace aerolune::test
