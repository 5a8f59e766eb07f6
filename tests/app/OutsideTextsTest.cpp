// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Texts from outside (service messages, stream titles) are shown literally:
// the message box takes them as plain text, and the tray balloon, which
// guesses the format itself, is handed markup that shows them as written.
#include <QLabel>
#include <QMessageBox>
#include <QTextDocument>

#include "AppTestSupport.h"
#include "app/TVQtMessageBox.h"
#include "platform/qtwidgets/TVPlainText.h"

namespace aerolune::test {
namespace {

const char* const kLink = "<a href=\"http://127.0.0.1:1/\">Update now</a> <b>free</b>";

TEST(OutsideTexts, MessageBoxesShowServiceTextsAsPlainText) {
    QtMessageBoxHandler handler;
    QString shownText;
    Qt::TextFormat format = Qt::AutoText;
    WhenModalOpens([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        format = box->textFormat();
        shownText = box->text();
        box->accept();
    });
    handler.show({"Aerolune", std::string("Error!\r\n") + kLink, platform::MsgButtons::Ok,
                  platform::MsgIcon::None, platform::MsgResult::Ok});
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_EQ(shownText.toStdString(), std::string("Error!\n") + kLink);
}

TEST(OutsideTexts, BalloonTextsThatLookLikeMarkupAreShownLiterally) {
    struct {
        const char* text;
        bool looksLikeMarkup;
    } cases[] = {
        {"Artist - Title", false},
        {kLink, true},
        {"<b>Bold</b> & more", true},
        {"Rock & Roll <3", false},
    };
    for (const auto& c : cases) {
        const QString given = QString::fromUtf8(c.text);
        const QString handed = platform::AsLiteralText(given);
        if (!c.looksLikeMarkup) {
            EXPECT_EQ(handed, given) << c.text;
            continue;
        }
        // What a rich-text label makes of it reads exactly as the title.
        QLabel label;
        label.setText(handed);
        EXPECT_EQ(label.textFormat(), Qt::AutoText);
        QTextDocument document;
        document.setHtml(handed);
        EXPECT_EQ(document.toPlainText(), given) << c.text;
        EXPECT_FALSE(handed.contains(QStringLiteral("<a "))) << c.text;
    }
}

}  // namespace
}  // namespace aerolune::test
