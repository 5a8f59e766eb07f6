// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The feedback dialog: name, e-mail and comment sent to the web service.
// One instance lives for the whole run, so typed text stays between showings.
// Sending runs off the UI thread; the window stays responsive meanwhile.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace aerolune {

class TDumpForm;

class TLeaveFeedbackForm final : public QDialog {
    Q_OBJECT
  public:
    TLeaveFeedbackForm();

    // Shows the window as a dialog of `window` for the window manager (it
    // has no owner widget: no minimise or maximise buttons), with the skin
    // of `skin` from the first showing on, so that the start does not wait
    // for the styling of a window it does not show.
    void ShowOver(QWidget& window, const TDumpForm* skin);

    void spSkinButton1Click();
    void spSkinButton2Click();

    QLabel* spSkinStdLabel1;
    QLineEdit* YourNameEdit;
    QLabel* spSkinStdLabel2;
    QLineEdit* YourEmailEdit;
    QLabel* spSkinStdLabel3;
    QPlainTextEdit* CommentMemo;
    QPushButton* spSkinButton1;
    QPushButton* spSkinButton2;
};

extern TLeaveFeedbackForm* LeaveFeedbackForm;

}  // namespace aerolune
