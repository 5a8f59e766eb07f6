// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/AccessibleViews.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QHash>
#include <QLineEdit>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QStackedWidget>
#include <QStringList>
#include <QTabWidget>

namespace aerolune {

namespace {

// One row of an ItemList as a list item.
class ListRowInterface final : public QAccessibleInterface {
  public:
    ListRowInterface(ItemList* list, const QModelIndex& index) : m_list(list), m_index(index) {}

    int Row() const { return m_index.isValid() ? m_index.row() : -1; }

    bool isValid() const override { return m_list && m_index.isValid(); }
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(m_list.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        if (!isValid() || t != QAccessible::Name) return QString();
        return RowPhrase(m_list, Row());
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid()) return QRect();
        const QTreeWidgetItem* item = m_list->topLevelItem(Row());
        QRect row = m_list->visualItemRect(item);
        row.setLeft(0);
        row.setRight(m_list->viewport()->width() - 1);
        return QRect(m_list->viewport()->mapToGlobal(row.topLeft()), row.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        s.selectable = true;
        s.focusable = true;
        const QTreeWidgetItem* item = m_list->topLevelItem(Row());
        s.selected = item->isSelected();
        s.focused = m_list->hasFocus() && m_list->currentItem() == item;
        s.active = s.focused;
        const QRect shown = m_list->visualItemRect(item);
        if (!m_list->isVisible() || !m_list->viewport()->rect().intersects(shown)) {
            s.invisible = !m_list->isVisible();
            s.offscreen = true;
        }
        return s;
    }

  private:
    QPointer<ItemList> m_list;
    QPersistentModelIndex m_index;
};

// The list itself: role List, its rows as children (no header, no scroll
// bars), and a one-column table of them through which a reader selects rows.
class ItemListInterface final : public QAccessibleWidget, public QAccessibleTableInterface {
  public:
    explicit ItemListInterface(ItemList* list) : QAccessibleWidget(list, QAccessible::List) {}
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    ~ItemListInterface() override {
        for (QAccessible::Id id : std::as_const(m_rows)) QAccessible::deleteAccessibleInterface(id);
    }

    ItemList* list() const { return static_cast<ItemList*>(widget()); }

    int childCount() const override { return list()->topLevelItemCount(); }
    QAccessibleInterface* child(int index) const override {
        QTreeWidgetItem* item = list()->topLevelItem(index);
        if (!item) return nullptr;
        if (auto found = m_rows.constFind(item); found != m_rows.constEnd()) {
            auto* row = static_cast<ListRowInterface*>(QAccessible::accessibleInterface(*found));
            if (row && row->isValid() && row->Row() == index) return row;
            // A row made where a removed one was: its interface is stale.
            QAccessible::deleteAccessibleInterface(*found);
            m_rows.erase(found);
        }
        auto* row = new ListRowInterface(list(), list()->model()->index(index, 0));
        m_rows.insert(item, QAccessible::registerAccessibleInterface(row));
        return row;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto* row = dynamic_cast<const ListRowInterface*>(child);
        return row && row->isValid() ? row->Row() : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint at = list()->viewport()->mapFromGlobal(QPoint(x, y));
        QTreeWidgetItem* item = list()->itemAt(at);
        return item ? child(list()->indexOfTopLevelItem(item)) : nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        if (!list()->hasFocus() || !list()->currentItem()) return nullptr;
        return child(list()->indexOfTopLevelItem(list()->currentItem()));
    }

    // QAccessibleTableInterface: rows in one column.
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        return column == 0 ? child(row) : nullptr;
    }
    int columnCount() const override { return 1; }
    int rowCount() const override { return childCount(); }
    QString columnDescription(int) const override { return QString(); }
    QString rowDescription(int) const override { return QString(); }
    int selectedCellCount() const override { return selectedRowCount(); }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return static_cast<int>(selectedRows().size()); }
    QList<QAccessibleInterface*> selectedCells() const override {
        QList<QAccessibleInterface*> cells;
        for (int row : selectedRows()) cells << child(row);
        return cells;
    }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override {
        QList<int> rows;
        for (const QModelIndex& index : list()->selectionModel()->selectedRows())
            if (!index.parent().isValid()) rows << index.row();
        return rows;
    }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int row) const override {
        const QTreeWidgetItem* item = list()->topLevelItem(row);
        return item && item->isSelected();
    }
    bool selectRow(int row) override {
        QTreeWidgetItem* item = list()->topLevelItem(row);
        if (!item || list()->selectionMode() == QAbstractItemView::NoSelection) return false;
        if (list()->selectionMode() == QAbstractItemView::SingleSelection) list()->clearSelection();
        item->setSelected(true);
        return true;
    }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int row) override {
        QTreeWidgetItem* item = list()->topLevelItem(row);
        if (!item || list()->selectionMode() == QAbstractItemView::SingleSelection) return false;
        item->setSelected(false);
        return true;
    }
    bool unselectColumn(int) override { return false; }
    // Rows are looked up afresh on each question; the interfaces of rows
    // that went are let go.
    void modelChange(QAccessibleTableModelChangeEvent*) override {
        for (auto it = m_rows.begin(); it != m_rows.end();) {
            QAccessibleInterface* row = QAccessible::accessibleInterface(it.value());
            if (row && row->isValid()) {
                ++it;
                continue;
            }
            if (row) QAccessible::deleteAccessibleInterface(it.value());
            it = m_rows.erase(it);
        }
    }

  private:
    mutable QHash<QTreeWidgetItem*, QAccessible::Id> m_rows;
};

QAccessibleInterface* itemListFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(ItemList::staticMetaObject.className()))
        if (auto* list = qobject_cast<ItemList*>(object)) return new ItemListInterface(list);
    return nullptr;
}

void sendRowEvent(ItemList* list, QAccessible::Event type, int row) {
    QAccessibleEvent event(list, type);
    event.setChild(row);
    QAccessible::updateAccessibility(&event);
}

// A text field reached by Tab selects its text in its focus handler, and so
// tells of its caret before the focus: a screen reader takes the caret's
// field as already known and the focus that follows says nothing. With a
// reader listening, the field gets its focus without the Tab (no selection),
// and its text is selected just after the focus has been told.
class FocusFirst final : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::FocusIn || !QAccessible::isActive()) return false;
        auto* field = qobject_cast<QLineEdit*>(watched);
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (!field || !field->inputMask().isEmpty() ||
            (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason &&
             reason != Qt::ShortcutFocusReason))
            return false;
        QFocusEvent plain(QEvent::FocusIn, Qt::OtherFocusReason);
        QCoreApplication::sendEvent(field, &plain);
        QMetaObject::invokeMethod(
            field,
            [field] {
                if (field->hasFocus() && !field->text().isEmpty() && !field->hasSelectedText())
                    field->selectAll();
            },
            Qt::QueuedConnection);
        return true;
    }
};

}  // namespace

ItemList::ItemList(QWidget* parent) : QTreeWidget(parent) {
    static const bool installed = (QAccessible::installFactory(&itemListFactory), true);
    (void)installed;
}

// Qt's tree view numbers its accessibility events by cell over all columns
// and the header; the list's interface numbers rows. Beyond those events the
// tree view's handlers only repaint for allColumnsShowFocus, which the lists
// do not use, so the item view's own handlers are called directly.
void ItemList::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QAbstractItemView::currentChanged(current, previous);
    if (QAccessible::isActive() && current.isValid() && hasFocus())
        sendRowEvent(this, QAccessible::Focus, current.row());
}

void ItemList::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) {
    QAbstractItemView::selectionChanged(selected, deselected);
    if (!QAccessible::isActive()) return;
    if (const QModelIndex row = selected.indexes().value(0); row.isValid())
        sendRowEvent(this, QAccessible::SelectionAdd, row.row());
    if (const QModelIndex row = deselected.indexes().value(0); row.isValid())
        sendRowEvent(this, QAccessible::SelectionRemove, row.row());
}

void ItemList::focusInEvent(QFocusEvent* event) {
    QTreeWidget::focusInEvent(event);
    // The widget's own focus follows this handler; the current row is named
    // after it, as the row a reader lands on.
    if (QAccessible::isActive())
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (hasFocus() && currentIndex().isValid())
                    sendRowEvent(this, QAccessible::Focus, currentIndex().row());
            },
            Qt::QueuedConnection);
}

QString RowPhrase(const QTreeWidget* list, int row) {
    const QTreeWidgetItem* item = list->topLevelItem(row);
    if (!item) return QString();
    QStringList parts;
    for (int column = 0; column < list->columnCount(); ++column) {
        const QString text = item->text(column).trimmed();
        if (!text.isEmpty()) parts << text;
    }
    return parts.join(QStringLiteral(", "));
}

void PlainTabPages(QTabWidget* tabs) {
    auto* pages = tabs->findChild<QStackedWidget*>(QString(), Qt::FindDirectChildrenOnly);
    if (pages)
        QAccessible::registerAccessibleInterface(new QAccessibleWidget(pages, QAccessible::Pane));
}

void AnnounceFocusFirst() {
    static FocusFirst* filter = [] {
        auto* f = new FocusFirst(qApp);
        qApp->installEventFilter(f);
        return f;
    }();
    (void)filter;
}

}  // namespace aerolune
