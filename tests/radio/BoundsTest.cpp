// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Stations that send too much, on the real libmpv layer: titles of megabytes
// arrive cut to the title bound on every path; HLS streams with huge or
// countless ID3 tags neither take the memory nor keep the terminal radio from
// ending when it is told to.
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
        {"HLS ID3 title of 10 MiB", "/huge-id3-title.m3u8", true, "HLS Artist - Huge", 'c'},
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

TEST(TerminalRadio, HostileHlsStreamsEndSoonAfterAnInterrupt) {
    HostileServer server;
    struct {
        const char* name;
        const char* path;
        int signal;
    } cases[] = {
        {"50 MB PRIV frames, SIGINT", "/huge-priv.m3u8", SIGINT},
        {"100,000 tiny tags, SIGTERM", "/tiny-tags.m3u8", SIGTERM},
        {"100,000 tiny tags, SIGINT", "/tiny-tags.m3u8", SIGINT},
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
        EXPECT_LT(run.exitTook, 2000ms) << "case: " << c.name << "\n" << run.out;
        // What the decoder itself holds of such tags (see the report in the
        // commit): kept as a figure, not a bound this program can set.
        std::printf("%s: peak memory %ld MB, ended %lld ms after the signal\n", c.name,
                    run.maxRssKb / 1024, static_cast<long long>(run.exitTook.count()));
    }
}

}  // namespace
