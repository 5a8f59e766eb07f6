// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The skin holder: never shown; holds the two embedded skins (Qt style
// sheets compiled into the program as resources). UI thread only.
#pragma once

#include <QString>
#include <QWidget>

namespace aerolune {

class TDumpForm final : public QWidget {
    Q_OBJECT
  public:
    TDumpForm();
    QString spSkinData1;   // main skin: frame, tabs, panels, trees, lists, buttons, slider
    QString spSkinDataXP;  // menu bar and popup menus
    // Both sheets, as a window applies them.
    QString WindowSkin() const { return spSkinData1 + QLatin1Char('\n') + spSkinDataXP; }
};

extern TDumpForm* DumpForm;

}  // namespace aerolune
