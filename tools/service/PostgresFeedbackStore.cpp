// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/service/PostgresFeedbackStore.h"

#include <libpq-fe.h>

#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace aerolune::service {

namespace {

using Clock = std::chrono::steady_clock;

struct ResultDeleter {
    void operator()(PGresult* r) const { PQclear(r); }
};
using Result = std::unique_ptr<PGresult, ResultDeleter>;

std::string connectionError(PGconn* conn) {
    std::string msg = conn ? PQerrorMessage(conn) : "out of memory";
    while (!msg.empty() && (msg.back() == '\n' || msg.back() == ' ')) msg.pop_back();
    return msg;
}

[[noreturn]] void fail(PGconn* conn, const std::string& what, PGresult* result = nullptr) {
    std::string msg = result ? PQresultErrorMessage(result) : "";
    while (!msg.empty() && (msg.back() == '\n' || msg.back() == ' ')) msg.pop_back();
    if (msg.empty()) msg = connectionError(conn);
    if (!result || PQstatus(conn) != CONNECTION_OK)
        throw FeedbackStoreUnavailable("Feedback store: " + what + ": " + msg);
    throw FeedbackStoreError("Feedback store: " + what + ": " + msg);
}

std::string secondsText(std::chrono::milliseconds d) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(d.count()) / 1000.0);
    return buf;
}

// Waits until the socket is ready for events or the deadline passes.
bool waitSocket(int fd, short events, Clock::time_point deadline) {
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return false;
        pollfd p{fd, events, 0};
        const int n = ::poll(&p, 1, static_cast<int>(std::min<long long>(left, 1000)));
        if (n > 0) return true;
        if (n < 0 && errno != EINTR) return true;  // libpq reports the socket's error
    }
}

// Runs one statement on a non-blocking connection, waiting for its result no
// longer than the deadline. Throws FeedbackStoreUnavailable when the deadline
// passes or the connection breaks (the connection is then of no further use),
// FeedbackStoreError when the statement fails.
Result run(PGconn* conn, Clock::time_point deadline, std::chrono::milliseconds limit,
           const char* sql, ExecStatusType expected, const char* what, int count = 0,
           const char* const* values = nullptr, const int* lengths = nullptr,
           const int* formats = nullptr, int resultFormat = 0) {
    const auto late = [&] {
        return FeedbackStoreUnavailable(std::string("Feedback store: ") + what +
                                        ": no answer within " + secondsText(limit) + " s");
    };
    if (!PQsendQueryParams(conn, sql, count, nullptr, values, lengths, formats, resultFormat))
        fail(conn, what);
    for (;;) {
        const int flushed = PQflush(conn);
        if (flushed == 0) break;
        if (flushed < 0) fail(conn, what);
        if (!waitSocket(PQsocket(conn), POLLIN | POLLOUT, deadline)) throw late();
        if (!PQconsumeInput(conn)) fail(conn, what);
    }
    Result first;
    for (;;) {
        while (PQisBusy(conn)) {
            if (!waitSocket(PQsocket(conn), POLLIN, deadline)) throw late();
            if (!PQconsumeInput(conn)) fail(conn, what);
        }
        Result next(PQgetResult(conn));
        if (!next) break;
        if (!first) first = std::move(next);
    }
    if (!first || PQresultStatus(first.get()) != expected) fail(conn, what, first.get());
    return first;
}

long long int8At(const PGresult* r, int row, int col) {
    // Binary results: int8 in network byte order.
    const auto* p = reinterpret_cast<const unsigned char*>(PQgetvalue(r, row, col));
    unsigned long long v = 0;
    for (int i = 0; i < 8; ++i) v = (v << 8) | p[i];
    return static_cast<long long>(v);
}

std::string bytesAt(const PGresult* r, int row, int col) {
    return std::string(PQgetvalue(r, row, col), static_cast<size_t>(PQgetlength(r, row, col)));
}

}  // namespace

// A connection taken from the pool for one call, given back at the end; one
// whose call failed is closed instead.
class PostgresFeedbackStore::Lease {
  public:
    explicit Lease(PostgresFeedbackStore& store)
        : m_store(store),
          m_deadline(Clock::now() + store.m_deadline),
          m_conn(store.acquire(m_deadline)) {}
    ~Lease() { m_store.release(m_conn, m_broken); }
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;
    PGconn* get() const { return m_conn; }

    Result run(const char* sql, ExecStatusType expected, const char* what, int count = 0,
               const char* const* values = nullptr, const int* lengths = nullptr,
               const int* formats = nullptr, int resultFormat = 0) {
        try {
            return aerolune::service::run(m_conn, m_deadline, m_store.m_deadline, sql, expected,
                                          what, count, values, lengths, formats, resultFormat);
        } catch (const FeedbackStoreUnavailable&) {
            m_broken = true;
            throw;
        }
    }

  private:
    PostgresFeedbackStore& m_store;
    Clock::time_point m_deadline;
    PGconn* m_conn;
    bool m_broken = false;
};

PostgresFeedbackStore::PostgresFeedbackStore(std::string address, StoreMode mode,
                                             size_t maxConnections,
                                             std::chrono::milliseconds deadline)
    : m_address(std::move(address)),
      m_mode(mode),
      m_max(maxConnections ? maxConnections : 1),
      m_deadline(deadline.count() > 0 ? deadline : kDefaultStoreDeadline) {
    Lease lease(*this);
    if (m_mode == StoreMode::ReadOnly) {
        lease.run("SELECT 1 FROM feedback LIMIT 1", PGRES_TUPLES_OK, "no feedback table");
        return;
    }
    // Instances starting together create the table once: the advisory lock
    // makes a second CREATE wait for the first and then see the table.
    lease.run("BEGIN", PGRES_COMMAND_OK, "begin");
    try {
        lease.run("SELECT pg_advisory_xact_lock(802113)", PGRES_TUPLES_OK, "lock");
        lease.run(
            "CREATE TABLE IF NOT EXISTS feedback ("
            " id BIGINT GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,"
            " name BYTEA NOT NULL, email BYTEA NOT NULL, comment BYTEA NOT NULL,"
            " version BYTEA NOT NULL, received TEXT NOT NULL, remote TEXT NOT NULL)",
            PGRES_COMMAND_OK, "create table");
        lease.run("COMMIT", PGRES_COMMAND_OK, "commit");
    } catch (const FeedbackStoreUnavailable&) {
        throw;
    } catch (...) {
        try {
            lease.run("ROLLBACK", PGRES_COMMAND_OK, "rollback");
        } catch (const FeedbackStoreError&) {
        }
        throw;
    }
}

PostgresFeedbackStore::~PostgresFeedbackStore() {
    for (PGconn* c : m_idle) PQfinish(c);
}

PGconn* PostgresFeedbackStore::connect(TimePoint deadline) {
    // Ours first, the address last: what the address sets wins.
    const std::string seconds = std::to_string(std::max<long long>(
        2, std::chrono::duration_cast<std::chrono::seconds>(m_deadline).count()));
    const std::string options = "-c statement_timeout=" + std::to_string(m_deadline.count());
    const char* keys[] = {"connect_timeout", "options", "dbname", nullptr};
    const char* values[] = {seconds.c_str(), options.c_str(), m_address.c_str(), nullptr};
    PGconn* conn = PQconnectStartParams(keys, values, 1);
    const auto failed = [&](const std::string& msg) {
        PQfinish(conn);
        return FeedbackStoreUnavailable("Cannot open the feedback store (PostgreSQL): " + msg);
    };
    if (!conn || PQstatus(conn) == CONNECTION_BAD) throw failed(connectionError(conn));
    PostgresPollingStatusType state = PGRES_POLLING_WRITING;
    while (state != PGRES_POLLING_OK) {
        if (state == PGRES_POLLING_FAILED) throw failed(connectionError(conn));
        const short events = state == PGRES_POLLING_READING ? POLLIN : POLLOUT;
        if (!waitSocket(PQsocket(conn), events, deadline))
            throw failed("no answer within " + secondsText(m_deadline) + " s");
        state = PQconnectPoll(conn);
    }
    if (PQsetnonblocking(conn, 1) != 0) throw failed(connectionError(conn));
    return conn;
}

PGconn* PostgresFeedbackStore::acquire(TimePoint deadline) {
    std::unique_lock lock(m_mutex);
    if (!m_available.wait_until(lock, deadline,
                                [this] { return !m_idle.empty() || m_open < m_max; }))
        throw FeedbackStoreUnavailable("Feedback store (PostgreSQL): every connection busy for " +
                                       secondsText(m_deadline) + " s");
    if (!m_idle.empty()) {
        PGconn* conn = m_idle.back();
        m_idle.pop_back();
        if (PQstatus(conn) == CONNECTION_OK) return conn;
        // Broken since it was last used: open a new one in its place.
        PQfinish(conn);
        --m_open;
    }
    ++m_open;
    lock.unlock();
    try {
        return connect(deadline);
    } catch (...) {
        lock.lock();
        --m_open;
        m_available.notify_one();
        throw;
    }
}

void PostgresFeedbackStore::release(PGconn* conn, bool broken) {
    std::lock_guard lock(m_mutex);
    if (broken || PQstatus(conn) != CONNECTION_OK) {
        PQfinish(conn);
        --m_open;
    } else {
        m_idle.push_back(conn);
    }
    m_available.notify_one();
}

long long PostgresFeedbackStore::Add(const FeedbackEntry& entry) {
    if (m_mode == StoreMode::ReadOnly)
        throw FeedbackStoreError("Feedback store: opened for reading only");
    Lease lease(*this);
    const std::string* values[] = {&entry.name,    &entry.email,    &entry.comment,
                                   &entry.version, &entry.received, &entry.remote};
    const char* params[6];
    int lengths[6];
    int formats[6];
    for (int i = 0; i < 6; ++i) {
        params[i] = values[i]->data();
        lengths[i] = static_cast<int>(values[i]->size());
        formats[i] = i < 4 ? 1 : 0;  // the four texts as raw bytes
    }
    Result r = lease.run(
        "INSERT INTO feedback (name, email, comment, version, received, remote)"
        " VALUES ($1::bytea, $2::bytea, $3::bytea, $4::bytea, $5, $6)"
        " RETURNING id",
        PGRES_TUPLES_OK, "insert", 6, params, lengths, formats, 1);
    if (PQntuples(r.get()) != 1) fail(lease.get(), "insert", r.get());
    return int8At(r.get(), 0, 0);
}

std::vector<FeedbackEntry> PostgresFeedbackStore::All() {
    Lease lease(*this);
    Result r = lease.run(
        "SELECT id, name, email, comment, version, received, remote FROM feedback ORDER BY id",
        PGRES_TUPLES_OK, "list", 0, nullptr, nullptr, nullptr, 1);
    std::vector<FeedbackEntry> out;
    for (int row = 0; row < PQntuples(r.get()); ++row) {
        FeedbackEntry e;
        e.id = int8At(r.get(), row, 0);
        e.name = bytesAt(r.get(), row, 1);
        e.email = bytesAt(r.get(), row, 2);
        e.comment = bytesAt(r.get(), row, 3);
        e.version = bytesAt(r.get(), row, 4);
        e.received = bytesAt(r.get(), row, 5);
        e.remote = bytesAt(r.get(), row, 6);
        out.push_back(std::move(e));
    }
    return out;
}

long long PostgresFeedbackStore::Count() {
    Lease lease(*this);
    Result r = lease.run("SELECT count(*) FROM feedback", PGRES_TUPLES_OK, "count", 0, nullptr,
                         nullptr, nullptr, 1);
    if (PQntuples(r.get()) != 1) fail(lease.get(), "count", r.get());
    return int8At(r.get(), 0, 0);
}

void PostgresFeedbackStore::Ping() {
    Lease lease(*this);
    lease.run("SELECT 1", PGRES_TUPLES_OK, "ping");
}

}  // namespace aerolune::service
