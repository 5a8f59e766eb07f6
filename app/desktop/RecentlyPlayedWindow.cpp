// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/desktop/RecentlyPlayedWindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "app/desktop/SongHistory.h"

namespace aerolune {

namespace {

std::vector<int> selectedRows(const QTableView* view) {
    std::vector<int> rows;
    for (const QModelIndex& index : view->selectionModel()->selectedRows())
        rows.push_back(index.row());
    if (rows.empty() && view->currentIndex().isValid()) rows.push_back(view->currentIndex().row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

}  // namespace

RecentlyPlayedWindow::RecentlyPlayedWindow(SongHistory* history, QWidget* owner)
    : QWidget(owner, Qt::Window) {
    setObjectName(QStringLiteral("RecentlyPlayedWindow"));
    setWindowTitle(tr("Recently Played"));
    resize(560, 360);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    HistoryView = new QTableView(this);
    HistoryView->setObjectName(QStringLiteral("HistoryView"));
    HistoryView->setModel(history);
    HistoryView->setAccessibleName(tr("Songs played"));
    HistoryView->setSelectionBehavior(QAbstractItemView::SelectRows);
    HistoryView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    HistoryView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    HistoryView->setAlternatingRowColors(true);
    HistoryView->setWordWrap(false);
    HistoryView->setTextElideMode(Qt::ElideRight);
    HistoryView->verticalHeader()->hide();
    HistoryView->verticalHeader()->setDefaultSectionSize(22);
    HistoryView->horizontalHeader()->setStretchLastSection(true);
    HistoryView->horizontalHeader()->setHighlightSections(false);
    HistoryView->setColumnWidth(SongHistory::TimeColumn, 110);
    HistoryView->setColumnWidth(SongHistory::StationColumn, 150);
    HistoryView->setContextMenuPolicy(Qt::ActionsContextMenu);
    layout->addWidget(HistoryView);

    // Ctrl+C is taken from the table itself (see eventFilter), which would
    // otherwise copy only the current cell.
    CopyTitleAction = new QAction(tr("Copy Title\tCtrl+C"), this);
    CopyRowAction = new QAction(tr("Copy Time, Station and Title"), this);
    HistoryView->addAction(CopyTitleAction);
    HistoryView->addAction(CopyRowAction);
    HistoryView->installEventFilter(this);
    connect(CopyTitleAction, &QAction::triggered, this, &RecentlyPlayedWindow::CopySelectedTitles);
    connect(CopyRowAction, &QAction::triggered, this, &RecentlyPlayedWindow::CopySelectedRows);
}

QString RecentlyPlayedWindow::SelectedTitles() const {
    auto* model = HistoryView->model();
    QStringList titles;
    for (int row : selectedRows(HistoryView))
        titles << model->index(row, SongHistory::TitleColumn).data().toString();
    return titles.join(QLatin1Char('\n'));
}

void RecentlyPlayedWindow::CopySelectedTitles() {
    const QString text = SelectedTitles();
    if (!text.isEmpty()) QApplication::clipboard()->setText(text);
}

void RecentlyPlayedWindow::CopySelectedRows() {
    auto* model = HistoryView->model();
    QStringList lines;
    for (int row : selectedRows(HistoryView)) {
        QStringList cells;
        for (int c = 0; c < SongHistory::ColumnCount; ++c)
            cells << model->index(row, c).data().toString();
        lines << cells.join(QLatin1Char('\t'));
    }
    if (!lines.isEmpty()) QApplication::clipboard()->setText(lines.join(QLatin1Char('\n')));
}

}  // namespace aerolune

namespace aerolune {

bool RecentlyPlayedWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == HistoryView &&
        (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        event->accept();
        if (event->type() == QEvent::KeyPress) CopySelectedTitles();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace aerolune
