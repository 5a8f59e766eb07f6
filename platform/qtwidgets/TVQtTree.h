// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Qt Widgets side of the category trees and item lists, shared by the radio,
// TV and trailer catalogues and the main window.
//
// Trees are QTreeWidget (one column, header hidden); item lists are
// QTreeWidget in report style. A list row carries the record it shows in
// column 0 under kRecordRole (a TVArr* owned by its catalogue). Main thread.
#pragma once

#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <string>

#include "core/TVArrUnit.h"
#include "core/TVCodepage.h"
#include "data/TVTreeUnit.h"

namespace aerolune::platform {

inline constexpr int kRecordRole = Qt::UserRole + 1;

// A program text (UTF-8 or CP1251) as a QString for display.
inline QString ToQt(const std::string& text) {
    return QString::fromStdString(DisplayText(text));
}
// Typed text back to a program text (CP1251 where it fits).
inline std::string FromQt(const QString& text) {
    return StoredText(text.toStdString());
}

// TreeControl over a QTreeWidget: nodes are appended in call order.
class QtTreeControl final : public TreeControl {
  public:
    explicit QtTreeControl(QTreeWidget* tree) : m_tree(tree) {}
    Item AddChildItem(Item parent, const std::string& text) override {
        auto* item = parent ? new QTreeWidgetItem(static_cast<QTreeWidgetItem*>(parent))
                            : new QTreeWidgetItem(m_tree);
        item->setText(0, ToQt(text));
        return item;
    }

  private:
    QTreeWidget* m_tree;
};

inline void SetRowRecord(QTreeWidgetItem* row, TVArr* record) {
    row->setData(0, kRecordRole, QVariant::fromValue<quintptr>(reinterpret_cast<quintptr>(record)));
}
inline TVArr* RowRecord(const QTreeWidgetItem* row) {
    return row ? reinterpret_cast<TVArr*>(row->data(0, kRecordRole).value<quintptr>()) : nullptr;
}

// Absolute index of a tree node (depth-first order over the whole tree), as
// the radio tree finds its first two nodes by position.
inline int AbsoluteIndex(const QTreeWidgetItem* item) {
    if (!item) return -1;
    const QTreeWidget* tree = item->treeWidget();
    int index = 0;
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(tree)); *it; ++it, ++index)
        if (*it == item) return index;
    return -1;
}

}  // namespace aerolune::platform
