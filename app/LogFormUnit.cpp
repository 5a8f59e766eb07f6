// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/LogFormUnit.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace aerolune {

// Builds a small tool window with two read-only fields, a single line above a larger text area.
// The constructor sets this pointer last, so code that finds it set also finds both fields built.
TLogForm* LogForm = nullptr;

TLogForm::TLogForm() {
    setObjectName(QStringLiteral("LogForm"));
    setWindowTitle(tr("LogForm"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    resize(472, 110);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setReadOnly(true);
    Edit1->setAccessibleName(tr("Start-up time in seconds"));
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    // Read-only stops typing, while the program can still set the text.
    Memo1->setReadOnly(true);
    Memo1->setAccessibleName(tr("Last played address"));
    layout->addWidget(Edit1);
    layout->addWidget(Memo1);
    LogForm = this;
}

}  // namespace aerolune
