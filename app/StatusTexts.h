// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The status row and plain parts' messages in the user's language. The radio engine and the players
// report their state as fixed English texts (the terminal tools print them
// as they are); the window shows the translation of the known ones, numbers
// kept ("buffering... 40%"), and any other text (a server's own error) as
// it came.
#pragma once

#include <QString>
#include <QStringList>

namespace aerolune {

QString ShownStatusText(const QString& status);

// The fixed English texts the status row knows (the window must have room
// for each in every language).
QStringList KnownStatusTexts();

// A message of a plain C++ part (the check-in, the audio layer) in the user's
// language, line by line: the known lines translated, numbers kept, any
// other line (a server's own text) as it came.
QString ShownMessageText(const QString& text);

}  // namespace aerolune
