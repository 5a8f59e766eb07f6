// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The secondary player window: a small dialog with a second media player
// control in full mode. Created at start with the other windows; nothing shows
// it or gives it an address. Its player starts its backend only when the
// window is first shown, so the unused window costs nothing.
#pragma once

#include <QDialog>

namespace aerolune {
namespace platform {
class MediaPlayerControl;
}

class TPlayerForm final : public QDialog {
    Q_OBJECT
  public:
    explicit TPlayerForm(QWidget* parent = nullptr);

    // The window's player (created on first show).
    platform::MediaPlayerControl* WindowsMediaPlayer1 = nullptr;
    platform::MediaPlayerControl* player();

  protected:
    void showEvent(QShowEvent* event) override;
};

}  // namespace aerolune
