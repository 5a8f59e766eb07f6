// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/SleepAlarm.h"

#include <algorithm>
#include <cstdio>

#include "core/TVCommonUnit.h"

namespace aerolune {

namespace {

constexpr int kMaxSleepSeconds = 24 * 3600;

// A whole number of at most nine digits (no sign, no spaces).
std::optional<long> smallNumber(std::string_view text) {
    if (text.empty() || text.size() > 9 || !IsDigits(text)) return std::nullopt;
    long n = 0;
    for (const char c : text) n = n * 10 + (c - '0');
    return n;
}

std::string trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

std::optional<int> ParseSleepDuration(std::string_view text) {
    long unit = 60;
    if (!text.empty()) {
        switch (text.back()) {
            case 's':
                unit = 1;
                text.remove_suffix(1);
                break;
            case 'm':
                text.remove_suffix(1);
                break;
            case 'h':
                unit = 3600;
                text.remove_suffix(1);
                break;
            default:
                break;
        }
    }
    const auto n = smallNumber(text);
    if (!n || *n == 0 || *n > kMaxSleepSeconds / unit) return std::nullopt;
    return static_cast<int>(*n * unit);
}

SleepFade::SleepFade(SteadyMs start, SteadyMs duration)
    : m_end(start + std::max<SteadyMs>(duration, 0)),
      m_fadeStart(m_end -
                  (duration >= 2 * kFadeMs ? kFadeMs : std::max<SteadyMs>(duration, 0) / 2)) {}

double SleepFade::Gain(SteadyMs now) {
    double gain = 1;
    if (now >= m_end)
        gain = 0;
    else if (now > m_fadeStart)
        gain = static_cast<double>(m_end - now) / static_cast<double>(m_end - m_fadeStart);
    // A clock read out of order (or a caller's rounding) never lifts it again.
    m_last = std::min(m_last, gain);
    return m_last;
}

AlarmSettings ParseAlarmSettings(const std::string& time, const std::string& days,
                                 const std::string& station, const std::string& volume) {
    AlarmSettings s;
    for (bool& d : s.days) d = true;
    if (time.empty()) return s;  // off, and nothing wrong
    const auto fail = [&](const char* why, const std::string& value) {
        s.on = false;
        s.problem = why;
        s.problemValue = value;
        return s;
    };
    const size_t colon = time.find(':');
    const auto hours =
        colon == std::string::npos ? std::nullopt : smallNumber(time.substr(0, colon));
    const auto minutes =
        colon == std::string::npos ? std::nullopt : smallNumber(time.substr(colon + 1));
    if (!hours || !minutes || colon > 2 || time.size() - colon != 3 || *hours > 23 || *minutes > 59)
        return fail(kAlarmBadTime, time);
    s.minuteOfDay = static_cast<int>(*hours * 60 + *minutes);
    bool any = false;
    bool chosen[7] = {};
    for (const char c : days) {
        if (c < '1' || c > '7') return fail(kAlarmBadDays, days);
        chosen[c - '1'] = true;
        any = true;
    }
    if (!any) return fail(kAlarmBadDays, days);
    std::copy(std::begin(chosen), std::end(chosen), std::begin(s.days));
    s.station = trimmed(station);
    if (s.station.empty()) return fail(kAlarmNoStation, station);
    const auto level = smallNumber(volume);
    if (!level || *level > 100) return fail(kAlarmBadVolume, volume);
    s.volume = static_cast<int>(*level);
    s.on = true;
    return s;
}

std::string AlarmProblemText(const AlarmSettings& settings) {
    std::string out = settings.problem;
    const size_t at = out.find("%1");
    if (at != std::string::npos) out.replace(at, 2, settings.problemValue);
    return out;
}

std::string AlarmTimeText(int minuteOfDay) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d:%02d", (minuteOfDay / 60) % 24, minuteOfDay % 60);
    return text;
}

std::string AlarmDaysText(const bool (&days)[7]) {
    std::string text;
    for (int i = 0; i < 7; ++i)
        if (days[i]) text += static_cast<char>('1' + i);
    return text;
}

// ---- the alarm ------------------------------------------------------------------

void AlarmSchedule::Configure(const AlarmSettings& settings, const LocalTime& now) {
    m_settings = settings;
    Stop();
    // Today's time already passed: it is not rung late, whether the program
    // was not running then or the alarm was set only now.
    m_doneDay.reset();
    m_preparedDay.reset();
    if (now.second >= m_settings.minuteOfDay * 60) m_doneDay = now.day;
}

bool AlarmSchedule::dueToday(const LocalTime& now) const {
    if (!m_settings.on || m_doneDay == now.day) return false;
    if (now.weekday < 1 || now.weekday > 7 || !m_settings.days[now.weekday - 1]) return false;
    const int late = now.second - m_settings.minuteOfDay * 60;
    return late >= 0 && late < kLateSeconds;
}

bool AlarmSchedule::Tick(const LocalTime& now, SteadyMs steady) {
    if (m_state == State::Snoozed && steady >= m_snoozeEnd) {
        ring(steady);
        return true;
    }
    if (!dueToday(now)) return false;
    m_doneDay = now.day;
    // Already ringing (a snooze that ran into the next day's time): it goes on.
    if (m_state == State::Ringing) return false;
    ring(steady);
    return true;
}

bool AlarmSchedule::PrepareDue(const LocalTime& now) {
    if (!m_settings.on || m_state != State::Idle || m_doneDay == now.day ||
        m_preparedDay == now.day)
        return false;
    if (now.weekday < 1 || now.weekday > 7 || !m_settings.days[now.weekday - 1]) return false;
    const int early = m_settings.minuteOfDay * 60 - now.second;
    if (early <= 0 || early > kPrepareSeconds) return false;
    m_preparedDay = now.day;
    return true;
}

void AlarmSchedule::ring(SteadyMs steady) {
    m_state = State::Ringing;
    m_waitStart = m_riseStart = steady;
    m_stationPlays = false;
}

void AlarmSchedule::Snooze(SteadyMs steady) {
    if (m_state == State::Idle) return;
    m_state = State::Snoozed;
    m_snoozeEnd = steady + kSnoozeMs;
}

void AlarmSchedule::Stop() {
    m_state = State::Idle;
    m_stationPlays = false;
}

AlarmSchedule::Sound AlarmSchedule::Wanted(SteadyMs steady) const {
    if (m_state != State::Ringing) return Sound::None;
    if (m_stationPlays || steady - m_waitStart < kToneAfterMs) return Sound::Station;
    return Sound::Tone;
}

double AlarmSchedule::Level(SteadyMs steady) const {
    if (m_state != State::Ringing) return 0;
    // The tone rises from its own start, from silence.
    const SteadyMs start = Wanted(steady) == Sound::Tone ? m_waitStart + kToneAfterMs : m_riseStart;
    return std::clamp(static_cast<double>(steady - start) / kRiseMs, 0.0, 1.0);
}

void AlarmSchedule::StationPlaying(SteadyMs steady, bool playing) {
    if (m_state != State::Ringing || playing == m_stationPlays) return;
    if (playing) {
        // Taking over from the tone, the station goes on at the tone's level.
        if (Wanted(steady) == Sound::Tone) m_riseStart = m_waitStart + kToneAfterMs;
        m_stationPlays = true;
        return;
    }
    // Lost after playing: it is waited for as at the ring (a reconnect takes
    // a moment), then the tone comes, from silence.
    m_stationPlays = false;
    m_waitStart = steady;
}

void AlarmSchedule::StationFailed(SteadyMs steady) {
    if (m_state != State::Ringing || m_stationPlays) return;
    // The earliest failure counts: the tone's rise is not started again.
    m_waitStart = std::min(m_waitStart, steady - kToneAfterMs);
}

}  // namespace aerolune
