// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <mpv/client.h>

#include "platform/mpv/MpvCore.h"

namespace aerolune::platform::mpv {
namespace {

// Each row pairs an mpv error code and a log with the kind and reason ClassifyFailure must give.
// For MPV_ERROR_LOADING_FAILED the log decides the kind, and a log that matches nothing gives
// Other with its last line. The reason loses an "ffmpeg: tcp: " prefix but keeps "demux: ", and it
// is empty when the log is empty.
TEST(MpvCore, FailuresAreReadFromTheErrorAndTheLog) {
    struct {
        int error;
        std::vector<std::string> log;
        FailureKind kind;
        std::string reason;
    } cases[] = {
        {MPV_ERROR_LOADING_FAILED,
         {"ffmpeg: tcp: Connection timed out", "stream: Failed to open"},
         FailureKind::TimedOut,
         "Connection timed out"},
        {MPV_ERROR_LOADING_FAILED,
         {"ffmpeg: tcp: Connection refused"},
         FailureKind::Refused,
         "Connection refused"},
        {MPV_ERROR_LOADING_FAILED,
         {"ffmpeg: http: HTTP error 404 Not Found", "stream: Failed"},
         FailureKind::NotFound,
         "HTTP error 404 Not Found"},
        {MPV_ERROR_LOADING_FAILED,
         {"demux: Failed to recognize file format."},
         FailureKind::UnknownFormat,
         "demux: Failed to recognize file format."},
        {MPV_ERROR_UNKNOWN_FORMAT, {}, FailureKind::UnknownFormat, ""},
        {MPV_ERROR_AO_INIT_FAILED, {"ao: no device"}, FailureKind::NoAudioOutput, "ao: no device"},
        {MPV_ERROR_NOTHING_TO_PLAY, {}, FailureKind::NothingToPlay, ""},
        {MPV_ERROR_LOADING_FAILED, {"a: first", "b: last"}, FailureKind::Other, "b: last"},
        // The time-out wins over a refusal in the same log.
        {0, {"x: refused", "y: Timeout"}, FailureKind::TimedOut, "y: Timeout"},
    };
    // The rows have no names, so this index, counted from 0, tells which one failed.
    int row = 0;
    for (const auto& c : cases) {
        const Failure f = ClassifyFailure(c.error, c.log);
        EXPECT_EQ(f.kind, c.kind) << "row " << row;
        EXPECT_EQ(f.reason, c.reason) << "row " << row;
        ++row;
    }
}

// Three lines go into a log with room for two, so the oldest, "p: one", has to go.
TEST(MpvCore, LogKeepsTheNewestLinesWithoutLineEnds) {
    LogLines log(2);
    for (const char* text : {"one\n", "two\r\n", "three \n"}) {
        // The message and its event end with each pass, while Lines() is read after the loop, so
        // Add must take what it needs before it returns.
        mpv_event_log_message msg{};
        msg.prefix = "p";
        msg.level = "warn";
        msg.text = text;
        mpv_event event{};
        event.event_id = MPV_EVENT_LOG_MESSAGE;
        event.data = &msg;
        log.Add(event);
    }
    // "three \n" loses the space before its line end as well.
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"p: two", "p: three"}));
}

}  // namespace
}  // namespace aerolune::platform::mpv
