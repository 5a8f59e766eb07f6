// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/LeaveFeedbackFormUnit.h"

#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <thread>

#include "app/checkin/FeedbackPost.h"
#include "core/initUnit.h"

#include "platform/messagebox/TVMessageBox.h"
#include "platform/qtwidgets/TVQtTree.h"

namespace aerolune {

TLeaveFeedbackForm* LeaveFeedbackForm = nullptr;

TLeaveFeedbackForm::TLeaveFeedbackForm() {
    setObjectName(QStringLiteral("LeaveFeedbackForm"));
    setWindowTitle(QStringLiteral("Leave Feedback"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(391, 257);
    setModal(true);

    auto label = [this](const char* text, int y) {
        auto* l = new QLabel(QString::fromUtf8(text), this);
        l->setGeometry(14, y, 100, 24);
        return l;
    };
    spSkinStdLabel1 = label("Your Name :", 12);
    YourNameEdit = new QLineEdit(this);
    YourNameEdit->setObjectName(QStringLiteral("YourNameEdit"));
    YourNameEdit->setGeometry(116, 12, 261, 24);
    spSkinStdLabel2 = label("Your Email :", 46);
    YourEmailEdit = new QLineEdit(this);
    YourEmailEdit->setObjectName(QStringLiteral("YourEmailEdit"));
    YourEmailEdit->setGeometry(116, 46, 261, 24);
    spSkinStdLabel3 = label("Comment :", 80);
    CommentMemo = new QPlainTextEdit(this);
    CommentMemo->setObjectName(QStringLiteral("CommentMemo"));
    CommentMemo->setGeometry(116, 80, 261, 124);
    CommentMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on to the buttons instead of typing a tab.
    CommentMemo->setTabChangesFocus(true);

    spSkinButton1 = new QPushButton(QStringLiteral("Send Feedback"), this);
    spSkinButton1->setObjectName(QStringLiteral("spSkinButton1"));
    // Wide enough for the bold caption of the default button.
    spSkinButton1->setGeometry(137, 216, 146, 30);
    spSkinButton1->setDefault(true);
    spSkinButton2 = new QPushButton(QStringLiteral("Cancel"), this);
    spSkinButton2->setObjectName(QStringLiteral("spSkinButton2"));
    spSkinButton2->setGeometry(291, 216, 86, 30);
    connect(spSkinButton1, &QPushButton::clicked, this, &TLeaveFeedbackForm::spSkinButton1Click);
    connect(spSkinButton2, &QPushButton::clicked, this, &TLeaveFeedbackForm::spSkinButton2Click);
    LeaveFeedbackForm = this;
}

void TLeaveFeedbackForm::spSkinButton1Click() {
    FeedbackMessage message;
    message.name = platform::FromQt(YourNameEdit->text());
    message.email = platform::FromQt(YourEmailEdit->text());
    message.comment = CommentText(platform::FromQt(CommentMemo->toPlainText()));
    const FeedbackRequest request = MakeFeedbackRequest(message, Config());

    // The post may wait for the network for several seconds: it runs on a
    // worker while a local loop keeps the window painted.
    spSkinButton1->setEnabled(false);
    spSkinButton2->setEnabled(false);
    QEventLoop loop;
    FeedbackResult result;
    std::thread worker([&request, &result, &loop] {
        result = PostFeedback(request);
        QMetaObject::invokeMethod(&loop, "quit", Qt::QueuedConnection);
    });
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    worker.join();
    spSkinButton1->setEnabled(true);
    spSkinButton2->setEnabled(true);

    if (!result.sent) {
        // The text stays in the dialog so the user can send it again.
        std::string text = kFeedbackFailedMessage;
        if (!result.error.empty()) text += "\r\n(" + result.error + ")";
        platform::ShowMessage(text, platform::MsgButtons::Ok, platform::MsgIcon::Warning);
        return;
    }
    platform::ShowMessage(kFeedbackSentMessage, platform::MsgButtons::Ok,
                          platform::MsgIcon::Information);
    accept();
}

void TLeaveFeedbackForm::spSkinButton2Click() {
    reject();
}

}  // namespace aerolune
