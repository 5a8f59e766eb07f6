// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The feedback kept by the web service: one small storage interface with two
// engines, SQLite in one file (FeedbackStore, the embedded default) and
// PostgreSQL (PostgresFeedbackStore) when several service instances share one
// database. Every engine acknowledges an Add only once the row is committed,
// and may be called from every server thread at once.
//
// FeedbackStore, the SQLite engine:
// One connection behind a mutex, so the server's worker threads may call
// every member concurrently. WAL journal, synchronous=FULL and a busy time-out:
// when Add returns, the entry is committed and survives a crash or a power
// loss, and other processes (a --list-feedback run) may read meanwhile.
// Concurrent Adds are committed together (one transaction, one sync to disk
// for all of them): the thread that finds no commit running commits every
// entry waiting, the others wait for that commit. An entry that fails alone
// fails alone; the others of its batch are still stored.
// Values are stored as the bytes received (CP1251 or UTF-8), with bound
// parameters only.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/service/ServiceCore.h"

struct sqlite3;

namespace aerolune::service {

class FeedbackStoreError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The store did not answer within its deadline, or could not be reached:
// worth another try later, unlike a refused entry.
class FeedbackStoreUnavailable : public FeedbackStoreError {
  public:
    using FeedbackStoreError::FeedbackStoreError;
};

// How long one store call may take (connecting included) before it fails.
inline constexpr std::chrono::milliseconds kDefaultStoreDeadline{5000};

enum class StoreMode { ReadWrite, ReadOnly };

class FeedbackStorage {
  public:
    virtual ~FeedbackStorage() = default;
    // Stores and commits one entry (its id is ignored); returns the new id.
    // Throws FeedbackStoreError.
    virtual long long Add(const FeedbackEntry& entry) = 0;
    // Every entry in the order received. Throws FeedbackStoreError.
    virtual std::vector<FeedbackEntry> All() = 0;
    virtual long long Count() = 0;
    // Throws FeedbackStoreError when the store cannot be reached.
    virtual void Ping() = 0;
};

// True for a PostgreSQL address ("postgresql://..." or "postgres://...").
bool IsPostgresAddress(const std::string& db);
// The engine the address names: PostgreSQL for a PostgreSQL address, else
// the SQLite file. Throws FeedbackStoreError.
std::unique_ptr<FeedbackStorage> OpenFeedbackStorage(
    const std::string& db, StoreMode mode = StoreMode::ReadWrite,
    std::chrono::milliseconds deadline = kDefaultStoreDeadline);
// The address as it may be shown or logged: a PostgreSQL address without its
// password.
std::string PrintableStoreAddress(const std::string& db);

// A store that need not be there when the service starts: opened on first
// use, and again on a later call after a failed open, so that the service
// serves check-ins while its database is away and takes feedback once it is
// back. Until it opens, every call throws FeedbackStoreUnavailable with the
// reason the last attempt failed; one attempt runs at a time (callers
// meanwhile wait for its outcome), and after a failure the next waits
// kReopenPause, so that a database coming back is not met by a crowd.
class ReopeningStore final : public FeedbackStorage {
  public:
    using Opener = std::function<std::unique_ptr<FeedbackStorage>()>;
    static constexpr std::chrono::milliseconds kReopenPause{1000};
    explicit ReopeningStore(Opener open);
    ~ReopeningStore() override;

    bool IsOpen() const { return m_ready.load(std::memory_order_acquire) != nullptr; }

    long long Add(const FeedbackEntry& entry) override { return store().Add(entry); }
    std::vector<FeedbackEntry> All() override { return store().All(); }
    long long Count() override { return store().Count(); }
    void Ping() override { store().Ping(); }

  private:
    FeedbackStorage& store();

    Opener m_open;
    std::atomic<FeedbackStorage*> m_ready{nullptr};
    std::mutex m_mutex;  // one attempt at a time; the fields below
    std::unique_ptr<FeedbackStorage> m_store;
    std::string m_lastError;
    std::chrono::steady_clock::time_point m_lastFailure;
    bool m_failed = false;
};

class FeedbackStore final : public FeedbackStorage {
  public:
    using Mode = StoreMode;
    // Opens or creates the file and its table; ReadOnly opens an existing
    // store for reading (Add then throws). Throws FeedbackStoreError.
    explicit FeedbackStore(const std::string& path, Mode mode = Mode::ReadWrite);
    ~FeedbackStore();
    FeedbackStore(const FeedbackStore&) = delete;
    FeedbackStore& operator=(const FeedbackStore&) = delete;

    long long Add(const FeedbackEntry& entry) override;
    std::vector<FeedbackEntry> All() override;
    long long Count() override;
    void Ping() override;

  private:
    struct Pending;
    void commitBatch(const std::vector<Pending*>& batch);
    long long insert(const FeedbackEntry& entry);
    void exec(const char* sql);
    [[noreturn]] void fail(const std::string& what);

    // Entries waiting for a commit, and whether a thread is committing.
    std::mutex m_queueMutex;
    std::condition_variable m_committed;
    std::vector<Pending*> m_queue;
    bool m_committing = false;

    std::mutex m_mutex;  // the connection
    sqlite3* m_db = nullptr;
    struct Statement;
    std::unique_ptr<Statement> m_insert;
};

}  // namespace aerolune::service
