// FeedbackStore: the feedback kept by the web service, in one SQLite file.
//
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

#include <condition_variable>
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

class FeedbackStore final {
  public:
    enum class Mode { ReadWrite, ReadOnly };
    // Opens or creates the file and its table; ReadOnly opens an existing
    // store for reading (Add then throws). Throws FeedbackStoreError.
    explicit FeedbackStore(const std::string& path, Mode mode = Mode::ReadWrite);
    ~FeedbackStore();
    FeedbackStore(const FeedbackStore&) = delete;
    FeedbackStore& operator=(const FeedbackStore&) = delete;

    // Stores and commits one entry (its id is ignored); returns the new id.
    // Throws FeedbackStoreError.
    long long Add(const FeedbackEntry& entry);
    // Every entry in the order received. Throws FeedbackStoreError.
    std::vector<FeedbackEntry> All();
    long long Count();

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
