// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader is told about the window's lists, tab pages and text
// fields, beyond Qt's defaults.
//
// - Item lists (ItemList: the station, channel and trailer lists) are one
//   list with one item per row: a row is read as one phrase ("Name, Genre")
//   with its place among the rows ("3 of 41"), not as a tree of cells. The
//   list sends its focus and selection events by row.
// - A tab widget's page stack is a plain panel, not a "layered pane" that
//   would be announced on the way into every page.
// - A text field is announced when Tab reaches it: Qt would tell of its
//   caret before its focus, and a screen reader then takes the focus as
//   already known and says nothing (AnnounceFocusFirst).
// UI thread only.
#pragma once

#include <QTreeWidget>

class QTabWidget;

namespace aerolune {

class ItemList final : public QTreeWidget {
    Q_OBJECT
  public:
    explicit ItemList(QWidget* parent = nullptr);

  protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void selectionChanged(const QItemSelection& selected,
                          const QItemSelection& deselected) override;
    void focusInEvent(QFocusEvent* event) override;
};

// The one phrase a row is read as: its column texts, the empty ones left out.
QString RowPhrase(const QTreeWidget* list, int row);

// The tab widget's page stack as a plain panel.
void PlainTabPages(QTabWidget* tabs);

// Installs, once per process, the focus-first announcement of text fields.
void AnnounceFocusFirst();

}  // namespace aerolune
