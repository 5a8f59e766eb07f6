#include "tools/service/AeroluneService.h"

#include <httplib.h>

#include <chrono>
#include <cstdio>
#include <mutex>
#include <thread>

#include "core/TVArrUnit.h"

namespace aerolune::service {

namespace {

constexpr const char* kPackedType = "application/octet-stream";

// Outside bytes in a log line: control characters become "?".
std::string printable(std::string_view text, size_t limit = 80) {
    std::string out;
    for (char c : text.substr(0, limit)) out += static_cast<unsigned char>(c) < 0x20 ? '?' : c;
    if (text.size() > limit) out += "...";
    return out;
}

std::mutex g_stderrMutex;

// Reads the request body through the server's own size bound (a larger body
// gives 413). The handlers read the body themselves because the server's
// automatic reading applies a far lower bound to form bodies.
bool readBody(const httplib::ContentReader& reader, httplib::Response& res, size_t bound,
              std::string& body) {
    bool tooLarge = false;
    const bool complete = reader([&](const char* data, size_t length) {
        if (body.size() + length > bound) {
            tooLarge = true;
            return false;
        }
        body.append(data, length);
        return true;
    });
    if (complete) return true;
    res.status = tooLarge || res.status == 413 ? 413 : 400;
    return false;
}

}  // namespace

struct AeroluneService::Server {
    httplib::Server http;
    std::thread thread;
};

AeroluneService::AeroluneService(ServiceOptions options, LogFunction logFunction)
    : m_options(std::move(options)),
      m_log(std::move(logFunction)),
      m_store(m_options.dbPath),
      m_server(std::make_unique<Server>()) {
    httplib::Server& http = m_server->http;
    http.set_payload_max_length(m_options.maxRequestBytes);
    // Replies go out as header and body writes: without this, each reply
    // waits for the client's delayed acknowledgement.
    http.set_tcp_nodelay(true);

    http.Post(kInitPath, [this](const httplib::Request& req, httplib::Response& res,
                                const httplib::ContentReader& reader) {
        std::string body;
        if (!readBody(reader, res, m_options.maxRequestBytes, body)) return;
        const auto fields = DecodeForm(body);
        const std::string* ver = nullptr;
        if (fields)
            for (const auto& [name, value] : *fields)
                if (name == "ver") ver = &value;
        if (!ver) {
            log("check-in from " + req.remote_addr + " refused: no version field");
            res.status = 400;
            res.set_content("malformed check-in: no version field\n", "text/plain");
            return;
        }
        const auto record = CheckInReplyRecord(m_options.policy, *ver);
        const char* action = record->GetValue("error") == "1"     ? "refused"
                             : record->GetValue("message") == "1" ? "message"
                                                                  : "run";
        log("check-in from " + req.remote_addr + " version " + printable(*ver) + ": " + action);
        res.set_content(PackReply(*record), kPackedType);
    });

    http.Post(kCommentPath, [this](const httplib::Request& req, httplib::Response& res,
                                   const httplib::ContentReader& reader) {
        std::string body;
        if (!readBody(reader, res, m_options.maxRequestBytes, body)) return;
        ParsedFeedback parsed = ParseFeedbackForm(body);
        if (!parsed.ok) {
            log("feedback from " + req.remote_addr + " refused: " + printable(parsed.error));
            res.status = 400;
            res.set_content("malformed feedback: " + parsed.error + "\n", "text/plain");
            return;
        }
        parsed.entry.received = UtcNowText();
        parsed.entry.remote = req.remote_addr;
        long long id = 0;
        try {
            id = m_store.Add(parsed.entry);
        } catch (const std::exception& e) {
            log(std::string("feedback from ") + req.remote_addr + " not stored: " + e.what());
            res.status = 500;
            res.set_content("feedback not stored\n", "text/plain");
            return;
        }
        log("feedback #" + std::to_string(id) + " stored from " + req.remote_addr);
        TVArr reply;
        reply.SetValue("stored", "1");
        reply.SetValue("id", static_cast<long long>(id));
        res.set_content(PackReply(reply), kPackedType);
    });

    http.set_error_handler([](const httplib::Request&, httplib::Response& res) {
        if (!res.body.empty()) return;
        const char* text = res.status == 413   ? "request too large\n"
                           : res.status == 404 ? "not found\n"
                                               : "request refused\n";
        res.set_content(text, "text/plain");
    });
}

AeroluneService::~AeroluneService() {
    Stop();
}

void AeroluneService::log(const std::string& line) {
    if (m_log) {
        m_log(line);
        return;
    }
    std::lock_guard lock(g_stderrMutex);
    std::fprintf(stderr, "aerolune-service: %s\n", line.c_str());
}

int AeroluneService::Bind(const std::string& host, int port) {
    httplib::Server& http = m_server->http;
    if (port == 0) {
        m_port = http.bind_to_any_port(host);
    } else {
        m_port = http.bind_to_port(host, port) ? port : -1;
    }
    if (m_port <= 0) m_port = -1;
    return m_port;
}

bool AeroluneService::Serve() {
    if (m_port < 0) return false;
    return m_server->http.listen_after_bind();
}

bool AeroluneService::ServeInBackground() {
    if (m_port < 0 || m_server->thread.joinable()) return false;
    m_server->thread = std::thread([this] { Serve(); });
    // Bounded wait until the server accepts, so that Stop() right after
    // cannot miss a server that has not started yet.
    for (int i = 0; i < 1000 && !m_server->http.is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return m_server->http.is_running();
}

void AeroluneService::Stop() {
    if (!m_server) return;
    m_server->http.stop();
    if (m_server->thread.joinable()) m_server->thread.join();
}

bool ParseListenAddress(const std::string& text, std::string& host, int& port) {
    const size_t colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0 || colon + 1 >= text.size()) return false;
    std::string h = text.substr(0, colon);
    if (h.size() >= 2 && h.front() == '[' && h.back() == ']') h = h.substr(1, h.size() - 2);
    if (h.empty()) return false;
    const std::string p = text.substr(colon + 1);
    if (p.size() > 5) return false;
    int value = 0;
    for (char c : p) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    if (value > 65535) return false;
    host = std::move(h);
    port = value;
    return true;
}

}  // namespace aerolune::service
