// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The diagnostic log window: start-up duration and the last item played.
// Shown only in the development configuration. UI thread only.
#pragma once

#include <QWidget>

class QLineEdit;
class QPlainTextEdit;

namespace aerolune {

class TLogForm final : public QWidget {
    Q_OBJECT
  public:
    TLogForm();
    QLineEdit* Edit1;       // start-up duration in seconds
    QPlainTextEdit* Memo1;  // station name and address of the last item played
};

extern TLogForm* LogForm;

}  // namespace aerolune
