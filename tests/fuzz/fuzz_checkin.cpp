// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The check-in's whole handling of a reply body, as the program runs it:
// frame, inflate with the cap, unscramble, read the record, obey it. Whatever
// the bytes, it ends with one outcome, inflates no further than the cap, and
// shows a bounded number of boxes (three parse messages, one summary, one
// outcome message).
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "app/checkin/ServerCheckIn.h"

namespace {

class CountingBoxes final : public aerolune::platform::MessageBoxHandler {
  public:
    aerolune::platform::MsgResult show(const aerolune::platform::MessageBoxRequest& r) override {
        ++shown;
        return r.defaultAnswer;
    }
    int shown = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static CountingBoxes boxes;
    aerolune::platform::SetMessageBoxHandler(&boxes);
    boxes.shown = 0;
    using aerolune::CheckInOutcome;
    const CheckInOutcome outcome =
        aerolune::ObeyCheckInBody(std::string(reinterpret_cast<const char*>(data), size));
    switch (outcome) {
        case CheckInOutcome::NoFrame:
        case CheckInOutcome::NoRecord:
        case CheckInOutcome::Refused:
        case CheckInOutcome::Message:
        case CheckInOutcome::Run:
            break;
        case CheckInOutcome::Skipped:
            aerolune::fuzz::fail("a reply gave the outcome of no check-in");
    }
    if (boxes.shown > 5) aerolune::fuzz::fail("more boxes than the bounded parse messages allow");
    if (outcome == CheckInOutcome::NoFrame && boxes.shown != 1)
        aerolune::fuzz::fail("a reply without a frame must show exactly its one message");
    return 0;
}
