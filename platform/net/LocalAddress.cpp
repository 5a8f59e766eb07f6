// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/net/LocalAddress.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <sys/socket.h>

#include <cstdint>
#include <utility>

namespace aerolune::platform {

namespace {

bool localV4(std::uint32_t a) {
    const auto in = [a](std::uint32_t net, int bits) {
        return bits == 0 || (a >> (32 - bits)) == (net >> (32 - bits));
    };
    return in(0x00000000, 8) || in(0x0A000000, 8) || in(0x64400000, 10) || in(0x7F000000, 8) ||
           in(0xA9FE0000, 16) || in(0xAC100000, 12) || in(0xC0000000, 24) || in(0xC0A80000, 16) ||
           in(0xC6120000, 15) || a >= 0xE0000000;
}

}  // namespace

bool IsLocalAddress(const std::string& ip) {
    in_addr v4{};
    if (::inet_pton(AF_INET, ip.c_str(), &v4) == 1) return localV4(ntohl(v4.s_addr));
    in6_addr v6{};
    if (::inet_pton(AF_INET6, ip.c_str(), &v6) != 1) return true;
    const unsigned char* b = v6.s6_addr;
    if (IN6_IS_ADDR_V4MAPPED(&v6) || IN6_IS_ADDR_V4COMPAT(&v6)) {
        const std::uint32_t a = (std::uint32_t{b[12]} << 24) | (std::uint32_t{b[13]} << 16) |
                                (std::uint32_t{b[14]} << 8) | std::uint32_t{b[15]};
        return localV4(a);
    }
    return IN6_IS_ADDR_LOOPBACK(&v6) || IN6_IS_ADDR_UNSPECIFIED(&v6) || (b[0] & 0xFE) == 0xFC ||
           (b[0] == 0xFE && (b[1] & 0xC0) == 0x80) || b[0] == 0xFF;
}

std::string NumericAddress(const sockaddr* address) {
    char text[INET6_ADDRSTRLEN] = {};
    const void* raw = nullptr;
    if (address->sa_family == AF_INET)
        raw = &reinterpret_cast<const sockaddr_in*>(address)->sin_addr;
    else if (address->sa_family == AF_INET6)
        raw = &reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr;
    if (!raw || !::inet_ntop(address->sa_family, raw, text, sizeof text)) return {};
    return text;
}

RedirectGuard::RedirectGuard(LocalAddressCheck isLocal)
    : m_isLocal(isLocal ? std::move(isLocal) : LocalAddressCheck(&IsLocalAddress)) {}

bool RedirectGuard::MayConnect(const std::string& ip) {
    const bool local = m_isLocal(ip);
    if (!m_startIsLocal) m_startIsLocal = local;
    return *m_startIsLocal || !local;
}

}  // namespace aerolune::platform
