// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/checkin/ServerCheckIn.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "core/SettingsKeys.h"
#include "core/TVCommonUnit.h"
#include "core/TVKeys.h"
#include "data/TVSerializeUnit.h"
#include "platform/messagebox/TVMessageBox.h"

namespace aerolune {

namespace {

// A flag is set when its text is all digits with the value 1 ("1", "01").
bool flagSet(TVArr& record, const char* key) {
    return DigitsToInt(record.GetValue(key)) == 1;
}

}  // namespace

// The switch names each outcome and has no default, so a compiler that warns about unhandled
// enumerators points at a newly added one. Until it is sorted in here, a new outcome gives false
// and start-up goes on.
bool MustExit(CheckInOutcome outcome) {
    switch (outcome) {
        case CheckInOutcome::NoFrame:
        case CheckInOutcome::NoRecord:
        case CheckInOutcome::Refused:
            return true;
        case CheckInOutcome::Skipped:
        case CheckInOutcome::Run:
        case CheckInOutcome::Message:
            break;
    }
    return false;
}

CheckInOutcome ObeyCheckInReply(std::string_view recordText) {
    TVSerialize serializer;
    std::unique_ptr<TVArr> record = serializer.Deserialize(recordText);
    if (!record) {
        platform::ShowMessage(kCheckInNoRecordMessage);
        return CheckInOutcome::NoRecord;
    }
    // The error flag is tested before the message flag, so a reply that sets both is refused and
    // its "msg" text is not shown.
    if (flagSet(*record, kReplyError)) {
        platform::ShowMessage(kCheckInRefusedPrefix + record->GetValue(kReplyErrorMsg));
        return CheckInOutcome::Refused;
    }
    if (flagSet(*record, kReplyMessage)) {
        platform::ShowMessage(record->GetValue(kReplyMsg));
        return CheckInOutcome::Message;
    }
    return CheckInOutcome::Run;
}

CheckInOutcome ServerCheckIn(TVArr& config, int readTimeoutMs, int deadlineMs) {
    // The comparison is exact: "true" or "1" also skips the check-in.
    if (config.GetValue(keys::kIsServer) != "True") return CheckInOutcome::Skipped;

    const std::vector<std::string> fields{std::string(keys::kVer) + "=" +
                                          config.GetValue(keys::kVer)};
    TVTransfer transfer;
    transfer.SetReadTimeout(readTimeoutMs);
    transfer.SetDeadline(deadlineMs);
    transfer.SetMaxReplyBytes(kMaxServiceReplyBytes);
    // Post swallows every transfer error; the missing frame tells us.
    transfer.Post(config.GetValue(keys::kScriptPath) + kCheckInScript, fields);
    return ObeyCheckInBody(std::move(transfer.Data));
}

// Each step rewrites transfer.Data in place for the next one, so the order must stay: unframe,
// inflate, unscramble, then read the record. A missing frame and an unreadable payload end in
// different outcomes, which tells the two messages apart.
CheckInOutcome ObeyCheckInBody(std::string body) {
    TVTransfer transfer;
    transfer.Data = std::move(body);
    if (!transfer.Unframe(kCheckInFrameName, kCheckInFrameName)) {
        platform::ShowMessage(kCheckInNoFrameMessage);
        return CheckInOutcome::NoFrame;
    }
    try {
        transfer.Inflate();
    } catch (const TVInflateError&) {
        // A framed payload that is not zlib, or that inflates past the cap,
        // carries no record either.
        platform::ShowMessage(kCheckInNoRecordMessage);
        return CheckInOutcome::NoRecord;
    }
    transfer.Unscramble(kResourceKey);
    return ObeyCheckInReply(transfer.Data);
}

void ExitAfterCheckIn() {
    // _Exit need not flush stdio buffers, so all open output streams are flushed first; otherwise
    // buffered text could be lost.
    std::fflush(nullptr);
    std::_Exit(0);
}

}  // namespace aerolune
