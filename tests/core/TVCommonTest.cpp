// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/TVCommonUnit.h"
#include "platform/files/TVFiles.h"
#include "platform/messagebox/TVMessageBox.h"
#include "tests/support/TempFolder.h"

using namespace aerolune;
namespace fs = std::filesystem;

// Exercises the small helpers for text, numbers, files, folders and messages, the pure ones
// through tables of named cases. File and folder tests derive from a fixture that gives each test
// its own temporary folder. The message test puts a recording handler in place of the message box
// and must take it out again before the recorder is destroyed.
TEST(SubText, Cases) {
    struct {
        const char* name;
        const char* text;
        // A count of 0 means "to the end" except when start is 0 too, which gives empty text. A
        // negative start counts from the end only with count 0; with a positive count it acts as
        // 0, so (-2, 3) on "abcdef" gives "abc".
        long long start, count;
        const char* want;
    } cases[] = {
        {"last two", "abcdef", -2, 0, "ef"},
        {"rest from 2", "abcdef", 2, 0, "cdef"},
        {"middle", "abcdef", 2, 3, "cde"},
        {"zero zero", "abcdef", 0, 0, ""},
        {"negative start with count", "abcdef", -2, 3, "abc"},
        {"start beyond end", "abcdef", 10, 2, ""},
        {"count past end", "abcdef", 4, 10, "ef"},
        {"negative count", "abcdef", 1, -1, ""},
        {"more than length from the end", "abc", -5, 0, "abc"},
        {"start at length", "abc", 3, 0, ""},
        {"empty text", "", -2, 0, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SubText(c.text, c.start, c.count), c.want) << "case: " << c.name;
}

TEST(TextPos, Cases) {
    struct {
        const char* name;
        const char* text;
        const char* part;
        // Positions are counted from 1, which leaves 0 free to mean "not found" or an empty part.
        size_t want;
    } cases[] = {
        {"last char", "abc", "c", 3}, {"case matters", "abc", "C", 0},
        {"empty part", "abc", "", 0}, {"first of two", "abab", "ab", 1},
        {"absent", "abc", "abcd", 0}, {"empty text", "", "a", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(TextPos(c.text, c.part), c.want) << "case: " << c.name;
}

TEST(DigitsToInt, Cases) {
    struct {
        const char* name;
        const char* text;
        // Kept apart from the number because the two can disagree: "2147483648" consists of digits
        // but does not fit an int, so it converts to 0. A result of 0 alone therefore does not
        // prove that the text was "0".
        bool digits;
        int want;
    } cases[] = {
        {"leading zeros", "007", true, 7},
        {"plus sign", "+7", false, 0},
        {"minus sign", "-1", false, 0},
        {"space", " 1", false, 0},
        {"decimal point", "1.0", false, 0},
        {"empty", "", false, 0},
        {"largest", "2147483647", true, 2147483647},
        {"one past the largest", "2147483648", true, 0},
        {"far too long", "99999999999999999999999", true, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsDigits(c.text), c.digits) << "case: " << c.name;
        EXPECT_EQ(DigitsToInt(c.text), c.want) << "case: " << c.name;
    }
}

TEST(LeftText, CountIsSixteenBitAndClipsToTheText) {
    // 65538 wraps to 2 in sixteen bits (65538 - 65536), so two characters come back.
    EXPECT_EQ(LeftText("0123456789", static_cast<std::uint16_t>(65538)), "01");
    EXPECT_EQ(LeftText("0123456789", 4), "0123");
    EXPECT_EQ(LeftText("01", 40), "01");
    EXPECT_EQ(BoolToInt(true), 1);
    EXPECT_EQ(BoolToInt(false), 0);
}

namespace {

// GoogleTest builds a new fixture object for each test, so files left by one test cannot affect
// another.
class TempDir : public ::testing::Test {
  protected:
    void SetUp() override { m_dir = m_temp.dir(); }
    std::string path(const std::string& rel) const { return m_dir + "/" + rel; }
    aerolune::test::TempFolder m_temp{"aerolune-core"};
    std::string m_dir;
};

// Stores each request and returns its default answer, so no window has to be answered by hand.
struct Recorder final : platform::MessageBoxHandler {
    std::vector<platform::MessageBoxRequest> boxes;
    platform::MsgResult show(const platform::MessageBoxRequest& r) override {
        boxes.push_back(r);
        return r.defaultAnswer;
    }
};

}  // namespace

using WriteTextFileTest = TempDir;

TEST_F(WriteTextFileTest, WritesExactBytesAndReplaces) {
    const std::string f = path("out.txt");
    // The explicit length keeps the bytes after the zero; without it the string would end at "a".
    const std::string bytes("a\0b\r\n\xFF", 6);
    // Longer than the six bytes written next, so a write that did not truncate would leave a tail
    // behind.
    WriteTextFile(f, "something longer that must go");
    WriteTextFile(f, bytes);
    EXPECT_EQ(platform::ReadWholeFile(f), bytes);
    WriteTextFile(f, "");
    EXPECT_EQ(fs::file_size(f), 0u);
}

TEST_F(WriteTextFileTest, FailureNamesTheFileAndTheReason) {
    const std::string f = path("missing-folder/out.txt");
    try {
        WriteTextFile(f, "x");
        FAIL() << "no error";
    } catch (const TVFileCreateError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Cannot create file \"" + f + "\". No such file or directory");
    }
}

TEST(ShowText, GoesThroughTheMessageBoxSeamWithTheTitle) {
    Recorder rec;
    platform::SetMessageBoxHandler(&rec);
    // EXPECT rather than ASSERT, so that a failure still reaches the line that removes the
    // handler.
    EXPECT_TRUE(ShowText("hello"));
    // The handler is a pointer to a local object and must not stay registered after this test.
    platform::SetMessageBoxHandler(nullptr);
    ASSERT_EQ(rec.boxes.size(), 1u);
    EXPECT_EQ(rec.boxes[0].text, "hello");
    EXPECT_EQ(rec.boxes[0].title, platform::ApplicationTitle());
    EXPECT_EQ(rec.boxes[0].buttons, platform::MsgButtons::Ok);
}

using MakeFoldersTest = TempDir;

TEST_F(MakeFoldersTest, CreatesEachSlashSeparatedFolder) {
    EXPECT_TRUE(MakeFolders(path("a/b/c/")));
    EXPECT_TRUE(fs::is_directory(path("a/b/c")));
    // Existing folders are left alone, and a trailing part without "/" is no folder.
    EXPECT_TRUE(MakeFolders(path("a/b/c/d")));
    EXPECT_FALSE(fs::exists(path("a/b/c/d")));
    EXPECT_TRUE(MakeFolders(""));
    // Input that names no folder counts as success.
    EXPECT_TRUE(MakeFolders("\\"));
}

TEST_F(MakeFoldersTest, StopsQuietlyWhenAFolderCannotBeMade) {
    WriteTextFile(path("file"), "x");
    // A plain file stands where a folder is needed. The result is still true, so callers cannot
    // take it as proof that the folder exists.
    EXPECT_TRUE(MakeFolders(path("file/sub/")));
    EXPECT_FALSE(fs::exists(path("file/sub")));
}

TEST(ExeFolder, IsTheFolderOfThisTestProgram) {
    const std::string f = Common().ExeFolder();
    ASSERT_FALSE(f.empty());
    EXPECT_EQ(f.back(), '/');
    // Compares the folders themselves, not their spelling, so the trailing slash and any links in
    // the path make no difference.
    EXPECT_TRUE(fs::equivalent(fs::path(f), fs::read_symlink("/proc/self/exe").parent_path()));
}
