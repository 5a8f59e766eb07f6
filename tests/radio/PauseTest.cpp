// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Pause and rewind on a live station, heard: real libmpv writing a WAV file
// (faster than real time), a loopback station whose audio carries a time
// code and that sends its stream time faster than real time.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "EngineHarness.h"
#include "IcyServer.h"
#include "TerminalTool.h"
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
    o.mp3 = fixtureDir() / "timecode.mp3";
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
    keep.seconds = 600;  // all of the run, however slow the machine
    audio->SetKeep(keep);
    const auto h = audio->StreamCreateURL(server.url("/stream"), 0, 0, nullptr);
    ASSERT_NE(h, 0u);
    ASSERT_TRUE(audio->ChannelPlay(h, false));
    ASSERT_TRUE(WaitFor([&] { return WavReader(wav).LastCode().value_or(0) >= 8; }, 30000));

    ASSERT_TRUE(audio->ChannelPause(h, true));
    const double pausedAt = SettledLength(wav);
    const int codeAtPause = WavReader(wav).CodeAt(pausedAt - 0.35).value_or(-1);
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
    // What plays after the seek is ten seconds before what played.
    EXPECT_TRUE(
        WaitFor([&] { return WavReader(wav).HeardAfter(seekedAt, heard - 10, 1.5); }, 30000));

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
        audio->AddListener([this](const RadioEvent& e) {
            if (e.code == kEventTitle && e.record)
                titles.push_back(e.record->GetValue("title") +
                                 (e.record->GetValue("reheard") == "1" ? " (again)" : ""));
        });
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
    // Plays the station until the stream second `code` has been heard.
    void playUntilHeard(const IcyServer& server, int code) {
        audio->PlayUrl(server.url("/stream"));
        ASSERT_TRUE(waitFor("Playing", std::chrono::seconds(30)));
        ASSERT_TRUE(waitUntil([&] { return WavReader(wav).LastCode().value_or(0) >= code; },
                              std::chrono::seconds(40)));
    }
    // Waits for the engine to have moved `seconds` of stream time on.
    void waitStream(double seconds, double speed) {
        pump(std::chrono::milliseconds(static_cast<int>(seconds / speed * 1000)));
    }

    std::string wav, status, song;
    std::vector<std::string> titles;  // each Title event, " (again)" after a rewind
    TVRadioStatus rows;
};

#if defined(__SANITIZE_THREAD__)
constexpr bool kSlowBuild = true;
#else
constexpr bool kSlowBuild = false;
#endif

// Pause, rewind and live through the engine: what is heard after each, on
// the one connection, with the title of the moment heard.
TEST(KeptStream, EnginePausesRewindsAndGoesLive) {
    constexpr double kSpeed = 3.0;
    IcyServer server(timecodeStation(kSpeed));
    TempFolder dir;
    HeardEngine e(dir.folder() + "out.wav", 120);
    e.playUntilHeard(server, 22);
    if (HasFatalFailure()) return;

    ASSERT_TRUE(e.audio->Pause());
    EXPECT_TRUE(e.audio->Paused());
    EXPECT_EQ(e.status, kStatusPaused);
    EXPECT_EQ(e.audio->Now().state, RadioState::Paused);
    const double pausedAt = SettledLength(e.wav);
    const int before = WavReader(e.wav).CodeAt(pausedAt - 0.35).value_or(-1);
    pump(std::chrono::milliseconds(500));
    const std::string songAtPause = e.song;
    EXPECT_EQ(songAtPause, "Song " + std::to_string(before / 10));
    e.waitStream(30, kSpeed);
    EXPECT_NEAR(e.written(), pausedAt, 0.2);  // nothing heard while paused
    EXPECT_EQ(e.song, songAtPause);           // the live edge's titles are not heard yet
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
    // (The file output runs on faster than real time, so the place is read
    // once, and the seek goes to a moment, not a step from a moving place.)
    ASSERT_TRUE(waitUntil([&] {
        const auto k = e.audio->Kept();
        return k && k->heard >= k->oldest + 40;
    }));
    const auto range = e.audio->Kept();
    ASSERT_TRUE(range);
    const double seekedAt = e.written();
    const auto titlesAtSeek = static_cast<std::ptrdiff_t>(e.titles.size());
    const int back = static_cast<int>(range->heard - 30);
    ASSERT_TRUE(e.audio->SeekTo(back));
    EXPECT_TRUE(waitUntil([&] { return WavReader(e.wav).HeardAfter(seekedAt, back, 1.5); },
                          std::chrono::seconds(30)));
    // Heard before: shown again, and told as heard before (not a new song).
    // The file output then races on through the kept audio far faster than
    // real time, and the heard title is read on the window's ticks, so a slow
    // build may first see one of the songs after the moment sought: the first
    // title told after the seek is an earlier one, told as heard before.
    const std::string title = "Song " + std::to_string(back / 10);
    const auto firstAgain = [&] {
        return std::find_if(e.titles.begin() + titlesAtSeek, e.titles.end(),
                            [](const std::string& t) { return t.ends_with(" (again)"); });
    };
    // Under the thread checker the race can pass every kept song between two
    // ticks, and which titles are told then is left to the other builds; the
    // pause, the seek and the one connection are still checked there.
    if (!kSlowBuild) {
        ASSERT_TRUE(waitUntil([&] { return firstAgain() != e.titles.end(); }))
            << e.titles.back() << " at " << back;
        const std::string again = *firstAgain();
        const int againSong = std::atoi(again.c_str() + 5);
        EXPECT_GE(againSong, back / 10) << again;
        EXPECT_LE(againSong, static_cast<int>(range->heard) / 10) << again;
        EXPECT_EQ(std::count(e.titles.begin(), e.titles.end(), title), 1);
    }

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
    e.playUntilHeard(server, 5);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(e.audio->Pause());
    const double pausedAt = SettledLength(e.wav);
    const int before = WavReader(e.wav).CodeAt(pausedAt - 0.35).value_or(-1);
    e.waitStream(50, kSpeed);
    const auto range = e.audio->Kept();
    ASSERT_TRUE(range);
    EXPECT_LE(range->live - range->heard, 23.0);  // the window, give or take a step of the stream
    ASSERT_TRUE(e.audio->Resume());
    EXPECT_EQ(e.status, kStatusResumedOldest);
    const int after = e.heardAfter(pausedAt, 0.3);
    EXPECT_GT(after, before + 20);  // the oldest kept moment is past the pause
    EXPECT_NEAR(after, range->heard, 2.5);
    EXPECT_EQ(server.connections(), 1);
}

// The terminal radio's keys: p pauses and goes on where it was, b goes back
// 10 s, l back to live; each heard in the audio written.
TEST(KeptStream, TerminalRadioKeysPauseRewindAndGoLive) {
    constexpr double kSpeed = 3.0;
    IcyServer server(timecodeStation(kSpeed));
    TempFolder dir;
    const std::string wav = dir.folder() + "out.wav";
    KeyedRadio radio({server.url("/stream"), "--audio-output", "pcm:" + wav, "--keep", "2"});
    ASSERT_NE(radio.WaitFor("Status: playing"), std::string::npos) << radio.out;
    ASSERT_TRUE(WaitFor([&] { return WavReader(wav).LastCode().value_or(0) >= 8; }, 30000));

    radio.Key('p');
    ASSERT_NE(radio.WaitFor("Status: paused"), std::string::npos) << radio.out;
    const double pausedAt = SettledLength(wav);
    const int before = WavReader(wav).CodeAt(pausedAt - 0.35).value_or(-1);
    std::this_thread::sleep_for(std::chrono::milliseconds(static_cast<int>(15 / kSpeed * 1000)));
    EXPECT_NEAR(WavReader(wav).seconds(), pausedAt, 0.2);
    const std::size_t resumed = radio.out.size();
    radio.Key(' ');
    ASSERT_NE(radio.WaitFor("Status: playing", resumed), std::string::npos) << radio.out;
    ASSERT_TRUE(WaitFor([&] { return WavReader(wav).seconds() > pausedAt + 1; }, 30000));
    const int after = WavReader(wav).CodeAt(pausedAt + 0.2).value_or(-1);
    EXPECT_GE(after, before);
    EXPECT_LE(after, before + 1);

    const std::size_t back = radio.out.size();
    const double seekedAt = WavReader(wav).seconds();
    const int heard = WavReader(wav).LastCode().value_or(-1);
    radio.Key('b');
    ASSERT_NE(radio.WaitFor("Behind live: -0:", back), std::string::npos) << radio.out;
    // Ten seconds back from where the key found it (heard at seekedAt or a
    // little later: the file output races on).
    EXPECT_TRUE(
        WaitFor([&] { return WavReader(wav).HeardAfter(seekedAt, heard - 10, 3.0); }, 30000));

    const std::size_t live = radio.out.size();
    radio.Key('l');
    ASSERT_NE(radio.WaitFor("Behind live: -0:0", live), std::string::npos) << radio.out;
    EXPECT_EQ(server.connections(), 1);
}

// The open files of a process that live in `folder` (a file unlinked while
// open shows as "PATH (deleted)"), with their modes.
std::vector<std::pair<std::string, mode_t>> openFilesIn(const std::string& pid,
                                                        const std::string& folder) {
    std::vector<std::pair<std::string, mode_t>> files;
    std::error_code ec;
    for (const auto& fd : std::filesystem::directory_iterator("/proc/" + pid + "/fd", ec)) {
        const std::string target = std::filesystem::read_symlink(fd.path(), ec).string();
        if (target.rfind(folder, 0) != 0) continue;
        struct stat st {};
        if (::stat(fd.path().c_str(), &st) == 0) files.emplace_back(target, st.st_mode & 0777);
    }
    return files;
}

bool folderEmpty(const std::string& folder) {
    std::error_code ec;
    return std::filesystem::is_empty(folder, ec);
}

// Beyond the memory bound the kept audio is in a file of the disk folder that
// only the user can read and that no one else sees (unlinked at once); it is
// gone with the stream, and a leftover there goes at the first use.
TEST(KeptStream, BeyondTheMemoryBoundTheKeptAudioIsAPrivateFileGoneWithTheStream) {
    IcyServer server(timecodeStation(3.0));
    TempFolder dir;
    const std::string folder = dir.folder() + "kept";
    std::filesystem::create_directories(folder);
    std::ofstream(folder + "/mpv-cache-left.dat") << "from a run that crashed";
    const std::string wav = dir.folder() + "out.wav";
    auto audio = platform::CreateMpvAudioBackend({platform::AudioOutput::Kind::Pcm, wav});
    platform::KeepPolicy keep;
    keep.seconds = 60;
    keep.memoryBytes = 64 * 1024;  // 60 s of the station are more
    keep.diskFolder = folder;
    audio->SetKeep(keep);
    EXPECT_TRUE(folderEmpty(folder));
    EXPECT_EQ(std::filesystem::status(folder).permissions(), std::filesystem::perms::owner_all);

    const auto h = audio->StreamCreateURL(server.url("/stream"), 0, 0, nullptr);
    ASSERT_NE(h, 0u);
    ASSERT_TRUE(audio->ChannelPlay(h, false));
    ASSERT_TRUE(WaitFor([&] { return WavReader(wav).LastCode().value_or(0) >= 8; }, 30000));
    const auto files = openFilesIn("self", folder);
    ASSERT_EQ(files.size(), 1u);
    EXPECT_NE(files[0].first.find("(deleted)"), std::string::npos) << files[0].first;
    EXPECT_EQ(files[0].second, 0600u);
    EXPECT_TRUE(folderEmpty(folder));
    const auto range = audio->ChannelKeptRange(h);
    ASSERT_TRUE(range);
    EXPECT_TRUE(range->onDisk);

    // What is heard after a seek back comes from the file.
    const double seekedAt = WavReader(wav).seconds();
    ASSERT_TRUE(audio->ChannelSeek(h, range->heard - 5));
    EXPECT_TRUE(
        WaitFor([&] { return WavReader(wav).HeardAfter(seekedAt, range->heard - 5, 1.5); }, 30000));

    audio->StreamFree(h);
    EXPECT_TRUE(openFilesIn("self", folder).empty());
    EXPECT_TRUE(folderEmpty(folder));
}

// The terminal radio keeping four hours of the station has them on disk,
// in the user's cache folder; nothing is left there when it ends.
TEST(KeptStream, TheTerminalRadioLeavesNoKeptAudioWhenItEnds) {
    IcyServer server(timecodeStation(3.0));
    TempFolder dir;
    const std::string folder = dir.folder() + "cache/aerolune/kept";
    const char* saved = std::getenv("XDG_CACHE_HOME");
    const std::string before = saved ? saved : "";
    ::setenv("XDG_CACHE_HOME", (dir.folder() + "cache").c_str(), 1);
    {
        KeyedRadio radio({server.url("/stream"), "--audio-output", "null", "--keep", "240"});
        ::setenv("XDG_CACHE_HOME", before.c_str(), 1);
        if (!saved) ::unsetenv("XDG_CACHE_HOME");
        ASSERT_NE(radio.WaitFor("Status: playing"), std::string::npos) << radio.out;
        const std::string pid = std::to_string(radio.Pid());
        ASSERT_TRUE(WaitFor([&] { return openFilesIn(pid, folder).size() == 1; }, 20000));
        EXPECT_EQ(openFilesIn(pid, folder)[0].second, 0600u);
        EXPECT_TRUE(folderEmpty(folder));
        EXPECT_EQ(radio.End(), 0);
    }
    EXPECT_TRUE(folderEmpty(folder));
}

// After a drop what was kept still plays to its end; the reconnect then
// joins live and the status row says how much was missed.
TEST(KeptStream, AfterADropTheKeptAudioPlaysOutAndTheRejoinSaysWhatWasMissed) {
    constexpr double kSpeed = 3.0;
    IcyServer::Options o = timecodeStation(kSpeed);
    o.dropAfter = 36;
    IcyServer server(o);
    TempFolder dir;
    HeardEngine e(dir.folder() + "out.wav", 120);
    e.audio->Reconnect.enabled = true;
    e.audio->Reconnect.waits = {300ms, 600ms, 1200ms};
    e.playUntilHeard(server, 18);
    if (HasFatalFailure()) return;
    // The output file starts again with the next connection: what was heard
    // up to the drop is read when the stream has played out.
    std::optional<int> lastBeforeDrop;
    e.audio->AddListener([&](const RadioEvent& ev) {
        if (ev.code == kEventStopped && !lastBeforeDrop)
            lastBeforeDrop = WavReader(e.wav).LastCode().value_or(-1);
    });
    ASSERT_TRUE(e.audio->SeekBy(-15));
    EXPECT_TRUE(waitUntil([&] {
        const auto range = e.audio->Kept();
        return range && range->Behind() > 10.0;
    }));
    ASSERT_TRUE(waitUntil([&] { return server.connections() == 2; }, std::chrono::seconds(40)));
    ASSERT_TRUE(waitUntil([&] { return e.status.rfind("live again: ", 0) == 0; })) << e.status;
    EXPECT_NE(e.status.find(" missed"), std::string::npos);
    // The kept seconds after the seek played to the drop (at 36 s).
    ASSERT_TRUE(lastBeforeDrop);
    EXPECT_GE(*lastBeforeDrop, 33);
}

}  // namespace
