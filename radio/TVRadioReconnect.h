// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Reconnects a station that dropped: one listener of the engine.
//
// When a stream that has played since the user picked it ends, fails, or
// waits for data longer than the stall limit, and the user did not stop it or
// pick another station, it is opened again after a wait that grows (1, 2, 4,
// 8, 16, 30 s, then 30 s for as long as the user keeps the station), counted
// down through kEventReconnecting events. The count starts over after a
// minute of playing. A first open that fails is not retried. When the
// network comes back (Qt's network information, where a backend exists) a
// pending reconnect starts at once.
//
// UI thread only; owned by the engine, which it calls back through the two
// functions it is given.
#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "radio/TVRadioEvents.h"

namespace aerolune {

struct ReconnectPolicy {
    bool enabled = true;
    std::vector<std::chrono::milliseconds> waits{
        std::chrono::seconds(1), std::chrono::seconds(2),  std::chrono::seconds(4),
        std::chrono::seconds(8), std::chrono::seconds(16), std::chrono::seconds(30)};
    std::chrono::milliseconds stallLimit{std::chrono::seconds(10)};
    std::chrono::milliseconds playingResetsAfter{std::chrono::seconds(60)};
    // Listen for the network coming back (Qt's network information).
    bool watchNetwork = true;
};

class TVRadioReconnect final : public QObject {
  public:
    // reopen(url): opens the station again; notify(code, record): tells the
    // engine's listeners (the countdown).
    TVRadioReconnect(const ReconnectPolicy& policy, std::function<void(const std::string&)> reopen,
                     std::function<void(unsigned, TVArr*)> notify);
    ~TVRadioReconnect() override;

    void OnEvent(const RadioEvent& event);
    // A reconnect is counted down or under way.
    bool Pending() const { return m_pending; }
    // Attempts since the station last played a minute (for tests and the trail).
    int Attempts() const { return m_attempt; }

  private:
    void reset();
    void schedule();
    void tick();
    void networkBack();
    void watchNetwork();

    const ReconnectPolicy& m_policy;
    std::function<void(const std::string&)> m_reopen;
    std::function<void(unsigned, TVArr*)> m_notify;
    std::string m_url;
    bool m_hasPlayed = false;  // since the user picked the station
    bool m_pending = false;
    bool m_inAttempt = false;  // an attempt's connection is open
    bool m_playing = false;    // playing since m_playingSince
    bool m_watching = false;   // the network information is loaded
    int m_attempt = 0;
    std::chrono::steady_clock::time_point m_playingSince, m_due;
    QTimer m_countdown, m_stall;
};

}  // namespace aerolune
