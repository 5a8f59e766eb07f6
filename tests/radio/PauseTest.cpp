// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Pause and rewind on a live station, heard: real libmpv writing a WAV file
// (faster than real time), a loopback station whose audio carries a time
// code and that sends its stream time faster than real time.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "EngineHarness.h"
#include "IcyServer.h"
#include "Timecode.h"
#include "platform/audio/TVMpvAudio.h"
#include "radio/TVRadioStatus.h"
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

// The engine with a WAV output, keeping `seconds`, its status rows written
// as the window shows them.
struct HeardEngine : EngineHarness, TVRadioView {
    explicit HeardEngine(const std::string& file, std::uint32_t seconds)
        : EngineHarness(platform::CreateMpvAudioBackend({platform::AudioOutput::Kind::Pcm, file})),
          wav(file),
          rows(*this) {
        audio->Initialize();
        platform::KeepPolicy keep;
        keep.seconds = seconds;
        audio->SetKeep(keep);
        rows.Install(*audio);
    }
    void ControlStatusCaption(const std::string& t) override { status = t; }
    void ControlStationCaption(const std::string&) override {}
    void ControlSongCaption(const std::string& t) override { song = t; }
    // The stream second heard last, once the file has grown by `after` s
    // since `since` (its length then).
    int heardAfter(double since, double after) {
        EXPECT_TRUE(waitUntil([&] { return WavReader(wav).seconds() > since + after + 0.4; },
                              std::chrono::seconds(30)));
        return WavReader(wav).CodeAt(since + after).value_or(-1);
    }
    double written() const { return WavReader(wav).seconds(); }
    // Waits for the engine to have moved `seconds` of stream time on.
    void waitStream(double seconds, double speed) {
        pump(std::chrono::milliseconds(static_cast<int>(seconds / speed * 1000)));
    }

    std::string wav, status, song;
    TVRadioStatus rows;
};

// Pause, rewind and live through the engine: what is heard after each, on
// the one connection, with the title of the moment heard.
TEST(KeptStream, EnginePausesRewindsAndGoesLive) {
    constexpr double kSpeed = 3.0;
    IcyServer server(timecodeStation(kSpeed));
    TempFolder dir;
    HeardEngine e(dir.folder() + "out.wav", 120);
    e.audio->PlayUrl(server.url("/stream"));
    ASSERT_TRUE(e.waitFor("Playing", std::chrono::seconds(30)));
    ASSERT_TRUE(waitUntil([&] { return WavReader(e.wav).LastCode().value_or(0) >= 22; },
                          std::chrono::seconds(40)));
    EXPECT_EQ(e.song, "Song 2");

    ASSERT_TRUE(e.audio->Pause());
    EXPECT_TRUE(e.audio->Paused());
    EXPECT_EQ(e.status, kStatusPaused);
    EXPECT_EQ(e.audio->Now().state, RadioState::Paused);
    pump(std::chrono::milliseconds(300));
    const double pausedAt = e.written();
    const int before = WavReader(e.wav).LastCode().value_or(-1);
    e.waitStream(30, kSpeed);
    EXPECT_NEAR(e.written(), pausedAt, 0.2);  // nothing heard while paused
    const auto paused = e.audio->Kept();
    ASSERT_TRUE(paused);
    EXPECT_GT(paused->Behind(), 25.0);

    ASSERT_TRUE(e.audio->Resume());
    EXPECT_EQ(e.status, kStatusPlaying);
    const int after = e.heardAfter(pausedAt, 0.2);
    EXPECT_GE(after, before);
    EXPECT_LE(after, before + 1);
    EXPECT_EQ(server.connections(), 1);

    // 30 s back: heard there, and that moment's title is shown again.
    const auto range = e.audio->Kept();
    ASSERT_TRUE(range);
    const double seekedAt = e.written();
    ASSERT_TRUE(e.audio->SeekBy(-30));
    const int back = e.heardAfter(seekedAt, 0.6);
    EXPECT_NEAR(back, range->heard - 30, 2.5);
    ASSERT_TRUE(waitUntil([&] { return e.song == "Song " + std::to_string(back / 10); }))
        << e.song << " at " << back;

    ASSERT_TRUE(e.audio->GoLive());
    pump(std::chrono::milliseconds(500));
    const auto live = e.audio->Kept();
    ASSERT_TRUE(live);
    EXPECT_LT(live->Behind(), 3.0);
    EXPECT_EQ(server.connections(), 1);
}

// A pause longer than what is kept goes on from the oldest kept moment and
// says so; what is kept stays within the window.
TEST(KeptStream, APauseLongerThanTheWindowResumesFromItsOldestMoment) {
    constexpr double kSpeed = 4.0;
    IcyServer server(timecodeStation(kSpeed));
    TempFolder dir;
    HeardEngine e(dir.folder() + "out.wav", 20);
    e.audio->PlayUrl(server.url("/stream"));
    ASSERT_TRUE(e.waitFor("Playing", std::chrono::seconds(30)));
    ASSERT_TRUE(waitUntil([&] { return WavReader(e.wav).LastCode().value_or(0) >= 5; },
                          std::chrono::seconds(40)));
    ASSERT_TRUE(e.audio->Pause());
    pump(std::chrono::milliseconds(300));
    const double pausedAt = e.written();
    const int before = WavReader(e.wav).LastCode().value_or(-1);
    e.waitStream(50, kSpeed);
    const auto range = e.audio->Kept();
    ASSERT_TRUE(range);
    EXPECT_LE(range->live - range->heard, 21.0);
    ASSERT_TRUE(e.audio->Resume());
    EXPECT_EQ(e.status, kStatusResumedOldest);
    const int after = e.heardAfter(pausedAt, 0.3);
    EXPECT_GT(after, before + 20);  // the oldest kept moment is past the pause
    EXPECT_NEAR(after, range->heard, 2.5);
    EXPECT_EQ(server.connections(), 1);
}

}  // namespace
