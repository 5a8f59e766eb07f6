// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What every HTTP exchange of the program sets on a libcurl easy handle,
// whatever it does with the body: the address, who asks, a bounded number of
// redirects within http and https, no signals (exchanges run on worker
// threads), HTTP errors as failures, curl's message in the caller's buffer and
// the whole exchange's deadline. Plain C++: no Qt.
#pragma once

#include <curl/curl.h>

#include <atomic>
#include <cstddef>
#include <string>

namespace aerolune {

// curl_global_init once per process, before the first handle is made.
void InitCurlOnce();

// `errorBuffer` holds CURL_ERROR_SIZE bytes and lives as long as the
// exchange; a deadline of 0 or less leaves the exchange without one.
void SetHttpBasics(CURL* handle, const std::string& url, const char* userAgent, long maxRedirects,
                   char* errorBuffer, long deadlineMs);

// A reply body kept in memory up to `limit` bytes; a longer one ends the
// transfer at the cap (overLimit), as does an announced size past it.
struct CappedBody {
    std::string data;
    size_t limit = 0;
    bool overLimit = false;
};
// The body goes into `body`, compressed replies are accepted, and the
// transfer ends as soon as `cancelled` turns true.
void SetCappedBody(CURL* handle, CappedBody& body, const std::atomic<bool>& cancelled);

}  // namespace aerolune
