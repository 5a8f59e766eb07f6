// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A scripted kept stream for the song saving tests: the test sets the kept
// window, the moment heard and the title marks; each range written is
// recorded and its "audio" names the range.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "radio/SongRecorder.h"

namespace aerolune::test {

class ScriptedKeptAudio final : public KeptAudio {
  public:
    std::optional<double> oldest, newest, heard;
    std::vector<SongMark> marks;
    std::optional<SongKind> kind = SongKind::Mp3;
    struct Range {
        double from, to;
    };
    std::vector<Range> written;

    std::optional<double> OldestKept() override { return oldest; }
    std::optional<double> NewestKept() override { return newest; }
    std::optional<double> Heard() override { return heard; }
    std::vector<SongMark> TitleMarks() override { return marks; }
    std::optional<SongKind> Kind() override { return kind; }
    std::string WriteRange(double from, double to, const std::string& path) override {
        written.push_back({from, to});
        return BytesWriter("audio of " + std::to_string(from) + ".." + std::to_string(to))(path);
    }
    // The station plays on to t, heard at the live edge (kept from 0 on).
    void playTo(double t) {
        if (!oldest) oldest = 0;
        newest = heard = t;
    }
};

}  // namespace aerolune::test
