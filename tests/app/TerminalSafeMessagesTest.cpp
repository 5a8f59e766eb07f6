// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Qt's messages reach stderr with their control characters replaced.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>
#include <QLoggingCategory>
#include <QTemporaryFile>
#include <cstdio>

#include "app/TerminalSafeMessages.h"
#include "platform/files/TVFiles.h"

namespace aerolune::test {
namespace {

TEST(TerminalSafeMessages, EscapesInQtMessagesNeverReachStderr) {
    QTemporaryFile capture;
    ASSERT_TRUE(capture.open());
    std::fflush(stderr);
    const int saved = ::dup(STDERR_FILENO);
    ::dup2(capture.handle(), STDERR_FILENO);
    const QtMessageHandler previous = InstallTerminalSafeMessages();
    // As a web page's console message arrives, and a plain warning.
    QLoggingCategory js("js");
    qCWarning(js, "Title\x1b]0;owned\x07\x1b[31mred");
    qWarning("line one\nline two\r");
    qInstallMessageHandler(previous);
    std::fflush(stderr);
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);

    const std::string text = platform::ReadWholeFile(capture.fileName().toStdString()).value_or("");
    EXPECT_NE(text.find("Title?]0;owned??[31mred"), std::string::npos) << text;
    EXPECT_NE(text.find("line one\nline two?"), std::string::npos) << text;
    EXPECT_EQ(text.find('\x1b'), std::string::npos);
    EXPECT_EQ(text.find('\x07'), std::string::npos);
}

}  // namespace
}  // namespace aerolune::test
