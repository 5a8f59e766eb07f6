// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The levelling rule and the filter chain of the audio layer's sound
// processing, fed with loudness readings as the meter gives them (one every
// 100 ms of audio).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "platform/audio/TVSound.h"

namespace aerolune::platform {
namespace {

constexpr double kReading = 0.1;  // seconds of audio between readings

// Feeds `seconds` of readings (the loudness at each time) and checks that the
// gain never moves faster than the rule allows (faster only in the first
// seconds of a station met for the first time); the gain at the end.
double play(LoudnessLeveller& leveller, double seconds,
            const std::function<double(double)>& loudnessAt, double start = 0,
            bool learned = false) {
    for (double t = start; t < start + seconds - 1e-9; t += kReading) {
        const double before = leveller.GainDb();
        const double rate = !learned && leveller.MeasuredSeconds() < kLevelFirstSeconds
                                ? kLevelFirstRateDbPerSecond
                                : kLevelMaxRateDbPerSecond;
        const double after = leveller.Add(loudnessAt(t), kReading);
        EXPECT_LE(std::abs(after - before), rate * kReading + 1e-9) << t;
        EXPECT_GE(after, kLevelMinGainDb);
        EXPECT_LE(after, kLevelMaxGainDb);
    }
    return leveller.GainDb();
}

TEST(SoundTest, StationsReachTheTargetWithinTheGainRange) {
    struct Case {
        double lufs;   // the station's loudness
        double at3s;   // the gain wanted 3 s after the start (within 0.6 dB)
        double at8s;   // 8 s
        double at40s;  // and 40 s
    };
    const Case cases[] = {
        {-8.5, -7.5, -7.5, -7.5},  // loud: brought down
        {-23.5, 7.5, 7.5, 7.5},    // quiet: brought up
        {-16, 0, 0, 0},            // already there: left alone
        {-30, 9, 14, 14},          // 3 dB/s for the first 5 s
        {0, -9, -16, -16},         // then 1 dB/s
        {-45, 9, 15, 15},          // at most +15 dB
    };
    for (const Case& c : cases) {
        LoudnessLeveller leveller;
        const auto steady = [&](double) { return c.lufs; };
        EXPECT_NEAR(play(leveller, 3, steady), c.at3s, 0.6) << c.lufs;
        EXPECT_NEAR(play(leveller, 5, steady, 3), c.at8s, 0.6) << c.lufs;
        EXPECT_NEAR(play(leveller, 32, steady, 8), c.at40s, 0.6) << c.lufs;
    }
}

TEST(SoundTest, AStepInsideAStationKeepsMostOfItsSize) {
    LoudnessLeveller leveller;
    play(leveller, 16, [](double) { return -19.0; });
    const double before = leveller.GainDb();
    EXPECT_NEAR(before, 3, 0.5);
    // +6 dB: the next three seconds lose less than 1.5 dB of it.
    double mean = 0;
    for (int i = 0; i < 30; ++i) mean += leveller.Add(-13, kReading) / 30;
    EXPECT_GT(mean, before - 1.5);
    // Minutes later the louder part is levelled too.
    EXPECT_NEAR(play(leveller, 60, [](double) { return -13.0; }), -3, 0.6);
}

TEST(SoundTest, SilenceAndPausesDoNotMoveTheGain) {
    LoudnessLeveller leveller;
    play(leveller, 10, [](double) { return -22.0; });
    const double settled = leveller.GainDb();
    const double measured = leveller.MeasuredSeconds();
    // Digital silence, a pause well below the station, a meter without a value.
    play(
        leveller, 10, [](double t) { return t < 13   ? -120.0
                                            : t < 16 ? -40.0
                                                     : NAN; }, 10);
    EXPECT_NEAR(leveller.GainDb(), settled, 0.01);
    EXPECT_EQ(leveller.MeasuredSeconds(), measured);
    // Readings without audio between them count for nothing.
    for (int i = 0; i < 100; ++i) leveller.Add(-5, 0);
    EXPECT_NEAR(leveller.GainDb(), settled, 0.01);
}

TEST(SoundTest, ALearnedGainStartsWhereTheStationEnded) {
    LoudnessLeveller leveller(7.5);
    EXPECT_EQ(leveller.GainDb(), 7.5);
    // The station is as loud as last time: the gain stays.
    EXPECT_NEAR(play(
                    leveller, 5, [](double) { return -23.5; }, 0, true),
                7.5, 0.3);
    // A station louder than last time comes down at 1 dB/s only.
    EXPECT_NEAR(play(
                    leveller, 3, [](double) { return -13.5; }, 5, true),
                4.5, 0.6);
    // Out of range or not a number: clamped, or measured afresh.
    EXPECT_EQ(LoudnessLeveller(40).GainDb(), kLevelMaxGainDb);
    EXPECT_EQ(LoudnessLeveller(NAN).GainDb(), 0);
    EXPECT_FALSE(LoudnessLeveller().LoudnessLufs());
}

TEST(SoundTest, TheChainHoldsOnlyWhatIsSwitchedOn) {
    SoundSettings off;
    off.levelling = false;
    EXPECT_EQ(SoundFilterChain(off, 3), "");

    const std::string limiter =
        "alimiter=limit=0.891:attack=5:release=50:level=0,aformat=sample_fmts=flt]";
    SoundSettings level;
    EXPECT_EQ(
        SoundFilterChain(level, 7.5),
        "@aerolunesound:lavfi=[ebur128=metadata=1,volume=volume=7.50dB:precision=float," + limiter);
    EXPECT_NE(SoundFilterChain(level, 99).find("volume=15.00dB"), std::string::npos);

    SoundSettings eq = off;
    eq.bands = *EqualizerPresetBands("Bass");
    EXPECT_EQ(SoundFilterChain(eq, 0),
              "@aerolunesound:lavfi=[firequalizer=delay=0.05:gain_entry='entry(31,6.00);"
              "entry(62,5.00);entry(125,4.00);entry(250,2.00);entry(500,0.00);entry(1000,0.00);"
              "entry(2000,0.00);entry(4000,0.00);entry(8000,0.00);entry(16000,0.00)'," +
                  limiter);
    SoundSettings both = eq;
    both.levelling = true;
    const std::string chain = SoundFilterChain(both, 0);
    EXPECT_LT(chain.find("ebur128"), chain.find("volume="));
    EXPECT_LT(chain.find("volume="), chain.find("firequalizer"));
    EXPECT_LT(chain.find("firequalizer"), chain.find("alimiter"));

    // Band changes are commands; switching a part on or off is a new chain.
    SoundSettings rock = eq;
    rock.bands = *EqualizerPresetBands("rock");
    EXPECT_FALSE(ChainChanges(eq, rock));
    EXPECT_TRUE(ChainChanges(eq, off));
    EXPECT_TRUE(ChainChanges(off, level));
    EXPECT_TRUE(ChainChanges(eq, both));
    EXPECT_FALSE(ChainChanges(level, level));
    EXPECT_EQ(EqualizerCurve(rock.bands).substr(0, 30), "entry(31,5.00);entry(62,3.00);");
}

TEST(SoundTest, EqualizerGainsAsText) {
    const auto bands = ParseEqualizerBands("3, 2.5,0,0,-0,0,0,0,-12,12");
    ASSERT_TRUE(bands);
    EXPECT_EQ(FormatEqualizerBands(*bands), "3,2.5,0,0,0,0,0,0,-12,12");
    EXPECT_EQ(ParseEqualizerBands(FormatEqualizerBands(*EqualizerPresetBands("Voice"))),
              EqualizerPresetBands("Voice"));
    for (const char* bad : {"", "1,2,3", "0,0,0,0,0,0,0,0,0,0,0", "0,0,0,0,0,0,0,0,0,13",
                            "0,0,0,0,0,0,0,0,0,x", "0,0,0,0,0,0,0,0,,0", "0,0,0,0,0,0,0,0,0,nan"})
        EXPECT_FALSE(ParseEqualizerBands(bad)) << bad;
    EXPECT_FALSE(EqualizerPresetBands("Loud"));
    EXPECT_TRUE(EqualizerPresetBands("Flat")->at(0) == 0);
}

}  // namespace
}  // namespace aerolune::platform
