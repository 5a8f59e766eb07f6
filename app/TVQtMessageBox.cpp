// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/TVQtMessageBox.h"

#include <QApplication>
#include <QMessageBox>

#include "app/StatusTexts.h"
#include "platform/qtwidgets/TVQtTree.h"

namespace aerolune {

// Shows a message request as a modal QMessageBox and returns the chosen button as a MsgResult. The
// text is translated while its lines still end in CR LF, because ShownMessageText splits there;
// only afterwards are the breaks turned into the single newlines Qt lays out. exec runs its own
// event loop, so timers and other events of the program go on while the box is open.
platform::MsgResult QtMessageBoxHandler::show(const platform::MessageBoxRequest& request) {
    using platform::MsgButtons;
    using platform::MsgIcon;
    using platform::MsgResult;
    // The active window becomes the box's owner, so the box stays above it; with no active window
    // the pointer is null and the box stands alone.
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(platform::ToQt(request.title));
    QString text = ShownMessageText(platform::ToQt(request.text));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Service messages and names from streams are shown as they are, never
    // as markup (no links, no formatting from outside).
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    switch (request.icon) {
        case MsgIcon::Information:
            box.setIcon(QMessageBox::Information);
            break;
        case MsgIcon::Warning:
            box.setIcon(QMessageBox::Warning);
            break;
        case MsgIcon::Error:
            box.setIcon(QMessageBox::Critical);
            break;
        case MsgIcon::None:
            box.setIcon(QMessageBox::NoIcon);
            break;
    }
    // Stays as it is for a box with Ok alone. In a two-button box the refusing button becomes the
    // default only when the request names exactly that answer; a different default answer gives Ok
    // or Yes.
    QMessageBox::StandardButton defaultButton = QMessageBox::Ok;
    switch (request.buttons) {
        case MsgButtons::Ok:
            box.setStandardButtons(QMessageBox::Ok);
            break;
        case MsgButtons::OkCancel:
            box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
            defaultButton =
                request.defaultAnswer == MsgResult::Cancel ? QMessageBox::Cancel : QMessageBox::Ok;
            break;
        case MsgButtons::YesNo:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            defaultButton =
                request.defaultAnswer == MsgResult::No ? QMessageBox::No : QMessageBox::Yes;
            break;
    }
    box.setDefaultButton(defaultButton);
    switch (box.exec()) {
        case QMessageBox::Cancel:
            return MsgResult::Cancel;
        case QMessageBox::Yes:
            return MsgResult::Yes;
        case QMessageBox::No:
            return MsgResult::No;
        case QMessageBox::Ok:
            return MsgResult::Ok;
        default:
            // Closing the box counts as its cancelling answer.
            return request.buttons == MsgButtons::OkCancel ? MsgResult::Cancel
                   : request.buttons == MsgButtons::YesNo  ? MsgResult::No
                                                           : MsgResult::Ok;
    }
}

}  // namespace aerolune
