// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// aerolune-service: the web service the program checks in with and sends
// feedback to. See usage() for the options.
#include <pthread.h>
#include <sys/resource.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>
#include <thread>
#include <vector>

#include "core/SettingsKeys.h"
#include "core/TVCodepage.h"
#include "core/TVTerminalText.h"
#include "core/VersionText.h"
#include "tools/service/AeroluneService.h"

using namespace aerolune;
using namespace aerolune::service;

namespace {

// A loopback address: without --listen the service can be reached from this machine alone.
constexpr const char* kDefaultListen = "127.0.0.1:8086";
// A relative name, so the file depends on the directory the service is started in; --list-feedback
// must run in the same one or be given --db.
constexpr const char* kDefaultDb = "aerolune-feedback.db";

void usage(std::FILE* out) {
    std::fprintf(out,
                 "usage: aerolune-service [--listen HOST:PORT] [--db FILE|postgresql://...]\n"
                 "                        [--refuse-below VERSION --refuse-message TEXT]\n"
                 "                        [--message TEXT] | [--policy FILE]\n"
                 "                        [--max-connections N] [--max-per-client N]\n"
                 "                        [--threads N]\n"
                 "       aerolune-service --list-feedback [--db FILE|postgresql://...]\n"
                 "       aerolune-service --help | --version\n"
                 "\n"
                 "  --listen HOST:PORT     address to serve on (default %s; port 0 picks a\n"
                 "                         free port, printed on the first line)\n"
                 "  --db FILE              SQLite file of the feedback (default %s)\n"
                 "  --db postgresql://...  a PostgreSQL database instead (libpq address)\n"
                 "  --refuse-below VERSION refuse to let programs older than VERSION run\n"
                 "  --refuse-message TEXT  the text a refused program shows after \"Error!\"\n"
                 "  --message TEXT         a message every program let run shows at start\n"
                 "                         (texts in UTF-8; they are sent in code page 1251)\n"
                 "  --policy FILE          the three above from a file (lines message = ...,\n"
                 "                         refuse-below = ..., refuse-message = ...),\n"
                 "                         read again on SIGHUP\n"
                 "  --max-connections N    connections served at once (default 10000)\n"
                 "  --max-per-client N     connections per client address (default 64;\n"
                 "                         0: no bound, for use behind a reverse proxy)\n"
                 "  --threads N            server threads (default: one per core, 2 to 8)\n"
                 "  --list-feedback        print the stored feedback and exit\n"
                 "\n"
                 "Point the program at it with: aerolune --service http://HOST:PORT/aerolune/e/\n",
                 kDefaultListen, kDefaultDb);
}

// One line per field; the comment's lines indented below it. Every text came
// from a sender: its control characters are replaced, so that an escape
// sequence cannot drive the terminal the listing is read on.
void listFeedback(FeedbackStorage& store) {
    // Control characters are replaced after DisplayText has run, so the check covers the very text
    // that is printed.
    const auto shown = [](const std::string& text) { return TerminalSafe(DisplayText(text)); };
    const auto entries = store.All();
    for (const auto& e : entries) {
        std::printf("#%lld %s %s version %s\n", e.id, TerminalSafe(e.received).c_str(),
                    TerminalSafe(e.remote).c_str(), shown(e.version).c_str());
        std::printf("  name: %s\n  email: %s\n  comment:\n", shown(e.name).c_str(),
                    shown(e.email).c_str());
        // The comment is split into lines while its line breaks are still there, and TerminalSafe
        // then gets one line at a time.
        const std::string comment = DisplayText(e.comment);
        size_t start = 0;
        // The inclusive bound prints the last line also when no line feed ends it. An empty
        // comment gives one blank line, and "a\n" gives "a" and a blank line.
        while (start <= comment.size()) {
            size_t end = comment.find('\n', start);
            if (end == std::string::npos) end = comment.size();
            std::string line = comment.substr(start, end - start);
            if (!line.empty() && line.back() == '\r') line.pop_back();
            std::printf("    %s\n", TerminalSafe(line).c_str());
            start = end + 1;
        }
    }
    std::printf("%zu feedback entr%s\n", entries.size(), entries.size() == 1 ? "y" : "ies");
}

// Returns the exit status 2, so that main can report and leave in one statement.
int fail(const std::string& text) {
    std::fprintf(stderr, "aerolune-service: %s\n", text.c_str());
    return 2;
}

bool readCount(const std::string& text, unsigned& out) {
    // Nine digits give at most 999999999, which fits a 32-bit unsigned, so the sum below cannot
    // overflow. Signs and spaces are refused, zero is accepted and left to the caller, and out is
    // unchanged on failure.
    if (text.empty() || text.size() > 9) return false;
    unsigned value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + static_cast<unsigned>(c - '0');
    }
    out = value;
    return true;
}

// Many slow clients each hold a descriptor: take the whole allowance.
void raiseDescriptorLimit() {
    // Raises the soft limit to the hard one, which needs no privilege. If either call fails, the
    // service goes on with the limit it has.
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::string listen = kDefaultListen;
    std::string db = kDefaultDb;
    ServiceOptions options;
    bool list = false;
    std::string policyFile, refuseBelow, refuseMessage, message;
    bool havePolicyOption = false, haveRefuseMessage = false;
    std::vector<std::string> args(argv + 1, argv + argc);
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument and moves i past it, so a value is not read as an option even if
        // it starts with dashes. The reference a still names the option afterwards, since args
        // does not change.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        if (a == "--help" || a == "-h") {
            usage(stdout);
            return 0;
        } else if (a == "--version") {
            std::fputs(VersionText("aerolune-service").c_str(), stdout);
            return 0;
        } else if (a == "--list-feedback") {
            list = true;
        } else if (a == "--listen") {
            if (!value(listen)) return fail("--listen needs HOST:PORT");
        } else if (a == "--db") {
            if (!value(db)) return fail("--db needs a FILE");
        } else if (a == "--refuse-below") {
            if (!value(refuseBelow)) return fail("--refuse-below needs a VERSION");
            havePolicyOption = true;
        } else if (a == "--refuse-message") {
            if (!value(refuseMessage)) return fail("--refuse-message needs a TEXT");
            // Kept apart from the text itself, so that an empty --refuse-message still counts as
            // given in the check for --refuse-below.
            havePolicyOption = haveRefuseMessage = true;
        } else if (a == "--message") {
            if (!value(message)) return fail("--message needs a TEXT");
            havePolicyOption = true;
        } else if (a == "--policy") {
            if (!value(policyFile)) return fail("--policy needs a FILE");
        } else if (a == "--max-connections" || a == "--max-per-client" || a == "--threads") {
            std::string text;
            unsigned n = 0;
            // Zero is accepted for --max-per-client alone, where it means no bound. The chained
            // condition below then picks the option's field to assign to.
            if (!value(text) || !readCount(text, n) || (n == 0 && a != "--max-per-client"))
                return fail(a + " needs a number" + (a == "--max-per-client" ? "" : " above 0"));
            (a == "--max-connections" ? options.maxConnections
             : a == "--threads"       ? options.threads
                                      : options.maxConnectionsPerClient) = n;
        } else {
            usage(stderr);
            return fail("unknown option " + a);
        }
    }
    if (!policyFile.empty() && havePolicyOption)
        return fail("--policy replaces --message, --refuse-below and --refuse-message");
    std::string error;
    // A policy file that is named is read even for --list-feedback, and a broken one ends the
    // program. The policy texts from the command line are not looked at when listing.
    if (!policyFile.empty()) {
        auto policy = ReadPolicyFile(policyFile, error);
        if (!policy) return fail(error);
        options.policy = std::move(*policy);
    } else if (!list) {
        if (haveRefuseMessage && refuseBelow.empty())
            return fail("--refuse-message needs --refuse-below");
        auto policy = PolicyFromUtf8(refuseBelow, refuseMessage, message, error);
        // PolicyFromUtf8 begins its reasons with the bare key, such as "refuse-below: ", so the
        // two dashes turn it into the option's name.
        if (!policy) return fail("--" + error);
        options.policy = std::move(*policy);
    }
    std::string host;
    int port = 0;
    if (!ParseListenAddress(listen, host, port))
        return fail("--listen: \"" + listen + "\" is not HOST:PORT");
    options.dbPath = db;

    try {
        if (list) {
            // Listing opens the store read-only and leaves before signals, limits or the listening
            // address are touched.
            auto store = OpenFeedbackStorage(db, StoreMode::ReadOnly);
            listFeedback(*store);
            return 0;
        }

        // SIGINT and SIGTERM stop the server from a thread of their own, so
        // that the requests in hand finish and the store closes cleanly;
        // SIGHUP reads the policy file again.
        sigset_t stopSignals;
        sigemptyset(&stopSignals);
        sigaddset(&stopSignals, SIGINT);
        sigaddset(&stopSignals, SIGTERM);
        sigaddset(&stopSignals, SIGHUP);
        // This must come before any thread starts: new threads inherit the mask, so none of them
        // is ended by these signals and they stay pending until sigwait takes them.
        pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
        // Writing to a connection the client has closed would otherwise end the whole process;
        // with the signal ignored, the write fails with an error instead.
        std::signal(SIGPIPE, SIG_IGN);
        raiseDescriptorLimit();

        AeroluneService service(options);
        // Returns the port in use, which differs from the one asked for when that was 0, or a
        // negative number on failure.
        const int bound = service.Bind(host, port);
        if (bound < 0) return fail("cannot listen on " + listen);
        // An IPv6 host holds colons and needs brackets in a URL: "::1" is shown as "[::1]". The
        // store address goes through PrintableStoreAddress because a PostgreSQL one may carry a
        // password.
        std::printf("aerolune-service: listening on http://%s:%d/aerolune/e/ (feedback in %s)\n",
                    host.find(':') == std::string::npos ? host.c_str() : ("[" + host + "]").c_str(),
                    bound, PrintableStoreAddress(db).c_str());
        // Serve keeps this thread busy, and output to a pipe or a file is buffered: without the
        // flush, a script waiting for the port would not see the line.
        std::fflush(stdout);

        std::atomic<bool> done{false};
        std::thread signalThread([&] {
            int sig = 0;
            for (;;) {
                sigwait(&stopSignals, &sig);
                // SIGHUP reloads the policy while the service runs; SIGINT and SIGTERM leave the
                // loop. Once done is set, SIGHUP leaves it too, since there is no server left to
                // give a policy to.
                if (sig != SIGHUP || done) break;
                if (policyFile.empty()) {
                    std::fprintf(stderr, "aerolune-service: SIGHUP: no --policy file to read\n");
                    continue;
                }
                // Declared anew in each round, because ReadPolicyFile needs an empty text to start
                // with. When the reading fails, SetPolicy is not called and the policy in force
                // stays.
                std::string why;
                if (auto policy = ReadPolicyFile(policyFile, why)) {
                    service.SetPolicy(std::move(*policy));
                    std::fprintf(stderr, "aerolune-service: policy read again from %s\n",
                                 TerminalSafe(policyFile).c_str());
                } else {
                    std::fprintf(stderr, "aerolune-service: policy kept: %s\n", why.c_str());
                }
            }
            // A signal that comes before the server runs must not be lost.
            for (int i = 0; i < 200 && !done; ++i) {
                // Stop is repeated every 50 ms until Serve has returned, for at most 200 rounds or
                // about 10 seconds. One single call could come before Serve has begun and have no
                // effect.
                service.Stop();
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
        });
        const bool served = service.Serve();
        // Set before the wake-up below, so that the signal thread finds it true, skips its Stop
        // loop and ends.
        done = true;
        if (!served) {
            // Wake the signal thread so that it can be joined.
            pthread_kill(signalThread.native_handle(), SIGTERM);
        }
        // The thread uses service, done and stopSignals by reference, so it must end before they
        // go out of scope; destroying a thread that was not joined would also terminate the
        // program.
        signalThread.join();
        return served ? 0 : fail("serving on " + listen + " failed");
    } catch (const std::exception& e) {
        // Exceptions from opening the store or setting up the service end here as one line on
        // stderr and status 2.
        return fail(e.what());
    }
}
