// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/LeaveFeedbackFormUnit.h"

#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWindow>
#include <string_view>
#include <thread>

#include "app/DumpFormUnit.h"
#include "app/checkin/FeedbackPost.h"
#include "core/initUnit.h"

#include "platform/messagebox/TVMessageBox.h"
#include "platform/qtwidgets/TVQtTree.h"

namespace aerolune {

// Asks for a name, an e-mail and a comment and posts them to the web service. The send button's
// handler copies the fields into a request on the UI thread, lets a worker thread post it and
// waits in a local event loop for the result. A sent message closes the dialog as accepted; a
// failed one leaves it open. The handlers don't clear the fields, and the constructor sets this
// pointer once all controls exist.
TLeaveFeedbackForm* LeaveFeedbackForm = nullptr;

namespace {
// The post's texts (plain C++, app/checkin) as marked for this dialog's translations.
static_assert(std::string_view(kFeedbackSentMessage) ==
              QT_TRANSLATE_NOOP("aerolune::TLeaveFeedbackForm",
                                "Message sent, Thank You For Feedback!"));
// Translations are found by the exact source text, so a difference of one letter would leave the
// message in English. The comparison stops the build instead.
static_assert(std::string_view(kFeedbackFailedMessage) ==
              QT_TRANSLATE_NOOP("aerolune::TLeaveFeedbackForm",
                                "Your message could not be sent. Please check your Internet "
                                "Connection and try again."));
}  // namespace

void TLeaveFeedbackForm::ShowOver(QWidget& window, const TDumpForm* skin) {
    if (skin && styleSheet().isEmpty()) setStyleSheet(skin->WindowSkin());
    winId();
    if (QWindow* handle = windowHandle()) handle->setTransientParent(window.windowHandle());
    exec();
}

TLeaveFeedbackForm::TLeaveFeedbackForm() {
    setObjectName(QStringLiteral("LeaveFeedbackForm"));
    setWindowTitle(tr("Leave Feedback"));
    // The hints name a title but no close button, so the window is left through Cancel, the Esc
    // key or a successful send.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // The controls sit at absolute positions without a layout, so the size is fixed to fit them.
    setFixedSize(391, 257);
    setModal(true);

    // Callers wrap the caption in QT_TR_NOOP, because the translation tools can't see a text that
    // reaches tr through a variable. A label spans x 14 to 114 and its field starts at 116, so a
    // translated caption must fit in 100 pixels.
    auto label = [this](const char* text, int y) {
        auto* l = new QLabel(tr(text), this);
        l->setGeometry(14, y, 100, 24);
        return l;
    };
    spSkinStdLabel1 = label(QT_TR_NOOP("Your Name :"), 12);
    YourNameEdit = new QLineEdit(this);
    YourNameEdit->setObjectName(QStringLiteral("YourNameEdit"));
    YourNameEdit->setGeometry(116, 12, 261, 24);
    YourNameEdit->setAccessibleName(tr("Your Name"));
    spSkinStdLabel1->setBuddy(YourNameEdit);
    spSkinStdLabel2 = label(QT_TR_NOOP("Your Email :"), 46);
    YourEmailEdit = new QLineEdit(this);
    YourEmailEdit->setObjectName(QStringLiteral("YourEmailEdit"));
    YourEmailEdit->setGeometry(116, 46, 261, 24);
    YourEmailEdit->setAccessibleName(tr("Your Email"));
    spSkinStdLabel2->setBuddy(YourEmailEdit);
    spSkinStdLabel3 = label(QT_TR_NOOP("Comment :"), 80);
    CommentMemo = new QPlainTextEdit(this);
    CommentMemo->setObjectName(QStringLiteral("CommentMemo"));
    CommentMemo->setGeometry(116, 80, 261, 124);
    CommentMemo->setAccessibleName(tr("Comment"));
    spSkinStdLabel3->setBuddy(CommentMemo);
    CommentMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on to the buttons instead of typing a tab.
    CommentMemo->setTabChangesFocus(true);

    spSkinButton1 = new QPushButton(tr("Send Feedback"), this);
    spSkinButton1->setObjectName(QStringLiteral("spSkinButton1"));
    // Wide enough for the bold caption of the default button.
    spSkinButton1->setGeometry(137, 216, 146, 30);
    // Enter in one of the two line edits presses this button; in the comment it starts a new line.
    spSkinButton1->setDefault(true);
    spSkinButton2 = new QPushButton(tr("Cancel"), this);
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
    // The request is complete before the worker starts, so the worker never touches the widgets,
    // which belong to the UI thread.
    const FeedbackRequest request = MakeFeedbackRequest(message, Config());

    // The post may wait for the network for several seconds: it runs on a
    // worker while a local loop keeps the window painted.
    spSkinButton1->setEnabled(false);
    spSkinButton2->setEnabled(false);
    QEventLoop loop;
    FeedbackResult result;
    // The worker holds references to locals of this method. They stay valid because the method
    // joins the thread before it returns.
    std::thread worker([&request, &result, &loop] {
        result = PostFeedback(request);
        // The call is queued to the loop's own thread. If the post ends before exec has started,
        // the event waits and still ends the loop; a direct quit at that moment would be lost.
        QMetaObject::invokeMethod(&loop, "quit", Qt::QueuedConnection);
    });
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    // The result may be read only after the join, which makes the worker's writes visible here. A
    // thread object destroyed without it would end the program.
    worker.join();
    spSkinButton1->setEnabled(true);
    spSkinButton2->setEnabled(true);

    if (!result.sent) {
        // The text stays in the dialog so the user can send it again.
        std::string text = tr(kFeedbackFailedMessage).toStdString();
        // An error text goes on a line of its own in brackets, "timed out" as "(timed out)"; an
        // empty one adds nothing.
        if (!result.error.empty()) text += "\r\n(" + result.error + ")";
        platform::ShowMessage(text, platform::MsgButtons::Ok, platform::MsgIcon::Warning);
        return;
    }
    platform::ShowMessage(tr(kFeedbackSentMessage).toStdString(), platform::MsgButtons::Ok,
                          platform::MsgIcon::Information);
    accept();
}

void TLeaveFeedbackForm::spSkinButton2Click() {
    reject();
}

}  // namespace aerolune
