// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "core/TVCommonUnit.h"
#include "core/TVKeys.h"
#include "data/TVDataUnit.h"
#include "data/TVSerializeUnit.h"
#include "data/TVTransferUnit.h"
#include "platform/files/TVFiles.h"
#include "platform/resources/TVResources.h"
#include "tests/support/TempFolder.h"

using namespace aerolune;
namespace fs = std::filesystem;

namespace {

// Checks how records are turned into sectioned text and back, from strings, streams, resources,
// packed data and scrambled files. Most reading tests load a text with TVDataMng and compare an
// outline of the resulting tree, so order, names and values are checked together. Writing tests
// compare exact bytes. The packed test uses the plain reader as its reference, and the file tests
// save and reload under a key inside a temporary folder.
std::string fixture(const std::string& name) {
    auto bytes = platform::ReadWholeFile(std::string(AEROLUNE_TEST_DATA) + "/sectioned/" + name);
    if (!bytes) throw std::runtime_error("missing fixture " + name);
    return *bytes;
}

// One line per entry, children indented: shows order, names and values.
void outline(TVArr& r, std::string& out, const std::string& indent = "") {
    for (int i = 0; i < r.ChildCount(); ++i) {
        out += indent + "[" + r.ChildAt(i)->Name() + "]\n";
        // Recurses once per level, which suits the shallow trees here; the test with 300000 levels
        // compares written text instead.
        outline(*r.ChildAt(i), out, indent + "  ");
    }
    for (int i = 0; i < r.ValueCount(); ++i) out += indent + r.KeyAt(i) + "=" + r.ValueAt(i) + "\n";
}
std::string outline(TVArr& r) {
    std::string s;
    outline(r, s);
    return s;
}

class TempFolder : public ::testing::Test {
  protected:
    // The tests append file names directly to this path, with no separator of their own.
    void SetUp() override { m_dir = m_temp.folder(); }
    aerolune::test::TempFolder m_temp{"aerolune-data"};
    std::string m_dir;
};

}  // namespace

TEST(SectionedText, Reading) {
    std::string deep;
    // The 40 sections are never closed, so the pair that follows belongs to the innermost one,
    // indented by 2 * 40 = 80 spaces.
    for (int i = 0; i < 40; ++i) deep += "___begin_" + std::to_string(i) + "\r\n";
    deep += "k\r\nv\r\n";
    std::string deepWant;
    for (int i = 0; i < 40; ++i)
        deepWant += std::string(2 * i, ' ') + "[" + std::to_string(i) + "]\n";
    deepWant += std::string(80, ' ') + "k=v\n";
    // Outside section lines, the text is read as pairs of lines, key then value. In the case with
    // mixed breaks, "\n\r" counts as two breaks: the empty line between them becomes the key for
    // "c", and the final "3" is a key without a value and is dropped.
    struct {
        const char* name;
        std::string text;
        std::string want;
    } cases[] = {
        {"empty text", "", ""},
        {"single line", "key", ""},
        {"key and value", "key\r\nvalue", "key=value\n"},
        {"section closed by the last line", "___begin_News\r\n___end", "[News]\n"},
        {"same with a final line break", "___begin_News\r\n___end\r\n", "[News]\n"},
        {"names keep spaces and punctuation",
         "___begin_Top 40\r\n___end_\r\n___begin_R&B/Soul\r\n___end", "[Top 40]\n[R&B/Soul]\n"},
        {"line breaks of every kind", "a\n1\rb\r\n2\n\rc\r\n3", "a=1\nb=2\n=c\n"},
        {"escaped break in any letter case", "v\r\nx<!~BR]!>y<!~br]!>z", "v=x\r\ny\r\nz\n"},
        {"value line that looks like a section", "k\r\n___end\r\nj\r\n___begin_x\r\n",
         "k=___end\nj=___begin_x\n"},
        {"two sections of one name",
         "___begin_s\r\na\r\n1\r\n___end\r\n___begin_s\r\na\r\n2\r\n___end\r\n",
         "[s]\n  a=1\n[s]\n  a=2\n"},
        {"stray end lines are ignored", "___end\r\n___end_\r\nk\r\nv\r\n", "k=v\n"},
        {"open section stays open", "___begin_a\r\n___begin_b\r\nk\r\nv\r\n",
         "[a]\n  [b]\n    k=v\n"},
        {"a zero byte ends the text", std::string("k\r\nv\r\nj\0\r\nw\r\n", 13), "k=v\n"},
        {"a key standing last is ignored", "k\r\nv\r\norphan", "k=v\n"},
        {"deeper than ten sections", deep, deepWant},
    };
    // One reader serves all the cases, so anything left over from one text would show up in the
    // next.
    TVDataMng mng;
    for (const auto& c : cases) {
        auto r = mng.LoadFromText(c.text);
        EXPECT_EQ(outline(*r), c.want) << "case: " << c.name;
    }
}

TEST(SectionedText, UserStationExampleReadsAndWritesBackTheSameBytes) {
    const std::string text = fixture("user_station.txt");
    TVDataMng mng;
    auto r = mng.LoadFromText(text);
    TVArr* st = r->GetChild("id_7");
    ASSERT_NE(st, nullptr);
    EXPECT_EQ(st->GetValue("station"), "Night Jazz");
    // The break is a real CR LF in memory; in the text it has to be escaped, since a bare one
    // would end the value line.
    EXPECT_EQ(st->GetValue("stationcomments"), "first line\r\nsecond line");
    EXPECT_EQ(st->GetValue("bitrate"), "");
    EXPECT_EQ(st->ValueCount(), 7);
    // Holds only for text in the writer's own form, with "___end_" lines and the lower-case
    // escape. Other accepted spellings are read but not reproduced.
    EXPECT_EQ(mng.RecordToText(*r), text);
}

TEST(SectionedText, PlainResourceWithoutFinalLineBreak) {
    TVDataMng mng;
    auto r = mng.LoadFromText(fixture("plain_genres.txt"));
    EXPECT_EQ(outline(*r), "[Pop/Rock]\n  0=Oldies\n  1=Top 40\n[R&B/Soul]\n  0=Soul\n");
}

TEST(SectionedText, WritingPutsChildrenFirstAndEscapesOnlyCrLf) {
    TVArr r;
    // Holds one CR LF, which is escaped, and one LF, which is not. On reading back, "c" lands on a
    // line of its own as a key without a value and is lost.
    r.SetValue("v", "a\r\nb\nc");
    auto child = std::make_unique<TVArr>();
    child->SetValue("x", "1");
    r.SetChild("c", std::move(child));
    TVDataMng mng;
    const std::string text = mng.RecordToText(r);
    EXPECT_EQ(text, "___begin_c\r\nx\r\n1\r\n___end_\r\nv\r\na<!~br]!>b\nc\r\n");
    // The lone LF does not survive: it splits the value line.
    EXPECT_EQ(outline(*mng.LoadFromText(text)), "[c]\n  x=1\nv=a\r\nb\n");
    // Only the CR LF pair in the middle is replaced; the CR before it and the LF after it stay.
    EXPECT_EQ(TVDataMng::EscapeLineBreaks("\r\r\n\n"), "\r<!~br]!>\n");
    // The first marker lacks its closing ">" and stays as text, while the complete one after it is
    // converted despite the capital B.
    EXPECT_EQ(TVDataMng::UnescapeLineBreaks("<!~br]!<!~Br]!>"), "<!~br]!\r\n");
}

TEST(SectionedText, VeryDeepSectionsAreReadAndWrittenWithoutExhaustingTheStack) {
    constexpr int kDepth = 300000;
    std::string text;
    for (int i = 0; i < kDepth; ++i) text += "___begin_s\r\n";
    text += "k\r\nv\r\n";
    TVDataMng mng;
    auto r = mng.LoadFromText(text);
    const std::string written = mng.RecordToText(*r);
    std::string want = text;
    // The input left its sections open, but the writer closes each one, so the output is the input
    // plus 300000 end lines.
    for (int i = 0; i < kDepth; ++i) want += "___end_\r\n";
    EXPECT_EQ(written, want);
    const std::string tokens = TVSerialize().Serialize(*r);
    // Each level adds the same "a:1;k:1;s;" and the innermost record ends with the pair k and v,
    // so both ends of the long result are checked.
    EXPECT_TRUE(tokens.starts_with("a:1;k:1;s;a:1;k:1;s;"));
    EXPECT_TRUE(tokens.ends_with("a:1;k:1;k;s:1;v;"));
}

TEST(SectionedText, XorText) {
    const std::string key(kUserKeyCode);
    std::string text(40, 'A');
    const std::string x = TVDataMng::XorText(text, key);
    ASSERT_EQ(x.size(), text.size());
    // The key starts over at position 31: byte 30 is combined with key[30], byte 31 with key[0]
    // again.
    EXPECT_EQ(x[31], static_cast<char>('A' ^ key[0]));
    EXPECT_EQ(x[30], static_cast<char>('A' ^ key[30]));
    // XOR with the same key undoes itself, so one function both scrambles and restores.
    EXPECT_EQ(TVDataMng::XorText(x, key), text);
    EXPECT_EQ(TVDataMng::XorText("", key), "");
}

// A packed text is read a piece at a time: whatever falls on a piece's edge
// (a CR LF cut in two, a line longer than a piece, an escaped break, a NUL)
// must read as the whole text read at once.
TEST(SectionedText, PackedTextReadsLikeTheWholeText) {
    const size_t piece = TVDataMng::kPackedPieceBytes;
    // Filler records up to exactly `at` bytes, then `tail`.
    auto textWith = [](size_t at, const std::string& tail) {
        std::string t;
        // Stops within 128 bytes of the target. A record takes well under that, so there is room
        // left for the padding. The records mix LF, CR and CR LF on purpose.
        for (int i = 0; t.size() + 128 < at; ++i)
            t += "___begin_id_" + std::to_string(i) + "\r\nstation\r\nName " + std::to_string(i) +
                 "\nurl\rhttp://s" + std::to_string(i) + "\r\n___end_\r\n";
        // The 7 bytes subtracted are "pad", its CR LF and the CR LF after the filler, so the text
        // is exactly `at` bytes long here and the tail starts at that offset.
        t += "pad\r\n" + std::string(at - t.size() - 7, 'p') + "\r\n";
        return t + tail;
    };
    const std::string longLine(piece + 1000, 'L');
    // Offsets are set against the piece size: with piece - 1 the CR is the last byte of the first
    // piece and its LF the first byte of the second.
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"CR LF across the edge", textWith(piece - 3, "k\r\nv1\r\nk2\r\nv2")},
        {"CR before the edge, LF after", textWith(piece - 1, "\r\nk\r\nv\r\n")},
        {"lone CR at the edge", textWith(piece - 2, "k\rv\rk2\rv2\r")},
        {"key before the edge, value after", textWith(piece - 2, "k\r\nvalue\r\n")},
        {"section line across the edge",
         textWith(piece - 4, "___begin_x\r\nk\r\nv\r\n___end_\r\n")},
        {"escaped break across the edge",
         textWith(piece - 8, "k\r\na<!~br]!>b<!~BR]!>c\r\nk2\r\nv\r\n")},
        {"a line longer than a piece", textWith(1000, "k\r\n" + longLine + "\r\nk2\r\nv\r\n")},
        {"a NUL ends the text", textWith(piece + 10, std::string("k\r\nv\r\nk2\0\r\nv2\r\n", 15))},
        {"last line alone", textWith(piece, "k\r\nv\r\nlonely")},
    };
    for (const auto& c : cases) {
        TVDataMng mng;
        const auto whole = mng.LoadFromText(c.text);
        // Scrambled first and deflated second, so the loader has to inflate first and then undo
        // the XOR, keeping its place in the key from piece to piece.
        const auto packed =
            mng.LoadFromPacked(DeflateBytes(XorScramble(c.text, kResourceKey)), kResourceKey);
        EXPECT_TRUE(outline(*packed) == outline(*whole)) << c.name;  // long texts: no dump
        // Two empty trees would also compare equal; this makes sure that something was read.
        EXPECT_GT(whole->ValueCount() + whole->ChildCount(), 0) << c.name;
    }
    // Damaged and oversized streams fail as Inflate does; a cut one reads what it has.
    TVDataMng mng;
    EXPECT_THROW(mng.LoadFromPacked("not zlib at all", ""), TVInflateError);
    EXPECT_THROW(mng.LoadFromPacked(DeflateBytes(std::string(kMaxInflatedBytes + 1, 'a')), ""),
                 TVInflateLimitError);
    // Half the packed bytes still hold many whole records. How many depends on the compression, so
    // the check below asks for more than 100 and not for an exact number.
    const std::string packed = DeflateBytes(textWith(3 * piece, ""));
    const auto cut = mng.LoadFromPacked(std::string_view(packed).substr(0, packed.size() / 2), "");
    EXPECT_GT(cut->ChildCount(), 100);
}

TEST(SectionedText, LoadFromStreamReadsFromTheCurrentPosition) {
    std::istringstream in("skip\r\nk\r\nv\r\n");
    // Skips "skip" and its CR LF, six bytes. Read from the start, the lines would pair up as
    // skip=k and leave "v" over.
    in.seekg(6);
    EXPECT_EQ(outline(*TVDataMng().LoadFromStream(in)), "k=v\n");
}

TEST(SectionedText, LoadFromResource) {
    static const unsigned char bytes[] = "k\r\nv\r\n";
    // The size leaves out the zero byte that ends the string literal.
    static const platform::ResourceEntry table[] = {{"PLAIN", bytes, sizeof bytes - 1}};
    platform::InstallResources(table, 1);
    TVDataMng mng;
    EXPECT_EQ(outline(*mng.LoadFromResource("PLAIN")), "k=v\n");
    // Resource names, unlike record keys, are matched with letter case.
    EXPECT_THROW((void)mng.LoadFromResource("plain"), platform::ResourceNotFoundError);
    // The table is shared by the whole program, so it is taken out again for the tests that
    // follow.
    platform::InstallResources(nullptr, 0);
}

using UserFiles = TempFolder;

TEST_F(UserFiles, ScrambledSaveAndReload) {
    TVArr favorites;
    favorites.AddValue("12");
    favorites.AddValue("7");
    TVDataMng mng;
    mng.Key = std::string(kUserKeyCode);
    const std::string f = m_dir + "radio_favorites.dat";
    mng.SaveToFile(f, favorites);
    const std::string plain = "0\r\n12\r\n1\r\n7\r\n";
    // The file is the plain text XORed with the key and nothing more: no header and no checksum,
    // which is why a wrong key below goes unnoticed.
    EXPECT_EQ(platform::ReadWholeFile(f), TVDataMng::XorText(plain, kUserKeyCode));
    EXPECT_EQ(outline(*mng.LoadFromFile(f)), "0=12\n1=7\n");

    TVDataMng wrong;
    wrong.Key = "another key";
    auto garbage = wrong.LoadFromFile(f);  // no error, just whatever the bytes form
    EXPECT_NE(outline(*garbage), "0=12\n1=7\n");
}

TEST_F(UserFiles, EmptyRecordIsAnEmptyFile) {
    TVDataMng mng;
    mng.Key = std::string(kUserKeyCode);
    TVArr empty;
    mng.SaveToFile(m_dir + "e.dat", empty);
    // No entries means no lines, and the scrambling adds no bytes of its own.
    EXPECT_EQ(fs::file_size(m_dir + "e.dat"), 0u);
    EXPECT_EQ(mng.LoadFromFile(m_dir + "e.dat")->EntryCount(), 0);
}

TEST_F(UserFiles, ReadingNeverFailsAndWritingReportsErrors) {
    TVDataMng mng;
    mng.Key = std::string(kUserKeyCode);
    // A missing file gives an empty record, not null or an exception, so a caller cannot tell it
    // from a file saved empty.
    EXPECT_EQ(mng.LoadFromFile(m_dir + "missing.dat")->EntryCount(), 0);
    EXPECT_EQ(mng.LoadFromFile(m_dir)->EntryCount(), 0);  // a folder, not a file
    TVArr r;
    r.SetValue("k", "v");
    // Saving does not create missing folders, and unlike reading it reports the failure, so lost
    // data does not go unnoticed.
    EXPECT_THROW(mng.SaveToFile(m_dir + "no/such/folder.dat", r), TVFileCreateError);
}
