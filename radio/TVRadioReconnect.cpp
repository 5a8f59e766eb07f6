// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "radio/TVRadioReconnect.h"

#include <QSocketNotifier>

#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <net/if.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace aerolune {

// ---- the schedule ------------------------------------------------------------

ReconnectSchedule::Clock::time_point ReconnectSchedule::Next(Clock::time_point now) {
    if (m_policy.waits.empty()) return limited(now);
    // The last wait repeats once the list is used up: with waits of 1, 2 and 5 seconds, the fourth
    // call waits 5 seconds again.
    const auto wait = m_policy.waits[std::min(m_step, m_policy.waits.size() - 1)];
    ++m_step;
    return limited(now + wait);
}

// The earliest time the attempt limit allows. It uses up no step, so cutting a countdown short
// does not lengthen the next wait.
ReconnectSchedule::Clock::time_point ReconnectSchedule::Soonest(Clock::time_point now) const {
    return limited(now);
}

ReconnectSchedule::Clock::time_point ReconnectSchedule::limited(Clock::time_point due) const {
    // Zero or a negative maxAttempts means no limit. With 3 attempts per 60 s, started at 0, 10
    // and 20 s, an attempt due at 30 s is moved to 60 s, when the first one leaves the window.
    const auto max = static_cast<std::size_t>(std::max(m_policy.maxAttempts, 0));
    if (max == 0 || m_started.size() < max) return due;
    // The oldest of the last max attempts must have left the window.
    return std::max(due, m_started[m_started.size() - max] + m_policy.attemptWindow);
}

void ReconnectSchedule::Started(Clock::time_point now) {
    m_started.push_back(now);
    // Keeps just the starts that limited looks back on. The minimum of 1 bounds the list when
    // there is no limit too.
    const auto max = static_cast<std::size_t>(std::max(m_policy.maxAttempts, 1));
    while (m_started.size() > max) m_started.pop_front();
}

// Also forgets the past starts, so the attempt limit of one station does not hold back the next.
void ReconnectSchedule::Clear() {
    m_step = 0;
    m_started.clear();
}

// ---- the network watch -------------------------------------------------------

namespace {

// Copies instead of casting, so the body needs no alignment. On false, out is left unset and must
// not be read.
template <class T>
bool readBody(const unsigned char* body, std::size_t length, T& out) {
    if (length < sizeof(T)) return false;
    std::memcpy(&out, body, sizeof(T));
    return true;
}

}  // namespace

// Walks the netlink messages in one received buffer and tells whether any of them hints at a
// usable network. It reads on after the first hint, because later link messages must still update
// m_running, which carries over to the next call.
bool NetlinkReader::Read(const void* data, std::size_t length) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    bool up = false;
    std::size_t at = 0;
    while (length - at >= sizeof(nlmsghdr)) {
        nlmsghdr h;
        std::memcpy(&h, bytes + at, sizeof h);
        // A length below the header size would wrap bodyLength, and a zero length would never
        // advance; one beyond the buffer would read past its end. The hints found so far still
        // count.
        if (h.nlmsg_len < NLMSG_HDRLEN || h.nlmsg_len > length - at) break;
        const unsigned char* body = bytes + at + NLMSG_HDRLEN;
        const std::size_t bodyLength = h.nlmsg_len - NLMSG_HDRLEN;
        switch (h.nlmsg_type) {
            case RTM_NEWADDR: {
                // Link-local and host addresses come without a way out.
                ifaddrmsg a;
                if (readBody(body, bodyLength, a) && a.ifa_scope == RT_SCOPE_UNIVERSE) up = true;
                break;
            }
            case RTM_NEWROUTE: {
                rtmsg r;
                // A destination length of 0 is a default route. Only a unicast one in the main
                // table counts, which leaves out unreachable and blackhole routes.
                if (readBody(body, bodyLength, r) && r.rtm_dst_len == 0 &&
                    r.rtm_table == RT_TABLE_MAIN && r.rtm_type == RTN_UNICAST)
                    up = true;
                break;
            }
            case RTM_NEWLINK:
            case RTM_DELLINK: {
                // Only a link that starts running counts: the same message
                // comes for every other change of a link (and for wireless
                // scans) too.
                ifinfomsg i;
                if (!readBody(body, bodyLength, i) || (i.ifi_flags & IFF_LOOPBACK)) break;
                const bool running =
                    h.nlmsg_type == RTM_NEWLINK &&
                    (i.ifi_flags & (IFF_UP | IFF_RUNNING)) == (IFF_UP | IFF_RUNNING);
                // Only the change from not running to running counts. A deleted link is erased, so
                // it counts again when it comes back.
                const bool was = m_running.count(i.ifi_index) > 0;
                if (running && !was) up = true;
                if (running)
                    m_running.insert(i.ifi_index);
                else
                    m_running.erase(i.ifi_index);
                break;
            }
            default:
                break;
        }
        at += NLMSG_ALIGN(h.nlmsg_len);
        // The padding of the last message may lie beyond the buffer: 30 bytes left align to 32.
        // Stopping here keeps length - at from wrapping in the loop condition.
        if (at > length) break;
    }
    return up;
}

// If the socket or the bind fails, there is no notifier and up is never called; reconnecting then
// relies on its countdown alone. The socket must not block, since readable reads until nothing is
// left.
NetworkUpWatch::NetworkUpWatch(std::function<void()> up) : m_up(std::move(up)) {
    const int fd = socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC | SOCK_NONBLOCK, NETLINK_ROUTE);
    if (fd < 0) return;
    sockaddr_nl local{};
    local.nl_family = AF_NETLINK;
    local.nl_groups = RTMGRP_LINK | RTMGRP_IPV4_IFADDR | RTMGRP_IPV6_IFADDR | RTMGRP_IPV4_ROUTE |
                      RTMGRP_IPV6_ROUTE;
    if (bind(fd, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0) {
        close(fd);
        return;
    }
    m_fd = fd;
    m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] { readable(); });
}

NetworkUpWatch::~NetworkUpWatch() {
    // The notifier goes before the descriptor is closed, so it never watches a closed or reused
    // number. As a child object it would otherwise be deleted only after this body.
    delete m_notifier;
    if (m_fd >= 0) close(m_fd);
}

// Drains the socket and calls m_up at most once, however many messages a burst brought.
void NetworkUpWatch::readable() {
    bool up = false;
    alignas(nlmsghdr) unsigned char buffer[16384];
    for (;;) {
        const ssize_t got = recv(m_fd, buffer, sizeof buffer, 0);
        if (got > 0) {
            if (m_reader.Read(buffer, static_cast<std::size_t>(got))) up = true;
            continue;
        }
        // Messages were lost (a burst of changes): the network may be back.
        if (got < 0 && errno == ENOBUFS) {
            up = true;
            continue;
        }
        if (got < 0 && errno == EINTR) continue;
        break;
    }
    if (up && m_up) m_up();
}

// ---- the reconnector ---------------------------------------------------------

TVRadioReconnect::TVRadioReconnect(const ReconnectPolicy& policy,
                                   std::function<void(const std::string&)> reopen,
                                   std::function<void(TVAudioEvent, TVArr*)> notify)
    : m_policy(policy),
      m_reopen(std::move(reopen)),
      m_notify(std::move(notify)),
      m_schedule(m_policy) {
    m_countdown.setSingleShot(true);
    m_stall.setSingleShot(true);
    connect(&m_countdown, &QTimer::timeout, this, [this] { tick(); });
    connect(&m_stall, &QTimer::timeout, this, [this] {
        if (m_policy.enabled && m_hasPlayed) schedule();
    });
}

void TVRadioReconnect::watchNetwork() {
    // Opened at the first drop: a station that never drops never pays for it.
    if (m_network || !m_policy.watchNetwork) return;
    m_network = std::make_unique<NetworkUpWatch>([this] { NetworkUp(); });
}

TVRadioReconnect::~TVRadioReconnect() = default;

// Returns to the state of a station that has not played yet. m_url is left to the callers, which
// set or clear it right after.
void TVRadioReconnect::reset() {
    m_countdown.stop();
    m_stall.stop();
    m_hasPlayed = m_pending = m_inAttempt = false;
    m_schedule.Clear();
}

void TVRadioReconnect::OnEvent(const RadioEvent& e) {
    switch (e.code) {
        case kEventConnecting: {
            // The attempt value marks a connection opened by the reconnector. Resetting for it
            // would clear m_hasPlayed, and a failed attempt would then not be followed by another.
            const bool attempt = e.record && !e.record->GetValue("attempt").empty();
            if (!attempt) {
                // The user picked a station (or the same one again).
                reset();
                m_url = e.record ? e.record->GetValue("url") : std::string();
            }
            break;
        }
        case kEventPlaying:
            m_stall.stop();
            m_hasPlayed = true;
            // The countdown may still be running, for instance when a stalled stream resumes by
            // itself; tick then finds m_pending false and does nothing.
            m_pending = m_inAttempt = false;
            m_schedule.Played();
            break;
        case kEventWaiting:
            // A repeated Waiting does not restart a running stall timer, so the limit counts from
            // the first one. A zero or negative limit becomes 1 ms.
            if (m_policy.enabled && m_hasPlayed && !m_stall.isActive())
                m_stall.start(std::max<std::chrono::milliseconds>(m_policy.stallLimit,
                                                                  std::chrono::milliseconds(1)));
            break;
        case kEventStopped:
        case kEventFailed:
            m_stall.stop();
            // A first open that fails is reported, not retried.
            if (m_policy.enabled && m_hasPlayed && !m_url.empty()) schedule();
            break;
        case kEventUserStop:
            reset();
            m_url.clear();
            break;
        default:
            break;
    }
}

void TVRadioReconnect::schedule() {
    // An empty list of waits turns reconnecting off.
    if (m_policy.waits.empty()) return;
    watchNetwork();
    m_due = m_schedule.Next(std::chrono::steady_clock::now());
    m_pending = true;
    m_inAttempt = false;
    // The countdown starts after the event being delivered has reached every
    // listener, so its first row is not overwritten by that event's.
    m_countdown.start(0);
}

// Runs once per shown second. With 2500 ms left it reports 3 and sleeps 500 ms, then reports 2 and
// 1 a second apart, then reopens. A timer that fires early just finds time left and starts again.
void TVRadioReconnect::tick() {
    if (!m_pending || m_inAttempt) return;
    const auto now = std::chrono::steady_clock::now();
    const auto left = m_due - now;
    if (left <= std::chrono::steady_clock::duration::zero()) {
        // Both marks are set before the call, so that an event arriving from within m_reopen
        // already finds this attempt counted. m_pending stays true until Playing or a reset.
        m_inAttempt = true;
        m_schedule.Started(now);
        m_reopen(m_url);
        return;
    }
    const auto ms = std::chrono::ceil<std::chrono::milliseconds>(left);
    const long long seconds = (ms.count() + 999) / 1000;
    TVArr record;
    record.SetValue("seconds", std::to_string(seconds));
    // A listener may stop the engine in this call. The timer started below then ends at the first
    // check of tick.
    m_notify(kEventReconnecting, &record);
    // The next whole second, or the end of the wait.
    const auto step = ms - std::chrono::milliseconds((seconds - 1) * 1000);
    m_countdown.start(std::max<std::chrono::milliseconds>(step, std::chrono::milliseconds(1)));
}

void TVRadioReconnect::NetworkUp() {
    // An attempt already under way ends by itself (a dead network fails it
    // at once or at the network time-out); a countdown is cut short.
    if (!m_pending || m_inAttempt) return;
    // The due time only ever moves earlier, and not past the attempt limit: a wait with 30 s left
    // ends now if the limit has room.
    m_due = std::min(m_due, m_schedule.Soonest(std::chrono::steady_clock::now()));
    m_countdown.start(0);
}

}  // namespace aerolune
