// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Stream titles: where the title stands in the metadata, and how its bytes
// become display text; and the now-playing view listeners are given.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "radio/TVAudioParsers.h"
#include "radio/TVAudioUnit.h"
#include "radio/TVRadioEvents.h"

namespace aerolune {
namespace {

// A title that is missing gives no value, while one that is there but empty, or that can't be cut
// out, gives an empty string. The closing quote is neither simply the first '; nor the last: in
// StreamTitle='Rock';n Roll'; the first belongs to the title, and in the usual form the last
// belongs to StreamUrl=''.
TEST(StreamTitle, Cutting) {
    struct {
        const char* name;
        // A std::string with its length given, because the padding case has zero bytes that a
        // plain C string would lose. Its 22 bytes are 13 for StreamTitle=', 4 for Song, 2 for ';
        // and 3 zeros.
        std::string text;
        std::optional<std::string> title;
    } cases[] = {
        {"usual form", "StreamTitle='Artist - Song';StreamUrl='';", "Artist - Song"},
        {"empty title", "StreamTitle='';", ""},
        {"no StreamTitle", "StreamUrl='x';", std::nullopt},
        {"a ; inside belongs to the title", "StreamTitle='Artist A; Artist B - Joint Song';",
         "Artist A; Artist B - Joint Song"},
        {"a '; inside, then another field", "StreamTitle='Rock';n Roll';StreamUrl='u';",
         "Rock';n Roll"},
        {"no ; at all", "StreamTitle='Song'", ""},
        {"StreamUrl before the title", "StreamUrl='http://x/';StreamTitle='Song';", "Song"},
        {"; before StreamTitle", "a;StreamTitle='Song';", "Song"},
        {"quote only", "StreamTitle=';", ""},
        {"zero padding after the block", std::string("StreamTitle='Song';\0\0\0", 22), "Song"},
        {"one-letter title", "StreamTitle='X';", "X"},
    };
    // EXPECT rather than ASSERT, so one failing row doesn't hide the rows after it; the printed
    // name tells which row it was.
    for (const auto& c : cases)
        EXPECT_EQ(TVAudio::StreamTitleOf(c.text), c.title) << "case: " << c.name;
}

// Entries are KEY=value, each ended by a zero byte, and an empty entry ends the list. The key is
// matched whole and in any letter case, and the value starts after the first =, so TITLE=a=b gives
// a=b. Artist and title are joined by " - " when neither is empty; otherwise the one that has text
// stands alone.
TEST(CommentTitle, ArtistAndTitleFromVorbisComments) {
    using namespace std::string_literals;
    struct {
        const char* name;
        // The rows need the s suffix: built from a plain literal, the string would stop at the
        // first zero byte and hold just the first entry.
        std::string list;
        std::optional<std::string> title;
    } cases[] = {
        {"both, any case", "encoder=x\0artist=Band\0Title=Song\0\0"s, "Band - Song"},
        {"title only", "TITLE=Song\0\0"s, "Song"},
        {"artist only", "ARTIST=Band\0\0"s, "Band"},
        {"an empty artist is left out", "ARTIST=\0TITLE=Song\0\0"s, "Song"},
        {"neither", "ENCODER=x\0GENRE=Jazz\0\0"s, std::nullopt},
        {"first of repeated keys", "TITLE=One\0TITLE=Two\0\0"s, "One"},
        {"= inside the value", "TITLE=a=b\0\0"s, "a=b"},
        {"keys that only start alike", "ARTISTS=x\0TITLES=y\0\0"s, std::nullopt},
        {"lines after the end are not read", "GENRE=x\0\0TITLE=Late\0\0"s, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(CommentTitleOf(c.list), c.title) << "case: " << c.name;
}

// Without a setting, bytes that are valid UTF-8 are kept as such, and other text is taken as
// CP1251 or CP1252 by what it looks like. The short rows are the hard ones: D2 FB alone must read
// as Ты, yet C7 beside a plain a must read as Ça. A change to the guessing has to keep both groups
// of rows passing.
TEST(StreamTitle, BytesBecomeDisplayText) {
    struct {
        const char* name;
        // Some literals are split in two because a hex escape swallows all the hex digits after
        // it: written in one piece, \xC9 and the d of "dith" would make the single escape \xC9d.
        const char* bytes;
        // Expected text in UTF-8. Dropping a control character leaves the printable text behind
        // it, so an escape followed by [31m still shows [31m. Tab, CR and LF each turn into one
        // space, which is why CR LF gives two.
        const char* shown;
    } cases[] = {
        {"UTF-8 Latin", "Caf\xC3\xA9 M\xC3\xBCller", "Café Müller"},
        {"UTF-8 Cyrillic", "\xD0\x9A\xD0\xB8\xD0\xBD\xD0\xBE", "Кино"},
        {"CP1251 band and song", "\xCA\xE8\xED\xEE - \xC3\xF0\xF3\xEF\xEF\xE0 \xEA\xF0\xEE\xE2\xE8",
         "Кино - Группа крови"},
        {"CP1251 short word", "\xD2\xFB", "Ты"},
        {"CP1251 with Ё", "\xA8\xEB\xEA\xE0 - \xCF\xF0\xEE\xE2\xE0\xED\xF1", "Ёлка - Прованс"},
        {"CP1251 mixed digits", "\xC1\xE8-2 - \xCC\xEE\xE9 \xF0\xEE\xEA-\xED-\xF0\xEE\xEB\xEB",
         "Би-2 - Мой рок-н-ролл"},
        {"CP1251 Serbian", "\x80\xEE\xF0\x90\xE5 \xC1\xE0\xEB\xE0\xF8\xE5\xE2\xE8\x9E",
         "Ђорђе Балашевић"},
        {"CP1252 Latin-1 title", "Caf\xE9 M\xFCller", "Café Müller"},
        {"CP1252 Icelandic", "Bj\xF6rk - J\xF3ga", "Björk - Jóga"},
        {"CP1252 French",
         "\xC9"
         "dith Piaf - Non, je ne regrette rien",
         "Édith Piaf - Non, je ne regrette rien"},
        {"CP1252 short word",
         "\xC7"
         "a",
         "Ça"},
        {"CP1252 dash and ligature", "Mot\xF6rhead \x96 \x8Cuvre", "Motörhead – Œuvre"},
        {"CP1252 Spanish",
         "Ma\xF1"
         "ana",
         "Mañana"},
        {"escape and bell dropped", "Song\x1B[31mRed\x07", "Song[31mRed"},
        {"tab and line end as spaces", "A\tB\r\nC", "A B  C"},
        {"C1 control in UTF-8 dropped",
         "A\xC2\x9B"
         "B",
         "AB"},
        {"plain ASCII", "Artist - Song", "Artist - Song"},
        {"empty", "", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(DisplayTitle(c.bytes), c.shown) << "case: " << c.name;
}

// The setting replaces the guess between the two code pages, but is consulted only for text that
// isn't valid UTF-8.
TEST(StreamTitle, ASettingForcesTheCodePage) {
    // The same bytes read both ways: "Café" in CP1252 is "Cafй" in CP1251.
    EXPECT_EQ(DisplayTitle("Caf\xE9", TitleCodePage::Cp1251), "Cafй");
    // The same two bytes read as Ты when no code page is forced.
    EXPECT_EQ(DisplayTitle("\xD2\xFB", TitleCodePage::Cp1252), "Òû");
    // UTF-8 stays UTF-8 whatever the setting.
    EXPECT_EQ(DisplayTitle("Caf\xC3\xA9", TitleCodePage::Cp1251), "Café");
    // Setting names are read in either letter case.
    EXPECT_EQ(TitleCodePageFrom("CP1252"), TitleCodePage::Cp1252);
    EXPECT_EQ(TitleCodePageFrom("cp1251"), TitleCodePage::Cp1251);
    // An unknown name falls back to guessing instead of failing.
    EXPECT_EQ(TitleCodePageFrom("latin"), TitleCodePage::Auto);
    EXPECT_EQ(TitleCodePageName(TitleCodePage::Cp1252), "cp1252");
}

}  // namespace
}  // namespace aerolune

namespace aerolune {
namespace {

// Both signs are needed: the #EXTM3U header and an #EXT-X- tag. A station's ordinary m3u has the
// header but just #EXTINF, and the last row has the tag but no header, so neither counts as HLS. A
// UTF-8 byte-order mark before the header is skipped.
TEST(Playlist, HlsIsPlayedFromItsOwnAddress) {
    struct {
        const char* name;
        const char* body;
        bool hls;
    } cases[] = {
        {"media playlist", "#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:2\nseg0.ts\n", true},
        {"master playlist", "#EXTM3U\n#EXT-X-STREAM-INF:BANDWIDTH=96000\nlow/radio.m3u8\n", true},
        {"with a byte-order mark", "\xEF\xBB\xBF#EXTM3U\n#EXT-X-MEDIA-SEQUENCE:7\n", true},
        {"extended m3u of a station", "#EXTM3U\n#EXTINF:-1,Radio\nhttp://a.example/\n", false},
        {"pls", "[playlist]\nFile1=http://a.example/\n", false},
        {"tags without the header", "#EXT-X-TARGETDURATION:2\n", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsHlsPlaylist(c.body), c.hls) << "case: " << c.name;
}

TEST(NowPlayingView, FollowsTheEventsAndKeepsTheStationAcrossAReconnect) {
    RadioListeners listeners;
    std::vector<std::string> seen;
    const RadioListenerId first = listeners.Add([&](const RadioEvent& e) {
        seen.push_back(std::to_string(e.code) + ":" + e.now.station + "/" + e.now.title);
    });
    TVArr connecting, info, title, reconnect, failed;
    connecting.SetValue("url", "http://a/");
    info.SetValue("station", "Radio One");
    title.SetValue("title", "Song");
    reconnect.SetValue("url", "http://a/");
    reconnect.SetValue("attempt", "1");
    failed.SetValue("error", "Couldn't open");
    struct {
        TVAudioEvent code;
        TVArr* record;
        RadioState state;
        const char* station;
        const char* title;
    } steps[] = {
        {kEventConnecting, &connecting, RadioState::Connecting, "", ""},
        {kEventInfo, &info, RadioState::Connecting, "Radio One", ""},
        {kEventBuffering, nullptr, RadioState::Buffering, "Radio One", ""},
        {kEventPlaying, nullptr, RadioState::Playing, "Radio One", ""},
        {kEventTitle, &title, RadioState::Playing, "Radio One", "Song"},
        {kEventStopped, nullptr, RadioState::Stopped, "Radio One", "Song"},
        {kEventReconnecting, nullptr, RadioState::Reconnecting, "Radio One", "Song"},
        // The same address again keeps what is known of the station.
        {kEventConnecting, &reconnect, RadioState::Connecting, "Radio One", "Song"},
        {kEventFailed, &failed, RadioState::Failed, "Radio One", "Song"},
        {kEventUserStop, nullptr, RadioState::Stopped, "Radio One", "Song"},
    };
    int row = 0;
    for (const auto& s : steps) {
        listeners.Notify(s.code, s.record);
        EXPECT_EQ(listeners.Now().state, s.state) << "row " << row;
        EXPECT_EQ(listeners.Now().station, s.station) << "row " << row;
        EXPECT_EQ(listeners.Now().title, s.title) << "row " << row;
        ++row;
    }
    EXPECT_EQ(listeners.Now().url, "http://a/");
    EXPECT_EQ(listeners.Now().error, "Couldn't open");
    EXPECT_EQ(seen.size(), std::size(steps));
    EXPECT_EQ(seen[1], "10:Radio One/");

    // Another station starts empty; a listener removed during a call is not
    // called again, and one removed by an earlier listener is skipped.
    RadioListenerId second = 0;
    int secondCalls = 0;
    listeners.Remove(first);
    listeners.Add([&](const RadioEvent&) { listeners.Remove(second); });
    second = listeners.Add([&](const RadioEvent&) { ++secondCalls; });
    TVArr other;
    other.SetValue("url", "http://b/");
    listeners.Notify(kEventConnecting, &other);
    EXPECT_EQ(listeners.Now().station, "");
    EXPECT_EQ(listeners.Now().title, "");
    EXPECT_EQ(secondCalls, 0);
    EXPECT_EQ(seen.size(), std::size(steps));
}

}  // namespace
}  // namespace aerolune
