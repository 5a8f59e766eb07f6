// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Texts from outside (stream titles, station names, service messages) on
// widgets that guess between plain and rich text and give no choice (the tray
// balloon): a text that would be taken for markup is handed over as markup
// that shows it literally, so no tag or link of a stranger is ever rendered.
#pragma once

#include <QString>
#include <QTextDocument>

namespace aerolune::platform {

inline QString AsLiteralText(const QString& text) {
    return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text, Qt::WhiteSpacePre) : text;
}

}  // namespace aerolune::platform
