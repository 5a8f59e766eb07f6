// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Whether an address a connection goes to is on this machine or a local
// network: what fetches that follow a server's redirects check before they
// let a public server send them to a local one. Plain C++ (no Qt).
#pragma once

#include <functional>
#include <optional>
#include <string>

struct sockaddr;

namespace aerolune::platform {

// Whether a numeric IPv4 or IPv6 address is not on the public internet
// (loopback, private, link-local, shared, multicast, unspecified; an
// IPv4-mapped IPv6 address as its IPv4 address). Anything unreadable counts
// as local.
bool IsLocalAddress(const std::string& ip);

// The decision a fetch makes for each address it connects to; tests give
// their own (a loopback server that stands for a public one).
using LocalAddressCheck = std::function<bool(const std::string& ip)>;

// The numeric text of an IPv4 or IPv6 socket address; "" for another family.
std::string NumericAddress(const sockaddr* address);

// The redirect rule of one fetch, asked before each of its connections is
// made (libcurl's CURLOPT_OPENSOCKETFUNCTION): the first connection goes
// where the address asked for leads; after a public one, no connection goes
// to a local address (a redirect to 10.0.0.1 or 169.254.169.254). A fetch
// that starts on a local address may go anywhere. One thread at a time.
class RedirectGuard {
  public:
    explicit RedirectGuard(LocalAddressCheck isLocal = {});
    bool MayConnect(const std::string& ip);
    // Where the first connection went: nothing before it.
    std::optional<bool> StartIsLocal() const { return m_startIsLocal; }

  private:
    LocalAddressCheck m_isLocal;
    std::optional<bool> m_startIsLocal;
};

}  // namespace aerolune::platform
