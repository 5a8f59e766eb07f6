// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "video/MediaPlayerOldVersionDialogFormUnit.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QUrl>
#include <QVBoxLayout>

namespace aerolune {

// Builds a fixed-size modal warning window that says the video library is missing and offers the
// address of the package that brings it. The constructor creates the text, link and button as
// children of the dialog and stacks them in one column, with spare height going to the text. A
// click on the link goes to the desktop's handler for web addresses, and the button only closes
// the window.
TMediaPlayerOldVersionDialogForm::TMediaPlayerOldVersionDialogForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setWindowTitle(tr("Aerolune Warning Message"));
    setFixedSize(408, 169);
    setModal(true);

    RichEdit1 = new QTextEdit(this);
    RichEdit1->setReadOnly(true);
    RichEdit1->setPlainText(
        tr("To play Aerolune TV channels the video player library libmpv is needed, "
           "and it could not be loaded.\n"
           "Install the Debian package libmpv2 (sudo apt install libmpv2), "
           "then start Aerolune again:"));
    LinkLabel = new QLabel(this);
    // Both %1 places are filled by the single arg call, so the address shown and the address
    // opened cannot differ.
    LinkLabel->setText(QString("<a href=\"%1\">%1</a>").arg(kMediaPlayerDownloadUrl));
    LinkLabel->setTextFormat(Qt::RichText);
    // QLabel emits linkActivated only while it does not open links itself, so turning this on
    // would leave the handler below without calls.
    LinkLabel->setOpenExternalLinks(false);
    connect(LinkLabel, &QLabel::linkActivated, this,
            [](const QString& link) { QDesktopServices::openUrl(QUrl(link)); });
    spSkinButton1 = new QPushButton(tr("Close"), this);
    connect(spSkinButton1, &QPushButton::clicked, this,
            &TMediaPlayerOldVersionDialogForm::spSkinButton1Click);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(RichEdit1, 1);
    layout->addWidget(LinkLabel);
    layout->addWidget(spSkinButton1, 0, Qt::AlignRight);
}

void TMediaPlayerOldVersionDialogForm::spSkinButton1Click() {
    // Closing hides the dialog without deleting it, as WA_DeleteOnClose is not set here, so the
    // same object can be shown again.
    close();
}

}  // namespace aerolune
