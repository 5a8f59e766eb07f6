// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/desktop/DesktopNowPlaying.h"

#include <algorithm>

namespace aerolune {

// Holds the playing item and tells listeners when it changes. The setters compare first and stay
// silent on an equal value, while starting an item always signals, because the track number has
// moved even for the same station. A title lost with the stream is remembered until another title,
// a new start or a stop.
void DesktopNowPlaying::start(Kind kind, const QString& station, const QString& url) {
    m_kind = kind;
    m_station = station;
    m_url = url;
    m_title.clear();
    m_artUrl.clear();
    m_dropped.clear();
    ++m_track;
    Q_EMIT metadataChanged();
}

void DesktopNowPlaying::setState(State state) {
    if (state == m_state) return;
    m_state = state;
    Q_EMIT stateChanged(state);
}

void DesktopNowPlaying::setArtUrl(const QString& artUrl) {
    if (artUrl == m_artUrl) return;
    m_artUrl = artUrl;
    Q_EMIT metadataChanged();
}

void DesktopNowPlaying::setStationIfEmpty(const QString& station) {
    if (!m_station.isEmpty() || station.isEmpty()) return;
    m_station = station;
    Q_EMIT metadataChanged();
}

void DesktopNowPlaying::setTitle(const QString& title, bool reheard) {
    if (title == m_title) return;
    m_title = title;
    Q_EMIT metadataChanged();
    const bool again = title == m_dropped;
    if (!title.isEmpty()) m_dropped.clear();
    if (!title.isEmpty() && !again) Q_EMIT newTitle(title);
    // A title heard again after a rewind is shown again, logged once.
    if (!title.isEmpty() && !again && !reheard) Q_EMIT firstHeard(title);
}

void DesktopNowPlaying::dropTitle() {
    if (m_title.isEmpty()) return;
    m_dropped = m_title;
    setTitle(QString());
}

void DesktopNowPlaying::stop() {
    m_dropped.clear();
    const bool hadTitle = !m_title.isEmpty();
    m_title.clear();
    if (hadTitle) Q_EMIT metadataChanged();
    setState(State::Stopped);
}

void DesktopNowPlaying::setVolume(int volume) {
    volume = std::clamp(volume, 0, 100);
    if (volume == m_volume) return;
    m_volume = volume;
    Q_EMIT volumeChanged(volume);
}

}  // namespace aerolune
