// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A loopback TCP port of the system's choosing, held for one test. Refusing:
// bound, never listening, so connections are refused. Silent: listening and
// never accepting, so connections are made and never answered.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <deque>
#include <mutex>
#include <stdexcept>
#include <string>

namespace aerolune::test {

class LoopbackPort {
  public:
    enum class Kind { Refusing, Silent };

    explicit LoopbackPort(Kind kind) : m_fd(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        if (m_fd < 0 || ::bind(m_fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
            ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&a), &len) != 0 ||
            (kind == Kind::Silent && ::listen(m_fd, 4) != 0)) {
            if (m_fd >= 0) ::close(m_fd);
            throw std::runtime_error("no loopback port");
        }
        m_port = ntohs(a.sin_port);
    }
    ~LoopbackPort() { ::close(m_fd); }
    LoopbackPort(const LoopbackPort&) = delete;
    LoopbackPort& operator=(const LoopbackPort&) = delete;

    int port() const { return m_port; }
    // "SCHEME://127.0.0.1:PORT/PATH".
    std::string url(const std::string& path = "/", const std::string& scheme = "http") const {
        return scheme + "://127.0.0.1:" + std::to_string(m_port) + path;
    }

  private:
    int m_fd;
    int m_port = 0;
};

// A refusing port held until the process ends, for an address that must stay
// unreachable: a port closed again could be bound by another test's server
// before it is used. Each call gives another port.
inline int HeldRefusingPort() {
    static std::mutex lock;
    static std::deque<LoopbackPort> held;
    const std::lock_guard<std::mutex> guard(lock);
    return held.emplace_back(LoopbackPort::Kind::Refusing).port();
}

}  // namespace aerolune::test
