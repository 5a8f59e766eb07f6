// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Reconnects a station that dropped: one listener of the engine.
//
// When a stream that has played since the user picked it ends, fails, or
// waits for data longer than the stall limit, and the user did not stop it or
// pick another station, it is opened again after 1, 2 and 4 s, then every 5 s
// for as long as the user keeps the station, counted down through
// kEventReconnecting events; never more than 15 attempts within a minute.
// Each time the station plays again the waits start over. A first open that
// fails is not retried. When the network comes back (the kernel's routing
// socket reports an address, a default route or a link that runs) a pending
// reconnect starts at once, within the same per-minute limit.
//
// UI thread only; owned by the engine, which it calls back through the two
// functions it is given. Qt Core only.
#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "radio/TVRadioEvents.h"

class QSocketNotifier;

namespace aerolune {

struct ReconnectPolicy {
    bool enabled = true;
    // The wait before each attempt; the last one repeats.
    std::vector<std::chrono::milliseconds> waits{std::chrono::seconds(1), std::chrono::seconds(2),
                                                 std::chrono::seconds(4), std::chrono::seconds(5)};
    // At most this many attempts start within any window of this length.
    int maxAttempts = 15;
    std::chrono::milliseconds attemptWindow{std::chrono::seconds(60)};
    std::chrono::milliseconds stallLimit{std::chrono::seconds(10)};
    // Listen for the network coming back.
    bool watchNetwork = true;
};

// When reconnect attempts are due. Pure bookkeeping over the times it is
// given, so that any clock (a test's too) can drive it.
class ReconnectSchedule {
  public:
    using Clock = std::chrono::steady_clock;
    explicit ReconnectSchedule(const ReconnectPolicy& policy) : m_policy(policy) {}

    // The station dropped, or an attempt failed, at now: when the next
    // attempt is due (now + the next wait, later when the limit is reached).
    Clock::time_point Next(Clock::time_point now);
    // The network came back at now: the soonest the pending attempt may start.
    Clock::time_point Soonest(Clock::time_point now) const;
    // An attempt starts at now.
    void Started(Clock::time_point now);
    // The station plays again: the next drop starts from the first wait.
    void Played() { m_step = 0; }
    // A new station: nothing of the old one counts.
    void Clear();

  private:
    Clock::time_point limited(Clock::time_point due) const;

    const ReconnectPolicy& m_policy;
    std::size_t m_step = 0;
    std::deque<Clock::time_point> m_started;  // within the last window
};

// Reads batches of rtnetlink messages: whether one of them says the network
// may be back (a global address added, a default route added, or a link
// other than the loopback that starts running). Remembers which links run.
class NetlinkReader {
  public:
    bool Read(const void* data, std::size_t length);

  private:
    std::set<int> m_running;  // interface indexes
};

// The kernel's routing socket, watched from the event loop (no thread).
// Nothing when the socket cannot be opened (the waits alone apply then).
class NetworkUpWatch final : public QObject {
  public:
    explicit NetworkUpWatch(std::function<void()> up);
    ~NetworkUpWatch() override;
    bool Watching() const { return m_fd >= 0; }

  private:
    void readable();

    std::function<void()> m_up;
    NetlinkReader m_reader;
    int m_fd = -1;
    QSocketNotifier* m_notifier = nullptr;
};

class TVRadioReconnect final : public QObject {
  public:
    // reopen(url): opens the station again; notify(code, record): tells the
    // engine's listeners (the countdown).
    TVRadioReconnect(const ReconnectPolicy& policy, std::function<void(const std::string&)> reopen,
                     std::function<void(TVAudioEvent, TVArr*)> notify);
    ~TVRadioReconnect() override;

    void OnEvent(const RadioEvent& event);
    // A reconnect is counted down or under way.
    bool Pending() const { return m_pending; }
    // The network is back: a pending reconnect starts now (or at the limit).
    void NetworkUp();

  private:
    void reset();
    void schedule();
    void tick();
    void watchNetwork();

    const ReconnectPolicy& m_policy;
    std::function<void(const std::string&)> m_reopen;
    std::function<void(TVAudioEvent, TVArr*)> m_notify;
    ReconnectSchedule m_schedule;
    std::string m_url;
    bool m_hasPlayed = false;  // since the user picked the station
    bool m_pending = false;
    bool m_inAttempt = false;  // an attempt's connection is open
    std::chrono::steady_clock::time_point m_due;
    QTimer m_countdown, m_stall;
    std::unique_ptr<NetworkUpWatch> m_network;  // from the first drop on
};

}  // namespace aerolune
