// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "core/TVCommonUnit.h"
#include "core/iniUnit.h"
#include "core/initUnit.h"
#include "platform/files/TVFiles.h"
#include "platform/profile/TVPrivateProfile.h"
#include "tests/support/TempFolder.h"

using namespace aerolune;
namespace fs = std::filesystem;

namespace {

// A program folder in a temporary directory, with the store built for it.
class Settings : public ::testing::Test {
  protected:
    // The reset comes first because InitConfig keeps a store that is already published, and the
    // settings would then belong to another test's folder. That folder is writable, so
    // aerolune.ini is expected right beside the program.
    void SetUp() override {
        m_exe = m_temp.folder();
        m_ini = m_exe + "aerolune.ini";
        ResetConfigForTests();
        ConfigOverrides o;
        o.exeFolder = m_exe;
        InitConfig(o);
    }
    void TearDown() override { ResetConfigForTests(); }
    // The placeholder tells a missing file from an empty one in a failed comparison.
    std::string file() const { return platform::ReadWholeFile(m_ini).value_or("<none>"); }
    // Refers into the published store, so the reference must not be kept across a reset.
    TVArr& options() { return *Config().GetChild("options"); }
    aerolune::test::TempFolder m_temp{"aerolune-settings"};
    std::string m_exe, m_ini;
};

}  // namespace

TEST_F(Settings, FirstRunThenFirstClose) {
    LoadSettings();
    // Loading writes just the marker. The defaults checked below exist in the store alone until
    // the first save.
    EXPECT_EQ(file(), "[aerolune]\r\nfirsttime=0\r\n");
    EXPECT_EQ(Config().GetValue("isFirstTime"), "1");
    EXPECT_EQ(Config().GetValue("volume"), "50");
    for (const char* k : {"optShowSongNameInTrayRadioBox", "optSwitchRadioRadioBox",
                          "optSwitchTvCheckRadioBox", "optSwitchMovieRadioBox"})
        EXPECT_EQ(options().GetValue(k), "1") << k;

    SaveSettings();
    // The save adds the volume and all the options in a fixed order behind the marker, including
    // two that were not checked after loading.
    EXPECT_EQ(
        file(),
        "[aerolune]\r\nfirsttime=0\r\nvolume=50\r\noptShowSongNameInTrayRadioBox=1\r\n"
        "optSwitchRadioRadioBox=1\r\noptSwitchTvCheckRadioBox=1\r\noptSwitchMovieRadioBox=1\r\n"
        "optReconnectRadioBox=1\r\noptTitleCodePage=auto\r\n");
}

TEST_F(Settings, FirstTimeMarker) {
    // Only a "0" under [aerolune] makes it a later run; a 1, an empty value or a marker in another
    // section counts as the first. A later run is stored as empty text, not as "0".
    struct {
        const char* name;
        const char* content;
        const char* isFirstTime;
    } cases[] = {
        {"second run", "[aerolune]\r\nfirsttime=0\r\n", ""},
        {"marker 1", "[aerolune]\r\nfirsttime=1\r\n", "1"},
        {"empty marker", "[aerolune]\r\nfirsttime=\r\n", "1"},
        {"marker in another section", "[other]\r\nfirsttime=0\r\n", "1"},
    };
    for (const auto& c : cases) {
        WriteTextFile(m_ini, c.content);
        // The store is not reset between rows, so each load has to replace the earlier answer: the
        // first row leaves it empty and the second must turn it to "1".
        LoadSettings();
        EXPECT_EQ(Config().GetValue("isFirstTime"), c.isFirstTime) << "case: " << c.name;
        EXPECT_EQ(Ini().ReadText("aerolune", "firsttime", "absent"), "0") << "case: " << c.name;
        if (std::string(c.isFirstTime).empty()) {
            // Compared as a whole, so even a rewrite that changed spacing or line ends would show.
            EXPECT_EQ(file(), c.content) << "case: " << c.name << " (a second run writes nothing)";
        }
    }
}

TEST_F(Settings, KeysKeepTheirPlaceAndNewKeysGoToTheEndOfTheSection) {
    // The same key stands in [other] with 99, so a lookup that ignored sections would show up in
    // the volume.
    WriteTextFile(m_ini,
                  "; hand-written\r\n[aerolune]\r\noptSwitchTvCheckRadioBox=0\r\nfirsttime=0\r\n"
                  "\r\n[other]\r\nvolume=99\r\n");
    LoadSettings();
    EXPECT_EQ(Config().GetValue("volume"), "50");  // missing in our section: the default
    EXPECT_EQ(options().GetValue("optSwitchTvCheckRadioBox"), "0");
    Config().SetValue("volume", 30);
    Config().SetValue("volume", 35);  // only the latest is saved
    options().SetValue("optSwitchRadioRadioBox", "0");
    SaveSettings();
    // optSwitchTvCheckRadioBox stays above firsttime, although a fresh file has it further down.
    // The new keys go in after firsttime but before the blank line, so they do not slip into
    // [other].
    EXPECT_EQ(file(),
              "; hand-written\r\n[aerolune]\r\noptSwitchTvCheckRadioBox=0\r\nfirsttime=0\r\n"
              "volume=35\r\noptShowSongNameInTrayRadioBox=1\r\noptSwitchRadioRadioBox=0\r\n"
              "optSwitchMovieRadioBox=1\r\noptReconnectRadioBox=1\r\noptTitleCodePage=auto\r\n"
              "\r\n[other]\r\nvolume=99\r\n");
}

TEST_F(Settings, HandEditedValuesAreTakenAsTheyAreAndCutAt2047Characters) {
    const std::string longValue(3000, '7');
    // Section and key are spelled in a different case from the one the program writes, and are
    // still found.
    WriteTextFile(m_ini, "[AEROLUNE]\r\nFirstTime=0\r\nvolume=" + longValue +
                             "\r\noptSwitchMovieRadioBox=2\r\n");
    LoadSettings();
    EXPECT_EQ(Config().GetValue("isFirstTime"), "");
    // Of the 3000 sevens the first 2047 remain. The text is not checked as a number, just as the 2
    // below is kept for an option otherwise saved as 0 or 1.
    EXPECT_EQ(Config().GetValue("volume"), longValue.substr(0, 2047));
    EXPECT_EQ(options().GetValue("optSwitchMovieRadioBox"), "2");
}

TEST_F(Settings, RefusedWritesRaiseUnableToWrite) {
    // A folder in place of the settings file refuses every write, even for root.
    fs::create_directory(m_ini);
    // Caught by hand rather than with EXPECT_THROW, because the message with the file's path is
    // compared too.
    try {
        LoadSettings();
        FAIL() << "first-run marker write did not fail";
    } catch (const TVIniWriteError& e) {
        EXPECT_EQ(std::string(e.what()), "Unable to write to " + m_ini);
    }

    fs::remove(m_ini);
    WriteTextFile(m_ini, "[aerolune]\r\nfirsttime=0\r\nvolume=20\r\n");
    // The marker is already 0, so this load writes nothing and just brings volume 20 into the
    // store before the file is swapped for a folder.
    LoadSettings();
    fs::remove(m_ini);
    fs::create_directory(m_ini);
    EXPECT_THROW(SaveSettings(), TVIniWriteError);
    fs::remove(m_ini);
    // The store is unchanged by a failed save: a later save writes the values.
    SaveSettings();
    // The file was deleted before this save, so the 20 can only have come from the store.
    EXPECT_NE(file().find("volume=20\r\n"), std::string::npos);
}

// The close's save: many values, one rewrite of the file, with the bytes the
// same writes made one at a time leave (keys in place, new keys and sections
// at the end, the key's letter case as in the file).
TEST_F(Settings, ABatchReplacesTheFileOnceWithTheBytesOfItsWritesOneByOne) {
    const std::string start =
        "; hand-written\r\n[aerolune]\r\nfirsttime=0\r\nVOLUME=20\r\n\r\n[other]\r\nvolume=99\r\n";
    const std::vector<std::array<const char*, 3>> writes = {
        {"aerolune", "volume", "35"},     {"aerolune", "windowleft", "10"},
        {"other", "extra", "x"},          {"aerolune", "Volume", "40"},
        {"newsection", "key", "value"},   {"aerolune", "laststations", "25778:#0"},
        {"aerolune", "windowleft", "-3"},
    };
    const std::string oneByOne = m_exe + "one-by-one.ini";
    WriteTextFile(oneByOne, start);
    for (const auto& [section, key, value] : writes)
        ASSERT_TRUE(platform::WritePrivateProfileString(section, key, value, oneByOne));

    WriteTextFile(m_ini, start);
    LoadSettings();
    TVIniBatch batch(Ini());
    for (const auto& [section, key, value] : writes) Ini().WriteText(section, key, value);
    // Reads see the batch; the file is untouched until the commit.
    EXPECT_EQ(Ini().ReadText("aerolune", "volume", ""), "40");
    EXPECT_EQ(Ini().ReadText("newsection", "key", ""), "value");
    EXPECT_EQ(file(), start);
    batch.Commit();
    EXPECT_EQ(file(), *platform::ReadWholeFile(oneByOne));
    EXPECT_FALSE(Ini().InBatch());
}

TEST_F(Settings, ASaveWithinABatchIsPartOfItAndAnAbandonedBatchWritesNothing) {
    WriteTextFile(m_ini, "[aerolune]\r\nfirsttime=0\r\n");
    LoadSettings();
    Config().SetValue("volume", 64);
    {
        TVIniBatch abandoned(Ini());
        SaveSettings();
        Ini().WriteText("aerolune", "windowwidth", "700");
    }
    EXPECT_EQ(file(), "[aerolune]\r\nfirsttime=0\r\n");
    {
        TVIniBatch close(Ini());
        SaveSettings();
        EXPECT_EQ(file(), "[aerolune]\r\nfirsttime=0\r\n");
        Ini().WriteText("aerolune", "windowwidth", "700");
        close.Commit();
    }
    EXPECT_EQ(
        file(),
        "[aerolune]\r\nfirsttime=0\r\nvolume=64\r\noptShowSongNameInTrayRadioBox=1\r\n"
        "optSwitchRadioRadioBox=1\r\noptSwitchTvCheckRadioBox=1\r\noptSwitchMovieRadioBox=1\r\n"
        "optReconnectRadioBox=1\r\noptTitleCodePage=auto\r\nwindowwidth=700\r\n");
}

TEST_F(Settings, ABatchThatCannotBeWrittenRaisesUnableToWriteAndLeavesThePlaceAsItWas) {
    WriteTextFile(m_ini, "[aerolune]\r\nfirsttime=0\r\n");
    LoadSettings();
    // The file's place taken by a folder after the batch read it: the commit fails.
    fs::remove(m_ini);
    TVIniBatch late(Ini());
    Ini().WriteText("aerolune", "volume", "1");
    fs::create_directory(m_ini);
    try {
        late.Commit();
        FAIL() << "the commit did not fail";
    } catch (const TVIniWriteError& e) {
        EXPECT_EQ(std::string(e.what()), "Unable to write to " + m_ini);
    }
    EXPECT_TRUE(fs::is_directory(m_ini));
    EXPECT_FALSE(Ini().InBatch());
    // Over a folder from the start, the first write fails, as a write alone does.
    TVIniBatch early(Ini());
    EXPECT_THROW(Ini().WriteText("aerolune", "volume", "1"), TVIniWriteError);
    fs::remove(m_ini);
    for (const auto& e : fs::directory_iterator(m_exe))
        EXPECT_EQ(e.path().filename().string().find(".tmp-"), std::string::npos) << e.path();
}

// The start removes what saves killed midway left in the settings folder and
// in the data folder, for every file there, those opened only later (the
// station directory's cache, the logos) too.
TEST_F(Settings, TheStartRemovesTheTemporaryFilesOfKilledSaves) {
    const std::string data = Config().GetValue("pathData");
    fs::create_directories(data + "logos");
    const std::vector<std::string> stale = {
        m_ini + ".tmp-Ab3xZ9",
        data + "radio_favorites.dat.tmp-a1b2c3",
        data + "radio_user_stations.dat.tmp-XyZ789",
        data + "song_history.dat.tmp-000000",
        data + "radio_directory_cache.json.tmp-q1W2e3",
        data + "logos/failures.json.tmp-zzzzzz",
        data + "logos/0a1b2c3d4e5f.png.tmp-AAAAAA",
    };
    for (const auto& f : stale) WriteTextFile(f, "half");
    WriteTextFile(m_exe + "notes.txt.tmp-Ab3xZ9", "beside the program: not ours");
    LoadSettings();
    for (const auto& f : stale) EXPECT_FALSE(fs::exists(f)) << f;
    EXPECT_TRUE(fs::exists(m_exe + "notes.txt.tmp-Ab3xZ9"));
}
