// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's common widgets, as its parts make them: the category
// trees, the item lists, the dark player panels and the link labels.
#pragma once

#include <QString>

class QFrame;
class QLabel;
class QTreeWidget;
class QWidget;

namespace aerolune {

// The category trees' width in the smallest window.
inline constexpr int kTreeWidth = 180;

QTreeWidget* MakeTree(QWidget* parent, const char* name);
QTreeWidget* MakeList(QWidget* parent, const char* name);
// A player's panel with its placeholder text (translated in the window's
// context) until the player is placed in it.
QFrame* MakePlayerPanel(QWidget* parent, const char* name, const char* placeholder);
// Replaces a player panel's placeholder by the real widget (null: nothing).
void PlaceInPanel(QFrame* panel, QWidget* widget);
QLabel* LinkLabel(QWidget* parent, const char* name, const QString& text, const QString& hint);
// Gives the first column of a two-column list its share of the room the
// list has beyond its width in the smallest window.
void WidenFirstColumn(QTreeWidget* list, int extra, int firstWidth, int secondWidth);

}  // namespace aerolune
