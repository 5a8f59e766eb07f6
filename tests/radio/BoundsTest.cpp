// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Stations that send too much, on the real libmpv layer: long titles arrive
// cut to the title bound on every path; HLS streams with huge or countless ID3
// tags are given up or played to their end without taking the memory or the
// processor, and do not keep the terminal radio from ending when it is told to.
#include <gtest/gtest.h>

#include <csignal>

#include "EngineHarness.h"
#include "HostileServer.h"
#include "TerminalTool.h"
#include "core/TVTextBounds.h"
#include "platform/audio/TVMpvAudio.h"

using namespace aerolune;
using namespace aerolune::test;
using namespace std::chrono_literals;

namespace {

struct LiveEngine : EngineHarness {
    LiveEngine()
        : EngineHarness(platform::CreateAudioBackend({platform::AudioOutput::Kind::Null, {}})) {
        audio->Initialize();
    }
    // The first title that holds the text.
    std::optional<std::string> titleWith(const std::string& text) const {
        for (const auto& e : events)
            if (e.rfind("Title ", 0) == 0 && e.find(text) != std::string::npos) return e.substr(6);
        return std::nullopt;
    }
};

TEST(RadioBounds, HugeTitlesArriveCutOnEveryPath) {
    HostileServer server;
    struct {
        const char* name;
        const char* path;
        bool playlist;
        std::string start;  // the title's first words
        char fill;          // what it is made of after them
    } cases[] = {
        {"chained Ogg comment of 1 MiB", "/huge-title.ogg", false, "Huge", 'a'},
        {"FLAC comment of 10 MiB", "/huge-title.flac", false, "Huge", 'b'},
        // The segment's own tag names the artist.
        {"HLS ID3 title of 512 KiB", "/long-id3-title.m3u8", true, "HLS Artist - Huge", 'c'},
    };
    for (const auto& c : cases) {
        LiveEngine e;
        if (c.playlist)
            e.audio->PlayPlaylistUrl(server.url(c.path));
        else
            e.audio->PlayUrl(server.url(c.path));
        ASSERT_TRUE(waitUntil([&] { return e.titleWith("Huge").has_value(); }, 60s))
            << "case: " << c.name << " " << e.joined().substr(0, 2000);
        const std::string title = *e.titleWith("Huge");
        EXPECT_EQ(title.size(), kMaxTitleChars) << "case: " << c.name;
        EXPECT_EQ(title, c.start + std::string(kMaxTitleChars - c.start.size(), c.fill))
            << "case: " << c.name;
    }
}

// A terminal radio run of the stream, ended by itself or else by SIGINT
// after a minute.
ToolRun RunToEnd(const std::string& url) {
    ToolStop never;
    never.when = [](const std::string&) { return false; };
    return RunTool({url, "--audio-output", "null", "--no-reconnect"}, never, true);
}

TEST(TerminalRadio, HlsStreamsOfTagsEndWithAStatusAndBoundedMemory) {
    HostileServer server;
    // What the run takes for playing an ordinary stream for a while.
    const ToolRun ordinary = RunTool({server.url("/stream"), "--audio-output", "null"},
                                     StopOnceShown("Status: playing", 1000ms), true);
    ASSERT_NE(ordinary.out.find("Status: playing"), std::string::npos) << ordinary.out;
    struct {
        const char* name;
        const char* path;
        int status;
        const char* last;    // the last status shown
        bool plays;          // it plays before it ends
        const char* unseen;  // what the run does not get to
    } cases[] = {
        // Given up while such a tag is read: the demuxer leaves a tag over
        // 1 MiB to the decoder, which would read it whole.
        {"50 MB PRIV frames", "/huge-priv.m3u8", 1, "Status: Unsupported File Format", false,
         "Private Parts"},
        {"a 10 MiB title", "/huge-id3-title.m3u8", 1, "Status: Unsupported File Format", false,
         "Huge"},
        {"a tag of 100,000 tiny frames", "/many-frames.m3u8", 1, "Status: Unsupported File Format",
         false, "Segment 0"},
        // Given up once its titles outnumber the sound played, long before
        // the last one.
        {"twenty titles a second of sound", "/tag-flood.m3u8", 0, "Status: stopped", true,
         "Flood 399"},
        // 100,000 tags ahead of each 2 s of sound, to the end of the list.
        {"100,000 tiny tags a segment", "/few-tiny-tags.m3u8", 0, "Status: stopped", true,
         "Connection Timeout"},
    };
    for (const auto& c : cases) {
        const ToolRun run = RunToEnd(server.url(c.path));
        EXPECT_FALSE(run.signalled) << "case: " << c.name << " did not end\n" << run.out;
        EXPECT_EQ(run.status, c.status) << "case: " << c.name << "\n" << run.out;
        const auto last = run.out.rfind("Status: ");
        ASSERT_NE(last, std::string::npos) << "case: " << c.name << "\n" << run.out;
        EXPECT_EQ(run.out.substr(last, run.out.find('\n', last) - last), c.last)
            << "case: " << c.name << "\n"
            << run.out;
        EXPECT_EQ(run.out.find("Status: playing") != std::string::npos, c.plays)
            << "case: " << c.name << "\n"
            << run.out;
        EXPECT_EQ(run.out.find(c.unseen), std::string::npos) << "case: " << c.name << "\n"
                                                             << run.out;
        // The player itself ended, no decoder left busy past the run.
        EXPECT_EQ(run.out.find("took too long to end"), std::string::npos)
            << "case: " << c.name << "\n"
            << run.out;
        // No more memory than ordinary play, give or take (a decoder that read
        // such tags whole took over a gigabyte).
        EXPECT_LT(run.maxRssKb, ordinary.maxRssKb + 80 * 1024) << "case: " << c.name;
        std::printf("%s: peak memory %ld MB (ordinary play %ld MB)\n", c.name, run.maxRssKb / 1024,
                    ordinary.maxRssKb / 1024);
    }
}

TEST(TerminalRadio, HostileHlsStreamsEndSoonAfterAnInterrupt) {
    HostileServer server;
    struct {
        const char* name;
        const char* path;
        int signal;
    } cases[] = {
        {"100,000 tiny tags, SIGTERM", "/tiny-tags.m3u8", SIGTERM},
        {"100,000 tiny tags, SIGINT", "/tiny-tags.m3u8", SIGINT},
        {"twenty titles a second, SIGINT", "/tag-flood.m3u8", SIGINT},
    };
    for (const auto& c : cases) {
        const int served = server.segmentsServed();
        // Interrupted while the decoder is busy with the tags, however long
        // the start takes.
        ToolStop stop;
        stop.when = [&](const std::string&) { return server.segmentsServed() > served; };
        stop.after = 1500ms;
        stop.signal = c.signal;
        const ToolRun run =
            RunTool({server.url(c.path), "--audio-output", "null", "--no-reconnect"}, stop, true);
        ASSERT_TRUE(run.signalled) << "case: " << c.name << " ended before the signal\n" << run.out;
        EXPECT_LT(run.exitTook, 2000ms) << "case: " << c.name << "\n" << run.out;
        EXPECT_EQ(run.status, 0) << "case: " << c.name << "\n" << run.out;
        std::printf("%s: peak memory %ld MB, ended %lld ms after the signal\n", c.name,
                    run.maxRssKb / 1024, static_cast<long long>(run.exitTook.count()));
    }
}

}  // namespace
