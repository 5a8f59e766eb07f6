// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The test PostgreSQL server: started by the CTest fixture, whose address is
// in AEROLUNE_TEST_POSTGRES_DIR/url, or by the first test of this process
// that needs it when the binary runs on its own (then stopped at exit).
#pragma once

#include <libpq-fe.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <stdexcept>
#include <string>

namespace aerolune::test {

inline std::string ReadPostgresUrl(const std::string& dir) {
    std::ifstream in(dir + "/url");
    std::string url;
    std::getline(in, url);
    return url;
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
inline std::string FreshPostgresDatabase() {
    static std::atomic<int> counter{0};
    const std::string admin = TestPostgres();
    const std::string name = "t_" + std::to_string(::getpid()) + "_" + std::to_string(counter++);
    PostgresExec(admin, "DROP DATABASE IF EXISTS " + name);
    PostgresExec(admin, "CREATE DATABASE " + name);
    return admin.substr(0, admin.rfind('/') + 1) + name;
}

}  // namespace aerolune::test
