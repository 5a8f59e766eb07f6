// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The timing of the sleep timer and of the radio alarm, as plain bookkeeping
// over the times it is given: the callers pass a monotonic clock in
// milliseconds and the local wall-clock time, so tests drive both with their
// own clock and nothing here waits or reads a clock itself.
//
// Sleep: the sound keeps its level until the last 30 s (the last half of a
// timer shorter than a minute), then falls to silence at the end and never
// rises on the way.
//
// Alarm: rings at its time of day on its weekdays, from silence rising to its
// volume over 30 s. A station that has not played 15 s after the ring gives
// way to the built-in tone (rising the same way) until it plays; one that
// fails outright gives way at once. A ring that
// is late (a suspended machine, a clock set forward) still comes within ten
// minutes of its time; a time that passed before the alarm was set up (the
// program was not running) does not ring late. Each day rings once: a clock
// set back does not ring it again, and a stopped alarm stays quiet that day.
// Snooze brings it back after 9 minutes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace aerolune {

using SteadyMs = std::int64_t;

// "90s", "30m", "1h"; a plain number is minutes. Whole seconds, 1 s to 24 h;
// nothing for any other text.
std::optional<int> ParseSleepDuration(std::string_view text);

class SleepFade {
  public:
    static constexpr SteadyMs kFadeMs = 30'000;

    SleepFade(SteadyMs start, SteadyMs duration);
    // 1 until the fade begins, then down to 0 at the end; never more than
    // the gain given before.
    double Gain(SteadyMs now);
    bool Ended(SteadyMs now) const { return now >= m_end; }
    SteadyMs Remaining(SteadyMs now) const { return now >= m_end ? 0 : m_end - now; }
    SteadyMs FadeStart() const { return m_fadeStart; }

  private:
    SteadyMs m_end;
    SteadyMs m_fadeStart;
    double m_last = 1;
};

// The alarm's four settings as the settings file holds them, checked.
struct AlarmSettings {
    bool on = false;
    int minuteOfDay = 0;  // 0..1439
    bool days[7] = {};    // Monday first
    std::string station;  // a catalogue station id, a directory uuid or an address
    int volume = 50;      // 0..100
    // Why a set alarm is off (a damaged value): one of the kAlarm* texts
    // below, and the value as found for its %1. Empty when it is not.
    std::string problem;
    std::string problemValue;
};

// Reads alarmtime ("HH:MM", empty: off), alarmdays (digits 1..7, 1 Monday),
// alarmstation and alarmvolume (0..100). A damaged value leaves the alarm
// off and says why (English; the window translates it).
AlarmSettings ParseAlarmSettings(const std::string& time, const std::string& days,
                                 const std::string& station, const std::string& volume);
// The problem with the value filled in (English).
std::string AlarmProblemText(const AlarmSettings& settings);
// The time as the settings file keeps it ("07:05").
std::string AlarmTimeText(int minuteOfDay);
// The days as the settings file keeps them ("12345").
std::string AlarmDaysText(const bool (&days)[7]);

// The problems ParseAlarmSettings names (%1: the value as found).
inline constexpr const char* kAlarmBadTime = "The alarm time is not a time of day (HH:MM): %1";
inline constexpr const char* kAlarmBadDays = "The alarm days are not weekdays 1 to 7: %1";
inline constexpr const char* kAlarmNoStation = "The alarm has no station.";
inline constexpr const char* kAlarmBadVolume = "The alarm volume is not 0 to 100: %1";

// The local time of day as the alarm needs it.
struct LocalTime {
    std::int64_t day = 0;  // a day count (any origin, one per calendar day)
    int weekday = 1;       // 1 Monday .. 7 Sunday
    int second = 0;        // seconds since local midnight
};

class AlarmSchedule {
  public:
    static constexpr SteadyMs kRiseMs = 30'000;
    static constexpr SteadyMs kToneAfterMs = 15'000;
    static constexpr SteadyMs kSnoozeMs = 9 * 60'000;
    static constexpr int kLateSeconds = 10 * 60;
    static constexpr int kPrepareSeconds = 10;

    enum class State { Idle, Ringing, Snoozed };
    enum class Sound { None, Station, Tone };

    // New settings at the time given: today's time, when passed, is not rung
    // late. A ringing alarm stops.
    void Configure(const AlarmSettings& settings, const LocalTime& now);
    // About once a second. True when the alarm starts ringing now (its time
    // came or a snooze ended): the caller starts the station.
    bool Tick(const LocalTime& now, SteadyMs steady);
    // True once, in the 10 s before today's time: the caller may connect the
    // station silently, so that it plays at the time itself.
    bool PrepareDue(const LocalTime& now);
    void Snooze(SteadyMs steady);
    void Stop();

    // While ringing: what should be heard (the tone once the station has not
    // played for 15 s, the station once it plays) and at what part of the
    // alarm's volume (0..1, from silence over 30 s).
    Sound Wanted(SteadyMs steady) const;
    double Level(SteadyMs steady) const;
    // The station plays (it takes over from the tone) or stopped playing.
    void StationPlaying(SteadyMs steady, bool playing);
    // The station failed (an error, a refused or dead address): the tone
    // need not wait out the 15 s and starts now.
    void StationFailed(SteadyMs steady);

    State state() const { return m_state; }
    const AlarmSettings& settings() const { return m_settings; }
    // The steady time a snooze ends.
    SteadyMs SnoozeEnd() const { return m_snoozeEnd; }

  private:
    bool dueToday(const LocalTime& now) const;
    void ring(SteadyMs steady);

    AlarmSettings m_settings;
    State m_state = State::Idle;
    std::optional<std::int64_t> m_doneDay;  // the day rung (or passed) last
    std::optional<std::int64_t> m_preparedDay;
    SteadyMs m_waitStart = 0;  // since when the station is waited for
    SteadyMs m_riseStart = 0;  // the station's rise from silence
    SteadyMs m_snoozeEnd = 0;
    bool m_stationPlays = false;
};

}  // namespace aerolune
