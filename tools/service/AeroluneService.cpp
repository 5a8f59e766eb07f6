// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/service/AeroluneService.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <malloc.h>
#include <microhttpd.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <strings.h>
#include <algorithm>
#include <cctype>
#include <condition_variable>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <deque>
#include <thread>
#include <unordered_map>
#include <unordered_set>

#include "core/TVArrUnit.h"
#include "core/TVTerminalText.h"

namespace aerolune::service {

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kPackedType = "application/octet-stream";
constexpr const char* kTextType = "text/plain";
constexpr const char* kHealthPath = "/healthz";
// A body above the size bound is read and dropped up to this many bytes, so
// that the client reads its 413; beyond it the connection is closed.
constexpr size_t kDiscardBound = 1024 * 1024;
constexpr size_t kLoggedPathBytes = 200;
// The HTTP library's memory per connection, held from accept to close, idle
// or not: the request line and header lines must fit in it (up to about
// 1.6 KiB of them; a client's check-in or post sends a few hundred bytes, a
// proxy adds a few more) and the reply's header lines. A body passes through it in pieces, so the
// largest post allowed needs no more. The library's default (32 KiB) made an
// idle keep-alive connection cost thirty times what it costs nginx.
constexpr size_t kConnectionMemory = 2048;
// Threads that run store calls while their connections wait, suspended.
constexpr unsigned kStoreWorkers = 16;
// The store is asked whether it answers this often; /healthz says 503 once
// it has not answered for kHealthStale.
constexpr auto kProbeInterval = std::chrono::milliseconds(500);
constexpr auto kHealthStale = std::chrono::milliseconds(2000);
// After a failed feedback write /healthz says 503 until a write succeeds, the
// store answers a probe again (when the write failed for want of an answer),
// or for this long after the last failure (so that a balancer that took the
// service out sends it posts again, which tell whether the store is back).
constexpr auto kWriteFailureHeld = std::chrono::seconds(30);
// Memory freed by closed connections lies in the middle of the allocator's
// heaps, where it is not given back on its own: after a wave of clients the
// service would keep its peak. It is given back (malloc_trim) when at least
// kTrimAfterClosed connections have closed since the last time, looked at
// every kTrimInterval.
constexpr size_t kTrimAfterClosed = 1000;
constexpr auto kTrimInterval = std::chrono::seconds(1);

// Outside bytes in a log line: control characters (tabs too, the line's
// fields are separated by blanks) become "?".
std::string printable(std::string_view text, size_t limit = 80) {
    std::string out = TerminalSafe(text.substr(0, limit));
    std::replace(out.begin(), out.end(), '\t', '?');
    if (text.size() > limit) out += "...";
    return out;
}

std::mutex g_stderrMutex;

std::string peerText(const sockaddr* addr) {
    char buf[INET6_ADDRSTRLEN] = "?";
    if (!addr) return buf;
    if (addr->sa_family == AF_INET) {
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(addr)->sin_addr, buf, sizeof buf);
    } else if (addr->sa_family == AF_INET6) {
        const auto* a6 = reinterpret_cast<const sockaddr_in6*>(addr);
        inet_ntop(AF_INET6, &a6->sin6_addr, buf, sizeof buf);
        // An IPv4 client on a dual-stack socket is shown as IPv4.
        std::string_view text(buf);
        if (text.rfind("::ffff:", 0) == 0 && text.find('.') != std::string_view::npos)
            return std::string(text.substr(7));
    }
    return buf;
}

// The current UTC time as UtcNowText writes it, formatted once a second per
// thread.
const std::string& nowText() {
    thread_local std::time_t shown = -1;
    thread_local std::string text;
    const std::time_t now = std::time(nullptr);
    if (now != shown) {
        shown = now;
        text = UtcNowText();
    }
    return text;
}

// One log line: time, peer, method, path, status, bytes, duration, note.
// Method and path are outside bytes; the note is already printable.
std::string LogLine(std::string_view peer, std::string_view method, std::string_view path,
                    unsigned status, size_t bytes, Clock::duration took, std::string_view note) {
    std::string line;
    line.reserve(96 + path.size() + note.size());
    line += nowText();
    line += ' ';
    line += peer;
    line += ' ';
    line += printable(method, 16);
    line += ' ';
    line += printable(path, kLoggedPathBytes);
    char numbers[64];
    const int n = status ? std::snprintf(numbers, sizeof numbers, " %u %zu %.1fms", status, bytes,
                                         std::chrono::duration<double, std::milli>(took).count())
                         : std::snprintf(numbers, sizeof numbers, " - %zu %.1fms", bytes,
                                         std::chrono::duration<double, std::milli>(took).count());
    line.append(numbers, static_cast<size_t>(std::max(0, n)));
    if (!note.empty()) {
        line += ' ';
        line += note;
    }
    return line;
}

// The header lines of a request in the order received, as the HTTP library
// parsed them.
struct HeaderLine {
    std::string_view name, value;
};

MHD_Result collectHeader(void* cls, MHD_ValueKind, const char* key, size_t keySize,
                         const char* value, size_t valueSize) {
    static_cast<std::vector<HeaderLine>*>(cls)->push_back(
        {std::string_view(key ? key : "", key ? keySize : 0),
         std::string_view(value ? value : "", value ? valueSize : 0)});
    return MHD_YES;
}

bool isTokenChar(unsigned char ch) {
    return std::isalnum(ch) || std::strchr("!#$%&'*+-.^_`|~", ch) != nullptr;
}

// Whether the bytes between the end of one parsed string and the start of the
// next line are only its line end. libmicrohttpd parses the header block in
// place and overwrites each line end (CR LF, or a bare LF) with NULs, so
// anything else there is a part of the line it dropped: the rest of a value
// after a NUL, or a continuation line folded onto it. Strings that are not
// laid out so (another version of the library) are not judged.
bool onlyLineEnd(const char* end, const char* next) {
    if (next <= end || next - end > 4096) return true;
    if (next - end > 2) return false;
    for (const char* p = end; p < next; ++p)
        if (*p) return false;
    return true;
}

// What makes the request's framing or host ambiguous, or "" when nothing
// does: a proxy in front may read such a request differently (another
// length, another host, a second request in its body), so it is refused
// whole. RFC 9112 sections 3.2, 5 and 6.3.
std::string framingFault(MHD_Connection* connection, const char* version) {
    std::vector<HeaderLine> lines;
    MHD_get_connection_values_n(connection, MHD_HEADER_KIND, &collectHeader, &lines);
    unsigned hosts = 0;
    const HeaderLine* length = nullptr;
    bool transferCoding = false;
    if (version && !lines.empty() &&
        !onlyLineEnd(version + std::strlen(version), lines.front().name.data()))
        return "malformed request line";
    for (size_t i = 0; i < lines.size(); ++i) {
        const HeaderLine& h = lines[i];
        if (h.name.empty() || !std::all_of(h.name.begin(), h.name.end(), [](char ch) {
                return isTokenChar(static_cast<unsigned char>(ch));
            }))
            return "malformed header name";
        if (std::any_of(h.value.begin(), h.value.end(), [](char ch) {
                const auto c = static_cast<unsigned char>(ch);
                return (c < 0x20 && c != '\t') || c == 0x7f;
            }))
            return "control byte in a header";
        const char* end = h.value.data() + h.value.size();
        if (i + 1 < lines.size()) {
            if (!onlyLineEnd(end, lines[i + 1].name.data()))
                return "folded header line or NUL in a header";
        } else if (h.value.data() > h.name.data() && h.value.data() - h.name.data() < 4096 &&
                   end[1] != '\0') {
            // The last line is followed by its own line end and the empty line.
            return "folded header line or NUL in a header";
        }
        if (strcasecmp(std::string(h.name).c_str(), MHD_HTTP_HEADER_HOST) == 0) {
            ++hosts;
        } else if (strcasecmp(std::string(h.name).c_str(), MHD_HTTP_HEADER_CONTENT_LENGTH) == 0) {
            if (length && length->value != h.value) return "differing Content-Length headers";
            length = &h;
        } else if (strcasecmp(std::string(h.name).c_str(), MHD_HTTP_HEADER_TRANSFER_ENCODING) ==
                   0) {
            transferCoding = true;
        }
    }
    if (hosts > 1) return "more than one Host header";
    if (hosts == 0 && version && std::strcmp(version, MHD_HTTP_VERSION_1_0) != 0)
        return "no Host header";
    if (length && transferCoding) return "both Content-Length and Transfer-Encoding";
    return "";
}

}  // namespace

// A policy with its three check-in replies, packed once when the policy is
// set. Responses are reference-counted by libmicrohttpd and own a copy of
// their bytes, so a connection still sending one outlives a policy reload.
struct AeroluneService::PolicyReplies {
    std::shared_ptr<const CheckInPolicy> policy;
    MHD_Response* responses[3] = {};  // by PolicyAction
    size_t sizes[3] = {};
    unsigned long long generation = 0;

    PolicyReplies(CheckInPolicy p, unsigned long long gen)
        : policy(std::make_shared<const CheckInPolicy>(std::move(p))), generation(gen) {
        for (const PolicyAction action :
             {PolicyAction::Run, PolicyAction::Message, PolicyAction::Refuse}) {
            const std::string body = PackReply(*CheckInReplyRecord(*policy, action));
            const auto i = static_cast<size_t>(action);
            sizes[i] = body.size();
            responses[i] = MHD_create_response_from_buffer(
                body.size(), const_cast<char*>(body.data()), MHD_RESPMEM_MUST_COPY);
            if (responses[i])
                MHD_add_response_header(responses[i], MHD_HTTP_HEADER_CONTENT_TYPE, kPackedType);
        }
    }
    ~PolicyReplies() {
        for (MHD_Response* r : responses)
            if (r) MHD_destroy_response(r);
    }
    PolicyReplies(const PolicyReplies&) = delete;
    PolicyReplies& operator=(const PolicyReplies&) = delete;
};

namespace {
// Policy generations are unique in the process, so that a thread's copy is
// never taken for another service's.
std::atomic<unsigned long long> g_policyGenerations{0};
}  // namespace

// One connection, from accept to close. Fields are guarded by Server::mutex.
struct ConnState {
    int fd = -1;
    std::string peer;
    Clock::time_point phaseStart;  // when the request now arriving began
    bool receiving = true;         // the deadline runs while a request arrives
    bool timedOut = false;         // closed by the deadline
    struct Request* current = nullptr;
    unsigned requests = 0;
};

// An answer prepared away from the server thread.
struct Answer {
    unsigned status = 500;
    std::string body;
    const char* type = "text/plain";
    std::string note;
};

// One request on a connection, from its request line to its completion.
struct Request {
    Clock::time_point start;
    ConnState* conn = nullptr;
    std::string method = "-";
    std::string path = "-";
    bool started = false;
    bool tooLarge = false;
    bool deferred = false;  // suspended while a store worker prepares the answer
    bool ready = false;     // the worker's answer is in "answer" (Server::mutex)
    size_t discarded = 0;
    std::string body;
    unsigned status = 0;  // 0: no reply queued
    size_t bytes = 0;
    std::string note;
    Answer answer;
};

struct AeroluneService::Server {
    AeroluneService& svc;
    MHD_Daemon* daemon = nullptr;
    int listenFd = -1;

    std::mutex mutex;  // connections and the counts per address
    std::unordered_set<ConnState*> conns;
    std::unordered_map<std::string, unsigned> perClient;
    size_t total = 0;
    size_t closedSinceTrim = 0;

    std::mutex runMutex;  // daemon, watchdog, running
    std::condition_variable runChanged;
    bool running = false;
    std::thread watchdog;

    // Store calls (a commit, a database that does not answer) run on store
    // workers, so that they never hold up the other connections of a server
    // thread: the connection is suspended meanwhile and resumed with its
    // answer. There is a bound on the posts in hand; beyond it, and once
    // closing, a post is answered 503 at once. A client that goes away while
    // its post waits is let go at once (its descriptor freed); a post it left
    // that no worker has taken is dropped.
    struct Task {
        MHD_Connection* connection = nullptr;
        Request* request = nullptr;
        int fd = -1;
        std::function<Answer()> work;
        bool started = false;  // a worker runs it
        bool settled = false;  // its connection was resumed
    };
    std::mutex queueMutex;  // taken before "mutex" when both are
    std::condition_variable queued;
    std::deque<std::shared_ptr<Task>> tasks;    // waiting for a worker
    std::vector<std::shared_ptr<Task>> inHand;  // suspended: waiting or running
    bool closing = false;
    std::vector<std::thread> workers;

    // Whether the store answers, as the prober last found it.
    std::mutex healthMutex;
    Clock::time_point lastAnswer = Clock::now();
    std::string healthError;
    bool probed = false;
    std::string writeError;  // of the last feedback write, "" when it was stored
    Clock::time_point writeFailedAt;
    bool writeUnreached = false;
    std::thread prober;

    explicit Server(AeroluneService& s) : svc(s) {}

    void logLine(std::string_view peer, std::string_view method, std::string_view path,
                 unsigned status, size_t bytes, Clock::duration took, std::string_view note) {
        svc.log(LogLine(peer, method, path, status, bytes, took, note));
    }

    unsigned deadlineSeconds() const {
        const auto ms = svc.m_options.requestDeadline.count();
        return static_cast<unsigned>(std::max<long long>(1, (ms + 999) / 1000));
    }
    std::string deadlineNote() const {
        const auto ms = svc.m_options.requestDeadline.count();
        char buf[32];
        if (ms % 1000 == 0)
            std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(ms / 1000));
        else
            std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(ms) / 1000.0);
        return std::string("request not complete within ") + buf + " s";
    }

    // Closes connections whose request has not arrived whole within the
    // deadline. shutdown() wakes the connection's poll thread, which then
    // closes it; the descriptor stays valid meanwhile because the close
    // notification, which removes the entry, takes the same lock first.
    void watch() {
        std::unique_lock run(runMutex);
        auto lastTrim = Clock::now();
        while (running) {
            runChanged.wait_for(run, std::chrono::milliseconds(100));
            const auto now = Clock::now();
            {
                std::lock_guard lock(mutex);
                for (ConnState* c : conns) {
                    if (c->receiving && !c->timedOut &&
                        now - c->phaseStart >= svc.m_options.requestDeadline) {
                        c->timedOut = true;
                        ::shutdown(c->fd, SHUT_RDWR);
                    }
                }
            }
            releaseGoneClients();
            if (now - lastTrim >= kTrimInterval) {
                lastTrim = now;
                bool trim = false;
                {
                    std::lock_guard lock(mutex);
                    trim = closedSinceTrim >= kTrimAfterClosed;
                    if (trim) closedSinceTrim = 0;
                }
                if (trim) malloc_trim(0);
            }
        }
    }

    // Resumes the suspended connections whose client has hung up, with no
    // answer: the handler then closes them.
    void releaseGoneClients() {
        std::vector<MHD_Connection*> resume;
        {
            std::lock_guard lock(queueMutex);
            if (inHand.empty()) return;
            std::vector<pollfd> fds;
            fds.reserve(inHand.size());
            for (const auto& t : inHand) fds.push_back({t->fd, POLLRDHUP, 0});
            if (::poll(fds.data(), fds.size(), 0) <= 0) return;
            std::vector<std::shared_ptr<Task>> gone;
            for (size_t i = 0; i < fds.size(); ++i)
                if (fds[i].revents & (POLLRDHUP | POLLHUP | POLLERR | POLLNVAL))
                    gone.push_back(inHand[i]);
            for (const auto& t : gone) {
                if (!t->started) tasks.erase(std::find(tasks.begin(), tasks.end(), t));
                Answer a{0, "", kTextType,
                         t->started ? "client went away before the reply (the store call goes on)"
                                    : "client went away before the reply (nothing stored)"};
                resume.push_back(settle(*t, std::move(a)));
            }
        }
        for (MHD_Connection* c : resume) MHD_resume_connection(c);
    }

    // Hands the task's answer to its request; the caller resumes the
    // connection returned once queueMutex is let go.
    MHD_Connection* settle(Task& t, Answer a) {
        t.settled = true;
        inHand.erase(std::find_if(inHand.begin(), inHand.end(),
                                  [&t](const auto& p) { return p.get() == &t; }));
        std::lock_guard lock(mutex);
        t.request->answer = std::move(a);
        t.request->ready = true;
        return t.connection;
    }

    // Asks the store whether it answers, at once and then every
    // kProbeInterval, so that /healthz never waits for it; a store that could
    // not be opened at start is opened by these calls once it is there. Every
    // change between answering and not is logged.
    void probe() {
        std::unique_lock run(runMutex);
        bool first = true;
        while (running) {
            if (!first) runChanged.wait_for(run, kProbeInterval);
            first = false;
            if (!running) break;
            run.unlock();
            std::string error;
            const auto asked = Clock::now();
            try {
                svc.m_store->Ping();
            } catch (const std::exception& e) {
                error = e.what();
            }
            bool changed = false;
            {
                std::lock_guard lock(healthMutex);
                if (error.empty()) lastAnswer = Clock::now();
                // A write that failed for want of an answer is put right by
                // an answer that came after it.
                if (error.empty() && writeUnreached && writeFailedAt < asked) writeError.clear();
                changed = error.empty() != healthError.empty() || !probed;
                probed = true;
                healthError = error;
            }
            if (changed && !error.empty())
                svc.log(UtcNowText() + " feedback store unavailable (feedback gets 503): " +
                        printable(error, 300));
            else if (changed)
                svc.log(UtcNowText() + " feedback store answers");
            run.lock();
        }
    }

    // The outcome of a feedback write, for /healthz: a store that answers its
    // probe yet fails every write (a full disk) is not healthy.
    // unreached: the store did not answer (rather than refusing the write).
    void noteWrite(const std::string& error, bool unreached = false) {
        std::lock_guard lock(healthMutex);
        writeError = error;
        writeUnreached = unreached;
        if (!error.empty()) writeFailedAt = Clock::now();
    }

    static MHD_Result acceptPolicy(void* cls, const sockaddr* addr, socklen_t) {
        auto* s = static_cast<Server*>(cls);
        const std::string peer = peerText(addr);
        const ServiceOptions& o = s->svc.m_options;
        const char* reason = nullptr;
        {
            std::lock_guard lock(s->mutex);
            if (s->total >= o.maxConnections) {
                reason = "refused: too many connections";
            } else if (o.maxConnectionsPerClient) {
                auto it = s->perClient.find(peer);
                if (it != s->perClient.end() && it->second >= o.maxConnectionsPerClient)
                    reason = "refused: too many connections from this address";
            }
        }
        if (!reason) return MHD_YES;
        s->logLine(peer, "-", "-", 0, 0, Clock::duration::zero(), reason);
        return MHD_NO;
    }

    static void notifyConnection(void* cls, MHD_Connection* connection, void** socketContext,
                                 MHD_ConnectionNotificationCode code) {
        auto* s = static_cast<Server*>(cls);
        if (code == MHD_CONNECTION_NOTIFY_STARTED) {
            auto* c = new ConnState;
            if (const auto* info =
                    MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD))
                c->fd = info->connect_fd;
            if (const auto* info =
                    MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS))
                c->peer = peerText(info->client_addr);
            c->phaseStart = Clock::now();
            std::lock_guard lock(s->mutex);
            s->conns.insert(c);
            ++s->total;
            ++s->perClient[c->peer];
            *socketContext = c;
            return;
        }
        auto* c = static_cast<ConnState*>(*socketContext);
        if (!c) return;
        *socketContext = nullptr;
        Request* pending = nullptr;
        {
            std::lock_guard lock(s->mutex);
            s->conns.erase(c);
            --s->total;
            ++s->closedSinceTrim;
            if (auto it = s->perClient.find(c->peer); it != s->perClient.end() && --it->second == 0)
                s->perClient.erase(it);
            pending = c->current;
            c->current = nullptr;
        }
        const auto took = Clock::now() - c->phaseStart;
        if (pending) {
            // A request line arrived but the request never completed.
            s->finish(*pending, c->timedOut, "connection closed");
            delete pending;
        } else if (c->timedOut) {
            s->logLine(c->peer, "-", "-", 408, 0, took, s->deadlineNote());
        } else if (c->requests == 0) {
            s->logLine(c->peer, "-", "-", 0, 0, took, "connection closed without a request");
        }
        delete c;
    }

    static void* uriLog(void* cls, const char* uri, MHD_Connection* connection) {
        auto* s = static_cast<Server*>(cls);
        auto* r = new Request;
        r->start = Clock::now();
        r->path = std::string(uri ? uri : "").substr(0, kLoggedPathBytes + 1);
        if (const auto* info =
                MHD_get_connection_info(connection, MHD_CONNECTION_INFO_SOCKET_CONTEXT))
            r->conn = static_cast<ConnState*>(info->socket_context);
        if (r->conn) {
            std::lock_guard lock(s->mutex);
            r->conn->current = r;
        }
        return r;
    }

    // Logs a request at its end (taking its note). An unanswered request was
    // cut short: by the deadline (408) or by the client.
    void finish(Request& r, bool timedOut, const std::string& why) {
        const std::string_view peer = r.conn ? std::string_view(r.conn->peer) : "?";
        std::string note = std::move(r.note);
        unsigned status = r.status;
        if (!status) {
            if (timedOut) {
                status = 408;
                note = deadlineNote();
            } else if (note.empty()) {
                note = why;
            }
        } else if (!why.empty()) {
            note += (note.empty() ? "" : "; ") + std::string("reply not delivered: ") + why;
        }
        logLine(peer, r.method, r.path, status, status ? r.bytes : 0, Clock::now() - r.start, note);
    }

    static void completed(void* cls, MHD_Connection*, void** requestContext,
                          MHD_RequestTerminationCode code) {
        auto* s = static_cast<Server*>(cls);
        auto* r = static_cast<Request*>(*requestContext);
        if (!r) return;
        *requestContext = nullptr;
        bool timedOut = false;
        {
            std::lock_guard lock(s->mutex);
            // A post let go because its client hung up: the library may see
            // the hang-up itself before calling the handler again, so the
            // note is taken from the answer here too.
            if (r->deferred && r->ready && !r->answer.status) r->note = std::move(r->answer.note);
            if (r->conn) {
                if (r->conn->current == r) r->conn->current = nullptr;
                r->conn->phaseStart = Clock::now();
                r->conn->receiving = true;
                ++r->conn->requests;
                timedOut = r->conn->timedOut;
            }
        }
        const char* why = "";
        switch (code) {
            case MHD_REQUEST_TERMINATED_COMPLETED_OK:
                break;
            case MHD_REQUEST_TERMINATED_TIMEOUT_REACHED:
                why = "connection timed out";
                break;
            case MHD_REQUEST_TERMINATED_DAEMON_SHUTDOWN:
                why = "service stopping";
                break;
            case MHD_REQUEST_TERMINATED_CLIENT_ABORT:
                why = "client closed the connection";
                break;
            default:
                why = "connection error";
                break;
        }
        s->finish(*r, timedOut, why);
        delete r;
    }

    // libmicrohttpd's own messages (printf style).
    __attribute__((format(printf, 2, 0))) static void mhdLog(void* cls, const char* format,
                                                             va_list ap) {
        auto* s = static_cast<Server*>(cls);
        char buf[512];
        std::vsnprintf(buf, sizeof buf, format, ap);
        std::string text = printable(buf, sizeof buf);
        while (!text.empty() && (text.back() == '?' || text.back() == ' ')) text.pop_back();
        s->svc.log(UtcNowText() + " http: " + text);
    }

    void markReceived(Request& r) {
        if (!r.conn) return;
        std::lock_guard lock(mutex);
        r.conn->receiving = false;
    }

    MHD_Result respond(MHD_Connection* connection, Request& r, unsigned status,
                       const std::string& body, const char* type, std::string note,
                       const char* allow = nullptr, bool close = false) {
        markReceived(r);
        r.status = status;
        r.bytes = body.size();
        r.note = std::move(note);
        MHD_Response* response = MHD_create_response_from_buffer(
            body.size(), const_cast<char*>(body.data()), MHD_RESPMEM_MUST_COPY);
        if (!response) return MHD_NO;
        MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, type);
        if (allow) MHD_add_response_header(response, MHD_HTTP_HEADER_ALLOW, allow);
        if (close) MHD_add_response_header(response, MHD_HTTP_HEADER_CONNECTION, "close");
        const MHD_Result ok = MHD_queue_response(connection, status, response);
        MHD_destroy_response(response);
        return ok;
    }

    // Queues a response made once and shared by every request that gets it.
    MHD_Result respond(MHD_Connection* connection, Request& r, unsigned status,
                       MHD_Response* response, size_t size, std::string note) {
        markReceived(r);
        r.status = status;
        r.bytes = size;
        r.note = std::move(note);
        if (!response) return MHD_NO;
        return MHD_queue_response(connection, status, response);
    }

    MHD_Result checkIn(MHD_Connection* connection, Request& r) {
        const auto fields = DecodeForm(r.body);
        const std::string* ver = nullptr;
        if (fields)
            for (const auto& [name, value] : *fields)
                if (name == "ver") ver = &value;
        if (!ver)
            return respond(connection, r, 400, "malformed check-in: no version field\n", kTextType,
                           "check-in refused: no version field");
        const PolicyReplies& replies = svc.currentReplies();
        const PolicyAction action = DecidePolicy(*replies.policy, *ver);
        const auto index = static_cast<size_t>(action);
        static constexpr const char* kActionNote[] = {": run", ": message", ": refused"};
        std::string note = "check-in version ";
        note += printable(*ver);
        note += kActionNote[index];
        return respond(connection, r, 200, replies.responses[index], replies.sizes[index],
                       std::move(note));
    }

    MHD_Result respond(MHD_Connection* connection, Request& r, Answer a) {
        return respond(connection, r, a.status, a.body, a.type, std::move(a.note));
    }

    // Runs work on a store worker while the connection waits suspended; the
    // handler's next call for the request sends the answer.
    MHD_Result defer(MHD_Connection* connection, Request& r, std::function<Answer()> work) {
        size_t held = 0;
        {
            std::lock_guard lock(queueMutex);
            if (closing)
                return respond(connection, r, 503, "service stopping\n", kTextType,
                               "feedback refused: service stopping");
            held = inHand.size();
            if (held < svc.m_options.maxPendingPosts) {
                auto task = std::make_shared<Task>();
                task->connection = connection;
                task->request = &r;
                task->fd = r.conn ? r.conn->fd : -1;
                task->work = std::move(work);
                r.deferred = true;
                MHD_suspend_connection(connection);
                tasks.push_back(task);
                inHand.push_back(std::move(task));
                queued.notify_one();
                return MHD_YES;
            }
        }
        return respond(connection, r, 503, "feedback store busy\n", kTextType,
                       "feedback refused: " + std::to_string(held) + " posts wait for the store");
    }

    void storeWorker() {
        for (;;) {
            std::shared_ptr<Task> task;
            {
                std::unique_lock lock(queueMutex);
                queued.wait(lock, [this] { return !tasks.empty() || closing; });
                if (tasks.empty()) return;
                task = std::move(tasks.front());
                tasks.pop_front();
                if (closing) {
                    // Not begun: answered at once rather than waited for.
                    MHD_Connection* c = settle(*task, Answer{503, "service stopping\n", kTextType,
                                                             "feedback refused: service stopping"});
                    lock.unlock();
                    MHD_resume_connection(c);
                    continue;
                }
                task->started = true;
            }
            Answer a = task->work();
            MHD_Connection* resume = nullptr;
            {
                std::lock_guard lock(queueMutex);
                if (!task->settled) resume = settle(*task, std::move(a));
            }
            if (resume) MHD_resume_connection(resume);
        }
    }

    MHD_Result feedback(MHD_Connection* connection, Request& r) {
        ParsedFeedback parsed = ParseFeedbackForm(r.body);
        if (!parsed.ok)
            return respond(connection, r, 400, "malformed feedback: " + parsed.error + "\n",
                           kTextType, "feedback refused: " + printable(parsed.error));
        parsed.entry.received = UtcNowText();
        parsed.entry.remote = r.conn ? r.conn->peer : std::string();
        return defer(connection, r, [this, entry = std::move(parsed.entry)] {
            long long id = 0;
            try {
                id = svc.m_store->Add(entry);
            } catch (const FeedbackStoreUnavailable& e) {
                noteWrite(e.what(), true);
                return Answer{503, "feedback store unavailable\n", kTextType,
                              std::string("feedback not stored: ") + printable(e.what(), 300)};
            } catch (const std::exception& e) {
                noteWrite(e.what());
                return Answer{500, "feedback not stored\n", kTextType,
                              std::string("feedback not stored: ") + printable(e.what(), 300)};
            }
            noteWrite({});
            TVArr reply;
            reply.SetValue("stored", "1");
            reply.SetValue("id", static_cast<long long>(id));
            return Answer{200, PackReply(reply), kPackedType,
                          "feedback #" + std::to_string(id) + " stored"};
        });
    }

    MHD_Result health(MHD_Connection* connection, Request& r) {
        std::string why;
        const char* body = "storage unavailable\n";
        {
            std::lock_guard lock(healthMutex);
            const auto now = Clock::now();
            const auto silent = now - lastAnswer;
            if (!healthError.empty()) {
                why = printable(healthError, 300);
            } else if (silent > kHealthStale) {
                why = "no answer from the store for " +
                      std::to_string(
                          std::chrono::duration_cast<std::chrono::seconds>(silent).count()) +
                      " s";
            } else if (!writeError.empty() && now - writeFailedAt < kWriteFailureHeld) {
                why = "the last feedback write failed: " + printable(writeError, 300);
                body = "storage failing: the last feedback write failed\n";
            }
        }
        if (!why.empty()) return respond(connection, r, 503, body, kTextType, "health: " + why);
        return respond(connection, r, 200, "ok\n", kTextType, "");
    }

    // The first call of a request: headers are in, the body is not. Only a
    // body that must not be read is refused now; everything else is answered
    // once the body is in, so that the connection can stay open.
    MHD_Result begin(MHD_Connection* connection, Request& r, const std::string& path,
                     const std::string& method, const char* version) {
        r.started = true;
        r.method = method;
        if (r.path == "-") r.path = path;
        // An ambiguous request is refused before its body is read, and its
        // connection closed: what follows on it cannot be told apart.
        if (const std::string fault = framingFault(connection, version); !fault.empty())
            return respond(connection, r, 400, "malformed request: " + fault + "\n", kTextType,
                           "refused: " + fault, nullptr, true);
        // Bodies come with a Content-Length. A chunked body is refused before
        // any of it is read (the HTTP library would take a long chunk
        // extension for a server fault), and so is any other coding, which
        // would otherwise be read until the deadline. The connection closes
        // after the reply, as the body's end is unknown.
        if (const char* coding = MHD_lookup_connection_value(connection, MHD_HEADER_KIND,
                                                             MHD_HTTP_HEADER_TRANSFER_ENCODING)) {
            if (strcasecmp(coding, "chunked") == 0)
                return respond(connection, r, 411, "send the body with a Content-Length\n",
                               kTextType, "refused: chunked body", nullptr, true);
            return respond(connection, r, 400, "unsupported transfer coding\n", kTextType,
                           "refused: transfer coding " + printable(coding), nullptr, true);
        }
        if (path != kInitPath && path != kCommentPath) return MHD_YES;
        if (method != MHD_HTTP_METHOD_POST) return MHD_YES;
        const char* type =
            MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_CONTENT_TYPE);
        if (type) {
            std::string lower(type);
            std::transform(lower.begin(), lower.end(), lower.begin(),
                           [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
            if (lower.rfind("multipart/", 0) == 0)
                return respond(connection, r, 415,
                               "unsupported content type: send an "
                               "application/x-www-form-urlencoded form\n",
                               kTextType, "refused: multipart body");
        }
        if (const char* length = MHD_lookup_connection_value(connection, MHD_HEADER_KIND,
                                                             MHD_HTTP_HEADER_CONTENT_LENGTH)) {
            const unsigned long long n = std::strtoull(length, nullptr, 10);
            if (n > kDiscardBound)
                return respond(connection, r, 413, "request too large\n", kTextType,
                               "refused: request too large");
            if (n > svc.m_options.maxRequestBytes) r.tooLarge = true;
        }
        return MHD_YES;
    }

    // The last call: the whole request is in.
    MHD_Result answer(MHD_Connection* connection, Request& r) {
        markReceived(r);
        if (r.tooLarge)
            return respond(connection, r, 413, "request too large\n", kTextType,
                           "refused: request too large");
        if (r.path == kHealthPath) {
            // HEAD gets GET's answer; the HTTP library leaves out the body.
            if (r.method == MHD_HTTP_METHOD_GET || r.method == MHD_HTTP_METHOD_HEAD)
                return health(connection, r);
            return respond(connection, r, 405, "method not allowed\n", kTextType, "", "GET, HEAD");
        }
        if (r.path != kInitPath && r.path != kCommentPath)
            return respond(connection, r, 404, "not found\n", kTextType, "");
        if (r.method != MHD_HTTP_METHOD_POST)
            return respond(connection, r, 405, "method not allowed\n", kTextType, "", "POST");
        if (r.path == kInitPath) return checkIn(connection, r);
        return feedback(connection, r);
    }

    static MHD_Result handle(void* cls, MHD_Connection* connection, const char* url,
                             const char* method, const char* version, const char* upload,
                             size_t* uploadSize, void** requestContext) {
        auto* s = static_cast<Server*>(cls);
        auto* r = static_cast<Request*>(*requestContext);
        if (!r) {
            // Every request passes the URI callback first; keep going anyway.
            r = new Request;
            r->start = Clock::now();
            *requestContext = r;
        }
        if (!r->started)
            return s->begin(connection, *r, url ? url : "", method ? method : "", version);
        if (r->deferred) {
            // Resumed: the store worker's answer is in.
            Answer a;
            {
                std::lock_guard lock(s->mutex);
                if (!r->ready) return MHD_YES;
                a = std::move(r->answer);
            }
            r->deferred = false;
            if (!a.status) {
                // The client went away: close without a reply.
                r->note = std::move(a.note);
                return MHD_NO;
            }
            return s->respond(connection, *r, std::move(a));
        }
        if (r->status) {
            // Already answered (a refusal during the upload): drop the rest.
            *uploadSize = 0;
            return MHD_YES;
        }
        if (*uploadSize) {
            const size_t bound = s->svc.m_options.maxRequestBytes;
            if (!r->tooLarge && r->body.size() + *uploadSize > bound) {
                r->tooLarge = true;
                r->discarded = r->body.size();
                std::string().swap(r->body);
            }
            if (r->tooLarge) {
                r->discarded += *uploadSize;
                if (r->discarded > kDiscardBound) {
                    *uploadSize = 0;
                    return s->respond(connection, *r, 413, "request too large\n", kTextType,
                                      "refused: request too large");
                }
            } else {
                r->body.append(upload, *uploadSize);
            }
            *uploadSize = 0;
            return MHD_YES;
        }
        return s->answer(connection, *r);
    }
};

namespace {
// A database server may be away when the service starts: it is opened in the
// background (ReopeningStore), check-ins served meanwhile. A SQLite file that
// cannot be opened is a fault of the set-up, reported at once.
std::unique_ptr<FeedbackStorage> openStore(const ServiceOptions& o) {
    if (!IsPostgresAddress(o.dbPath))
        return OpenFeedbackStorage(o.dbPath, StoreMode::ReadWrite, o.storeDeadline);
    return std::make_unique<ReopeningStore>([db = o.dbPath, deadline = o.storeDeadline] {
        return OpenFeedbackStorage(db, StoreMode::ReadWrite, deadline);
    });
}
}  // namespace

AeroluneService::AeroluneService(ServiceOptions options, LogFunction logFunction)
    : m_options(std::move(options)),
      m_log(std::move(logFunction)),
      m_store(openStore(m_options)),
      m_replies(std::make_shared<const PolicyReplies>(m_options.policy, ++g_policyGenerations)),
      m_policyGeneration(m_replies->generation),
      m_server(std::make_unique<Server>(*this)) {}

AeroluneService::~AeroluneService() {
    Stop();
    if (m_server->listenFd >= 0) ::close(m_server->listenFd);
}

void AeroluneService::log(const std::string& line) {
    if (m_log) {
        m_log(line);
        return;
    }
    // One write per line, so that lines from several threads never mix.
    static constexpr std::string_view kPrefix = "aerolune-service: ";
    thread_local std::string out;
    out.assign(kPrefix);
    out += line;
    out += '\n';
    std::lock_guard lock(g_stderrMutex);
    std::fwrite(out.data(), 1, out.size(), stderr);
}

void AeroluneService::SetPolicy(CheckInPolicy policy) {
    auto next = std::make_shared<const PolicyReplies>(std::move(policy), ++g_policyGenerations);
    const unsigned long long generation = next->generation;
    {
        std::lock_guard lock(m_policyMutex);
        m_replies.swap(next);
    }
    m_policyGeneration.store(generation, std::memory_order_release);
}

size_t AeroluneService::PostsInHand() const {
    if (!m_server) return 0;
    std::lock_guard lock(m_server->queueMutex);
    return m_server->inHand.size();
}

std::shared_ptr<const CheckInPolicy> AeroluneService::Policy() const {
    std::lock_guard lock(m_policyMutex);
    return m_replies->policy;
}

const AeroluneService::PolicyReplies& AeroluneService::currentReplies() const {
    thread_local std::shared_ptr<const PolicyReplies> mine;
    const unsigned long long generation = m_policyGeneration.load(std::memory_order_acquire);
    if (!mine || mine->generation != generation) {
        std::lock_guard lock(m_policyMutex);
        mine = m_replies;
    }
    return *mine;
}

int AeroluneService::Bind(const std::string& host, int port) {
    if (m_server->listenFd >= 0 || m_server->running) return -1;
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return -1;
    int fd = -1;
    for (addrinfo* a = found; a && fd < 0; a = a->ai_next) {
        fd = ::socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK, a->ai_protocol);
        if (fd < 0) continue;
        const int on = 1;
        setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        if (::bind(fd, a->ai_addr, a->ai_addrlen) != 0 || ::listen(fd, SOMAXCONN) != 0) {
            ::close(fd);
            fd = -1;
        }
    }
    freeaddrinfo(found);
    if (fd < 0) return -1;
    sockaddr_storage addr{};
    socklen_t len = sizeof addr;
    if (getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        ::close(fd);
        return -1;
    }
    m_server->listenFd = fd;
    m_port = addr.ss_family == AF_INET6 ? ntohs(reinterpret_cast<sockaddr_in6*>(&addr)->sin6_port)
                                        : ntohs(reinterpret_cast<sockaddr_in*>(&addr)->sin_port);
    return m_port;
}

bool AeroluneService::ServeInBackground() {
    Server& s = *m_server;
    std::lock_guard run(s.runMutex);
    if (s.listenFd < 0 || s.daemon) return false;
    unsigned threads = m_options.threads;
    if (!threads) threads = std::clamp(std::thread::hardware_concurrency(), 2u, 8u);
    const unsigned limit = std::max(m_options.maxConnections, threads);
    s.daemon = MHD_start_daemon(
        MHD_USE_EPOLL_INTERNAL_THREAD | MHD_ALLOW_SUSPEND_RESUME | MHD_USE_ERROR_LOG, 0,
        &Server::acceptPolicy, &s, &Server::handle, &s, MHD_OPTION_EXTERNAL_LOGGER, &Server::mhdLog,
        &s, MHD_OPTION_LISTEN_SOCKET, static_cast<MHD_socket>(s.listenFd),
        MHD_OPTION_THREAD_POOL_SIZE, threads, MHD_OPTION_CONNECTION_LIMIT, limit,
        MHD_OPTION_CONNECTION_MEMORY_LIMIT, kConnectionMemory, MHD_OPTION_CONNECTION_TIMEOUT,
        s.deadlineSeconds(), MHD_OPTION_NOTIFY_CONNECTION, &Server::notifyConnection, &s,
        MHD_OPTION_NOTIFY_COMPLETED, &Server::completed, &s, MHD_OPTION_URI_LOG_CALLBACK,
        &Server::uriLog, &s, MHD_OPTION_END);
    if (!s.daemon) return false;
    s.listenFd = -1;  // the daemon owns it now and closes it when it stops
    s.running = true;
    s.watchdog = std::thread([&s] { s.watch(); });
    {
        std::lock_guard lock(s.healthMutex);
        s.lastAnswer = Clock::now();
    }
    s.prober = std::thread([&s] { s.probe(); });
    {
        std::lock_guard lock(s.queueMutex);
        s.closing = false;
    }
    for (unsigned i = 0; i < kStoreWorkers; ++i) s.workers.emplace_back([&s] { s.storeWorker(); });
    return true;
}

bool AeroluneService::Serve() {
    if (!ServeInBackground()) return false;
    Server& s = *m_server;
    std::unique_lock run(s.runMutex);
    s.runChanged.wait(run, [&s] { return !s.running; });
    return true;
}

void AeroluneService::Stop() {
    if (!m_server) return;
    Server& s = *m_server;
    MHD_Daemon* daemon = nullptr;
    std::thread watchdog, prober;
    std::vector<std::thread> workers;
    {
        std::lock_guard run(s.runMutex);
        if (!s.running) return;
        s.running = false;
        daemon = s.daemon;
        s.daemon = nullptr;
        watchdog = std::move(s.watchdog);
        prober = std::move(s.prober);
        workers.swap(s.workers);
    }
    s.runChanged.notify_all();
    if (watchdog.joinable()) watchdog.join();
    // Suspended connections must be resumed before the daemon stops: the
    // workers finish the calls they run and answer the waiting ones 503.
    {
        std::lock_guard lock(s.queueMutex);
        s.closing = true;
    }
    s.queued.notify_all();
    for (auto& w : workers) w.join();
    if (prober.joinable()) prober.join();
    MHD_stop_daemon(daemon);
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
