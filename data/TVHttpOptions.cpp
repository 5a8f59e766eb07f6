// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/TVHttpOptions.h"

#include <mutex>

namespace aerolune {

// Readies libcurl easy handles for exchanges that run on worker threads. InitCurlOnce must come
// before the first handle is made; SetHttpBasics then sets what all exchanges share, and
// SetCappedBody adds an in-memory body with a size cap and a cancel flag. The callbacks reach the
// body and the flag through raw pointers, so both must outlive the transfer.
void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

void SetHttpBasics(CURL* handle, const std::string& url, const char* userAgent, long maxRedirects,
                   char* errorBuffer, long deadlineMs) {
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_USERAGENT, userAgent);
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, maxRedirects);
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errorBuffer);
    // Without a deadline the option is left untouched, so a reused handle keeps its earlier one
    // unless it was reset first.
    if (deadlineMs > 0) curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, deadlineMs);
}

namespace {

size_t appendCapped(char* ptr, size_t size, size_t count, void* user) {
    auto* body = static_cast<CappedBody*>(user);
    const size_t n = size * count;
    // A piece that would pass the limit is dropped whole: with a limit of 10 and 8 bytes held, 2
    // more fit but 3 end the transfer with 8 kept.
    if (body->data.size() + n > body->limit) {
        body->overLimit = true;
        return 0;  // ends the transfer
    }
    body->data.append(ptr, n);
    return n;
}

int endWhenCancelled(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const std::atomic<bool>*>(user)->load() ? 1 : 0;  // 1 ends the transfer
}

}  // namespace

void SetCappedBody(CURL* handle, CappedBody& body, const std::atomic<bool>& cancelled) {
    curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(body.limit));
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, appendCapped);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &body);
    curl_easy_setopt(handle, CURLOPT_ACCEPT_ENCODING, "");
    // curl calls the progress function, and so notices a cancel, only while this is off.
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, endWhenCancelled);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(&cancelled));
}

}  // namespace aerolune
