// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Pause and rewind on a live station, heard: real libmpv writing a WAV file
// (faster than real time), a loopback station whose audio carries a time
// code and that sends its stream time faster than real time.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "IcyServer.h"
#include "Timecode.h"
#include "platform/audio/TVMpvAudio.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WaitFor.h"

using namespace aerolune;
using namespace aerolune::test;
using namespace std::chrono_literals;

namespace {

IcyServer::Options timecodeStation(double speed) {
    IcyServer::Options o;
    o.audio = "timecode.mp3";
    o.speed = speed;
    o.secondsPerTitle = 10;
    o.titles.clear();
    for (int i = 0; i < 24; ++i) o.titles.push_back("Song " + std::to_string(i));
    return o;
}

// The backend alone: a pause keeps the connection and goes on where it
// stopped, a seek back is heard there, and the title marks carry their times.
TEST(KeptStream, BackendPausesSeeksAndMarksTitles) {
    IcyServer server(timecodeStation(3.0));
    TempFolder dir;
    const std::string wav = dir.folder() + "out.wav";
    auto audio = platform::CreateMpvAudioBackend({platform::AudioOutput::Kind::Pcm, wav});
    platform::KeepPolicy keep;
    keep.seconds = 60;
    audio->SetKeep(keep);
    const auto h = audio->StreamCreateURL(server.url("/stream"), 0, 0, nullptr);
    ASSERT_NE(h, 0u);
    ASSERT_TRUE(audio->ChannelPlay(h, false));
    ASSERT_TRUE(WaitFor([&] { return WavReader(wav).LastCode().value_or(0) >= 8; }, 30000));

    ASSERT_TRUE(audio->ChannelPause(h, true));
    std::this_thread::sleep_for(300ms);
    const WavReader atPause(wav);
    const double pausedAt = atPause.seconds();
    const int codeAtPause = atPause.LastCode().value_or(-1);
    // 15 s of stream time arrive meanwhile; nothing is heard.
    std::this_thread::sleep_for(5s);
    EXPECT_NEAR(WavReader(wav).seconds(), pausedAt, 0.2);
    auto range = audio->ChannelKeptRange(h);
    ASSERT_TRUE(range);
    EXPECT_TRUE(range->paused);
    EXPECT_GT(range->Behind(), 8.0);

    ASSERT_TRUE(audio->ChannelPause(h, false));
    ASSERT_TRUE(WaitFor([&] { return WavReader(wav).seconds() > pausedAt + 3; }, 30000));
    const WavReader resumed(wav);
    const int codeAfter = resumed.CodeAt(pausedAt + 0.2).value_or(-1);
    EXPECT_GE(codeAfter, codeAtPause);
    EXPECT_LE(codeAfter, codeAtPause + 1);
    EXPECT_EQ(server.connections(), 1);

    range = audio->ChannelKeptRange(h);
    ASSERT_TRUE(range && range->CanRewind());
    const double heard = range->heard;
    const double seekedAt = WavReader(wav).seconds();
    ASSERT_TRUE(audio->ChannelSeek(h, heard - 10));
    ASSERT_TRUE(WaitFor([&] { return WavReader(wav).seconds() > seekedAt + 1.5; }, 30000));
    // What plays right after the seek is ten seconds before what played.
    const int back = WavReader(wav).CodeAt(seekedAt + 0.8).value_or(-1);
    EXPECT_NEAR(back, heard - 10, 2.0);

    const auto marks = audio->ChannelTitleMarks(h);
    ASSERT_GE(marks.size(), 2u);
    EXPECT_EQ(marks[0].text, "StreamTitle='Song 0';");
    EXPECT_EQ(marks[0].time, 0.0);
    EXPECT_EQ(marks[1].text, "StreamTitle='Song 1';");
    EXPECT_NEAR(marks[1].time, 10.0, 0.6);  // the metadata interval is half a second
    EXPECT_EQ(server.connections(), 1);
    audio->StreamFree(h);
}

}  // namespace
