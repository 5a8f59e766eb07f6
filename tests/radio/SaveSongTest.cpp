// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Saving songs from a live station, through the terminal radio's keys: a
// loopback ICY station whose audio carries a time code (each second a tone
// of its own pitch) and whose titles change every ten seconds of stream
// time. The saved files are decoded again to read where their audio comes
// from, compared with the bytes the station sent, and their tags read back
// with TagLib.
#include <sched.h>
#include <sys/mount.h>

#include <gtest/gtest.h>
#include <taglib/id3v2tag.h>
#include <taglib/mpegfile.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "IcyServer.h"
#include "TerminalTool.h"
#include "Timecode.h"
#include "tests/support/TempFolder.h"

namespace aerolune::test {
namespace {

namespace fs = std::filesystem;
// A song's end comes ten seconds of stream time (a little over three at the
// station's pace) after it began: waited for generously on a slow machine.
constexpr std::chrono::seconds kLong{60};

IcyServer::Options timecodeStation() {
    IcyServer::Options o;
    o.mp3 = fixtureDir() / "timecode.mp3";
    o.speed = 3.0;
    o.secondsPerTitle = 10;
    o.titles.clear();
    for (int i = 0; i < 24; ++i)
        o.titles.push_back("Artist " + std::to_string(i) + " - Song " + std::to_string(i));
    return o;
}

std::vector<std::string> filesIn(const fs::path& dir) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec)) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

// The time code of a saved file, decoded to WAV by ffmpeg.
WavReader decoded(const fs::path& file, const TempFolder& tmp) {
    const std::string wav = tmp.folder() + file.stem().string() + ".wav";
    const std::string cmd = "ffmpeg -loglevel error -y -i '" + file.string() + "' '" + wav + "'";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
    return WavReader(wav);
}

std::vector<std::string> args(const IcyServer& server, const std::string& saveDir,
                              const TempFolder& tmp) {
    return {server.url("/stream"), "--audio-output", "pcm:" + tmp.folder() + "heard.wav",
            "--save-dir", saveDir};
}

TEST(SaveSong, TheSongIsSavedWholeAsTheStationSentItAndTheFirstAsIncomplete) {
    IcyServer server(timecodeStation());
    TempFolder tmp("aerolune-savesong");
    const std::string saveDir = tmp.folder() + "music";
    // `s` in the first song (joined midway) and in the second (heard from its start).
    KeyedRadio radio(args(server, saveDir, tmp));
    std::size_t at = radio.WaitFor("Song: Artist 0 - Song 0");
    ASSERT_NE(at, std::string::npos) << radio.out;
    radio.Key('s');
    ASSERT_NE(at = radio.WaitFor("Song: Artist 1 - Song 1", at), std::string::npos) << radio.out;
    radio.Key('s');
    ASSERT_NE(radio.WaitFor("Saved: Artist 1 - Song 1", at, kLong), std::string::npos) << radio.out;
    radio.End();
    const std::string& out = radio.out;
    EXPECT_NE(out.find("Saving: Artist 0 - Song 0 (when it ends)"), std::string::npos) << out;
    const fs::path folder = fs::path(saveDir) / "Aerolune" / "Radio One";
    ASSERT_EQ(filesIn(folder), (std::vector<std::string>{"Artist 0 - Song 0 (incomplete).mp3",
                                                         "Artist 1 - Song 1.mp3"}))
        << out;
    EXPECT_NE(out.find("Saved: Artist 0 - Song 0 (" +
                       (folder / "Artist 0 - Song 0 (incomplete).mp3").string() + ")"),
              std::string::npos)
        << out;

    // The whole song: its time code runs from its title mark (10 s) to the next (20 s).
    const fs::path song = folder / "Artist 1 - Song 1.mp3";
    const WavReader audio = decoded(song, tmp);
    ASSERT_TRUE(audio.valid());
    EXPECT_NEAR(audio.seconds(), 10.0, 3.0);
    EXPECT_NEAR(audio.CodeAt(0.5).value_or(-100), 10, 1.5);
    EXPECT_NEAR(audio.LastCode().value_or(-100), 19, 1.5);
    // Its bytes are the station's own: a run from its middle is in what was sent.
    const std::string saved = readFile(song);
    const std::string sent = readFile(fixtureDir() / "timecode.mp3");
    ASSERT_GT(saved.size(), 100000u);
    EXPECT_NE(sent.find(saved.substr(saved.size() / 2, 8192)), std::string::npos);
    TagLib::MPEG::File file(song.c_str());
    ASSERT_NE(file.ID3v2Tag(), nullptr);
    EXPECT_EQ(file.ID3v2Tag()->artist().to8Bit(true), "Artist 1");
    EXPECT_EQ(file.ID3v2Tag()->title().to8Bit(true), "Song 1");
    EXPECT_EQ(file.ID3v2Tag()->album().to8Bit(true), "Radio One");
    EXPECT_EQ(file.ID3v2Tag()->frameListMap()["TDRC"].size(), 1u);

    // The song joined midway: from the start of the connection to its end.
    const WavReader first = decoded(folder / "Artist 0 - Song 0 (incomplete).mp3", tmp);
    EXPECT_NEAR(first.CodeAt(0.5).value_or(-100), 0, 1.5);
    EXPECT_NEAR(first.LastCode().value_or(-100), 9, 1.5);
    EXPECT_EQ(server.connections(), 1);
}

TEST(SaveSong, ARecordedSessionIsOneFilePerSongAddingUpToTheSession) {
    IcyServer server(timecodeStation());
    TempFolder tmp("aerolune-savesong");
    const std::string saveDir = tmp.folder() + "music";
    std::vector<std::string> a = args(server, saveDir, tmp);
    a.push_back("--record");
    // Stopped a few seconds into the fourth song.
    KeyedRadio radio(a);
    ASSERT_NE(radio.WaitFor("Recording: on"), std::string::npos) << radio.out;
    ASSERT_NE(radio.WaitFor("Saved: Artist 2 - Song 2", 0, kLong), std::string::npos) << radio.out;
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    radio.End();
    const std::string& out = radio.out;
    const fs::path folder = fs::path(saveDir) / "Aerolune" / "Radio One";
    const std::vector<std::string> files = filesIn(folder);
    ASSERT_EQ(files, (std::vector<std::string>{"Artist 0 - Song 0 (incomplete).mp3",
                                               "Artist 1 - Song 1.mp3", "Artist 2 - Song 2.mp3",
                                               "Artist 3 - Song 3 (incomplete).mp3"}))
        << out;
    // Each file goes on where the one before ended; together they are the session.
    // Recording began once the station played: the first file starts there.
    double total = 0;
    int nextCode = 0, startCode = 0;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const WavReader audio = decoded(folder / files[i], tmp);
        ASSERT_TRUE(audio.valid()) << files[i];
        total += audio.seconds();
        if (i == 0) {
            startCode = nextCode = audio.CodeAt(0.5).value_or(-100);
            EXPECT_LT(startCode, 10) << "begun in the first song";
        }
        EXPECT_NEAR(audio.CodeAt(0.5).value_or(-100), nextCode, 1.5) << files[i];
        if (i > 0 && i + 1 < files.size()) {
            EXPECT_NEAR(audio.seconds(), 10.0, 1.5) << files[i];
        }
        nextCode = audio.LastCode().value_or(-100) + 1;
    }
    EXPECT_NEAR(total, nextCode - startCode, 2.0)
        << "the session runs from code " << startCode << " to " << nextCode;
    EXPECT_EQ(server.connections(), 1);
}

TEST(SaveSong, AFullDiskEndsTheSaveWithAMessageAndPlaybackGoesOn) {
    // A 64 KiB tmpfs as the music folder, in a mount namespace of this test's own.
    if (::unshare(CLONE_NEWNS) != 0) GTEST_SKIP() << "no mount namespace here";
    ASSERT_EQ(::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr), 0);
    IcyServer server(timecodeStation());
    TempFolder tmp("aerolune-savesong");
    const std::string saveDir = tmp.folder() + "music";
    fs::create_directories(saveDir);
    ASSERT_EQ(::mount("tmpfs", saveDir.c_str(), "tmpfs", 0, "size=64k"), 0);
    KeyedRadio radio(args(server, saveDir, tmp));
    const std::size_t at = radio.WaitFor("Song: Artist 1 - Song 1");
    ASSERT_NE(at, std::string::npos) << radio.out;
    radio.Key('s');
    ASSERT_NE(radio.WaitFor("Not saved: Artist 1 - Song 1", at, kLong), std::string::npos)
        << radio.out;
    std::this_thread::sleep_for(std::chrono::milliseconds(2000));
    radio.End();
    const std::string& out = radio.out;
    const std::string folder = saveDir + "/Aerolune/Radio One";
    EXPECT_NE(out.find("Not saved: Artist 1 - Song 1: the disk is full (" + folder + ")"),
              std::string::npos)
        << out;
    // Playback went on past the failed save, at the title change (20 s).
    EXPECT_NE(out.find("Song: Artist 2 - Song 2"), std::string::npos) << out;
    EXPECT_GE(WavReader(tmp.folder() + "heard.wav").LastCode().value_or(0), 22) << out;
    EXPECT_EQ(filesIn(folder), std::vector<std::string>{}) << "no temporary file is left";
    EXPECT_EQ(server.connections(), 1);
    ::umount(saveDir.c_str());
}

}  // namespace
}  // namespace aerolune::test
