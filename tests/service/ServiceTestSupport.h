// Shared pieces of the service tests: a scripted loopback HTTP server, a
// recording message-box handler, packing helpers and temporary folders.
#pragma once

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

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

// A loopback address on which nothing listens: a port bound and let go.
inline std::string UnreachableBase() {
    int port = 0;
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) == 0)
        port = ntohs(addr.sin_port);
    if (fd >= 0) ::close(fd);
    return "http://127.0.0.1:" + std::to_string(port) + "/aerolune/e/";
}

// The reply the program expects around the given record tokens.
inline std::string Packed(const std::string& tokens, std::string_view key = kResourceKey) {
    return "Aerolune:Begin" + DeflateBytes(XorScramble(tokens, key)) + "Aerolune:End";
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
