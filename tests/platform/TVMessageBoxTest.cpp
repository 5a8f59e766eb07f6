// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "platform/messagebox/TVMessageBox.h"

using namespace aerolune::platform;

// With no handler installed, ShowMessage returns the default answer it was given, here No, and
// prints the title, a colon and the text as one line. Handler and title are shared by the whole
// process, so both are set first.
TEST(MessageBox, NonInteractiveTakesTheDefaultAnswerAndPrintsToStderr) {
    SetMessageBoxHandler(nullptr);
    SetApplicationTitle("Aerolune");
    ::testing::internal::CaptureStderr();
    const MsgResult r =
        ShowMessage("Quit now?", MsgButtons::YesNo, MsgIcon::Warning, MsgResult::No);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(r, MsgResult::No);
    EXPECT_EQ(err, "Aerolune: Quit now?\n");
}

TEST(MessageBox, InstalledHandlerSeesEveryBox) {
    struct Answer final : MessageBoxHandler {
        MessageBoxRequest last;
        MsgResult show(const MessageBoxRequest& r) override {
            // Copied, since the request is only a reference for the length of the call and is
            // checked later.
            last = r;
            return MsgResult::Yes;
        }
    } handler;
    SetMessageBoxHandler(&handler);
    SetApplicationTitle("Title");
    EXPECT_EQ(ShowMessage("text", MsgButtons::YesNo), MsgResult::Yes);
    // The handler lives on this test's stack, so it must be taken out before the test ends or a
    // dangling pointer would stay installed.
    SetMessageBoxHandler(nullptr);
    SetApplicationTitle("Aerolune");
    EXPECT_EQ(handler.last.title, "Title");
    EXPECT_EQ(handler.last.text, "text");
    EXPECT_EQ(handler.last.buttons, MsgButtons::YesNo);
}
