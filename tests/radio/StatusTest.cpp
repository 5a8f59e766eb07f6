// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The status texts and the handlers that write the three rows.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "FakeAudioBackend.h"
#include "core/SettingsKeys.h"
#include "core/initUnit.h"
#include "radio/TVAudioUnit.h"
#include "radio/TVRadioStatus.h"

using namespace aerolune;

namespace {

// Checks the texts made from radio records and the calls TVRadioStatus makes on its view,
// including their order. The text tests hand records straight to the formatting functions. The
// handler tests call TVRadioStatus directly or through OnEvent and compare what RecordingView
// wrote down. The last test goes through the TVAudio dispatcher with a fake backend and changes
// the global configuration, which it resets before and after.
std::unique_ptr<TVArr> record(std::initializer_list<std::pair<const char*, const char*>> values) {
    auto r = std::make_unique<TVArr>();
    // Values are set in the order given, and a key listed twice is set twice, which the "later
    // station wins" row relies on.
    for (const auto& [k, v] : values) r->SetValue(k, v);
    return r;
}

TEST(RadioStatusText, Station) {
    // The comma appears when both parts are there. A frequency of "0" counts as missing, and " 44"
    // is refused because of its space, which leaves an empty text as that row has no station. A
    // null record gives an empty text as well.
    struct {
        const char* name;
        std::unique_ptr<TVArr> info;
        const char* text;
    } cases[] = {
        {"frequency and station", record({{"frequency", "44"}, {"station", "Radio One"}}),
         "44 kHz, Radio One"},
        {"frequency only", record({{"frequency", "44"}}), "44 kHz"},
        {"station only", record({{"station", "Radio One"}}), "Radio One"},
        {"frequency 0", record({{"frequency", "0"}, {"station", "Radio One"}}), "Radio One"},
        {"frequency not digits", record({{"frequency", " 44"}}), ""},
        {"later station wins", record({{"frequency", "22"}, {"station", "A"}, {"station", "B"}}),
         "22 kHz, B"},
        {"no record", nullptr, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RadioStationText(c.info.get()), c.text) << "case: " << c.name;
}

TEST(RadioStatusText, BufferingErrorSong) {
    auto buffering = record({{"position", "37"}});
    EXPECT_EQ(RadioBufferingText(buffering.get()), "buffering... 37%");
    auto error = record({{"error", "Connection Timeout"}});
    EXPECT_EQ(RadioErrorText(error.get()), "Connection Timeout");
    // An empty error stays an empty text, with no placeholder.
    auto noError = record({{"error", ""}});
    EXPECT_EQ(RadioErrorText(noError.get()), "");
    auto song = record({{"title", "Artist - Song"}});
    EXPECT_EQ(RadioSongText(song.get()), "Artist - Song");
}

// Keeps the calls for all rows in one list, so a test can check the order between rows. An empty
// caption is still recorded, as the row's name and a space: "Song " means the row was cleared. A
// balloon's title and text are joined, so the entry does not show where one ends.
struct RecordingView : TVRadioView {
    std::vector<std::string> writes;
    void ControlStatusCaption(const std::string& t) override { writes.push_back("Status " + t); }
    void ControlStationCaption(const std::string& t) override { writes.push_back("Station " + t); }
    void ControlSongCaption(const std::string& t) override { writes.push_back("Song " + t); }
    void ShowSongBalloon(const std::string& title, const std::string& text) override {
        writes.push_back("Balloon " + title + " " + text);
    }
};

TEST(RadioStatusHandlers, PlayingUsesTheLastStreamInfo) {
    RecordingView view;
    TVRadioStatus status(view);
    status.RadioPlaying();  // before any stream information: empty Station row
    // The stream information is handed over with ownership, so the handler can use it again for
    // later RadioPlaying calls. Storing it writes no row.
    status.RadioStreamInfo(record({{"frequency", "44"}, {"station", "Radio One"}}));
    status.RadioPlaying();
    status.RadioPlaying();  // the record is kept
    // Three RadioPlaying calls give two entries each, Station before Status, which makes six.
    const std::vector<std::string> expected = {"Station ",
                                               "Status playing",
                                               "Station 44 kHz, Radio One",
                                               "Status playing",
                                               "Station 44 kHz, Radio One",
                                               "Status playing"};
    EXPECT_EQ(view.writes, expected);
}

TEST(RadioStatusHandlers, Title) {
    RecordingView view;
    TVRadioStatus status(view);
    status.RadioTitle(nullptr, true);  // no record: nothing
    auto song = record({{"title", "Artist - Song"}});
    // With false as the second argument just the Song row is written. With true the balloon comes
    // first and the row after it, even for an empty title, so three entries are expected in total.
    status.RadioTitle(song.get(), false);
    auto empty = record({{"title", ""}});
    status.RadioTitle(empty.get(), true);
    const std::vector<std::string> expected = {"Song Artist - Song",
                                               "Balloon Aerolune Playing Now: ", "Song "};
    EXPECT_EQ(view.writes, expected);
}

// The song goes with the stream: a drop (the stream's end, or a stalled
// stream given up for a reconnect) clears the Song row; the next stream's
// title shows again.
TEST(RadioStatusHandlers, ADropClearsTheSongRow) {
    RecordingView view;
    TVRadioStatus status(view);
    TVArr title;
    title.SetValue("title", "Artist - Song");
    TVArr seconds;
    seconds.SetValue("seconds", "1");
    NowPlaying now;
    for (const auto& [code, record] :
         std::vector<std::pair<TVAudioEvent, TVArr*>>{{kEventPlaying, nullptr},
                                                      {kEventTitle, &title},
                                                      {kEventStopped, nullptr},
                                                      {kEventReconnecting, &seconds},
                                                      {kEventPlaying, nullptr},
                                                      {kEventTitle, &title},
                                                      {kEventWaiting, nullptr},
                                                      {kEventReconnecting, &seconds}})
        status.OnEvent(RadioEvent{code, record, now});
    std::vector<std::string> songs;
    for (const std::string& w : view.writes)
        if (w.rfind("Song", 0) == 0) songs.push_back(w);
    const std::vector<std::string> expected = {"Song Artist - Song", "Song ", "Song ",
                                               "Song Artist - Song", "Song "};
    EXPECT_EQ(songs, expected);
    EXPECT_EQ(view.writes.back(), "Status reconnecting in 1 s...");
}

}  // namespace

namespace {

TEST(RadioStatusHandlers, BalloonFollowsTheTrayOption) {
    // The process id in the folder name keeps test processes running at the same time out of each
    // other's files.
    const auto folder =
        std::filesystem::temp_directory_path() / ("aerolune-status-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // The configuration is global, so whatever an earlier test left is dropped before InitConfig
    // sets it up with the temporary folder.
    ResetConfigForTests();
    ConfigOverrides overrides;
    overrides.exeFolder = folder.string() + "/";
    InitConfig(overrides);
    // The option is read as a number: "01" turns the balloon on like "1". An empty value and a
    // missing record both mean off.
    struct {
        const char* name;
        const char* value;  // nullptr: no "options" record
        bool balloon;
    } cases[] = {{"on", "1", true},
                 {"off", "0", false},
                 {"the number 1", "01", true},
                 {"empty", "", false},
                 {"no options", nullptr, false}};
    for (const auto& c : cases) {
        // Removes the options of the previous round. Without this the row with no options would
        // still see the empty value set before it.
        auto old = Config().DeleteChild(keys::kOptions);
        if (c.value) {
            auto options = std::make_unique<TVArr>();
            options->SetValue(keys::kOptShowSongNameInTray, c.value);
            Config().SetChild(keys::kOptions, std::move(options));
        }
        RecordingView view;
        TVRadioStatus status(view);
        // Declared after the view and the status, so it is destroyed first and its installed
        // handlers never outlive the objects they call.
        TVAudio audio(std::make_shared<test::FakeAudioBackend>());
        status.Install(audio);
        TVArr title;
        title.SetValue("title", "Song");
        // Through the engine's dispatcher, as a window message delivers it.
        platform::TVMessage message;
        message.Msg = platform::WM_TVAUDIO;
        message.WParam = kEventTitle;
        // The message carries a plain pointer to the local record, so the record has to live until
        // DispatchEvent returns. The writes are read straight afterwards, so the handlers must
        // have run by then.
        message.LParam = &title;
        audio.DispatchEvent(message);
        // Looking at the first entry is enough because the balloon is written before the Song row.
        // The check for an empty list has to come before front().
        const bool shown = !view.writes.empty() && view.writes.front().rfind("Balloon", 0) == 0;
        EXPECT_EQ(shown, c.balloon) << "case: " << c.name;
    }
    ResetConfigForTests();
    std::filesystem::remove_all(folder);
}

}  // namespace
