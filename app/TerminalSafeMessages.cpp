// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/TerminalSafeMessages.h"

#include <QString>
#include <cstdio>

#include "core/TVTerminalText.h"

namespace aerolune {

namespace {

void writeSafely(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    // The format Qt's own handler uses ($QT_MESSAGE_PATTERN included); Qt
    // ends the process after a fatal message itself.
    const std::string line =
        TerminalSafe(qFormatLogMessage(type, context, text).toStdString(), true);
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
}

}  // namespace

QtMessageHandler InstallTerminalSafeMessages() {
    return qInstallMessageHandler(writeSafely);
}

}  // namespace aerolune
