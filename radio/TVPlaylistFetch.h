// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Fetches a playlist for the radio engine on the calling (worker) thread:
// libcurl with an overall deadline however slowly the bytes come, a cap on
// the bytes kept, and a Cancel that any thread may call to end it at once.
// Redirects from a public address to a local one are refused before they
// connect (platform::RedirectGuard). Plain C++ (no Qt).
#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <string>

#include "platform/net/LocalAddress.h"

namespace aerolune {

struct PlaylistFetchResult {
    enum class Kind { Ok, Failed, TimedOut, Cancelled };
    Kind kind = Kind::Failed;
    std::string body;   // what arrived (at most the cap)
    std::string error;  // libcurl's reason, for the trail
};

class TVPlaylistFetch {
  public:
    // `isLocal`: which addresses are local (platform::IsLocalAddress when empty).
    explicit TVPlaylistFetch(platform::LocalAddressCheck isLocal = {});
    // Blocks until the body is in, the fetch failed, the deadline passed or
    // Cancel was called. A body that reaches maxBytes ends there and counts
    // as received.
    PlaylistFetchResult Run(const std::string& url, std::chrono::milliseconds deadline,
                            std::size_t maxBytes);
    // Ends a Run in progress (or the next one) within a fraction of a second.
    void Cancel();

  private:
    const platform::LocalAddressCheck m_isLocal;
    std::atomic<bool> m_cancelled{false};
    std::atomic<void*> m_multi{nullptr};  // the running Run's multi handle
};

}  // namespace aerolune
