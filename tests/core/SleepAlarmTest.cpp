// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/SleepAlarm.h"

#include <gtest/gtest.h>

namespace aerolune {
namespace {

TEST(SleepDuration, ReadsSecondsMinutesHoursAndPlainMinutes) {
    const struct {
        const char* text;
        std::optional<int> seconds;
    } cases[] = {
        {"90s", 90},
        {"30m", 1800},
        {"1h", 3600},
        {"45", 2700},
        {"24h", 86400},
        {"1441", std::nullopt},
        {"0", std::nullopt},
        {"0s", std::nullopt},
        {"", std::nullopt},
        {"m", std::nullopt},
        {"-5", std::nullopt},
        {"5 m", std::nullopt},
        {"1.5h", std::nullopt},
        {"2d", std::nullopt},
        {"99999999999", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseSleepDuration(c.text), c.seconds) << c.text;
}

TEST(SleepFade, FullUntilTheLastThirtySecondsThenFallsToSilence) {
    SleepFade fade(1000, 90'000);
    EXPECT_EQ(fade.FadeStart(), 61'000);
    EXPECT_DOUBLE_EQ(fade.Gain(1000), 1);
    EXPECT_DOUBLE_EQ(fade.Gain(61'000), 1);
    EXPECT_NEAR(fade.Gain(76'000), 0.5, 1e-9);
    EXPECT_FALSE(fade.Ended(90'999));
    EXPECT_DOUBLE_EQ(fade.Gain(91'000), 0);
    EXPECT_TRUE(fade.Ended(91'000));
    EXPECT_EQ(fade.Remaining(81'000), 10'000);
    // A minute exactly still fades over 30 s; 40 s over its last 20 s.
    EXPECT_EQ(SleepFade(0, 60'000).FadeStart(), 30'000);
    EXPECT_EQ(SleepFade(0, 40'000).FadeStart(), 20'000);
}

TEST(SleepFade, ShortTimerFadesOverItsLastHalfAndNeverRises) {
    SleepFade fade(0, 20'000);
    EXPECT_EQ(fade.FadeStart(), 10'000);
    double last = 1;
    for (SteadyMs t = 0; t <= 20'000; t += 250) {
        const double g = fade.Gain(t);
        EXPECT_LE(g, last) << t;
        last = g;
    }
    EXPECT_DOUBLE_EQ(last, 0);
    // A clock read out of order does not lift the level back.
    SleepFade other(0, 60'000);
    const double late = other.Gain(50'000);
    EXPECT_LE(other.Gain(40'000), late);
}

TEST(AlarmSettingsFile, ReadsGoodValuesAndNamesDamagedOnes) {
    AlarmSettings good = ParseAlarmSettings("07:05", "135", "123", "80");
    EXPECT_TRUE(good.on);
    EXPECT_EQ(good.minuteOfDay, 7 * 60 + 5);
    EXPECT_TRUE(good.days[0] && !good.days[1] && good.days[2] && good.days[4] && !good.days[6]);
    EXPECT_EQ(AlarmDaysText(good.days), "135");
    EXPECT_EQ(AlarmTimeText(good.minuteOfDay), "07:05");
    EXPECT_EQ(good.volume, 80);

    const AlarmSettings off = ParseAlarmSettings("", "1234567", "", "50");
    EXPECT_FALSE(off.on);
    EXPECT_TRUE(off.problem.empty());
    EXPECT_TRUE(good.problem.empty());

    const struct {
        const char *time, *days, *station, *volume, *problem;
    } damaged[] = {
        {"25:99", "1234567", "123", "50", "The alarm time is not a time of day (HH:MM): 25:99"},
        {"7", "1234567", "123", "50", "The alarm time is not a time of day (HH:MM): 7"},
        {"07:5", "1234567", "123", "50", "The alarm time is not a time of day (HH:MM): 07:5"},
        {"-1:30", "1234567", "123", "50", "The alarm time is not a time of day (HH:MM): -1:30"},
        {"07:00", "1289", "123", "50", "The alarm days are not weekdays 1 to 7: 1289"},
        {"07:00", "", "123", "50", "The alarm days are not weekdays 1 to 7: "},
        {"07:00", "12", "  ", "50", "The alarm has no station."},
        {"07:00", "12", "123", "101", "The alarm volume is not 0 to 100: 101"},
        {"07:00", "12", "123", "", "The alarm volume is not 0 to 100: "},
    };
    for (const auto& d : damaged) {
        const AlarmSettings s = ParseAlarmSettings(d.time, d.days, d.station, d.volume);
        EXPECT_FALSE(s.on) << d.time;
        EXPECT_EQ(AlarmProblemText(s), d.problem);
    }
}

// A clock for the alarm: local time from a start day and second, and the
// steady clock beside it.
struct Clock {
    std::int64_t day = 100;
    int weekday = 1;  // a Monday
    int second = 6 * 3600 + 59 * 60;
    SteadyMs steady = 0;
    LocalTime local() const { return {day, weekday, second}; }
    void advance(int seconds) {
        steady += static_cast<SteadyMs>(seconds) * 1000;
        second += seconds;
        while (second >= 86400) {
            second -= 86400;
            ++day;
            weekday = weekday % 7 + 1;
        }
    }
};

AlarmSettings sevenOClock(const char* days = "1234567") {
    return ParseAlarmSettings("07:00", days, "http://127.0.0.1/radio", "60");
}

// Ticks once a second for the given time; the number of rings started.
int run(AlarmSchedule& alarm, Clock& clock, int seconds) {
    int rings = 0;
    for (int i = 0; i < seconds; ++i) {
        clock.advance(1);
        rings += alarm.Tick(clock.local(), clock.steady);
    }
    return rings;
}

TEST(AlarmSchedule, RingsAtItsTimeOnceAndRisesFromSilence) {
    Clock clock;
    AlarmSchedule alarm;
    alarm.Configure(sevenOClock(), clock.local());
    EXPECT_EQ(run(alarm, clock, 59), 0);
    EXPECT_EQ(alarm.state(), AlarmSchedule::State::Idle);
    EXPECT_EQ(run(alarm, clock, 1), 1);  // 07:00:00
    EXPECT_EQ(alarm.state(), AlarmSchedule::State::Ringing);
    const SteadyMs rang = clock.steady;
    EXPECT_DOUBLE_EQ(alarm.Level(rang), 0);
    alarm.StationPlaying(rang + 1000, true);
    EXPECT_NEAR(alarm.Level(rang + 15'000), 0.5, 1e-9);
    EXPECT_DOUBLE_EQ(alarm.Level(rang + 30'000), 1);
    // Ringing on does not ring again, nor does the rest of the day.
    EXPECT_EQ(run(alarm, clock, 3600), 0);
    alarm.Stop();
    EXPECT_EQ(run(alarm, clock, 3600), 0);
}

TEST(AlarmSchedule, ThePrepareComesOnceInTheTenSecondsBefore) {
    Clock clock;
    clock.second = 7 * 3600 - 11;
    AlarmSchedule alarm;
    alarm.Configure(sevenOClock(), clock.local());
    EXPECT_FALSE(alarm.PrepareDue(clock.local()));  // eleven seconds before: not yet
    clock.advance(1);
    EXPECT_TRUE(alarm.PrepareDue(clock.local()));
    clock.advance(1);
    EXPECT_FALSE(alarm.PrepareDue(clock.local()));  // once
    EXPECT_EQ(alarm.state(), AlarmSchedule::State::Idle);
    EXPECT_EQ(run(alarm, clock, 9), 1);
    EXPECT_FALSE(alarm.PrepareDue(clock.local()));
    // Not on a day it does not ring.
    AlarmSchedule tuesdays;
    Clock monday;
    monday.second = 7 * 3600 - 5;
    tuesdays.Configure(sevenOClock("2"), monday.local());
    EXPECT_FALSE(tuesdays.PrepareDue(monday.local()));
}

TEST(AlarmSchedule, ToneAfterFifteenSilentSecondsAndTheStationTakesOver) {
    Clock clock;
    AlarmSchedule alarm;
    alarm.Configure(sevenOClock(), clock.local());
    run(alarm, clock, 60);
    const SteadyMs rang = clock.steady;
    EXPECT_EQ(alarm.Wanted(rang + 14'999), AlarmSchedule::Sound::Station);
    EXPECT_EQ(alarm.Wanted(rang + 15'000), AlarmSchedule::Sound::Tone);
    // The tone rises from silence from its own start.
    EXPECT_DOUBLE_EQ(alarm.Level(rang + 15'000), 0);
    const double toneLevel = alarm.Level(rang + 25'000);
    EXPECT_NEAR(toneLevel, 1.0 / 3, 1e-9);
    alarm.StationPlaying(rang + 25'000, true);
    EXPECT_EQ(alarm.Wanted(rang + 25'000), AlarmSchedule::Sound::Station);
    EXPECT_DOUBLE_EQ(alarm.Level(rang + 25'000), toneLevel);
    // Lost after playing: the station is waited for again, then the tone.
    alarm.StationPlaying(rang + 60'000, false);
    EXPECT_EQ(alarm.Wanted(rang + 70'000), AlarmSchedule::Sound::Station);
    EXPECT_EQ(alarm.Wanted(rang + 75'000), AlarmSchedule::Sound::Tone);
    EXPECT_DOUBLE_EQ(alarm.Level(rang + 75'000), 0);
}

TEST(AlarmSchedule, AFailedStationGivesWayToTheToneAtOnce) {
    Clock clock;
    AlarmSchedule alarm;
    alarm.Configure(sevenOClock(), clock.local());
    run(alarm, clock, 60);
    const SteadyMs rang = clock.steady;
    alarm.StationFailed(rang + 800);
    EXPECT_EQ(alarm.Wanted(rang + 800), AlarmSchedule::Sound::Tone);
    EXPECT_DOUBLE_EQ(alarm.Level(rang + 800), 0);
    // Failing again on a retry does not start the rise again.
    alarm.StationFailed(rang + 10'800);
    EXPECT_NEAR(alarm.Level(rang + 15'800), 0.5, 1e-9);
    // A station that plays is not failed by a late report.
    alarm.StationPlaying(rang + 20'000, true);
    alarm.StationFailed(rang + 20'500);
    EXPECT_EQ(alarm.Wanted(rang + 20'500), AlarmSchedule::Sound::Station);
}

TEST(AlarmSchedule, SnoozeRingsAgainAfterNineMinutesAndStopEndsTheDay) {
    Clock clock;
    AlarmSchedule alarm;
    alarm.Configure(sevenOClock(), clock.local());
    run(alarm, clock, 70);
    alarm.Snooze(clock.steady);
    EXPECT_EQ(alarm.state(), AlarmSchedule::State::Snoozed);
    EXPECT_EQ(alarm.Wanted(clock.steady), AlarmSchedule::Sound::None);
    EXPECT_EQ(run(alarm, clock, 9 * 60 - 1), 0);
    EXPECT_EQ(run(alarm, clock, 1), 1);
    EXPECT_EQ(alarm.Wanted(clock.steady), AlarmSchedule::Sound::Station);
    EXPECT_DOUBLE_EQ(alarm.Level(clock.steady), 0);  // rising again
    alarm.Stop();
    EXPECT_EQ(run(alarm, clock, 3 * 3600), 0);
    // The next day it rings again.
    EXPECT_EQ(run(alarm, clock, 86400), 1);
}

TEST(AlarmSchedule, PassedTimesDaysAndClockChanges) {
    {
        // Started (or set) after today's time: nothing late, tomorrow as usual.
        Clock clock;
        clock.second = 7 * 3600 + 3 * 60;
        AlarmSchedule alarm;
        alarm.Configure(sevenOClock(), clock.local());
        EXPECT_EQ(run(alarm, clock, 3600), 0);
        EXPECT_EQ(run(alarm, clock, 86400), 1);
    }
    {
        // A clock set back over the time does not ring it twice.
        Clock clock;
        AlarmSchedule alarm;
        alarm.Configure(sevenOClock(), clock.local());
        EXPECT_EQ(run(alarm, clock, 120), 1);
        alarm.Stop();
        clock.second -= 300;
        EXPECT_EQ(run(alarm, clock, 600), 0);
    }
    {
        // Suspended over the time: a resume within ten minutes still rings,
        // a later one does not (and the day is not rung later).
        for (const auto& [away, rings] : {std::pair{8 * 60, 1}, std::pair{40 * 60, 0}}) {
            Clock clock;
            AlarmSchedule alarm;
            alarm.Configure(sevenOClock(), clock.local());
            clock.second += away;  // the machine slept: the steady clock stood
            EXPECT_EQ(run(alarm, clock, 5), rings) << away;
        }
    }
    {
        // Only its weekdays: set for Tuesday, Monday passes quietly.
        Clock clock;
        AlarmSchedule alarm;
        alarm.Configure(sevenOClock("2"), clock.local());
        EXPECT_EQ(run(alarm, clock, 3600), 0);
        EXPECT_EQ(run(alarm, clock, 86400), 1);
        EXPECT_EQ(clock.weekday, 2);
    }
    {
        // An alarm that is off never rings.
        Clock clock;
        AlarmSchedule alarm;
        alarm.Configure(ParseAlarmSettings("25:99", "1", "x", "50"), clock.local());
        EXPECT_EQ(run(alarm, clock, 2 * 86400), 0);
    }
}

}  // namespace
}  // namespace aerolune
