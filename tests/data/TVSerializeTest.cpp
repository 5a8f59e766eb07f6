// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/TVDataUnit.h"
#include "data/TVSerializeUnit.h"
#include "platform/messagebox/TVMessageBox.h"

using namespace aerolune;

namespace {

// Records every message box instead of showing it.
class RecordingBoxes final : public platform::MessageBoxHandler {
  public:
    // Registration lasts as long as the object. The destructor hands over nullptr, not the handler
    // that was there before, so two recorders must not overlap: the inner one's end would unhook
    // the outer. The tests build one per loop pass for this reason.
    RecordingBoxes() { platform::SetMessageBoxHandler(this); }
    ~RecordingBoxes() override { platform::SetMessageBoxHandler(nullptr); }
    platform::MsgResult show(const platform::MessageBoxRequest& r) override {
        texts.push_back(r.text);
        // Answering with the request's default lets the code under test go on without a user.
        return r.defaultAnswer;
    }
    std::vector<std::string> texts;
};

// The record as sectioned text: a compact, ordered picture of every entry.
std::string dump(TVArr* record) {
    // A null record needs its own text, because a record without entries dumps as "" and the
    // tables below tell the two apart.
    if (!record) return "<none>";
    return TVDataMng().RecordToText(*record);
}

}  // namespace

TEST(Serialize, WorkedExamples) {
    TVSerialize ser;
    TVArr flat;
    flat.SetValue("name", "Ann");
    flat.SetValue("email", "");
    flat.SetValue("comment", "Hi");
    flat.SetValue("ver", "1.103");
    // The number after "a" counts entries and the one after "k" or "s" counts bytes, so "comment"
    // is k:7 and "1.103" is s:5. An empty value still writes its separator, which gives s:0;; for
    // email.
    EXPECT_EQ(ser.Serialize(flat, "a"),
              "a:4;k:4;name;s:3;Ann;k:5;email;s:0;;k:7;comment;s:2;Hi;k:3;ver;s:5;1.103;");

    TVArr nested;
    auto info = std::make_unique<TVArr>();
    info->SetValue("x", 1);
    info->SetValue("y", "");
    nested.SetChild("info", std::move(info));
    // A child record takes the place of the "s" token after its key and carries its own count: the
    // outer a:1 counts info, the inner a:2 counts x and y. The integer 1 is written as the text
    // "1".
    EXPECT_EQ(ser.Serialize(nested, "a"), "a:1;k:4;info;a:2;k:1;x;s:1;1;k:1;y;s:0;;");

    EXPECT_EQ(ser.Serialize(flat, "s"), "");
}

TEST(Serialize, ChildrenOnlyAndRepeatedKeysWithTheLatestValue) {
    TVSerialize ser;
    TVArr both;
    both.SetValue("dropped", "1");
    both.SetChild("c", std::make_unique<TVArr>());
    // Once a record holds a child, its plain values are left out and not counted, hence a:1
    // although two entries were set.
    EXPECT_EQ(ser.Serialize(both), "a:1;k:1;c;a:0;");

    TVArr repeated;
    repeated.SetValue("x", 1);
    repeated.SetValue("x", 2);
    // The second SetValue adds an entry instead of replacing the first, so the count is 2. Both
    // entries are then written with the latest value, unlike the reader, which keeps 1 and 2 apart
    // in the repeated-key case below.
    EXPECT_EQ(ser.Serialize(repeated), "a:2;k:1;x;s:1;2;k:1;x;s:1;2;");
}

TEST(Serialize, RoundTripKeepsRawBytes) {
    TVSerialize ser;
    TVArr flat;
    // The value contains separators and text that looks like tokens. It survives because the
    // reader takes as many bytes as the length says and does not search for the next ";".
    flat.SetValue("comment", "a;b:c\r\nk:3;s:9;\xE9\xF9");
    flat.SetValue("long", std::string(70000, 'x'));  // beyond 16 bits: read whole
    auto back = ser.Deserialize(ser.Serialize(flat));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetValue("comment"), "a;b:c\r\nk:3;s:9;\xE9\xF9");
    EXPECT_EQ(back->GetValue("long"), std::string(70000, 'x'));
}

// These inputs are odd but must be read in silence. Lengths win over separators: s:3;a;b; yields
// "a;b", and s:9;ab yields the two bytes that remain. An empty outer record gives null, while a
// record whose entries were all dropped gives an empty one.
TEST(Deserialize, Cases) {
    struct {
        const char* name;
        std::string text;
        std::string want;  // sectioned text of the result, or <none>
    } cases[] = {
        {"empty text", "", "<none>"},
        {"empty record", "a:0;", "<none>"},
        {"empty child is dropped", "a:1;k:1;x;a:0;", ""},
        {"value with separators", "a:1;k:1;v;s:3;a;b;", "v\r\na;b\r\n"},
        {"empty value", "a:1;k:1;v;s:0;;", "v\r\n\r\n"},
        {"empty key is dropped", "a:1;k:0;;s:1;z;", ""},
        {"bytes after the record", "a:1;k:1;x;s:1;1;rest", "x\r\n1\r\n"},
        {"nested", "a:1;k:4;info;a:2;k:1;x;s:1;1;k:1;y;s:0;;",
         "___begin_info\r\nx\r\n1\r\ny\r\n\r\n___end_\r\n"},
        {"bare record inside a record takes the rest of the entries",
         "a:2;a:1;k:1;x;s:1;1;k:1;y;s:1;2;", "___begin_\r\nx\r\n1\r\ny\r\n2\r\n___end_\r\n"},
        {"repeated key stored twice", "a:2;k:1;x;s:1;1;k:1;x;s:1;2;", "x\r\n1\r\nx\r\n2\r\n"},
        {"value without a record", "k:1;x;s:1;1;", "<none>"},
        {"short value takes what is left", "a:1;k:1;v;s:9;ab", "v\r\nab\r\n"},
        {"unknown token letter", "a:2;q:3;k:1;v;s:1;1;", "v\r\n1\r\n"},
        {"upper-case token is unknown", "A:1;k:1;v;s:1;1;", "<none>"},
    };
    TVSerialize ser;
    for (const auto& c : cases) {
        RecordingBoxes boxes;
        auto r = ser.Deserialize(c.text);
        EXPECT_EQ(dump(r.get()), c.want) << "case: " << c.name;
        EXPECT_TRUE(boxes.texts.empty()) << "case: " << c.name << " showed " << boxes.texts.size();
    }
}

// A token without a usable separator raises two messages, one for the separator and one for the
// length that cannot be read; a bad length alone raises one. The character after the letter is
// skipped unread, so a91; counts as a:1;. A value with a bad length is kept as empty.
TEST(Deserialize, DamagedTokensShowTheirMessagesAndParsingGoesOn) {
    struct {
        const char* name;
        std::string text;
        std::vector<std::string> boxes;
        std::string want;
    } cases[] = {
        {"count not digits", "a:x;k:1;v;s:1;1;", {"fuck!"}, "<none>"},
        {"value length not digits", "a:1;k:1;v;s:-1;1;", {"fuck!"}, "v\r\n\r\n"},
        {"no separator at all", "a:1;zzz", {"fuck!2", "fuck!"}, ""},
        {"separator first", "a:2;;k:1;v;s:1;1;", {"fuck!2", "fuck!"}, "v\r\n1\r\n"},
        {"empty length", "a:1;k:;", {"fuck!"}, ""},
        {"second character not examined", "a91;k:1;v;s:1;1;", {}, "v\r\n1\r\n"},
    };
    TVSerialize ser;
    for (const auto& c : cases) {
        RecordingBoxes boxes;
        auto r = ser.Deserialize(c.text);
        // Comparing whole vectors checks the order and the number of messages as well as their
        // texts.
        EXPECT_EQ(boxes.texts, c.boxes) << "case: " << c.name;
        EXPECT_EQ(dump(r.get()), c.want) << "case: " << c.name;
    }
}

TEST(Deserialize, ProblemsPastTheThirdAreSummedUpInOneMessage) {
    // The literal is split because a hex escape runs on over any hex digit that follows: joined
    // up, the "a" of "and" would become part of \xA6.
    const std::string more =
        "\xE2\x80\xA6"
        "and ";
    // An empty token counts as two problems. Two of them make 4, so three are shown and 1 is
    // summed up; 3000 make 6000, which leaves 5997 for the summary.
    struct {
        const char* name;
        std::string text;
        std::vector<std::string> boxes;
    } cases[] = {
        {"three problems: all shown", "a:2;;k:1;v;s:x;1;", {"fuck!2", "fuck!", "fuck!"}},
        {"four problems",
         "a:2;;;k:1;v;s:1;1;",
         {"fuck!2", "fuck!", "fuck!2", more + "1 more problems in the reply"}},
        {"thousands",
         "a:3000;" + std::string(3000, ';'),
         {"fuck!2", "fuck!", "fuck!2", more + "5997 more problems in the reply"}},
    };
    TVSerialize ser;
    for (const auto& c : cases) {
        RecordingBoxes boxes;
        (void)ser.Deserialize(c.text);
        EXPECT_EQ(boxes.texts, c.boxes) << "case: " << c.name;
    }
    // The count starts again for each text.
    RecordingBoxes boxes;
    (void)ser.Deserialize("a:1;k:;");
    EXPECT_EQ(boxes.texts, std::vector<std::string>{"fuck!"});
}

TEST(Deserialize, HopelessTextEndsWithoutRepeatingMessages) {
    TVSerialize ser;
    RecordingBoxes boxes;
    // A huge count over bytes that never hold a ";": one pass cannot make
    // progress, so the reader stops instead of showing boxes 2^31 times.
    auto r = ser.Deserialize("a:2147483647;zzzz");
    // The outer count was read, so the result is an empty record and not null.
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(boxes.texts, (std::vector<std::string>{"fuck!2", "fuck!"}));
}

TEST(Deserialize, DeepNestingDoesNotExhaustTheStack) {
    TVSerialize ser;
    RecordingBoxes boxes;
    struct {
        const char* name;
        std::string unit;
    } cases[] = {
        {"records", "a:1;k:1;x;"},
        {"keys", "k:0;;"},
    };
    for (const auto& c : cases) {
        // This head opens a record before the repeated units, so a result exists even if the
        // reader stops at some depth. For the "records" case the loop adds 200000 further levels
        // in about 2 MB of text. The test asks for a non-null result and says nothing about how
        // much of the nesting is kept.
        std::string text = "a:1;k:1;x;";
        for (int i = 0; i < 200000; ++i) text += c.unit;
        text += "a:1;k:1;v;s:1;1;";
        auto r = ser.Deserialize(text);  // crashes without a depth bound
        ASSERT_NE(r, nullptr) << "case: " << c.name;
    }
}
