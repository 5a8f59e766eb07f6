// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A loopback server that misbehaves the way real stations and playlist
// servers do: a short MP3 and then the end (or a connection held open with no
// more data), a stream that drops after a while and then serves again, a
// mount that answers 404 for a while, a playlist sent one byte at a time and
// one that never answers. MP3 data is the fixture tone, paced at its bit rate
// after a one-second burst. RawAnswerServer writes answers byte for byte as a
// test gives them: status lines no HTTP library sends ("ICY 200 OK"), huge
// headers, a compressed body, a redirect anywhere.
#pragma once

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "IcyServer.h"

namespace aerolune::test {

class HostileServer {
  public:
    struct Options {
        double dropAfter = 2.0;        // /drop-once: seconds of the first connection
        double notFoundFor = 5.0;      // /missing-for-a-while: seconds of 404 from the first ask
        double trickleEvery = 3.0;     // /trickle.pls: seconds between bytes
        std::size_t tinyBytes = 8000;  // /tiny.mp3, /tiny-open.mp3: the sound sent (8000: 0.5 s)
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

    Options m_o;
    std::string m_mp3;
    httplib::Server m_server;
    int m_port = 0;
    std::thread m_thread;
    std::atomic<bool> m_stopping{false};
    std::atomic<int> m_connections{0}, m_notFound{0};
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
