// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's texts, shared by the parts it is built from: they keep
// the window's translation context, so each part translates as the window
// did (WindowText::tr("Play")).
#pragma once

#include <QCoreApplication>

namespace aerolune {

// Texts the window shows.
inline constexpr const char* kApplicationTitle = "Aerolune";
inline constexpr const char* kVendorSite = "https://aerolune.app/";
inline constexpr const char* kQuickTimeDownload = "https://aerolune.app/trailers/player.html";

class WindowText {
    Q_DECLARE_TR_FUNCTIONS(aerolune::TForm1)
};

}  // namespace aerolune
