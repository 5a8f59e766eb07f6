// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The alarm's built-in tone: made by the build, played by libmpv on the file
// output at the pace of the clock (not as fast as the file takes it), at the
// volume it is given, and stopped at once.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <thread>

#include "IcyServer.h"
#include "platform/audio/AlarmTone.h"
#include "tests/support/WavLevels.h"

namespace aerolune::test {
namespace {

using namespace std::chrono_literals;

TEST(AlarmTone, TheBuildMadeATwoSecondChime) {
    const std::string_view wav = platform::AlarmToneWav();
    ASSERT_GT(wav.size(), 44u);
    EXPECT_EQ(wav.substr(0, 4), "RIFF");
    EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
    const WavLevels levels = ReadWavLevels(std::string(wav), 0.25);
    EXPECT_EQ(levels.rate, 22050u);
    EXPECT_NEAR(levels.Seconds(), 2.0, 0.01);
    // Chimes and rests: loud in the first quarter second, silent at 0.5-1 s.
    EXPECT_GT(levels.At(0.1), 0.1);
    EXPECT_LT(levels.At(0.6), 0.001);
    EXPECT_GT(levels.At(1.1), 0.1);
}

TEST(AlarmTone, LoopsAtTheClocksPaceAtItsVolumeAndStops) {
    const auto base = std::filesystem::temp_directory_path() /
                      ("aerolune-tone-" + std::to_string(::getpid()) + ".wav");
    const std::string file = base.string() + ".tone.wav";
    platform::AlarmTonePlayer player({platform::AudioOutput::Kind::Pcm, base.string()});
    EXPECT_FALSE(player.Playing());
    ASSERT_TRUE(player.Start(100));
    EXPECT_TRUE(player.Playing());
    const auto started = std::chrono::steady_clock::now();
    // Written on as the clock goes: a few seconds ahead at most.
    while (!std::filesystem::exists(file) || std::filesystem::file_size(file) < 100'000) {
        ASSERT_LT(std::chrono::steady_clock::now() - started, 30s) << "no tone written";
        std::this_thread::sleep_for(50ms);
    }
    std::printf("the tone is written after %.2f s\n",
                std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
    std::this_thread::sleep_for(3s);
    const double took =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    player.Stop();
    EXPECT_FALSE(player.Playing());
    const WavLevels loud = ReadWavLevels(readFile(file), 1.0);
    EXPECT_GT(loud.Seconds(), 3);
    EXPECT_LT(loud.Seconds(), took + 5);  // paced: not minutes of tone in seconds
    EXPECT_GT(loud.At(0.5), 0.05);
    const auto size = std::filesystem::file_size(file);
    std::this_thread::sleep_for(500ms);
    EXPECT_EQ(std::filesystem::file_size(file), size);  // stopped: nothing more

    // Quiet at a low volume (the output's curve makes 20 about a hundredth).
    ASSERT_TRUE(player.Start(20));
    std::this_thread::sleep_for(4s);
    player.Stop();
    const WavLevels quiet = ReadWavLevels(readFile(file), 1.0);
    ASSERT_GT(quiet.Seconds(), 1);
    EXPECT_LT(quiet.At(0.5), loud.At(0.5) / 20);
    EXPECT_GT(quiet.At(0.5), 0);
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace aerolune::test
