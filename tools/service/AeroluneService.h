// AeroluneService: the HTTP side of the web service.
//
//   POST /aerolune/e/init.php     form field "ver": a packed check-in reply
//                                 record following the policy
//   POST /aerolune/e/comment.php  form field "comment": a feedback record,
//                                 stored and committed before the packed
//                                 reply ("stored", "id") is sent
//
// Requests above the size bound get 413, malformed ones 400, and neither
// stores anything; a store failure gives 500. cpp-httplib serves requests on
// a thread pool: the handlers share only the store (locked) and the policy
// (read-only). Log lines go to the log function from any worker thread.
//
// While the object lives it catches record parse messages so that no message
// box is ever shown (ParseMessageCatcher); create it after any handler of your
// own is installed, destroy it before that handler goes.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "tools/service/FeedbackStore.h"
#include "tools/service/ServiceCore.h"

namespace aerolune::service {

struct ServiceOptions {
    CheckInPolicy policy;
    std::string dbPath;
    size_t maxRequestBytes = kMaxRequestBytes;
};

class AeroluneService final {
  public:
    using LogFunction = std::function<void(const std::string&)>;

    // Opens the store; throws FeedbackStoreError. Without a log function the
    // lines go to stderr.
    explicit AeroluneService(ServiceOptions options, LogFunction log = {});
    ~AeroluneService();  // stops and joins
    AeroluneService(const AeroluneService&) = delete;
    AeroluneService& operator=(const AeroluneService&) = delete;

    // Binds the listening socket; port 0 takes any free port. Returns the
    // port bound, or -1.
    int Bind(const std::string& host, int port);
    // Serves on the calling thread until Stop(). False when it could not serve.
    bool Serve();
    // Serves on a thread of its own; returns once requests are accepted.
    bool ServeInBackground();
    // Stops serving; safe from any thread; joins the background thread.
    void Stop();

    int Port() const { return m_port; }
    FeedbackStore& Store() { return m_store; }

  private:
    struct Server;
    void log(const std::string& line);

    ServiceOptions m_options;
    LogFunction m_log;
    FeedbackStore m_store;
    ParseMessageCatcher m_catcher;
    std::unique_ptr<Server> m_server;
    int m_port = -1;
};

// Splits "HOST:PORT" ("[::1]:8086" for IPv6). False when it is no such text.
bool ParseListenAddress(const std::string& text, std::string& host, int& port);

}  // namespace aerolune::service
