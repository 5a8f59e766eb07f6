// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// ServerCheckIn: the start-up step that reports the program version to the web
// service (scriptPath + "init.php") and obeys its reply: run silently, show the
// service's message and go on, or refuse to run.
//
// Runs on the main thread before the main window is shown and blocks until the
// exchange is done (at most the transfer's read time-out without a byte, and
// at most the overall deadline in all). It
// never ends the process itself: it returns an outcome, and the main routine
// calls ExitAfterCheckIn() when MustExit(outcome) is true, before any window
// is shown and without the close-time saves:
//
//     if (MustExit(ServerCheckIn(Config()))) ExitAfterCheckIn();
//
// Messages go through the message-box seam (platform::ShowMessage).
#pragma once

#include <string>
#include <string_view>

#include "core/TVArrUnit.h"
#include "data/TVTransferUnit.h"

namespace aerolune {

inline constexpr const char* kCheckInScript = "init.php";
inline constexpr const char* kCheckInFrameName = "Aerolune";

// Texts of the check-in, used exactly (note the trailing space of [2]).
inline constexpr const char* kCheckInNoFrameMessage =
    "Error connection to server, Pleser check your Internet Connection [1]";
inline constexpr const char* kCheckInNoRecordMessage =
    "Error connection to server, Pleser check your Internet Connection [2] ";
inline constexpr const char* kCheckInRefusedPrefix = "Error!\r\n";

// Keys of the reply record.
inline constexpr const char* kReplyError = "error";
inline constexpr const char* kReplyErrorMsg = "errormsg";
inline constexpr const char* kReplyMessage = "message";
inline constexpr const char* kReplyMsg = "msg";

enum class CheckInOutcome {
    Skipped,   // isserver is false: nothing sent, nothing shown
    Run,       // the reply says nothing: start-up goes on
    Message,   // the service's message was shown: start-up goes on
    NoFrame,   // no reply or no valid frame: message [1] shown, the process must end
    NoRecord,  // no record in the reply (or a payload that is not zlib): message [2], end
    Refused,   // the service refused this version: "Error!" + its text shown, end
};

// True for the outcomes after which the process ends at once with exit code 0.
bool MustExit(CheckInOutcome outcome);

// Runs the check-in with the store's "isserver", "ver" and "scriptPath".
// readTimeoutMs is the transfer's read time-out, deadlineMs the limit of the
// whole exchange (tests lower them). A reply body past kMaxServiceReplyBytes
// counts as no reply ([1]); one that inflates past kMaxInflatedBytes as a
// damaged one ([2]).
CheckInOutcome ServerCheckIn(TVArr& config, int readTimeoutMs = kTransferReadTimeoutMs,
                             int deadlineMs = kTransferDeadlineMs);

// Acts on a reply body as received: unframes it, inflates it (at most
// kMaxInflatedBytes), unscrambles it and obeys the record.
CheckInOutcome ObeyCheckInBody(std::string body);

// Acts on a decoded reply (the text after unframing, inflating and
// unscrambling): shows the messages and gives the outcome.
CheckInOutcome ObeyCheckInReply(std::string_view recordText);

// Ends the process at once with exit code 0: no close handling, no saves,
// no static destructors (the Qt objects of the main routine are still alive).
[[noreturn]] void ExitAfterCheckIn();

}  // namespace aerolune
