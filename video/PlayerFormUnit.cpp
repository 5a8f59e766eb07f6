// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "video/PlayerFormUnit.h"

#include <QVBoxLayout>

#include "platform/mediaplayer/TVMediaPlayerControl.h"

namespace aerolune {

// A small dialog whose borderless layout is meant to be filled by one media player control. The
// control is not made here but by player(), which showEvent calls, so constructing the window
// stays cheap.
TPlayerForm::TPlayerForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("PlayerForm"));
    resize(141, 142);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

platform::MediaPlayerControl* TPlayerForm::player() {
    // Created once and then returned again; the dialog is its parent and deletes it.
    if (!WindowsMediaPlayer1) {
        platform::MediaPlayerOptions options;
        options.fullUi = true;  // uiMode "full", context menu on
        WindowsMediaPlayer1 = new platform::MediaPlayerControl(this, options);
        layout()->addWidget(WindowsMediaPlayer1);
    }
    return WindowsMediaPlayer1;
}

void TPlayerForm::showEvent(QShowEvent* event) {
    // Comes before the base handler so that the control is already in the layout when the dialog
    // appears.
    player();
    QDialog::showEvent(event);
}

}  // namespace aerolune
