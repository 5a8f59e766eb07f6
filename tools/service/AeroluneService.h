// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// AeroluneService: the HTTP side of the web service.
//
//   POST /aerolune/e/init.php     form field "ver": a packed check-in reply
//                                 record following the policy
//   POST /aerolune/e/comment.php  form field "comment": a feedback record,
//                                 stored and committed before the packed
//                                 reply ("stored", "id") is sent
//   GET  /healthz                 "ok" while the store answers, else 503
//                                 (HEAD too); from the last look of a prober,
//                                 never waiting for the store
//
// A request whose framing or host is ambiguous (no Host on HTTP/1.1, two Host
// headers, differing Content-Lengths, Transfer-Encoding beside a length, a
// folded header line, a control byte or NUL in a header) gets 400 and its
// connection is closed. Requests above the size bound get 413, malformed ones
// 400, multipart bodies 415, bodies without a Content-Length 411 or 400, and
// none of them stores anything; a store failure gives 500, a store that does not answer within
// its deadline, or too many posts waiting for it, 503.
//
// The server is libmicrohttpd in epoll mode on a small pool of threads: a
// slow or idle connection costs a socket, not a thread. A request must arrive
// whole (headers and body) within the request deadline, however slowly its
// bytes come, or its connection is closed; there is a bound on connections
// in all and per client address. Keep-alive and pipelined requests are
// answered in order. Every request and every refusal is one log line: time,
// peer, method, path, status, bytes, duration and what was done (control
// characters replaced). Log lines go to the log function from any server
// thread. The handlers share the store (safe for concurrent use) and the
// policy (replaced whole by SetPolicy, from any thread).
//
// While the object lives it catches record parse messages so that no message
// box is ever shown (ParseMessageCatcher); create it after any handler of your
// own is installed, destroy it before that handler goes.
#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "tools/service/FeedbackStore.h"
#include "tools/service/ServiceCore.h"

namespace aerolune::service {

struct ServiceOptions {
    CheckInPolicy policy;
    std::string dbPath;  // a SQLite file or a PostgreSQL address
    size_t maxRequestBytes = kMaxRequestBytes;
    std::chrono::milliseconds requestDeadline{10000};
    unsigned maxConnections = 10000;
    unsigned maxConnectionsPerClient = 64;  // 0: no bound per address
    unsigned threads = 0;                   // 0: one per core, 2 to 8
    // A store call fails after this long (connecting included).
    std::chrono::milliseconds storeDeadline = kDefaultStoreDeadline;
    // Feedback posts in hand at once (waiting for the store or in it);
    // beyond it a post gets 503 at once.
    unsigned maxPendingPosts = 256;
};

class AeroluneService final {
  public:
    using LogFunction = std::function<void(const std::string&)>;

    // Opens the store; throws FeedbackStoreError. Without a log function the
    // lines go to stderr.
    explicit AeroluneService(ServiceOptions options, LogFunction log = {});
    ~AeroluneService();  // stops
    AeroluneService(const AeroluneService&) = delete;
    AeroluneService& operator=(const AeroluneService&) = delete;

    // Binds the listening socket; port 0 takes any free port. Returns the
    // port bound, or -1.
    int Bind(const std::string& host, int port);
    // Serves until Stop(), blocking the calling thread. False when it could
    // not serve.
    bool Serve();
    // Starts serving on the server's own threads; returns once requests are
    // accepted.
    bool ServeInBackground();
    // Stops serving; safe from any thread.
    void Stop();

    // Replaces the check-in policy; requests in hand keep the one they read.
    void SetPolicy(CheckInPolicy policy);
    std::shared_ptr<const CheckInPolicy> Policy() const;

    // How many posts wait for the store or run in it now.
    size_t PostsInHand() const;

    int Port() const { return m_port; }
    FeedbackStorage& Store() { return *m_store; }

    struct Server;         // the libmicrohttpd side, in the .cpp
    struct PolicyReplies;  // a policy with its check-in replies, packed once

  private:
    void log(const std::string& line);
    // The replies in force, through a per-thread copy that is renewed when
    // the policy changes (no shared count touched per request).
    const PolicyReplies& currentReplies() const;

    ServiceOptions m_options;
    LogFunction m_log;
    std::unique_ptr<FeedbackStorage> m_store;
    ParseMessageCatcher m_catcher;
    mutable std::mutex m_policyMutex;
    std::shared_ptr<const PolicyReplies> m_replies;
    std::atomic<unsigned long long> m_policyGeneration{0};
    std::unique_ptr<Server> m_server;
    int m_port = -1;
};

// Splits "HOST:PORT" ("[::1]:8086" for IPv6). False when it is no such text.
bool ParseListenAddress(const std::string& text, std::string& host, int& port);

}  // namespace aerolune::service
