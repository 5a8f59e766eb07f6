// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The alarm with the real engine and tone on the file output, against a
// loopback station: the station, connected silently before the alarm's
// time, rises from silence after it, and a busy station gives way to the
// tone, which gives way back once the station plays. The alarm's local clock
// starts a few seconds before its time and runs with the real one.

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFileInfo>
#include <filesystem>
#include <fstream>

#include "../radio/IcyServer.h"
#include "AppTestSupport.h"
#include "app/AlarmControl.h"
#include "tests/support/WaitFor.h"
#include "tests/support/WavLevels.h"

namespace aerolune::test {
namespace {

class AlarmJourneyTest : public AppTest {
  protected:
    // The program on the file output with an alarm at 07:00 for the station.
    void start(const std::string& station, int secondsBefore = 2) {
        wav = folder() + "out.wav";
        std::ofstream(folder() + "aerolune.ini", std::ios::binary)
            << "[aerolune]\r\nfirsttime=0\r\nvolume=80\r\nalarmtime=07:00\r\nalarmdays=1234567"
               "\r\nalarmstation="
            << station << "\r\nalarmvolume=100\r\n";
        startWithRealEngine("pcm:" + wav);
        clock.start();
        form->Alarm()->SetClocks(
            [this, secondsBefore] {
                return LocalTime{100, 1, static_cast<int>(7 * 3600 - 2 + clock.elapsed() / 1000)};
            },
            [this] { return static_cast<SteadyMs>(clock.elapsed()); });
    }
    static qint64 size(const std::string& file) {
        return QFileInfo(QString::fromStdString(file)).size();
    }
    WavLevels levels(const std::string& file) const {
        return ReadWavLevels(readFile(std::filesystem::path(file)), 0.5);
    }
    bool ringing() const { return form->Alarm()->State() == AlarmSchedule::State::Ringing; }

    std::string wav;
    QElapsedTimer clock;
};

TEST_F(AlarmJourneyTest, TheStationStartsAfterItsTimeRisingFromSilence) {
    IcyServer server;
    start(server.url("/stream"), 12);
    // Connected in the ten seconds before, and silent until the time.
    ASSERT_TRUE(WaitFor([&] { return ringing(); }, 20000));
    const WavLevels before = levels(wav);
    for (double level : before.rms) EXPECT_LT(level, 1e-4);
    const qint64 rang = clock.elapsed();
    ASSERT_TRUE(WaitFor(
        [&] { return form->Core()->NowPlaying()->state() == DesktopNowPlaying::State::Playing; }));
    const qint64 playing = clock.elapsed() - rang;
    std::printf("station playing %lld ms after the alarm's time\n",
                static_cast<long long>(playing));
    EXPECT_LT(playing, 2000);
    // Twenty seconds from the time: louder and louder.
    const double from = before.Seconds();
    ASSERT_TRUE(WaitFor([&] { return levels(wav).Seconds() > from + 21; }, 40000));
    form->Alarm()->StopAlarm();
    const WavLevels heard = levels(wav);
    // (The output's volume curve is cubic: the first seconds are near silence.)
    double last = 0;
    for (double t = 4; t <= 20; t += 4) {
        EXPECT_GT(heard.At(from + t), last) << t;
        last = heard.At(from + t);
    }
    EXPECT_GT(heard.At(from + 20), 0.01);
    // The tone never played: the station was there in time.
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(wav + ".tone.wav")));
    EXPECT_FALSE(ringing());
}

TEST_F(AlarmJourneyTest, ABusyStationGivesWayToTheToneUntilItPlays) {
    IcyServer server;
    start(server.url("/busy"));
    ASSERT_TRUE(WaitFor([&] { return ringing(); }, 5000));
    const qint64 rang = clock.elapsed();
    const std::string toneFile = wav + ".tone.wav";
    // A refused station gives way at once: the tone rises within 15 s, with
    // the reason told.
    ASSERT_TRUE(WaitFor([&] { return levels(toneFile).Seconds() > 12; }, 15000));
    const qint64 toneAfter = clock.elapsed() - rang;
    std::printf("12 s of tone %lld ms after the alarm's time\n", static_cast<long long>(toneAfter));
    ASSERT_FALSE(form->Balloons().empty());
    EXPECT_NE(form->Balloons().back().text.find("did not play"), std::string::npos)
        << form->Balloons().back().text;
    EXPECT_GT(server.busyAsked(), 0);
    // The station was asked at the ring and is tried again meanwhile.
    const int asked = server.busyAsked();
    ASSERT_TRUE(WaitFor([&] { return server.busyAsked() > asked; }, 20000));
    // The tone rises from silence.
    // In windows of a second (the tone's chimes come every second), rising.
    const WavLevels rising = ReadWavLevels(readFile(std::filesystem::path(toneFile)), 1.0);
    EXPECT_LT(rising.At(1), rising.At(rising.Seconds() - 1.5));
    EXPECT_GT(rising.At(rising.Seconds() - 1.5), 0.001);

    // The station comes back: it takes over and the tone stops.
    server.EndBusy();
    ASSERT_TRUE(WaitFor(
        [&] { return form->Core()->NowPlaying()->state() == DesktopNowPlaying::State::Playing; },
        30000));
    ASSERT_TRUE(WaitFor([&] { return levels(wav).Seconds() > 3; }));
    const qint64 toneSize = size(toneFile);
    ASSERT_TRUE(WaitFor([&] { return levels(wav).Seconds() > 5; }));
    EXPECT_EQ(size(toneFile), toneSize);  // one sound: the tone stopped
    EXPECT_GT(levels(wav).At(4), 0.001);
    form->Alarm()->StopAlarm();
}

}  // namespace
}  // namespace aerolune::test
