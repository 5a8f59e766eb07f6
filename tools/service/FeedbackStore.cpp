// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/service/FeedbackStore.h"

#include <sqlite3.h>

#include "tools/service/PostgresFeedbackStore.h"

namespace aerolune::service {

namespace {

constexpr int kBusyTimeoutMs = 5000;

std::string columnBytes(sqlite3_stmt* st, int col) {
    const void* p = sqlite3_column_blob(st, col);
    const int n = sqlite3_column_bytes(st, col);
    return p ? std::string(static_cast<const char*>(p), static_cast<size_t>(n)) : std::string();
}

}  // namespace

bool IsPostgresAddress(const std::string& db) {
    return db.rfind("postgresql://", 0) == 0 || db.rfind("postgres://", 0) == 0;
}

std::unique_ptr<FeedbackStorage> OpenFeedbackStorage(const std::string& db, StoreMode mode,
                                                     std::chrono::milliseconds deadline) {
    if (IsPostgresAddress(db))
        return std::make_unique<PostgresFeedbackStore>(db, mode, 16, deadline);
    return std::make_unique<FeedbackStore>(db, mode);
}

std::string PrintableStoreAddress(const std::string& db) {
    if (!IsPostgresAddress(db)) return db;
    // postgresql://user:secret@host/db?password=secret: both forms hidden.
    std::string out = db;
    const size_t scheme = out.find("://") + 3;
    const size_t at = out.find('@', scheme);
    const size_t slash = out.find('/', scheme);
    if (at != std::string::npos && (slash == std::string::npos || at < slash)) {
        const size_t colon = out.find(':', scheme);
        if (colon != std::string::npos && colon < at) out.replace(colon + 1, at - colon - 1, "***");
    }
    for (size_t p = out.find("password="); p != std::string::npos;
         p = out.find("password=", p + 1)) {
        const size_t end = out.find('&', p);
        out.replace(p + 9, (end == std::string::npos ? out.size() : end) - p - 9, "***");
    }
    return out;
}

ReopeningStore::ReopeningStore(Opener open) : m_open(std::move(open)) {}

ReopeningStore::~ReopeningStore() = default;

FeedbackStorage& ReopeningStore::store() {
    if (FeedbackStorage* ready = m_ready.load(std::memory_order_acquire)) return *ready;
    std::lock_guard lock(m_mutex);
    if (m_store) return *m_store;
    if (m_failed && std::chrono::steady_clock::now() - m_lastFailure < kReopenPause)
        throw FeedbackStoreUnavailable(m_lastError);
    try {
        m_store = m_open();
    } catch (const std::exception& e) {
        // Whatever kept it from opening (no server, no table yet, a refused
        // login), it may be put right while the service runs.
        m_failed = true;
        m_lastFailure = std::chrono::steady_clock::now();
        m_lastError = e.what();
        throw FeedbackStoreUnavailable(m_lastError);
    }
    m_failed = false;
    m_ready.store(m_store.get(), std::memory_order_release);
    return *m_store;
}

// A prepared statement, finalized with the store.
struct FeedbackStore::Statement {
    sqlite3_stmt* st = nullptr;
    ~Statement() { sqlite3_finalize(st); }
};

FeedbackStore::FeedbackStore(const std::string& path, Mode mode) {
    const int flags = (mode == Mode::ReadOnly ? SQLITE_OPEN_READONLY
                                              : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) |
                      SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(path.c_str(), &m_db, flags, nullptr) != SQLITE_OK) {
        std::string msg = m_db ? sqlite3_errmsg(m_db) : "out of memory";
        sqlite3_close(m_db);
        m_db = nullptr;
        throw FeedbackStoreError("Cannot open the feedback store \"" + path + "\": " + msg);
    }
    try {
        sqlite3_busy_timeout(m_db, kBusyTimeoutMs);
        if (mode == Mode::ReadOnly) return;
        exec("PRAGMA journal_mode=WAL");
        exec("PRAGMA synchronous=FULL");
        exec(
            "CREATE TABLE IF NOT EXISTS feedback ("
            " id INTEGER PRIMARY KEY,"
            " name BLOB NOT NULL, email BLOB NOT NULL, comment BLOB NOT NULL,"
            " version BLOB NOT NULL, received TEXT NOT NULL, remote TEXT NOT NULL)");
        m_insert = std::make_unique<Statement>();
        if (sqlite3_prepare_v2(m_db,
                               "INSERT INTO feedback (name, email, comment, version, received,"
                               " remote) VALUES (?1, ?2, ?3, ?4, ?5, ?6)",
                               -1, &m_insert->st, nullptr) != SQLITE_OK)
            fail("prepare insert");
    } catch (...) {
        m_insert.reset();
        sqlite3_close(m_db);
        throw;
    }
}

FeedbackStore::~FeedbackStore() {
    m_insert.reset();
    sqlite3_close(m_db);
}

void FeedbackStore::fail(const std::string& what) {
    throw FeedbackStoreError("Feedback store: " + what + ": " + sqlite3_errmsg(m_db));
}

void FeedbackStore::exec(const char* sql) {
    char* err = nullptr;
    if (sqlite3_exec(m_db, sql, nullptr, nullptr, &err) != SQLITE_OK) {
        std::string msg = err ? err : sqlite3_errmsg(m_db);
        sqlite3_free(err);
        throw FeedbackStoreError(std::string("Feedback store: ") + sql + ": " + msg);
    }
}

// An entry waiting in the queue, with its outcome once committed.
struct FeedbackStore::Pending {
    const FeedbackEntry* entry = nullptr;
    long long id = 0;
    std::string error;
    bool done = false;
};

long long FeedbackStore::Add(const FeedbackEntry& entry) {
    if (!m_insert) throw FeedbackStoreError("Feedback store: opened for reading only");
    Pending pending;
    pending.entry = &entry;
    std::unique_lock lock(m_queueMutex);
    m_queue.push_back(&pending);
    while (!pending.done) {
        if (m_committing) {
            m_committed.wait(lock);
            continue;
        }
        // No commit running: this thread commits everything waiting, its own
        // entry included.
        m_committing = true;
        std::vector<Pending*> batch;
        batch.swap(m_queue);
        lock.unlock();
        try {
            commitBatch(batch);
        } catch (const std::exception& e) {
            for (Pending* p : batch)
                if (p->error.empty()) p->error = e.what();
        }
        lock.lock();
        for (Pending* p : batch) p->done = true;
        m_committing = false;
        m_committed.notify_all();
    }
    if (!pending.error.empty()) throw FeedbackStoreError(pending.error);
    return pending.id;
}

long long FeedbackStore::insert(const FeedbackEntry& entry) {
    sqlite3_stmt* st = m_insert->st;
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    const std::string* blobs[] = {&entry.name, &entry.email, &entry.comment, &entry.version};
    for (int i = 0; i < 4; ++i)
        sqlite3_bind_blob(st, i + 1, blobs[i]->data(), static_cast<int>(blobs[i]->size()),
                          SQLITE_TRANSIENT);
    sqlite3_bind_text(st, 5, entry.received.data(), static_cast<int>(entry.received.size()),
                      SQLITE_TRANSIENT);
    sqlite3_bind_text(st, 6, entry.remote.data(), static_cast<int>(entry.remote.size()),
                      SQLITE_TRANSIENT);
    const int rc = sqlite3_step(st);
    sqlite3_reset(st);
    if (rc != SQLITE_DONE) fail("insert");
    return sqlite3_last_insert_rowid(m_db);
}

void FeedbackStore::commitBatch(const std::vector<Pending*>& batch) {
    std::lock_guard lock(m_mutex);
    auto storeEach = [&](bool alone) {
        for (Pending* p : batch) {
            if (!alone) {
                p->id = insert(*p->entry);
                continue;
            }
            // Each entry in a transaction of its own: a failing one fails alone.
            try {
                exec("BEGIN IMMEDIATE");
                p->id = insert(*p->entry);
                exec("COMMIT");
                p->error.clear();
            } catch (const std::exception& e) {
                p->error = e.what();
                sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
            }
        }
    };
    if (batch.size() > 1) {
        try {
            exec("BEGIN IMMEDIATE");
            storeEach(false);
            exec("COMMIT");
            return;
        } catch (const std::exception&) {
            sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        }
    }
    storeEach(true);
}

std::vector<FeedbackEntry> FeedbackStore::All() {
    std::lock_guard lock(m_mutex);
    Statement q;
    if (sqlite3_prepare_v2(m_db,
                           "SELECT id, name, email, comment, version, received, remote"
                           " FROM feedback ORDER BY id",
                           -1, &q.st, nullptr) != SQLITE_OK)
        fail("prepare list");
    std::vector<FeedbackEntry> out;
    int rc;
    while ((rc = sqlite3_step(q.st)) == SQLITE_ROW) {
        FeedbackEntry e;
        e.id = sqlite3_column_int64(q.st, 0);
        e.name = columnBytes(q.st, 1);
        e.email = columnBytes(q.st, 2);
        e.comment = columnBytes(q.st, 3);
        e.version = columnBytes(q.st, 4);
        e.received = columnBytes(q.st, 5);
        e.remote = columnBytes(q.st, 6);
        out.push_back(std::move(e));
    }
    if (rc != SQLITE_DONE) fail("list");
    return out;
}

void FeedbackStore::Ping() {
    std::lock_guard lock(m_mutex);
    Statement q;
    if (sqlite3_prepare_v2(m_db, "SELECT 1 FROM feedback LIMIT 1", -1, &q.st, nullptr) != SQLITE_OK)
        fail("prepare ping");
    const int rc = sqlite3_step(q.st);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) fail("ping");
}

long long FeedbackStore::Count() {
    std::lock_guard lock(m_mutex);
    Statement q;
    if (sqlite3_prepare_v2(m_db, "SELECT count(*) FROM feedback", -1, &q.st, nullptr) != SQLITE_OK)
        fail("prepare count");
    if (sqlite3_step(q.st) != SQLITE_ROW) fail("count");
    return sqlite3_column_int64(q.st, 0);
}

}  // namespace aerolune::service
