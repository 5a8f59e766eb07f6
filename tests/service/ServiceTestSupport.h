// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Shared pieces of the service tests: a scripted loopback HTTP server, a
// recording message-box handler, packing helpers and temporary folders.
#pragma once

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/TVKeys.h"
#include "data/TVTransferUnit.h"
#include "platform/messagebox/TVMessageBox.h"
#include "tests/support/LoopbackPort.h"

namespace aerolune::test {

// Records every box shown on the thread that installed it.
class RecordingMessages final : public platform::MessageBoxHandler {
  public:
    RecordingMessages() : m_previous(platform::CurrentMessageBoxHandler()) {
        platform::SetMessageBoxHandler(this);
    }
    ~RecordingMessages() override { platform::SetMessageBoxHandler(m_previous); }
    platform::MsgResult show(const platform::MessageBoxRequest& r) override {
        std::lock_guard lock(m_mutex);
        texts.push_back(r.text);
        return r.defaultAnswer;
    }
    std::vector<std::string> Texts() {
        std::lock_guard lock(m_mutex);
        return texts;
    }

  private:
    platform::MessageBoxHandler* m_previous;
    std::mutex m_mutex;
    std::vector<std::string> texts;
};

// A loopback server on an ephemeral port whose handlers the test sets.
class ScriptedServer {
  public:
    ScriptedServer() = default;
    ~ScriptedServer() { Stop(); }

    httplib::Server http;

    // Binds 127.0.0.1:0 and serves on a thread; returns the base address
    // "http://127.0.0.1:PORT/aerolune/e/".
    std::string Start() {
        port = http.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { http.listen_after_bind(); });
        for (int i = 0; i < 1000 && !http.is_running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return "http://127.0.0.1:" + std::to_string(port) + "/aerolune/e/";
    }
    void Stop() {
        release();
        http.stop();
        if (thread.joinable()) thread.join();
    }

    // Lets handlers that wait in Hold() go on.
    void release() {
        {
            std::lock_guard lock(m_mutex);
            m_released = true;
        }
        m_cv.notify_all();
    }
    // Blocks a handler until release() or the bound, whichever comes first.
    void Hold(std::chrono::seconds bound) {
        std::unique_lock lock(m_mutex);
        m_cv.wait_for(lock, bound, [this] { return m_released; });
    }

    int port = -1;

  private:
    std::thread thread;
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_released = false;
};

// A loopback address on which nothing listens.
inline std::string UnreachableBase() {
    return "http://127.0.0.1:" + std::to_string(HeldRefusingPort()) + "/aerolune/e/";
}

// The reply the program expects around the given record tokens.
inline std::string Packed(const std::string& tokens, std::string_view key = kResourceKey) {
    return "Aerolune:Begin" + DeflateBytes(XorScramble(tokens, key)) + "Aerolune:End";
}

// Raw HTTP on loopback, for what a client library would hide.
inline int connectTo(int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<uint16_t>(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0) return fd;
    if (fd >= 0) ::close(fd);
    return -1;
}

inline bool sendAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// True when the peer has closed the connection (read gives 0 or an error)
// within the bound.
inline bool closedWithin(int fd, std::chrono::milliseconds bound) {
    const auto end = std::chrono::steady_clock::now() + bound;
    char buf[256];
    while (std::chrono::steady_clock::now() < end) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 50) <= 0) continue;
        const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0) return true;
    }
    return false;
}

struct Reply {
    int status = 0;
    std::string body;
};

// Reads n replies (Content-Length framed) from the connection, in order.
inline std::vector<Reply> readReplies(int fd, size_t n,
                                      std::chrono::seconds bound = std::chrono::seconds(20)) {
    std::vector<Reply> out;
    std::string buf;
    const auto end = std::chrono::steady_clock::now() + bound;
    while (out.size() < n && std::chrono::steady_clock::now() < end) {
        const size_t head = buf.find("\r\n\r\n");
        if (head != std::string::npos) {
            std::string lower = buf.substr(0, head);
            std::transform(lower.begin(), lower.end(), lower.begin(), ::tolower);
            const size_t cl = lower.find("content-length:");
            const size_t length =
                cl == std::string::npos ? 0 : std::strtoul(lower.c_str() + cl + 15, nullptr, 10);
            if (buf.size() >= head + 4 + length) {
                Reply r;
                r.status = std::atoi(buf.c_str() + 9);
                r.body = buf.substr(head + 4, length);
                out.push_back(std::move(r));
                buf.erase(0, head + 4 + length);
                continue;
            }
        }
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 100) <= 0) continue;
        char chunk[8192];
        const ssize_t got = ::recv(fd, chunk, sizeof chunk, 0);
        if (got <= 0) break;
        buf.append(chunk, static_cast<size_t>(got));
    }
    return out;
}

// A fresh folder under the system's temporary folder, removed at the end.
class TempFolder {
  public:
    TempFolder() {
        static std::atomic<int> counter{0};
        path = std::filesystem::temp_directory_path() /
               ("aerolune-service-test-" + std::to_string(::getpid()) + "-" +
                std::to_string(counter++));
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::string File(const std::string& name) const { return (path / name).string(); }
    std::filesystem::path path;
};

}  // namespace aerolune::test
