// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A screen reader selects a row through the view's selection alone (the
// accessibility table's selectRow), which leaves the current row where it
// was: Enter, the context menu and pages chosen by the current row would
// then act on another row. The current row follows such a selection.
#pragma once

#include <QAbstractItemView>
#include <QItemSelectionModel>

namespace aerolune {

inline void FollowSelection(QAbstractItemView* view) {
    QItemSelectionModel* model = view->selectionModel();
    QObject::connect(model, &QItemSelectionModel::selectionChanged, view, [model] {
        const QModelIndexList rows = model->selectedRows();
        if (rows.isEmpty() ||
            model->isRowSelected(model->currentIndex().row(), model->currentIndex().parent()))
            return;
        model->setCurrentIndex(rows.first(), QItemSelectionModel::NoUpdate);
    });
}

}  // namespace aerolune
