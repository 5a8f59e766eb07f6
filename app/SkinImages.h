// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The images of the skin (Play/Stop buttons, tray and window icon), drawn
// at start so they stay sharp at any scale. UI thread only.
#pragma once

#include <QIcon>

namespace aerolune {

QIcon PlayImage();
QIcon StopImage();
QIcon PauseImage();
QIcon ApplicationImage();

}  // namespace aerolune
