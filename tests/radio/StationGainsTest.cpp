// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The stations' levelling gains kept between runs: the file's text, its
// bound, and damaged, oversized or unusable files, which are kept aside and
// reported like the other user files while the gains start afresh.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/TVDamagedFiles.h"
#include "platform/files/TVFiles.h"
#include "platform/messagebox/TVMessageBox.h"
#include "radio/StationGains.h"
#include "tests/support/TempFolder.h"

using namespace aerolune;
using namespace aerolune::test;

namespace {

struct Boxes final : platform::MessageBoxHandler {
    Boxes() { platform::SetMessageBoxHandler(this); }
    ~Boxes() override {
        platform::SetMessageBoxHandler(nullptr);
        ForgetDamagedFilesForTests();
    }
    platform::MsgResult show(const platform::MessageBoxRequest& r) override {
        texts.push_back(r.text);
        return r.defaultAnswer;
    }
    std::vector<std::string> texts;
};

void write(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

TEST(StationGainsTest, KeptBetweenRunsMostRecentFirstAndBounded) {
    Boxes boxes;
    TempFolder dir;
    const std::string path = dir.folder() + kStationGainsFile;
    {
        StationGains gains(path);
        EXPECT_EQ(gains.Count(), 0u);
        gains.Set("http://a.example/stream", 7.456);
        gains.Set("http://b.example/stream", -3);
        gains.Set("http://a.example/stream", 6.5);  // played again: first
        gains.Set("http://c.example/\n", 1);        // not an address to keep
        gains.Set("http://d.example/", 99);         // clamped to the range
        ASSERT_TRUE(gains.Save());
    }
    EXPECT_EQ(platform::ReadUserFile(path).bytes, std::string(kStationGainsHeader) +
                                                      "\n15.00\thttp://d.example/\n"
                                                      "6.50\thttp://a.example/stream\n"
                                                      "-3.00\thttp://b.example/stream\n");
    StationGains again(path);
    EXPECT_EQ(again.Get("http://a.example/stream"), 6.5);
    EXPECT_EQ(again.Get("http://b.example/stream"), -3);
    EXPECT_FALSE(again.Get("http://e.example/"));
    // The oldest go beyond the bound.
    for (std::size_t i = 0; i < kMaxStationGains + 10; ++i)
        again.Set("http://s" + std::to_string(i) + ".example/", 1);
    EXPECT_EQ(again.Count(), kMaxStationGains);
    EXPECT_FALSE(again.Get("http://a.example/stream"));
    ASSERT_TRUE(again.Save());
    EXPECT_EQ(StationGains(path).Count(), kMaxStationGains);
    EXPECT_LT(std::filesystem::file_size(path), kStationGainsFileLimit);
    EXPECT_TRUE(boxes.texts.empty());
}

TEST(StationGainsTest, DamagedOrOversizedFilesAreKeptAsideAndStartAfresh) {
    const std::string header = std::string(kStationGainsHeader) + "\n";
    const std::string cases[] = {
        "# something else\n1.00\thttp://a.example/\n",                  // not this file
        header + "1.00\thttp://a.example/",                             // cut short
        header + "loud\thttp://a.example/\n",                           // not a number
        header + "40.00\thttp://a.example/\n",                          // outside the range
        header + "1.00 http://a.example/\n",                            // no tab
        header + "1.00\thttp://a.example/\n2.00\thttp://a.example/\n",  // twice
        header + std::string(kStationGainsFileLimit, '#') + "\n",       // oversized
    };
    for (const std::string& bytes : cases) {
        Boxes boxes;
        TempFolder dir;
        const std::string path = dir.folder() + kStationGainsFile;
        write(path, bytes);
        StationGains gains(path);
        EXPECT_EQ(gains.Count(), 0u) << bytes.substr(0, 60);
        ASSERT_EQ(boxes.texts.size(), 1u) << bytes.substr(0, 60);
        EXPECT_NE(boxes.texts[0].find(path), std::string::npos);
        const auto copy = platform::NewestDamagedCopy(path);
        ASSERT_TRUE(copy);
        EXPECT_EQ(platform::ReadUserFile(*copy, 2 * kStationGainsFileLimit).bytes, bytes);
        // Afresh: the next save writes a clean file.
        gains.Set("http://a.example/", 2);
        ASSERT_TRUE(gains.Save());
        EXPECT_EQ(StationGains(path).Get("http://a.example/"), 2);
    }
}

TEST(StationGainsTest, APipeInItsPlaceIsReportedAndLeftAlone) {
    Boxes boxes;
    TempFolder dir;
    const std::string path = dir.folder() + kStationGainsFile;
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    StationGains gains(path);  // must not hang on the pipe
    EXPECT_EQ(boxes.texts.size(), 1u);
    gains.Set("http://a.example/", 2);
    EXPECT_TRUE(gains.Save());
    EXPECT_FALSE(platform::FileExists(path));  // still the pipe
    EXPECT_TRUE(platform::PathExists(path));
    // An empty file (nothing kept yet) is no damage.
    Boxes quiet;
    write(dir.folder() + "empty", "");
    EXPECT_EQ(StationGains(dir.folder() + "empty").Count(), 0u);
    EXPECT_TRUE(quiet.texts.empty());
}

}  // namespace
