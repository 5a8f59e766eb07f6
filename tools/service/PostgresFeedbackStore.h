// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// PostgresFeedbackStore: the feedback in a PostgreSQL database, for several
// service instances behind a load balancer sharing one store.
//
// A small pool of libpq connections, one per concurrent caller up to a bound;
// every statement has bound parameters. Every call has a deadline, connecting
// included (a server that accepts and never answers, as a frozen one does):
// past it the call throws FeedbackStoreUnavailable and its connection is
// closed, so that the next call starts afresh. The server is also asked to
// cancel a statement that runs longer (statement_timeout); settings in the
// address take precedence. An Add is one INSERT in autocommit
// mode: it returns only once the server reports the row committed. A broken
// connection is reset before its next use; the Add that found it broken fails
// (it is not retried, since the row may have been committed already).
// The connection address may carry a password: it is never logged or shown.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "tools/service/FeedbackStore.h"

struct pg_conn;

namespace aerolune::service {

class PostgresFeedbackStore final : public FeedbackStorage {
  public:
    // Connects and, for ReadWrite, creates the table when it is missing.
    // Throws FeedbackStoreError.
    explicit PostgresFeedbackStore(std::string address, StoreMode mode = StoreMode::ReadWrite,
                                   size_t maxConnections = 16,
                                   std::chrono::milliseconds deadline = kDefaultStoreDeadline);
    ~PostgresFeedbackStore() override;
    PostgresFeedbackStore(const PostgresFeedbackStore&) = delete;
    PostgresFeedbackStore& operator=(const PostgresFeedbackStore&) = delete;

    long long Add(const FeedbackEntry& entry) override;
    std::vector<FeedbackEntry> All() override;
    long long Count() override;
    void Ping() override;

  private:
    class Lease;
    using TimePoint = std::chrono::steady_clock::time_point;
    pg_conn* connect(TimePoint deadline);
    pg_conn* acquire(TimePoint deadline);
    void release(pg_conn* conn, bool broken);

    std::string m_address;
    StoreMode m_mode;
    size_t m_max;
    std::chrono::milliseconds m_deadline;
    std::mutex m_mutex;
    std::condition_variable m_available;
    std::vector<pg_conn*> m_idle;
    size_t m_open = 0;
};

}  // namespace aerolune::service
