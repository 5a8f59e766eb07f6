// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/files/TVFiles.h"
#include "platform/profile/TVPrivateProfile.h"
#include "tests/support/TempFolder.h"

using namespace aerolune::platform;
namespace fs = std::filesystem;

// Tests INI profile handling on two levels. ProfileRead, ProfileUnreadableLines and ProfileWrite
// are checked as functions over text held in memory, mostly with tables whose rows carry a name
// that is printed on failure. GetPrivateProfileString and WritePrivateProfileString are then run
// against real files through a fixture that owns a temporary folder, which covers reading, merging
// and refusal by the file system.
TEST(ProfileRead, Cases) {
    const std::string ini =
        "top=before any section\r\n"
        "[Main]\r\n"
        "; comment=not a key\r\n"
        "Volume = 40 \r\n"
        "quoted=\"  spaced  \"\r\n"
        "empty=\r\n"
        "twice=first\r\n"
        "twice=second\r\n"
        "eq=a=b\r\n"
        "[other]\r\n"
        "volume=99\r\n"
        "[main]\r\n"
        "late=in a repeated section\r\n";
    // "dflt" is passed as the default in each row, so a result of "dflt" means nothing was found.
    // That separates the key "empty", which exists and gives "", from "nothing", which is absent.
    struct {
        const char* name;
        const char* section;
        const char* key;
        const char* want;
    } cases[] = {
        {"section and key without case, spaces dropped", "MAIN", "volume", "40"},
        {"quotes stripped", "main", "quoted", "  spaced  "},
        {"empty value is a value", "main", "empty", ""},
        {"first of two equal keys", "main", "twice", "first"},
        {"value keeps later equals signs", "main", "eq", "a=b"},
        {"comment is no key", "main", "; comment", "dflt"},
        {"absent key", "main", "nothing", "dflt"},
        {"absent section", "none", "volume", "dflt"},
        {"key outside any section", "main", "top", "dflt"},
        {"key of another section", "other", "volume", "99"},
        {"only the first of two equal sections", "main", "late", "dflt"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ProfileRead(ini, c.section, c.key, "dflt"), c.want) << "case: " << c.name;
}

// The limit holds for a value found in the text and for the caller's default alike.
TEST(ProfileRead, ValuesAndDefaultsAreCutAt2047Characters) {
    const std::string longValue(5000, 'v');
    EXPECT_EQ(ProfileRead("[s]\nk=" + longValue + "\n", "s", "k", ""), longValue.substr(0, 2047));
    EXPECT_EQ(ProfileRead("", "s", "k", longValue).size(), 2047u);
    // Exactly 2047 characters is the longest value that comes back whole; the last line here also
    // has no line end.
    EXPECT_EQ(ProfileRead("[s]\nk=" + longValue.substr(0, 2047), "s", "k", "").size(), 2047u);
}

TEST(ProfileUnreadableLines, Cases) {
    struct {
        const char* name;
        // A std::string, because one row holds a NUL that would end a plain C string. That row
        // gives its lengths by hand: 12 for the section line, 13 for "volume=5", NUL and "junk",
        // and 2 for CR LF make 27.
        std::string text;
        std::vector<std::string> unreadable;
    } cases[] = {
        {"a file the program wrote", "[aerolune]\r\nfirsttime=0\r\nvolume=50\r\n", {}},
        {"blank lines, comments, spaces", "\r\n; note\r\n  [aerolune] \r\n volume = 5\r\n", {}},
        {"a line without =", "[aerolune]\r\nvolume 50\r\nx=1\r\n", {"volume 50"}},
        {"a NUL inside a setting",
         std::string("[aerolune]\r\nvolume=5\0junk\r\n", 27),
         {std::string("volume=5\0junk", 13)}},
        {"a broken section line", "[aerolune\r\n", {"[aerolune"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ProfileUnreadableLines(c.text), c.unreadable) << "case: " << c.name;
}

TEST(ProfileWrite, Cases) {
    // The caller's spelling of the key replaces the old one ("a=1" becomes "A=9"), while the
    // section line keeps its own. A new key goes right after the section's last key, ahead of
    // trailing comments and blank lines. A new section gets a blank line before it unless the text
    // was empty.
    struct {
        const char* name;
        std::string before;
        const char* section;
        const char* key;
        const char* value;
        std::string after;
    } cases[] = {
        {"new file", "", "aerolune", "firsttime", "0", "[aerolune]\r\nfirsttime=0\r\n"},
        {"key rewritten in its place", "[s]\r\na=1\r\nb=2\r\n", "S", "A", "9",
         "[s]\r\nA=9\r\nb=2\r\n"},
        {"new key after the last key of the section", "[s]\r\na=1\r\n; note\r\n\r\n[t]\r\nx=1\r\n",
         "s", "b", "2", "[s]\r\na=1\r\nb=2\r\n; note\r\n\r\n[t]\r\nx=1\r\n"},
        {"new key in an empty section", "[s]\r\n[t]\r\n", "s", "k", "v", "[s]\r\nk=v\r\n[t]\r\n"},
        {"new section at the end", "[s]\r\na=1\r\n", "t", "k", "v",
         "[s]\r\na=1\r\n\r\n[t]\r\nk=v\r\n"},
        {"LF lines become CR LF", "[s]\na=1\nb=2", "s", "b", "3", "[s]\r\na=1\r\nb=3\r\n"},
        {"empty value", "[s]\r\na=1\r\n", "s", "a", "", "[s]\r\na=\r\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ProfileWrite(c.before, c.section, c.key, c.value), c.after) << "case: " << c.name;
}

namespace {
class ProfileFile : public ::testing::Test {
  protected:
    // Tests append file names straight to m_dir, with no separator added in between.
    void SetUp() override { m_dir = m_temp.folder(); }
    aerolune::test::TempFolder m_temp{"aerolune-profile"};
    std::string m_dir;
};
}  // namespace

TEST_F(ProfileFile, EveryCallGoesToTheFile) {
    const std::string f = m_dir + "a.ini";
    // The file does not exist yet, which reads as an absent key.
    EXPECT_EQ(GetPrivateProfileString("s", "k", "dflt", f), "dflt");
    ASSERT_TRUE(WritePrivateProfileString("s", "k", "1", f));
    EXPECT_EQ(GetPrivateProfileString("s", "k", "dflt", f), "1");
    // A change made behind our back is seen at once: nothing is cached.
    WriteFileAtomically(f, "[s]\r\nk=2\r\n");
    EXPECT_EQ(GetPrivateProfileString("s", "k", "dflt", f), "2");
    // The write has to start from the file as it is now: working from the earlier text would bring
    // back k=1.
    ASSERT_TRUE(WritePrivateProfileString("s", "j", "3", f));
    EXPECT_EQ(ReadWholeFile(f), "[s]\r\nk=2\r\nj=3\r\n");
}

TEST_F(ProfileFile, RefusedWritesReportFalseAndChangeNothing) {
    // The parent folders are missing, and the write must not create them to succeed.
    EXPECT_FALSE(WritePrivateProfileString("s", "k", "1", m_dir + "no/such/folder.ini"));
    fs::create_directory(m_dir + "dir.ini");  // cannot be read as a file nor replaced
    EXPECT_FALSE(WritePrivateProfileString("s", "k", "1", m_dir + "dir.ini"));
    EXPECT_TRUE(fs::is_directory(m_dir + "dir.ini"));
    // A path that cannot be read as a file gives the default, just like a missing one.
    EXPECT_EQ(GetPrivateProfileString("s", "k", "dflt", m_dir + "dir.ini"), "dflt");
}
