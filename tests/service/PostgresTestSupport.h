// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The test PostgreSQL server: started by the CTest fixture, whose address is
// in AEROLUNE_TEST_POSTGRES_DIR/url, or by the first test of this process
// that needs it when the binary runs on its own (then stopped at exit).
#pragma once

#include <libpq-fe.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace aerolune::test {

inline std::string ReadPostgresUrl(const std::string& dir) {
    std::ifstream in(dir + "/url");
    std::string url;
    std::getline(in, url);
    return url;
}

// The folder of the fixture whose server the tests use.
inline std::string& TestPostgresDir() {
    static std::string dir = AEROLUNE_TEST_POSTGRES_DIR;
    return dir;
}

// The server's administrative address ("postgresql://aerolune@127.0.0.1:PORT/postgres").
inline std::string TestPostgres() {
    static std::once_flag once;
    static std::string url;
    std::call_once(once, [] {
        url = ReadPostgresUrl(AEROLUNE_TEST_POSTGRES_DIR);
        if (!url.empty()) {
            PGconn* probe = PQconnectdb(url.c_str());
            const bool up = PQstatus(probe) == CONNECTION_OK;
            PQfinish(probe);
            if (up) return;
        }
        static const std::string own =
            std::string(AEROLUNE_TEST_POSTGRES_DIR) + "-" + std::to_string(::getpid());
        TestPostgresDir() = own;
        const std::string script = AEROLUNE_TEST_POSTGRES_SCRIPT;
        if (std::system((script + " start '" + own + "' >/dev/null").c_str()) != 0)
            throw std::runtime_error("cannot start the test PostgreSQL server");
        std::atexit([] {
            const std::string stop =
                std::string(AEROLUNE_TEST_POSTGRES_SCRIPT) + " stop '" + own + "'";
            if (std::system(stop.c_str()) != 0) {
            }
        });
        url = ReadPostgresUrl(own);
    });
    return url;
}

// The test server frozen (SIGSTOP on the postmaster and every backend) while
// the object lives, as a host that stops answering without closing its
// connections; SIGCONT when it goes.
class FrozenPostgres {
  public:
    // dir: the fixture folder of the server to freeze.
    explicit FrozenPostgres(const std::string& dir) {
        std::string data;
        std::getline(std::ifstream(dir + "/pgdata"), data);
        std::ifstream pidFile(data + "/db/postmaster.pid");
        pid_t postmaster = 0;
        pidFile >> postmaster;
        if (postmaster <= 0) throw std::runtime_error("no postmaster.pid under " + data);
        // The postmaster first, so that it starts no backend meanwhile; its
        // children are looked for once it has stopped (kill returns before),
        // or one it forks meanwhile would be missed.
        stop(postmaster);
        for (int i = 0; i < 500 && stateOf(postmaster) != 'T'; ++i) ::usleep(10000);
        for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
            const std::string name = entry.path().filename();
            if (name.find_first_not_of("0123456789") != std::string::npos) continue;
            std::ifstream stat(entry.path() / "stat");
            std::string line;
            std::getline(stat, line);
            // "pid (comm) state ppid ...": the command may hold blanks.
            const size_t close = line.rfind(')');
            if (close == std::string::npos) continue;
            std::istringstream rest(line.substr(close + 2));
            char state = 0;
            pid_t parent = 0;
            rest >> state >> parent;
            if (parent == postmaster) stop(std::stoi(name));
        }
    }
    ~FrozenPostgres() {
        for (pid_t pid : m_stopped) ::kill(pid, SIGCONT);
    }
    FrozenPostgres(const FrozenPostgres&) = delete;
    FrozenPostgres& operator=(const FrozenPostgres&) = delete;

  private:
    // The state letter of /proc/PID/stat ('T' once stopped), 0 when unknown.
    static char stateOf(pid_t pid) {
        std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
        std::string line;
        std::getline(stat, line);
        const size_t close = line.rfind(')');
        return close == std::string::npos || close + 2 >= line.size() ? 0 : line[close + 2];
    }
    void stop(pid_t pid) {
        if (::kill(pid, SIGSTOP) == 0) m_stopped.push_back(pid);
    }
    std::vector<pid_t> m_stopped;
};

// A server of the test's own, for a test that freezes its server: the tests
// that run beside it on the shared one must not be frozen with it.
class PrivatePostgres {
  public:
    PrivatePostgres()
        : m_dir(std::string(AEROLUNE_TEST_POSTGRES_DIR) + "-private-" +
                std::to_string(::getpid())) {
        const std::string start =
            std::string(AEROLUNE_TEST_POSTGRES_SCRIPT) + " start '" + m_dir + "' >/dev/null";
        if (std::system(start.c_str()) != 0)
            throw std::runtime_error("cannot start a private PostgreSQL server");
        m_url = ReadPostgresUrl(m_dir);
    }
    ~PrivatePostgres() {
        const std::string stop =
            std::string(AEROLUNE_TEST_POSTGRES_SCRIPT) + " stop '" + m_dir + "' >/dev/null";
        if (std::system(stop.c_str()) != 0) {
        }
    }
    PrivatePostgres(const PrivatePostgres&) = delete;
    PrivatePostgres& operator=(const PrivatePostgres&) = delete;
    const std::string& dir() const { return m_dir; }
    const std::string& url() const { return m_url; }
    // Stops the server, as a database host that goes down; Resume starts it
    // again on the same port with the same data.
    void Halt() { script("halt"); }
    void Resume() { script("resume"); }

  private:
    void script(const char* action) {
        const std::string command = std::string(AEROLUNE_TEST_POSTGRES_SCRIPT) + " " + action +
                                    " '" + m_dir + "' >/dev/null";
        if (std::system(command.c_str()) != 0)
            throw std::runtime_error(std::string("cannot ") + action + " the private server");
    }
    std::string m_dir, m_url;
};

// Runs one statement on the database at the address; throws on failure.
inline void PostgresExec(const std::string& address, const std::string& sql) {
    PGconn* conn = PQconnectdb(address.c_str());
    PGresult* r = PQstatus(conn) == CONNECTION_OK ? PQexec(conn, sql.c_str()) : nullptr;
    const bool ok =
        r && (PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK);
    const std::string error = ok ? "" : PQerrorMessage(conn);
    PQclear(r);
    PQfinish(conn);
    if (!ok) throw std::runtime_error(sql + ": " + error);
}

// A fresh, empty database on the test server; its address.
// admin: the server's administrative address (the shared server's by default).
inline std::string FreshPostgresDatabase(const std::string& admin = TestPostgres()) {
    static std::atomic<int> counter{0};
    const std::string name = "t_" + std::to_string(::getpid()) + "_" + std::to_string(counter++);
    PostgresExec(admin, "DROP DATABASE IF EXISTS " + name);
    PostgresExec(admin, "CREATE DATABASE " + name);
    return admin.substr(0, admin.rfind('/') + 1) + name;
}

}  // namespace aerolune::test
