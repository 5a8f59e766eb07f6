// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The shipped catalogues' genre and category names in the user's language,
// for display only: the catalogues, the lists built from them and every file
// keep the stored names, and a tree node carries its stored name beside the
// shown one.
#pragma once

#include <QString>
#include <string>
#include <vector>

class QTreeWidget;
class QTreeWidgetItem;

namespace aerolune {

// Where a category node keeps its stored name (as QByteArray); the same role
// as the video catalogues' node names.
inline constexpr int kCategoryNameRole = 0x0100 + 2;  // Qt::UserRole + 2

// The shown name of a stored genre or category name: translated when it is
// one of the shipped catalogues' names, else the name as it is.
QString CategoryDisplayName(const std::string& stored);

// Shows the node as its category's shown name and keeps the stored name.
void ShowCategoryNode(QTreeWidgetItem* node, const std::string& stored);

// Shows the top-level nodes from `first` on, and their children, by their
// categories' shown names; their current texts are the stored names.
void ShowCategoryNames(QTreeWidget* tree, int first);

// The stored name of a node: the kept one, else its text.
std::string CategoryNodeName(const QTreeWidgetItem* node);

// Every name the table translates, in table order (for the tests).
std::vector<std::string> TranslatedCategoryNames();

}  // namespace aerolune
