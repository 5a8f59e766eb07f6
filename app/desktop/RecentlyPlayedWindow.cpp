// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/desktop/RecentlyPlayedWindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QDesktopServices>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QScreen>
#include <QTableView>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

#include "app/KeyboardShortcuts.h"
#include "app/desktop/SongHistory.h"

namespace aerolune {

namespace {

// Shows the song history in a table beside the main window and copies chosen rows to the clipboard
// as text. The window holds no songs itself: the view reads the SongHistory model, and copying
// asks that same model for the displayed text of each row. Both copy actions start from the row
// numbers gathered here, reached from the context menu or, for titles, from the key events that
// the window filters out of the table. Opening goes through ShowBeside, which measures the owner's
// frame and leaves the arithmetic to PlaceBeside.
std::vector<int> selectedRows(const QTableView* view) {
    std::vector<int> rows;
    for (const QModelIndex& index : view->selectionModel()->selectedRows())
        rows.push_back(index.row());
    // With no whole row selected, the row of the current cell stands in, so a copy still has
    // something to take.
    if (rows.empty() && view->currentIndex().isValid()) rows.push_back(view->currentIndex().row());
    // The selection model lists rows in the order they were selected; sorting gives the text the
    // table's order, so picking rows 5, 2, 3 copies 2, 3, 5.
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
    // Room for a date and time, as entries not from today show them.
    const QString longest = QDateTime(QDate(2000, 12, 28), QTime(23, 58))
                                .toString(QString::fromLatin1(SongHistory::kDateTimeFormat));
    HistoryView->setColumnWidth(SongHistory::TimeColumn,
                                HistoryView->fontMetrics().horizontalAdvance(longest) + 16);
    HistoryView->setColumnWidth(SongHistory::StationColumn, 150);
    HistoryView->setContextMenuPolicy(Qt::ActionsContextMenu);
    layout->addWidget(HistoryView);

    // Ctrl+C is taken from the table itself (see eventFilter), which would
    // otherwise copy only the current cell.
    CopyTitleAction = new QAction(tr("Copy Title\tCtrl+C"), this);
    CopyRowAction = new QAction(tr("Copy Time, Station and Title"), this);
    HistoryView->addAction(CopyTitleAction);
    HistoryView->addAction(CopyRowAction);
    SaveSongAction = new QAction(tr("Save This Song"), this);
    OpenSavedAction = new QAction(tr("Open the Saved Song"), this);
    HistoryView->addAction(SaveSongAction);
    HistoryView->addAction(OpenSavedAction);
    SaveSongAction->setEnabled(false);
    OpenSavedAction->setEnabled(false);
    connect(SaveSongAction, &QAction::triggered, this, [this] {
        const auto [station, title] = currentEntry();
        if (Save && !title.isEmpty()) Save(station, title);
    });
    connect(OpenSavedAction, &QAction::triggered, this, [this] {
        const auto [station, title] = currentEntry();
        const QString file = SavedFile ? SavedFile(station, title) : QString();
        if (!file.isEmpty()) QDesktopServices::openUrl(QUrl::fromLocalFile(file));
    });
    HistoryView->installEventFilter(this);
    HistoryView->viewport()->installEventFilter(this);
    connect(CopyTitleAction, &QAction::triggered, this, &RecentlyPlayedWindow::CopySelectedTitles);
    connect(CopyRowAction, &QAction::triggered, this, &RecentlyPlayedWindow::CopySelectedRows);
}

// Works in frame coordinates. QRect::right() is the last pixel inside, hence the + 1. In an area
// 1920 wide, an owner at 100 and 800 wide puts a window 568 wide at 904; an owner at 1000 would
// need 1804 + 568 = 2372, so the window goes left, to 1000 - 4 - 568 = 428.
QRect RecentlyPlayedWindow::PlaceBeside(const QRect& owner, QSize size, const QRect& area) {
    constexpr int kGap = 4;
    // Bounding the size first ensures that the fallback against the right edge cannot start left
    // of the area.
    size = size.boundedTo(area.size());
    int left = owner.right() + 1 + kGap;
    if (left + size.width() > area.right() + 1) {
        left = owner.left() - kGap - size.width();
        if (left < area.left()) left = area.right() + 1 - size.width();
    }
    // Tops line up unless the window would pass the bottom: with an area 1080 high, a height of
    // 400 and an owner at 900, the top becomes 680.
    const int top = std::clamp(owner.top(), area.top(),
                               std::max(area.top(), area.bottom() + 1 - size.height()));
    return {QPoint(left, top), size};
}

void RecentlyPlayedWindow::ShowBeside(const QWidget* owner) {
    // A window already on screen stays where the user put it and is only raised.
    if (!isVisible() && owner) {
        // The frame this window will get: the owner's is the best guess
        // before it first shows.
        const QRect ownerFrame = owner->frameGeometry();
        const QRect ownerInner = owner->geometry();
        const QMargins frame(
            ownerInner.left() - ownerFrame.left(), ownerInner.top() - ownerFrame.top(),
            ownerFrame.right() - ownerInner.right(), ownerFrame.bottom() - ownerInner.bottom());
        if (QScreen* screen = owner->screen()) {
            const QRect place =
                PlaceBeside(ownerFrame, size().grownBy(frame), screen->availableGeometry());
            // resize() takes the size without the frame while move() takes the frame's corner, so
            // the margins added for the placement come off again here.
            resize(place.size().shrunkBy(frame));
            move(place.topLeft());
        }
    }
    show();
    raise();
    activateWindow();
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
    // With nothing to copy, the clipboard keeps its previous contents.
    if (!text.isEmpty()) QApplication::clipboard()->setText(text);
}

// Takes the display text of the cells, so times are copied in the form the table shows; tabs
// between cells let a spreadsheet split the columns.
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

std::pair<QString, QString> RecentlyPlayedWindow::currentEntry() const {
    const QModelIndex current = HistoryView->currentIndex();
    if (!current.isValid()) return {};
    auto* model = HistoryView->model();
    return {model->index(current.row(), SongHistory::StationColumn).data().toString(),
            model->index(current.row(), SongHistory::TitleColumn).data().toString()};
}

void RecentlyPlayedWindow::UpdateSongActions() {
    const auto [station, title] = currentEntry();
    SaveSongAction->setEnabled(CanSave && !title.isEmpty() && CanSave(station, title));
    OpenSavedAction->setEnabled(SavedFile && !title.isEmpty() &&
                                !SavedFile(station, title).isEmpty());
}

bool RecentlyPlayedWindow::eventFilter(QObject* watched, QEvent* event) {
    // The song actions are for the entry the menu opens on.
    if ((watched == HistoryView || watched == HistoryView->viewport()) &&
        event->type() == QEvent::ContextMenu)
        UpdateSongActions();
    if (watched == HistoryView &&
        (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) &&
        IsShortcut(static_cast<QKeyEvent*>(event), WindowCommand::CopyHistoryTitles)) {
        event->accept();
        if (event->type() == QEvent::KeyPress) CopySelectedTitles();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void RecentlyPlayedWindow::keyPressEvent(QKeyEvent* event) {
    if (IsShortcut(event, WindowCommand::CloseHistory)) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace aerolune
