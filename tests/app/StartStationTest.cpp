// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A station given at start: the command line's stations, resolving an address
// or a local playlist file, and the window playing it.
#include <QPlainTextEdit>

#include "AppTestSupport.h"
#include "app/CommandLine.h"
#include "app/StartStation.h"
#include "core/TVCommonUnit.h"

namespace aerolune::test {
namespace {

// Options and stations may come in any order. After a bare "--" everything counts as a station, so
// "--odd name.m3u" is kept as a file name and not reported as an unknown option.
TEST(StartStationTest, CommandLineStationsBesideTheOptions) {
    struct {
        const char* name;
        std::vector<std::string> args;
        std::vector<std::string> stations;
        bool development;
    } cases[] = {
        {"none", {"--development"}, {}, true},
        {"an address", {"http://127.0.0.1:1/stream"}, {"http://127.0.0.1:1/stream"}, false},
        {"a file after options",
         {"--development", "radio.pls", "--non-interactive"},
         {"radio.pls"},
         true},
        {"all after --", {"--", "--odd name.m3u", "b.pls"}, {"--odd name.m3u", "b.pls"}, false},
    };
    for (const auto& c : cases) {
        const CommandLine line = ParseCommandLine(c.args);
        EXPECT_EQ(line.error, "") << "case: " << c.name;
        EXPECT_EQ(line.stations, c.stations) << "case: " << c.name;
        EXPECT_EQ(line.development, c.development) << "case: " << c.name;
    }
}

// Addresses come back unchanged, even one that names a playlist, while a local playlist file is
// read and gives its first station. Failures leave the address empty and explain themselves in the
// error.
TEST(StartStationTest, AddressesAndPlaylistFiles) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string folder = dir.path().toStdString() + "/";
    // Windows line ends must not stay on the address, and of the two entries File1 is the one
    // expected.
    WriteTextFile(folder + "station.pls",
                  "[playlist]\r\nNumberOfEntries=2\r\nFile1=http://127.0.0.1:1/live\r\n"
                  "File2=http://127.0.0.1:2/other\r\n");
    // The space in the name makes the file address need decoding: "my%20list.m3u" must open "my
    // list.m3u". The lines starting with # are not stations.
    WriteTextFile(folder + "my list.m3u", "#EXTM3U\n#EXTINF:-1,Radio\nhttps://radio.example/a\n");
    WriteTextFile(folder + "empty.pls", "[playlist]\nNumberOfEntries=0\n");
    // 300 * 1024 is 307200 bytes. The content holds no station either, so the expected "too large"
    // shows that the size is what gets reported.
    WriteTextFile(folder + "big.m3u", std::string(300 * 1024, '#'));
    struct {
        const char* name;
        std::string argument;
        std::string address;  // empty: an error is expected
        // Only a part of the message, so the rest of its wording may change.
        const char* error;
    } cases[] = {
        {"stream address", "http://127.0.0.1:1/stream", "http://127.0.0.1:1/stream", ""},
        {"playlist address", "HTTPS://radio.example/x.pls", "HTTPS://radio.example/x.pls", ""},
        {"mms address", "mms://radio.example/live", "mms://radio.example/live", ""},
        {"pls file", folder + "station.pls", "http://127.0.0.1:1/live", ""},
        {"m3u file by file address", "file://" + folder + "my%20list.m3u",
         "https://radio.example/a", ""},
        {"missing file", folder + "gone.pls", "", "could not be read"},
        {"a folder", folder, "", "could not be read"},
        {"playlist without stations", folder + "empty.pls", "", "No station address was found"},
        {"file too large", folder + "big.m3u", "", "too large"},
        {"other scheme", "ftp://radio.example/a.pls", "", "cannot be played"},
        {"remote file address", "file://host.example/a.pls", "", "not the address of a local"},
    };
    // An expected address also demands an empty error, so a result never passes with both set.
    for (const auto& c : cases) {
        const StartStation station = ResolveStartStation(c.argument);
        EXPECT_EQ(station.address, c.address) << "case: " << c.name;
        if (c.address.empty())
            EXPECT_NE(station.error.find(c.error), std::string::npos)
                << "case: " << c.name << ": " << station.error;
        else
            EXPECT_EQ(station.error, "") << "case: " << c.name;
    }
}

class StartStationWindowTest : public AppTest {};

TEST_F(StartStationWindowTest, PlaysTheAddressWithThePlaylistRuleOfTheList) {
    startProgram();
    struct {
        const char* address;
        const char* call;
    } cases[] = {
        {"http://127.0.0.1:1/stream", "PlayUrl"},
        {"http://127.0.0.1:1/list.pls", "PlayPlaylistUrl"},
        {"http://127.0.0.1:1/live.m3u8", "PlayPlaylistUrl"},
    };
    for (const auto& c : cases) {
        // Drops the calls of the start and of earlier cases, so the exact comparison below sees
        // just this station's Stop followed by its play call.
        engine->calls.clear();
        // Gives the caption a value first; otherwise the empty status row expected below would
        // prove nothing.
        form->ControlSongCaption("old song");
        form->PlayStation(c.address);
        EXPECT_EQ(engine->calls,
                  (std::vector<std::string>{"Stop", std::string(c.call) + " " + c.address}))
            << "case: " << c.address;
        EXPECT_EQ(form->StatusRowText(2), "") << "case: " << c.address;
        // Compares the whole text, so after the second case the log must hold the list.pls address
        // alone, without the first case's line.
        EXPECT_EQ(log.Memo1->toPlainText().toStdString(), c.address) << "case: " << c.address;
    }
}

}  // namespace
}  // namespace aerolune::test
