// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Which range of the kept stream each save takes, and when: over a scripted
// kept stream (title marks, the kept window, the moment heard), with the real
// saver writing the files.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "radio/SongRecorder.h"
#include "tests/support/ScriptedKeptAudio.h"
#include "tests/support/TempFolder.h"

namespace aerolune {
namespace {

using test::ScriptedKeptAudio;

struct Fixture {
    test::TempFolder tmp{"aerolune-rec"};
    ScriptedKeptAudio kept;
    std::vector<std::string> saved;  // file names, in order
    SongRecorder recorder{kept, [this](const SaveOutcome& out, const SongToSave&) {
                              EXPECT_TRUE(out.ok()) << out.detail;
                              saved.push_back(std::filesystem::path(out.path).filename());
                          }};
    Fixture() {
        recorder.SetSaveRoot(tmp.dir());
        recorder.SetStation({"Radio One", {}});
        recorder.Today = [] { return std::string("2027-01-04"); };
        kept.playTo(0);
        kept.marks = {{0, "Artist One - Song One"}, {40, "Artist Two - Song Two"}};
    }
    void titleAt(double t, const std::string& title) {
        kept.playTo(t);
        kept.marks.push_back({t, title});
        recorder.TitleHeard();
    }
};

TEST(SongRecorder, ASongWhoseStartIsKeptIsSavedWholeAtItsTitleChange) {
    Fixture f;
    f.kept.playTo(70);  // 30 s into the second song
    EXPECT_EQ(f.recorder.SaveHeard(), SongRecorder::Request::Pending);
    EXPECT_EQ(f.recorder.SaveHeard(), SongRecorder::Request::AlreadyDue);
    EXPECT_TRUE(f.saved.empty());
    f.kept.playTo(90);
    f.recorder.TitleHeard();  // the same title: nothing yet
    EXPECT_TRUE(f.saved.empty());
    f.titleAt(100, "Artist Three - Song Three");
    ASSERT_EQ(f.saved, std::vector<std::string>{"Artist Two - Song Two.mp3"});
    ASSERT_EQ(f.kept.written.size(), 1u);
    EXPECT_DOUBLE_EQ(f.kept.written[0].from, 40);
    EXPECT_DOUBLE_EQ(f.kept.written[0].to, 100);
    EXPECT_FALSE(f.recorder.Busy());
}

TEST(SongRecorder, ASongJoinedMidwayOrPartlyGoneIsIncomplete) {
    // Tuned in during the first song: saved once, from the oldest kept moment.
    Fixture f;
    f.kept.marks.pop_back();
    f.kept.playTo(20);
    EXPECT_EQ(f.recorder.SaveHeard(), SongRecorder::Request::Pending);
    f.titleAt(40, "Artist Two - Song Two");
    f.titleAt(80, "Artist Three - Song Three");
    ASSERT_EQ(f.saved, std::vector<std::string>{"Artist One - Song One (incomplete).mp3"});
    EXPECT_DOUBLE_EQ(f.kept.written[0].from, 0);
    EXPECT_DOUBLE_EQ(f.kept.written[0].to, 40);

    // Heard behind live, its start no longer kept: saved at once, from the oldest moment.
    Fixture g;
    g.kept.marks.push_back({100, "Artist Three - Song Three"});
    g.kept.oldest = 55;
    g.kept.newest = 120;
    g.kept.heard = 60;
    EXPECT_EQ(g.recorder.SaveHeard(), SongRecorder::Request::Saved);
    ASSERT_EQ(g.saved, std::vector<std::string>{"Artist Two - Song Two (incomplete).mp3"});
    EXPECT_DOUBLE_EQ(g.kept.written[0].from, 55);
    EXPECT_DOUBLE_EQ(g.kept.written[0].to, 100);
    // A song of the history: kept while part of it is; whole when its start is.
    EXPECT_FALSE(g.recorder.Kept(0));
    EXPECT_EQ(g.recorder.SaveMarked(0), SongRecorder::Request::NothingKept);
    g.kept.oldest = 30;
    EXPECT_TRUE(g.recorder.Kept(40));
    EXPECT_EQ(g.recorder.SaveMarked(40), SongRecorder::Request::Saved);
    EXPECT_EQ(g.saved.back(), "Artist Two - Song Two.mp3");
    EXPECT_DOUBLE_EQ(g.kept.written.back().from, 40);
    EXPECT_EQ(g.recorder.SaveMarked(40), SongRecorder::Request::Saved);
    EXPECT_EQ(g.saved.back(), "Artist Two - Song Two (2).mp3")
        << "a second save of the song does not replace the first";
}

TEST(SongRecorder, StopFinishesAWaitingSongAsIncomplete) {
    Fixture f;
    f.kept.playTo(70);
    EXPECT_EQ(f.recorder.SaveHeard(), SongRecorder::Request::Pending);
    f.kept.playTo(85);
    f.recorder.Finish();
    ASSERT_EQ(f.saved, std::vector<std::string>{"Artist Two - Song Two (incomplete).mp3"});
    EXPECT_DOUBLE_EQ(f.kept.written[0].from, 40);
    EXPECT_DOUBLE_EQ(f.kept.written[0].to, 85);
    EXPECT_FALSE(f.recorder.Busy());
    f.recorder.Finish();  // nothing more
    EXPECT_EQ(f.saved.size(), 1u);
}

TEST(SongRecorder, RecordingSavesEverySongOnceAndTheyAddUpToTheSession) {
    for (const bool stopByFinish : {false, true}) {
        Fixture f;
        f.kept.playTo(50);
        f.recorder.SetRecording(true);
        EXPECT_TRUE(f.recorder.Recording());
        f.titleAt(100, "Artist Three - Song Three");
        // A Save of the song being recorded adds no second file.
        EXPECT_EQ(f.recorder.SaveHeard(), SongRecorder::Request::AlreadyDue);
        f.titleAt(130, "Plain title");
        f.kept.playTo(145);
        if (stopByFinish)
            f.recorder.Finish();
        else
            f.recorder.SetRecording(false);
        EXPECT_FALSE(f.recorder.Recording());
        EXPECT_EQ(f.saved, (std::vector<std::string>{"Artist Two - Song Two (incomplete).mp3",
                                                     "Artist Three - Song Three.mp3",
                                                     "Radio One - Plain title (incomplete).mp3"}));
        double total = 0, at = 50;
        for (const auto& r : f.kept.written) {
            EXPECT_DOUBLE_EQ(r.from, at) << "one song follows the other";
            total += r.to - r.from;
            at = r.to;
        }
        EXPECT_DOUBLE_EQ(total, 95);
    }
}

TEST(SongRecorder, NothingToSave) {
    Fixture f;
    f.kept.kind.reset();  // WMA, say
    EXPECT_EQ(f.recorder.SaveHeard(), SongRecorder::Request::NotSavable);
    f.kept.kind = SongKind::Mp3;
    f.kept.oldest.reset();
    EXPECT_EQ(f.recorder.SaveHeard(), SongRecorder::Request::NothingKept);
    EXPECT_TRUE(f.saved.empty());
    EXPECT_FALSE(f.recorder.Busy());
}

}  // namespace
}  // namespace aerolune
