// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/StatusTexts.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <vector>

namespace aerolune {
namespace {

// Translates known English texts by exact comparison with tables of source strings and hands
// unknown text back unchanged. A status is tried as a whole, first against kFixed and then against
// the patterns of kNumbered, while a message is split at its line breaks and each line is looked
// up alone. The table strings are also the keys for translate, so a text reworded where it is
// produced must be reworded here too, or it is shown in English.
constexpr const char* kContext = "aerolune::StatusText";

// The fixed texts (the radio engine's, the players' and their error texts).
constexpr const char* kFixed[] = {
    QT_TRANSLATE_NOOP("aerolune::StatusText", "connecting..."),
    QT_TRANSLATE_NOOP("aerolune::StatusText", "playing"),
    QT_TRANSLATE_NOOP("aerolune::StatusText", "waiting.."),
    QT_TRANSLATE_NOOP("aerolune::StatusText", "stopped"),
    QT_TRANSLATE_NOOP("aerolune::StatusText", "Connecting..."),
    QT_TRANSLATE_NOOP("aerolune::StatusText", "Playing"),
    QT_TRANSLATE_NOOP("aerolune::StatusText", "Stopped"),
    QT_TRANSLATE_NOOP("aerolune::StatusText", "Media ended"),
    QT_TRANSLATE_NOOP("aerolune::StatusText", "Couldn't open"),
    QT_TRANSLATE_NOOP("aerolune::StatusText", "Coudn't open"),
    QT_TRANSLATE_NOOP("aerolune::StatusText", "Connection Timeout"),
    QT_TRANSLATE_NOOP("aerolune::StatusText", "Unsupported File Format"),
    QT_TRANSLATE_NOOP("aerolune::StatusText", "Requested Data Is Not Available"),
    QT_TRANSLATE_NOOP("aerolune::StatusText", "No stream address in the playlist"),
    QT_TRANSLATE_NOOP("aerolune::StatusText", "Windows Media (9 or above) is not installed"),
    QT_TRANSLATE_NOOP("aerolune::StatusText", "Invalid media address"),
    QT_TRANSLATE_NOOP("aerolune::StatusText", "The stream broke off: the server stopped sending"),
    QT_TRANSLATE_NOOP("aerolune::StatusText", "Cannot open the media: the server stopped sending"),
    // The window's own (kChooseText).
    QT_TRANSLATE_NOOP("aerolune::StatusText",
                      "Stopped. Please choose station/track from the list above."),
};

// Texts with a number or a reason in them: the English pattern and its
// translatable form (%1, %2 for the captured parts). The players translate
// their reasons themselves; only the fixed words around them are left here.
struct Numbered {
    // Anchored at both ends, so it has to cover the whole status; its one captured group supplies
    // the value for %1 in text.
    const char* pattern;
    const char* text;
};
constexpr Numbered kNumbered[] = {
    {R"(^buffering\.\.\. (\d*)%$)", QT_TRANSLATE_NOOP("aerolune::StatusText", "buffering... %1%")},
    {R"(^reconnecting in (\d*) s\.\.\.$)",
     QT_TRANSLATE_NOOP("aerolune::StatusText", "reconnecting in %1 s...")},
    {R"(^Buffering \((\d*)%\)$)", QT_TRANSLATE_NOOP("aerolune::StatusText", "Buffering (%1%)")},
    {R"(^The stream broke off: (.+)$)",
     QT_TRANSLATE_NOOP("aerolune::StatusText", "The stream broke off: %1")},
    {R"(^Cannot open the media: (.+)$)",
     QT_TRANSLATE_NOOP("aerolune::StatusText", "Cannot open the media: %1")},
    {R"(^Error: (-?\d+) - (.+)$)", QT_TRANSLATE_NOOP("aerolune::StatusText", "Error: %1 - %2")},
};

constexpr const char* kMessageContext = "aerolune::Messages";

// Lines of the plain parts' messages (check-in, audio layer).
constexpr const char* kMessageLines[] = {
    QT_TRANSLATE_NOOP("aerolune::Messages",
                      "Error connection to server, Pleser check your Internet Connection [1]"),
    QT_TRANSLATE_NOOP("aerolune::Messages",
                      "Error connection to server, Pleser check your Internet Connection [2] "),
    QT_TRANSLATE_NOOP("aerolune::Messages", "Error!"),
    QT_TRANSLATE_NOOP("aerolune::Messages", "An incorrect version of BASS.DLL was loaded"),
    QT_TRANSLATE_NOOP("aerolune::Messages", "Can't initialize device"),
};

}  // namespace

QString ShownMessageText(const QString& text) {
    // Static, so the expression is compiled once. The optional minus keeps negative codes: a line
    // with the code -1 is matched and -1 goes into the translated line.
    static const QRegularExpression errorCode(QStringLiteral(R"(^\(error code: (-?\d+)\)$)"));
    QStringList lines = text.split(QStringLiteral("\r\n"));
    for (QString& line : lines) {
        const QByteArray utf8 = line.toUtf8();
        bool known = false;
        // The comparison is exact, down to the trailing space that one of the table lines carries.
        for (const char* source : kMessageLines)
            if (utf8 == source) {
                line = QCoreApplication::translate(kMessageContext, source);
                known = true;
                break;
            }
        if (known) continue;
        if (const QRegularExpressionMatch m = errorCode.match(line); m.hasMatch())
            line = QCoreApplication::translate("aerolune::Messages", "(error code: %1)")
                       .arg(m.captured(1));
    }
    return lines.join(QStringLiteral("\r\n"));
}

QStringList KnownStatusTexts() {
    QStringList texts;
    for (const char* text : kFixed) texts << QString::fromUtf8(text);
    return texts;
}

QString ShownStatusText(const QString& status) {
    if (status.isEmpty()) return status;
    const QByteArray utf8 = status.toUtf8();
    for (const char* text : kFixed)
        if (utf8 == text) return QCoreApplication::translate(kContext, text);
    static const std::vector<QRegularExpression> patterns = [] {
        std::vector<QRegularExpression> out;
        for (const Numbered& n : kNumbered) out.emplace_back(QString::fromLatin1(n.pattern));
        return out;
    }();
    for (std::size_t i = 0; i < patterns.size(); ++i) {
        const QRegularExpressionMatch m = patterns[i].match(status);
        if (!m.hasMatch()) continue;
        const QString text = QCoreApplication::translate(kContext, kNumbered[i].text);
        // One arg() call for all parts, so a '%' inside a reason stays as it is.
        return m.lastCapturedIndex() >= 2 ? text.arg(m.captured(1), m.captured(2))
                                          : text.arg(m.captured(1));
    }
    return status;
}

}  // namespace aerolune
