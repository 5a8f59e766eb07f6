// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The engine's pause and rewind: commands on the stream now playing, handed
// to the audio layer's kept range (platform::KeepPolicy), and the kEventKept
// events that tell the listeners where the listener is.
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "radio/TVAudioUnit.h"

namespace aerolune {

namespace {

std::string seconds(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", v);
    return text;
}

}  // namespace

void TVAudio::SetKeep(const platform::KeepPolicy& policy) {
    m_keepOn = policy.seconds > 0;
    m_audio->SetKeep(policy);
}

bool TVAudio::CanPause() const {
    return Kept().has_value();
}

std::optional<platform::KeptRange> TVAudio::Kept() const {
    const platform::StreamHandle stream = Stream();
    if (!stream || !m_keepOn) return std::nullopt;
    return m_audio->ChannelKeptRange(stream);
}

std::vector<platform::TitleMark> TVAudio::TitleMarks() const {
    const platform::StreamHandle stream = Stream();
    if (!stream) return {};
    return m_audio->ChannelTitleMarks(stream);
}

bool TVAudio::DumpRange(double from, double to, const std::string& file) const {
    const platform::StreamHandle stream = Stream();
    return stream && m_audio->ChannelDumpRange(stream, from, to, file);
}

bool TVAudio::Paused() const {
    const auto range = Kept();
    return range && range->paused;
}

bool TVAudio::Pause() {
    const auto range = Kept();
    if (!range || !m_audio->ChannelPause(Stream(), true)) return false;
    m_skippedAtPause = range->skipped;
    AddLog("Pause", seconds(range->heard));
    notifyKept("pause");
    return true;
}

bool TVAudio::Resume() {
    if (!Kept() || !m_audio->ChannelPause(Stream(), false)) return false;
    notifyKept("resume");
    return true;
}

bool TVAudio::SeekBy(double by) {
    const auto range = Kept();
    return range && SeekTo(range->heard + by);
}

bool TVAudio::SeekTo(double time) {
    if (!Kept() || !m_audio->ChannelSeek(Stream(), time)) return false;
    AddLog("Seek", seconds(time));
    notifyKept("seek");
    return true;
}

bool TVAudio::GoLive() {
    const auto range = Kept();
    if (!range || !m_audio->ChannelSeek(Stream(), range->live)) return false;
    notifyKept("live");
    return true;
}

void TVAudio::KeptTick() {
    if (!m_keepOn || !Stream()) return;
    if (const auto range = Kept()) {
        const std::uint64_t connection = Connection();
        if (connection != m_keptConnection || range->live > m_keptLive + 0.01) {
            m_keptConnection = connection;
            m_keptLive = range->live;
            m_liveGrewAt = std::chrono::steady_clock::now();
        }
    }
    notifyKept("");
}

void TVAudio::MarkReheard(TVArr* title) {
    if (!title || !m_keepOn) return;
    const auto range = Kept();
    if (range && range->titleReheard) title->SetValue("reheard", "1");
}

void TVAudio::KeptListener(const RadioEvent& e) {
    if (!m_keepOn) return;
    if (e.code == kEventConnecting) {
        // A reconnect misses what the station sent since the last audio came.
        const bool attempt = e.record && e.record->GetValue("attempt") == "1";
        if (!attempt)
            m_missedSince.reset();
        else if (!m_missedSince)
            m_missedSince = m_liveGrewAt;
        m_liveGrewAt.reset();
        m_keptLive = -1;
    } else if (e.code == kEventPlaying && m_missedSince && m_timer) {
        const double missed =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - *m_missedSince)
                .count();
        m_missedSince.reset();
        // Told after every listener has heard Playing (the status row's last word).
        const std::uint64_t connection = Connection();
        QTimer::singleShot(0, m_timer, [this, connection, missed] {
            if (connection != Connection()) return;
            TVArr record;
            record.SetValue("command", "rejoined");
            record.SetValue("missed", seconds(missed));
            m_listeners.Notify(kEventKept, &record);
        });
    }
}

void TVAudio::notifyKept(const std::string& command) {
    const auto range = Kept();
    if (!range) return;
    auto record = std::make_unique<TVArr>();
    record->SetValue("oldest", seconds(range->oldest));
    record->SetValue("live", seconds(range->live));
    // A seek is told with where it goes (the layer moves there at once).
    record->SetValue("heard", seconds(range->heard));
    record->SetValue("behind", seconds(range->Behind()));
    record->SetValue("paused", range->paused ? "1" : "0");
    if (command == "resume" && range->skipped > m_skippedAtPause)
        record->SetValue("resumedOldest", "1");
    record->SetValue("command", command);
    // The steady update tells only what changed by whole seconds.
    const std::string shown = record->GetValue("paused") + seconds(std::floor(range->oldest)) +
                              seconds(std::floor(range->live)) + seconds(std::floor(range->heard));
    if (command.empty() && shown == m_keptShown) return;
    m_keptShown = shown;
    m_listeners.Notify(kEventKept, record.get());
}

}  // namespace aerolune
