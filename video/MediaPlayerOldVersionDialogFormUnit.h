// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The warning window shown on Play on the TV tab when the media player control
// is missing or too old: it names the library it needs (libmpv) and the
// Debian package that brings it. Created once at start and reused; shown
// modally.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QTextEdit;

namespace aerolune {

// The package that brings libmpv.
inline constexpr const char* kMediaPlayerDownloadUrl = "https://packages.debian.org/stable/libmpv2";

class TMediaPlayerOldVersionDialogForm final : public QDialog {
    Q_OBJECT
  public:
    explicit TMediaPlayerOldVersionDialogForm(QWidget* parent = nullptr);

    QTextEdit* RichEdit1 = nullptr;
    QLabel* LinkLabel = nullptr;
    QPushButton* spSkinButton1 = nullptr;

    void spSkinButton1Click();
};

}  // namespace aerolune
