// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "radio/TVPlaylistFetch.h"

#include <curl/curl.h>

#include <sys/socket.h>

#include <mutex>

#include "data/TVHttpOptions.h"
#include "data/TVTransferUnit.h"

namespace aerolune {

namespace {

// The write target that Run hands to onBody through CURLOPT_WRITEDATA. It points into the result's
// body, so both must outlive the transfer. full tells Run that a write error was the cap being hit
// and not a real failure.
struct Sink {
    std::string* body;
    std::size_t max;
    bool full = false;
};

// Returning fewer bytes than offered makes libcurl abort with CURLE_WRITE_ERROR. With max 100 and
// 90 bytes held, a chunk of 30 appends 10, sets full and returns 0. A body of exactly 100 bytes
// never sets full and ends normally.
std::size_t onBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* sink = static_cast<Sink*>(user);
    const std::size_t n = size * count;
    // The inner min keeps the unsigned subtraction from wrapping if the body is already longer
    // than max.
    const std::size_t room = sink->max - std::min(sink->max, sink->body->size());
    sink->body->append(data, std::min(n, room));
    if (n > room) {
        sink->full = true;
        return 0;  // enough: ends the transfer
    }
    return n;
}

// Called before each connection is made: a redirect from a public address
// to a local one is not followed.
curl_socket_t openSocket(void* guard, curlsocktype, curl_sockaddr* address) {
    auto* redirects = static_cast<platform::RedirectGuard*>(guard);
    if (!redirects->MayConnect(platform::NumericAddress(&address->addr))) return CURL_SOCKET_BAD;
    return ::socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
}

// One guard for curl_multi_wakeup against the handle being freed.
std::mutex g_multiGuard;

}  // namespace

TVPlaylistFetch::TVPlaylistFetch(platform::LocalAddressCheck isLocal)
    : m_isLocal(std::move(isLocal)) {}

PlaylistFetchResult TVPlaylistFetch::Run(const std::string& url, std::chrono::milliseconds deadline,
                                         std::size_t maxBytes) {
    PlaylistFetchResult result;
    InitCurlOnce();
    CURL* easy = curl_easy_init();
    CURLM* multi = curl_multi_init();
    if (!easy || !multi) {
        if (easy) curl_easy_cleanup(easy);
        if (multi) curl_multi_cleanup(multi);
        result.error = "libcurl could not start";
        return result;
    }
    Sink sink{&result.body, maxBytes};
    char errbuf[CURL_ERROR_SIZE] = {};
    SetHttpBasics(easy, url, kTransferUserAgent, 5L, errbuf, static_cast<long>(deadline.count()));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &sink);
    platform::RedirectGuard redirects(m_isLocal);
    curl_easy_setopt(easy, CURLOPT_OPENSOCKETFUNCTION, openSocket);
    curl_easy_setopt(easy, CURLOPT_OPENSOCKETDATA, &redirects);
    curl_multi_add_handle(multi, easy);
    {
        std::lock_guard lock(g_multiGuard);
        m_multi.store(multi);
    }

    const auto end = std::chrono::steady_clock::now() + deadline;
    CURLcode code = CURLE_OK;
    bool done = false;
    while (!done) {
        if (m_cancelled.load()) {
            result.kind = PlaylistFetchResult::Kind::Cancelled;
            break;
        }
        if (std::chrono::steady_clock::now() >= end) {
            result.kind = PlaylistFetchResult::Kind::TimedOut;
            break;
        }
        int running = 0;
        curl_multi_perform(multi, &running);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &left))
            if (msg->msg == CURLMSG_DONE) {
                code = msg->data.result;
                done = true;
            }
        if (done || running == 0) break;
        // Woken by data, by Cancel, or after a short while to look at the clock.
        curl_multi_poll(multi, nullptr, 0, 200, nullptr);
    }
    {
        std::lock_guard lock(g_multiGuard);
        m_multi.store(nullptr);
    }
    if (done) {
        if (code == CURLE_OK || (code == CURLE_WRITE_ERROR && sink.full)) {
            result.kind = PlaylistFetchResult::Kind::Ok;
        } else if (code == CURLE_OPERATION_TIMEDOUT) {
            result.kind = PlaylistFetchResult::Kind::TimedOut;
            result.error = errbuf[0] ? errbuf : curl_easy_strerror(code);
        } else {
            result.kind = PlaylistFetchResult::Kind::Failed;
            result.error = errbuf[0] ? errbuf : curl_easy_strerror(code);
        }
    }
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    curl_multi_cleanup(multi);
    return result;
}

// The flag is set before the wake-up, so the woken loop finds it. Nothing clears it: each later
// Run on this object ends as Cancelled. Holding the guard keeps Run from freeing the handle during
// the wake-up.
void TVPlaylistFetch::Cancel() {
    m_cancelled.store(true);
    std::lock_guard lock(g_multiGuard);
    if (void* multi = m_multi.load()) curl_multi_wakeup(static_cast<CURLM*>(multi));
}

}  // namespace aerolune
