// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader is given in the main window: the interfaces of the
// station list, its rows and the tab pages. The order of the focus events
// needs a platform bridge and a reader: scripts/screen-reader-check runs Orca.
#include <QAccessible>
#include <QStackedWidget>
#include <QTabWidget>

#include "AppTestSupport.h"
#include "app/AccessibleViews.h"

namespace aerolune::test {
namespace {

using ScreenReaderTest = AppTest;

TEST_F(ScreenReaderTest, TheStationListIsOneListItemPerRowInPlainPages) {
    startProgram();
    selectNode(QStringLiteral("Jazz"));
    QTreeWidget* list = form->RadioListView1;
    ASSERT_GE(list->topLevelItemCount(), 3);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(list);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::List);
    EXPECT_EQ(iface->text(QAccessible::Name), "Radio stations");
    // Rows only: no header cells, no scroll bars.
    ASSERT_EQ(iface->childCount(), list->topLevelItemCount());
    QTreeWidgetItem* third = list->topLevelItem(2);
    QAccessibleInterface* row = iface->child(2);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->role(), QAccessible::ListItem);
    EXPECT_EQ(row->text(QAccessible::Name), third->text(0) + ", " + third->text(1));
    EXPECT_EQ(iface->indexOfChild(row), 2);
    EXPECT_EQ(row->parent(), iface);
    EXPECT_EQ(iface->child(2), row);  // one interface per row while it lives
    EXPECT_FALSE(row->state().selected);
    selectRow(list, 2);
    EXPECT_TRUE(row->state().selected);
    EXPECT_TRUE(row->state().selectable);

    // Another category: the old rows' interfaces are no longer valid and
    // the new ones read the new rows.
    selectNodeAt(1);  // the own stations, none yet
    EXPECT_FALSE(row->isValid());
    EXPECT_EQ(iface->childCount(), 0);
    EXPECT_EQ(iface->child(0), nullptr);
    selectNode(QStringLiteral("Jazz"));
    ASSERT_NE(iface->child(2), nullptr);
    EXPECT_EQ(iface->child(2)->text(QAccessible::Name), RowPhrase(list, 2));

    // The tab widget's page stack is a plain panel.
    auto* pages = form->spSkinPageControl1->findChild<QStackedWidget*>();
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(pages)->role(), QAccessible::Pane);
}

TEST_F(ScreenReaderTest, RowPhrasesLeaveEmptyColumnsOut) {
    QTreeWidget list;
    list.setColumnCount(3);
    const struct {
        QStringList columns;
        QString phrase;
    } cases[] = {
        {{"Jazz FM", "Smooth Jazz", ""}, "Jazz FM, Smooth Jazz"},
        {{"Alone", "", ""}, "Alone"},
        {{"", " ", "Third"}, "Third"},
        {{"A", "B", "C"}, "A, B, C"},
    };
    for (const auto& c : cases) new QTreeWidgetItem(&list, c.columns);
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i)
        EXPECT_EQ(RowPhrase(&list, i), cases[i].phrase) << i;
    EXPECT_EQ(RowPhrase(&list, 99), QString());
}

}  // namespace
}  // namespace aerolune::test
