// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Qt's own messages on stderr carry outside texts too: a web page's console
// messages (the trailer tab's pages), addresses and names in warnings. This
// handler writes them as Qt would, with their control characters replaced
// (TerminalSafe, line breaks kept).
#pragma once

#include <QtGlobal>

namespace aerolune {

// Installs the handler for the whole process; returns the one it replaced.
QtMessageHandler InstallTerminalSafeMessages();

}  // namespace aerolune
