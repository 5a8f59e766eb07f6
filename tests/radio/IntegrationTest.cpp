// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The engine on the real libmpv audio layer against a loopback stream server:
// the events the main window receives, in order, for ICY MP3 streams, WMA,
// playlists, stalls and failures; the decoded sound; the terminal radio.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <tuple>

#include "EngineHarness.h"
#include "IcyServer.h"
#include "TerminalTool.h"
#include "platform/audio/TVMpvAudio.h"
#include "tests/support/LoopbackPort.h"
#include "tests/support/WavLevels.h"

using namespace aerolune;
using namespace aerolune::test;
using namespace std::chrono_literals;

namespace {

std::shared_ptr<platform::AudioBackend> nullOutput() {
    return platform::CreateAudioBackend({platform::AudioOutput::Kind::Null, {}});
}

struct LiveEngine : EngineHarness {
    explicit LiveEngine(std::shared_ptr<platform::AudioBackend> backend = nullOutput())
        : EngineHarness(std::move(backend)) {
        audio->Initialize();
    }
    // The events without the Buffering ones, which depend on timing.
    std::string milestones() const {
        std::string out;
        for (const auto& e : events)
            if (e.rfind("Buffering", 0) != 0) out += (out.empty() ? "" : " | ") + e;
        return out;
    }
};

TEST(RadioLive, IcyStreamEventsInOrder) {
    IcyServer::Options o;
    o.holdFirstTitle = true;
    IcyServer server(o);
    LiveEngine e;
    e.audio->PlayUrl(server.url("/stream"));
    ASSERT_TRUE(e.waitFor("Title Artist One - Song One", 30s)) << e.joined();
    server.ReleaseTitles();
    ASSERT_TRUE(e.waitFor("Title Artist Two - Song Two", 30s)) << e.joined();
    EXPECT_EQ(e.milestones(),
              "Connecting | Info "
              "frequency=44;format=MP3;bitrate=128;station_url=http://127.0.0.1/radio-one;"
              "genre=Test Tones;station=Radio One | Playing | Title Artist One - Song One | "
              "Title Artist Two - Song Two");
    // Buffering progress lies between Info and Playing and ends at 76 or more.
    int lastFill = -1;
    bool sawBuffering = false;
    for (std::size_t i = 0; i < e.events.size() && e.events[i] != "Playing"; ++i) {
        if (e.events[i].rfind("Buffering ", 0) == 0) {
            sawBuffering = true;
            lastFill = std::stoi(e.events[i].substr(10));
        }
    }
    EXPECT_TRUE(sawBuffering) << e.joined();
    EXPECT_GE(lastFill, 76);
    EXPECT_LE(lastFill, 100);
    EXPECT_FALSE(e.wrongThread);
}

TEST(RadioLive, MetadataTextsAreCutByTheTitleRule) {
    // The texts as the server sends them; the decoder's own reading of the
    // first would show "NoSemicolo".
    IcyServer::Options o;
    o.rawMetadata = true;
    // The first text comes again after the second, for a start so slow that
    // the second is already current when playback begins.
    o.titles = {"StreamTitle='NoSemicolon", "StreamTitle='Rock';n Roll';StreamUrl='x';",
                "StreamTitle='NoSemicolon"};
    IcyServer server(o);
    LiveEngine e;
    e.audio->PlayUrl(server.url("/stream"));
    ASSERT_TRUE(e.waitFor("Title Rock';n Roll", 30s)) << e.joined();
    EXPECT_TRUE(e.waitFor("Title ", 30s)) << e.joined();
    EXPECT_EQ(e.joined().find("NoSemicolo"), std::string::npos) << e.joined();
}

TEST(RadioLive, WmaStreamReportsPlayingThenItsTags) {
    IcyServer server;
    LiveEngine e;
    e.audio->PlayUrl(server.url("/tone.wma"));
    ASSERT_TRUE(waitUntil([&] { return e.count("Buffering") >= 2; }, 30s)) << e.joined();
    ASSERT_GE(e.events.size(), 3u);
    EXPECT_EQ(e.events[0], "Connecting");
    EXPECT_EQ(e.events[1], "Playing");
    EXPECT_EQ(e.events[2],
              "Info frequency=44;format=Windows Media Audio;bitrate=64;station=WMA "
              "Station;author=Some Author;"
              "genre=Chillout");
    EXPECT_TRUE(e.audio->IsWma());
    e.audio->Stop();
    const int seen = e.count("Buffering");
    pump(1200ms);
    EXPECT_EQ(e.count("Buffering"), seen);
}

TEST(RadioLive, ChannelTypesOfOtherFormats) {
    IcyServer server;
    struct {
        const char* path;
        const char* info;
        bool mp3;
    } cases[] = {
        // A plain MP3 file: pre-buffered, no station tags.
        {"/plain.mp3", "Info frequency=44;format=MP3", true},
        {"/tone.ogg", "Info frequency=44;format=BASS_CTYPE_STREAM_OGG", false},
        // AAC has no name in the table: an empty format.
        {"/tone.aac", "Info frequency=48;format=", false},
    };
    LiveEngine e;
    for (const auto& c : cases) {
        e.events.clear();
        e.audio->PlayUrl(server.url(c.path));
        ASSERT_TRUE(
            waitUntil([&] { return e.count("Info") == 1 && (!c.mp3 || e.has("Playing")); }, 30s))
            << "case: " << c.path << " " << e.joined();
        EXPECT_EQ(e.events[1], c.info) << "case: " << c.path;
        EXPECT_EQ(e.audio->IsMp3(), c.mp3) << "case: " << c.path;
    }
}

TEST(RadioLive, PlaylistsLeadToTheStream) {
    for (const char* list : {"/list.m3u", "/list.pls"}) {
        IcyServer server;
        LiveEngine e;
        e.audio->PlayPlaylistUrl(server.url(list));
        EXPECT_TRUE(e.waitFor("Title Artist One - Song One", 30s))
            << "case: " << list << " " << e.joined();
        EXPECT_EQ(server.connections(), 1) << "case: " << list;
    }
}

TEST(RadioLive, PlaylistLoopsAndDeepNestingEndQuickly) {
    struct {
        const char* path;
        bool ourFetch;  // given as a playlist (fetched by the engine first)
    } cases[] = {
        {"/self.m3u", true}, {"/self.pls", true}, {"/ping.m3u", true},
        {"/loop", false},    {"/deep/1", false},  {"/pong.pls", false},
    };
    for (const auto& c : cases) {
        IcyServer server;
        LiveEngine e;
        if (c.ourFetch)
            e.audio->PlayPlaylistUrl(server.url(c.path));
        else
            e.audio->PlayUrl(server.url(c.path));
        ASSERT_TRUE(e.waitFor("Failed No stream address in the playlist", 30s))
            << "case: " << c.path << " " << e.joined();
        pump(300ms);  // a request still under way would be counted
        EXPECT_LE(server.requests(), 10) << "case: " << c.path;
        EXPECT_EQ(e.count("Failed"), 1) << "case: " << c.path << " " << e.joined();
        EXPECT_EQ(e.events.back(), "Failed No stream address in the playlist")
            << "case: " << c.path;
    }
    // Nesting within the bound still leads to the stream.
    IcyServer server;
    LiveEngine e;
    e.audio->PlayUrl(server.url("/nested.m3u"));
    EXPECT_TRUE(e.waitFor("Title Artist One - Song One", 30s)) << e.joined();
}

TEST(RadioLive, ChainedOggStreamsTitleEachChain) {
    IcyServer server;
    struct {
        const char* path;
        const char* first;
        const char* second;
    } cases[] = {
        {"/chain.ogg", "Title Vorbis One - First Chain", "Title Vorbis Two - Second Chain"},
        // The second chain names no artist.
        {"/chain.opus", "Title Opus One - First Chain", "Title Opus Title Only"},
    };
    LiveEngine e;
    for (const auto& c : cases) {
        e.events.clear();
        e.audio->PlayUrl(server.url(c.path));
        ASSERT_TRUE(e.waitFor(c.second, 30s)) << "case: " << c.path << " " << e.joined();
        std::vector<std::string> titles;
        for (const auto& ev : e.events)
            if (ev.rfind("Title", 0) == 0) titles.push_back(ev);
        EXPECT_EQ(titles, (std::vector<std::string>{c.first, c.second})) << "case: " << c.path;
        // The first title comes with playback.
        EXPECT_LT(std::find(e.events.begin(), e.events.end(), "Playing"),
                  std::find(e.events.begin(), e.events.end(), c.first));
    }
}

TEST(RadioLive, HlsSegmentTagsGiveTitles) {
    IcyServer server;
    LiveEngine e;
    e.audio->PlayPlaylistUrl(server.url("/songs.m3u8"));
    ASSERT_TRUE(e.waitFor("Title HLS Artist - Segment 0", 30s)) << e.joined();
    // The decoder reports tags as it reads ahead: a later segment's, not each.
    EXPECT_TRUE(waitUntil([&] { return e.count("Title HLS Artist - Segment") >= 2; }, 30s))
        << e.joined();
}

TEST(RadioLive, StallAndResume) {
    IcyServer::Options o;
    o.burstSeconds = 0.5;
    o.stallAfter = 3;
    o.stallFor = 4;
    IcyServer server(o);
    LiveEngine e;
    e.audio->PlayUrl(server.url("/stream"));
    ASSERT_TRUE(e.waitFor("Waiting", 30s)) << e.joined();
    ASSERT_TRUE(
        waitUntil([&] { return e.events.back() == "Playing" && e.count("Playing") >= 2; }, 30s))
        << e.joined();
}

TEST(RadioLive, HttpsStreamsAreVerified) {
    IcyServer::Options o;
    o.tls = true;
    IcyServer server(o);
    {
        // Trusted certificate: plays as over http.
        LiveEngine e(platform::CreateMpvAudioBackend({platform::AudioOutput::Kind::Null, {}},
                                                     {(fixtureDir() / "cert.pem").string(), {}}));
        e.audio->PlayUrl(server.url("/stream"));
        EXPECT_TRUE(e.waitFor("Title Artist One - Song One", 30s)) << e.joined();
        EXPECT_TRUE(e.has("Playing"));
    }
    {
        // A certificate nobody vouches for is refused.
        LiveEngine e;
        e.audio->PlayUrl(server.url("/stream"));
        ASSERT_TRUE(waitUntil([&] { return e.count("Failed") == 1; }, 30s)) << e.joined();
        EXPECT_EQ(e.joined(), "Connecting | Failed Couldn't open");
    }
}

TEST(RadioLive, OpenFailures) {
    IcyServer server;
    // A port that refuses (bound, never listening) and one that accepts but
    // never answers (listening, never accepting).
    const test::LoopbackPort refusing(test::LoopbackPort::Kind::Refusing);
    const test::LoopbackPort silent(test::LoopbackPort::Kind::Silent);
    struct {
        const char* name;
        std::string url;
        const char* event;
    } cases[] = {
        {"refused", refusing.url("/stream"), "Failed Couldn't open"},
        {"404", server.url("/nothing-here"), "Failed Couldn't open"},
        {"html page", server.url("/page.html"), "Failed Unsupported File Format"},
        {"not an internet address", "/etc/hostname", "Failed Couldn't open"},
        {"mms, over http then tcp", refusing.url("/live", "mms"), "Failed Couldn't open"},
        {"no answer", silent.url("/stream"), "Failed Connection Timeout"},
    };
    auto backend = nullOutput();
    backend->SetConfig(platform::kConfigNetTimeout, 1500);
    LiveEngine e(backend);
    for (const auto& c : cases) {
        e.events.clear();
        e.audio->PlayUrl(c.url);
        ASSERT_TRUE(waitUntil([&] { return e.count("Failed") == 1; }, 30s))
            << "case: " << c.name << " " << e.joined();
        pump(50ms);
        EXPECT_EQ(e.joined(), std::string("Connecting | ") + c.event) << "case: " << c.name;
    }
}

// Power of one frequency in the samples (Goertzel).
double power(const std::vector<float>& x, double freq, double rate) {
    const double w = 2 * M_PI * freq / rate, k = 2 * std::cos(w);
    double s1 = 0, s2 = 0;
    for (float v : x) {
        const double s = v + k * s1 - s2;
        s2 = s1;
        s1 = s;
    }
    return s1 * s1 + s2 * s2 - k * s1 * s2;
}

TEST(RadioLive, DecodedSoundIsTheTone) {
    const auto wav = std::filesystem::temp_directory_path() /
                     ("aerolune-radio-" + std::to_string(::getpid()) + ".wav");
    {
        IcyServer server;
        LiveEngine e(
            platform::CreateAudioBackend({platform::AudioOutput::Kind::Pcm, wav.string()}));
        e.audio->PlayUrl(server.url("/stream"));
        ASSERT_TRUE(e.waitFor("Playing", 30s)) << e.joined();
        pump(2s);
        e.audio->Stop();
    }
    const std::string bytes = readFile(wav);
    std::filesystem::remove(wav);
    ASSERT_GT(bytes.size(), 44u + 44100u);
    // mpv writes a WAV header; find the data chunk.
    const std::size_t data = bytes.find("data");
    ASSERT_NE(data, std::string::npos);
    std::uint16_t format = 0, channels = 0, bits = 0;
    std::uint32_t rate = 0;
    std::memcpy(&format, bytes.data() + 20, 2);
    std::memcpy(&channels, bytes.data() + 22, 2);
    std::memcpy(&rate, bytes.data() + 24, 4);
    std::memcpy(&bits, bytes.data() + 34, 2);
    ASSERT_GT(channels, 0);
    std::vector<float> left;
    const std::size_t frame = channels * bits / 8;
    for (std::size_t at = data + 8; at + frame <= bytes.size() && left.size() < 32768;
         at += frame) {
        if (bits == 16) {
            std::int16_t v;
            std::memcpy(&v, bytes.data() + at, 2);
            left.push_back(v / 32768.0f);
        } else if (bits == 32 && format == 3) {
            float v;
            std::memcpy(&v, bytes.data() + at, 4);
            left.push_back(v);
        } else if (bits == 32) {
            std::int32_t v;
            std::memcpy(&v, bytes.data() + at, 4);
            left.push_back(static_cast<float>(v / 2147483648.0));
        }
    }
    ASSERT_GT(left.size(), 8192u) << "format " << format << " bits " << bits;
    const double tone = power(left, 440, rate);
    for (double other : {220.0, 330.0, 550.0, 880.0, 1000.0})
        EXPECT_GT(tone, 100 * power(left, other, rate)) << "at " << other << " Hz";
}

TEST(TerminalRadio, PrintsTheRowsAsTheyChange) {
    // One title for the whole run, however slowly the tool starts.
    IcyServer::Options o;
    o.secondsPerTitle = 60;
    IcyServer server(o);
    const ToolRun run =
        RunTool({server.url("/stream"), "--seconds", "5", "--audio-output", "null"});
    EXPECT_EQ(run.status, 0) << run.out;
    for (const char* line :
         {"Status: connecting...\n", "Status: buffering... ", "Station: 44 kHz, Radio One\n",
          "Status: playing\n", "Song: Artist One - Song One\n"})
        EXPECT_NE(run.out.find(line), std::string::npos) << line << "\n" << run.out;
    EXPECT_LT(run.out.find("Status: connecting..."), run.out.find("Station: 44 kHz"));
    EXPECT_LT(run.out.find("Station: 44 kHz"), run.out.find("Status: playing"));
}

TEST(TerminalRadio, SleepFadesOutWithoutRisingAndEndsTheRun) {
    IcyServer server;
    const auto wav = std::filesystem::temp_directory_path() /
                     ("aerolune-sleep-" + std::to_string(::getpid()) + ".wav");
    ToolStop never;
    never.when = [](const std::string&) { return false; };
    never.atMost = 120s;  // only a run that does not end by itself gets a signal
    const auto started = std::chrono::steady_clock::now();
    // The fade is measured against the decoded level: no levelling gain moving beneath it.
    const ToolRun run = RunTool({server.url("/stream"), "--sleep", "40s", "--loudness", "off",
                                 "--audio-output", "pcm:" + wav.string()},
                                never);
    const auto took = std::chrono::steady_clock::now() - started;
    const WavLevels levels = ReadWavLevels(readFile(wav), 0.5);
    std::filesystem::remove(wav);
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_LT(took, 90s);
    // The file's time runs with the stream's (a second's burst ahead of the
    // clock, less the connect), about 40 s in all.
    ASSERT_GT(levels.Seconds(), 35) << run.out;
    EXPECT_LT(levels.Seconds(), 45);
    // Full level for the first part (a 40 s timer fades over its last 20 s).
    const double full = levels.At(5);
    EXPECT_GT(full, 0.02);
    for (double t = 1; t < 17; t += 0.5) EXPECT_NEAR(levels.At(t), full, 0.1 * full) << t;
    // Then down, never up, to silence at the end.
    for (double t = 17.5; t < levels.Seconds(); t += 0.5)
        EXPECT_LE(levels.At(t), levels.At(t - 0.5) * 1.05 + 1e-4) << t;
    EXPECT_LT(levels.At(32), 0.5 * full);
    EXPECT_LT(levels.At(levels.Seconds() - 0.75), 0.01 * full);
}

TEST(TerminalRadio, PrintsEachSongTitle) {
    IcyServer server;
    IcyServer::Options raw;
    raw.rawMetadata = true;
    raw.titles = {"StreamTitle='NoSemicolon", "StreamTitle='Rock';n Roll';StreamUrl='x';"};
    IcyServer rawServer(raw);
    struct {
        std::string url;
        const char* first;  // nullptr: the first title is empty, so not printed
        const char* second;
    } cases[] = {
        {server.url("/chain.ogg"), "Song: Vorbis One - First Chain\n",
         "Song: Vorbis Two - Second Chain\n"},
        {server.url("/chain.opus"), "Song: Opus One - First Chain\n", "Song: Opus Title Only\n"},
        {rawServer.url("/stream"), nullptr, "Song: Rock';n Roll\n"},
    };
    for (const auto& c : cases) {
        // The Ogg files end after their second chain: the run ends with them.
        const ToolRun run =
            RunTool({c.url, "--seconds", "6", "--no-reconnect", "--audio-output", "null"});
        EXPECT_EQ(run.status, 0) << run.out;
        const auto at2 = run.out.find(c.second);
        EXPECT_NE(at2, std::string::npos) << c.url << "\n" << run.out;
        if (c.first) {
            EXPECT_LT(run.out.find(c.first), at2) << c.url << "\n" << run.out;
        } else {
            EXPECT_EQ(run.out.find("Song:"), at2) << c.url << "\n" << run.out;
        }
    }
}

TEST(TerminalRadio, InterruptEndsCleanly) {
    IcyServer server;
    // A port that accepts connections and never answers.
    const test::LoopbackPort silent(test::LoopbackPort::Kind::Silent);
    struct {
        const char* name;
        std::string url;
        const char* last;  // the last line before the interrupt
    } cases[] = {
        {"while playing", server.url("/stream"), "Status: playing"},
        // Does not wait for the network time-out (which would print it).
        {"while connecting", silent.url(), "Status: connecting..."},
    };
    for (const auto& c : cases) {
        // Interrupted a moment after it reaches that state, however long that takes.
        const ToolRun run = RunTool({c.url, "--audio-output", "null"}, StopOnceShown(c.last, 1s));
        EXPECT_EQ(run.status, 0) << "case: " << c.name << "\n" << run.out;
        EXPECT_NE(run.out.find(c.last), std::string::npos) << "case: " << c.name << "\n" << run.out;
        EXPECT_EQ(run.out.find("Timeout"), std::string::npos) << "case: " << c.name << "\n"
                                                              << run.out;
    }
}

TEST(TerminalRadio, FailuresExitNonZero) {
    IcyServer server;
    struct {
        const char* name;
        std::vector<std::string> args;
        int status;
        const char* out;
    } cases[] = {
        {"404", {server.url("/missing"), "--audio-output", "null"}, 1, "Status: Couldn't open\n"},
        {"empty playlist", {server.url("/missing.pls"), "--audio-output", "null"}, 1, ""},
        {"bad output", {server.url("/stream"), "--audio-output", "speakers"}, 2, ""},
        {"no catalogue yet or unknown id",
         {"--station", "999999", "--audio-output", "null"},
         2,
         ""},
        {"no arguments", {}, 2, ""},
        {"sleep time not understood", {server.url("/stream"), "--sleep", "10x"}, 2, ""},
        {"no sleep time", {server.url("/stream"), "--sleep", "0"}, 2, ""},
    };
    for (const auto& c : cases) {
        const ToolRun run = RunTool(c.args);
        EXPECT_EQ(run.status, c.status) << "case: " << c.name << "\n" << run.out;
        EXPECT_NE(run.out.find(c.out), std::string::npos) << "case: " << c.name << "\n" << run.out;
    }
}

}  // namespace
