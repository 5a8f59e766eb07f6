// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "radio/TVRadioReconnect.h"

#include <QNetworkInformation>

#include <algorithm>

namespace aerolune {

TVRadioReconnect::TVRadioReconnect(const ReconnectPolicy& policy,
                                   std::function<void(const std::string&)> reopen,
                                   std::function<void(unsigned, TVArr*)> notify)
    : m_policy(policy), m_reopen(std::move(reopen)), m_notify(std::move(notify)) {
    m_countdown.setSingleShot(true);
    m_stall.setSingleShot(true);
    connect(&m_countdown, &QTimer::timeout, this, [this] { tick(); });
    connect(&m_stall, &QTimer::timeout, this, [this] {
        if (m_policy.enabled && m_hasPlayed) schedule();
    });
}

void TVRadioReconnect::watchNetwork() {
    // Where the platform tells when the network returns, a waiting station
    // is tried at once; without a backend the waits alone apply. Loaded at
    // the first drop: a station that never drops never pays for it.
    if (m_watching || !m_policy.watchNetwork) return;
    m_watching = true;
    if (!QNetworkInformation::loadDefaultBackend()) return;
    if (QNetworkInformation* info = QNetworkInformation::instance())
        connect(info, &QNetworkInformation::reachabilityChanged, this,
                [this](QNetworkInformation::Reachability r) {
                    if (r == QNetworkInformation::Reachability::Online) networkBack();
                });
}

TVRadioReconnect::~TVRadioReconnect() = default;

void TVRadioReconnect::reset() {
    m_countdown.stop();
    m_stall.stop();
    m_hasPlayed = m_pending = m_inAttempt = m_playing = false;
    m_attempt = 0;
}

void TVRadioReconnect::OnEvent(const RadioEvent& e) {
    switch (e.code) {
        case kEventConnecting: {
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
            m_pending = m_inAttempt = false;
            if (!m_playing) m_playingSince = std::chrono::steady_clock::now();
            m_playing = true;
            break;
        case kEventWaiting:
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
    const auto now = std::chrono::steady_clock::now();
    if (m_playing) {
        // A station that played long enough starts again from the short waits.
        if (now - m_playingSince >= m_policy.playingResetsAfter) m_attempt = 0;
        m_playing = false;
    }
    if (m_policy.waits.empty()) return;
    watchNetwork();
    const std::size_t index =
        std::min<std::size_t>(static_cast<std::size_t>(m_attempt), m_policy.waits.size() - 1);
    ++m_attempt;
    m_pending = true;
    m_inAttempt = false;
    m_due = now + m_policy.waits[index];
    // The countdown starts after the event being delivered has reached every
    // listener, so its first row is not overwritten by that event's.
    m_countdown.start(0);
}

void TVRadioReconnect::tick() {
    if (!m_pending || m_inAttempt) return;
    const auto left = m_due - std::chrono::steady_clock::now();
    if (left <= std::chrono::steady_clock::duration::zero()) {
        m_inAttempt = true;
        m_reopen(m_url);
        return;
    }
    const auto ms = std::chrono::ceil<std::chrono::milliseconds>(left);
    const long long seconds = (ms.count() + 999) / 1000;
    TVArr record;
    record.SetValue("seconds", std::to_string(seconds));
    m_notify(kEventReconnecting, &record);
    // The next whole second, or the end of the wait.
    const auto step = ms - std::chrono::milliseconds((seconds - 1) * 1000);
    m_countdown.start(std::max<std::chrono::milliseconds>(step, std::chrono::milliseconds(1)));
}

void TVRadioReconnect::networkBack() {
    if (!m_pending || m_inAttempt) return;
    m_due = std::chrono::steady_clock::now();
    m_countdown.start(0);
}

}  // namespace aerolune
