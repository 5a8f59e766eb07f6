// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The warning window shown on Play on the TV tab when the media player control
// is missing or too old. Created once at start and reused; shown modally.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QTextEdit;

namespace aerolune {

inline constexpr const char* kMediaPlayerDownloadUrl = "https://aerolune.app/tv/player.html";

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
