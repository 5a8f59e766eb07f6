// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The status row in the user's language. The radio engine and the players
// report their state as fixed English texts (the terminal tools print them
// as they are); the window shows the translation of the known ones, numbers
// kept ("buffering... 40%"), and any other text (a server's own error) as
// it came.
#pragma once

#include <QString>

namespace aerolune {

QString ShownStatusText(const QString& status);

}  // namespace aerolune
