// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/RadioTab.h"

#include <QAction>
#include <QFocusEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/KeyboardShortcuts.h"
#include "app/Playback.h"
#include "app/RadioSearchBox.h"
#include "app/WindowTexts.h"
#include "app/WindowWidgets.h"
#include "core/TVCommonUnit.h"
#include "platform/qtwidgets/TVQtTree.h"
#include "radio/RadioUnit.h"

namespace aerolune {

namespace {

constexpr int kRadioNameWidth = 220;
constexpr int kRadioGenreWidth = 160;

// Bolds the first two radio nodes (favorites and user stations), whatever
// their texts.
class RadioTreeDelegate final : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

  protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        if (!index.parent().isValid() && index.row() < 2) option->font.setBold(true);
    }
};

bool userStationsNode(QTreeWidgetItem* node) {
    return platform::AbsoluteIndex(node) == 1;
}

}  // namespace

RadioTab::RadioTab(QWidget* menuOwner, QObject* parent) : QObject(parent) {
    buildMenus(menuOwner);
    buildPage();
}

RadioTab::~RadioTab() = default;

void RadioTab::EndSearch() {
    m_search.reset();
}

void RadioTab::buildMenus(QWidget* owner) {
    ListPopup = new QMenu(owner);
    ListPopup->setObjectName(QStringLiteral("RadioListViewPopupMenu1"));
    PopupPlay = ListPopup->addAction(WindowText::tr("Play"));
    ListPopup->addSeparator();
    PopupAddToFavorites = ListPopup->addAction(WindowText::tr("Add To Favorites"));
    PopupRemoveFromFavorites = ListPopup->addAction(WindowText::tr("Remove From Favorites"));
    PopupRemoveFromFavorites->setVisible(false);
    connect(ListPopup, &QMenu::aboutToShow, this, &RadioTab::UpdateListMenu);
    connect(PopupPlay, &QAction::triggered, this, &RadioTab::playRequested);
    connect(PopupAddToFavorites, &QAction::triggered, this, [this] { AddToFavorites(Tree, List); });
    connect(PopupRemoveFromFavorites, &QAction::triggered, this,
            [this] { RemoveFromFavorites(Tree, List); });

    UserStationsPopup = new QMenu(owner);
    UserStationsPopup->setObjectName(QStringLiteral("RadioUserStationsPopupMenu1"));
    UserStationPlay = UserStationsPopup->addAction(WindowText::tr("Play"));
    UserStationsPopup->addSeparator();
    UserStationEdit = UserStationsPopup->addAction(WindowText::tr("Edit.."));
    UserStationAddToFavorites = UserStationsPopup->addAction(WindowText::tr("Add To Favorites"));
    UserStationRemove = UserStationsPopup->addAction(WindowText::tr("Remove.."));
    connect(UserStationPlay, &QAction::triggered, this, &RadioTab::playRequested);
    connect(UserStationEdit, &QAction::triggered, this, &RadioTab::editStationRequested);
    connect(UserStationAddToFavorites, &QAction::triggered, this,
            [this] { AddToFavorites(Tree, List); });
    connect(UserStationRemove, &QAction::triggered, this, &RadioTab::removeStationRequested);
}

void RadioTab::buildPage() {
    Page = new QWidget;
    Page->setObjectName(QStringLiteral("Listen"));
    auto* layout = new QHBoxLayout(Page);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    Tree = MakeTree(Page, "RadioTreeView1");
    Tree->setItemDelegate(new RadioTreeDelegate(Tree));
    Tree->setAccessibleName(WindowText::tr("Radio categories"));
    layout->addWidget(Tree);

    auto* right = new QVBoxLayout;
    right->setSpacing(3);
    SearchEdit = new QLineEdit(Page);
    SearchEdit->setObjectName(QStringLiteral("RadioSearchEdit"));
    SearchEdit->setPlaceholderText(WindowText::tr("Search stations (Ctrl+F)"));
    SearchEdit->setAccessibleName(WindowText::tr("Search stations"));
    SearchEdit->setAccessibleDescription(
        WindowText::tr("Type a station name or genre; the results appear in the station list"));
    right->addWidget(SearchEdit);
    SearchInfo = new QLabel(Page);
    SearchInfo->setObjectName(QStringLiteral("RadioSearchInfo"));
    SearchInfo->setWordWrap(true);
    right->addWidget(SearchInfo);
    AddStationBar = new QFrame(Page);
    AddStationBar->setObjectName(QStringLiteral("RadioAddNewStationToolBar1"));
    AddStationBar->setFixedHeight(25);
    auto* barLayout = new QHBoxLayout(AddStationBar);
    barLayout->setContentsMargins(2, 1, 2, 1);
    AddStationButton = new QPushButton(WindowText::tr("Add New Station.."), AddStationBar);
    AddStationButton->setObjectName(QStringLiteral("AddNewStationButton1"));
    AddStationButton->setStyleSheet(QStringLiteral("padding: 1px 10px;"));
    barLayout->addWidget(AddStationButton);
    barLayout->addStretch();
    AddStationBar->setVisible(false);
    right->addWidget(AddStationBar);

    List = MakeList(Page, "RadioListView1");
    List->setContextMenuPolicy(Qt::CustomContextMenu);
    List->setAccessibleName(WindowText::tr("Radio stations"));
    right->addWidget(List, 1);
    layout->addLayout(right, 1);

    connect(Tree, &QTreeWidget::itemSelectionChanged, this, [this] {
        const auto selected = Tree->selectedItems();
        NodeChosen(selected.isEmpty() ? nullptr : selected.first());
    });
    connect(AddStationButton, &QPushButton::clicked, this, &RadioTab::addStationRequested);
    connect(List, &QTreeWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { ListMenu()->popup(List->viewport()->mapToGlobal(pos)); });
    List->viewport()->installEventFilter(this);
    // Keyboard: the list takes Enter, Space, Delete and the menu key, the
    // tree Space.
    List->installEventFilter(this);
    Tree->installEventFilter(this);
    m_search = std::make_unique<RadioSearchBox>(Tree, List, SearchEdit, SearchInfo);
}

void RadioTab::ShowClearButton() {
    SearchEdit->setClearButtonEnabled(true);
    // Qt's clear button carries no name of its own.
    for (QToolButton* clear : SearchEdit->findChildren<QToolButton*>())
        clear->setAccessibleName(WindowText::tr("Clear the search"));
}

void RadioTab::InitList() {
    List->setColumnCount(2);
    List->setHeaderLabels({WindowText::tr("Station :"), WindowText::tr("Genres / Description :")});
    List->setColumnWidth(0, kRadioNameWidth);
    List->setColumnWidth(1, kRadioGenreWidth);
}

void RadioTab::NodeChosen(QTreeWidgetItem* node) {
    if (m_search && m_search->IsSearchNode(node)) {
        AddStationBar->setVisible(false);
        m_search->Refill();
        return;
    }
    FillStationList(List, node);
    AddStationBar->setVisible(userStationsNode(node));
}

QMenu* RadioTab::ListMenu() const {
    return userStationsNode(SelectedRadioNode(Tree)) ? UserStationsPopup : ListPopup;
}

void RadioTab::UpdateListMenu() {
    QTreeWidgetItem* node = SelectedRadioNode(Tree);
    if (!node) return;
    if (m_search && m_search->IsSearchNode(node)) {
        // Search results mix favorites and others: the row decides.
        const bool favorite = IsFavorite(SelectedStation(List));
        PopupRemoveFromFavorites->setVisible(favorite);
        PopupAddToFavorites->setVisible(!favorite);
        return;
    }
    const bool favoritesShown = platform::AbsoluteIndex(node) == 0;
    PopupRemoveFromFavorites->setVisible(favoritesShown);
    PopupAddToFavorites->setVisible(!favoritesShown);
}

std::string RadioTab::NodeKey(QTreeWidgetItem* node) {
    if (!node) return std::string();
    const int position = platform::AbsoluteIndex(node);
    if (position == 0 || position == 1) return std::string(1, '#') += std::to_string(position);
    return platform::FromQt(node->text(0));
}

bool RadioTab::SelectStation(const RecentStation& station) {
    QTreeWidgetItem* node = nullptr;
    if (station.node == "#0" || station.node == "#1") {
        node = Tree->topLevelItem(station.node == "#0" ? 0 : 1);
    } else {
        const QString text = platform::ToQt(station.node);
        for (QTreeWidgetItemIterator it(Tree); *it && !node; ++it)
            if ((*it)->text(0) == text) node = *it;
    }
    if (!node) return false;
    if (SelectedRadioNode(Tree) != node) {
        for (QTreeWidgetItem* p = node->parent(); p; p = p->parent()) p->setExpanded(true);
        Tree->setCurrentItem(node);
    }
    for (int i = 0; i < List->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = List->topLevelItem(i);
        TVArr* record = platform::RowRecord(row);
        if (record && std::to_string(DigitsToInt(record->GetValue("id"))) == station.id) {
            List->setCurrentItem(row);
            List->scrollToItem(row);
            return true;
        }
    }
    return false;
}

bool RadioTab::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick && watched == List->viewport()) {
        if (!List->selectedItems().isEmpty()) Q_EMIT playRequested();
        return false;
    }
    if (event->type() == QEvent::FocusIn && watched == List) {
        enterList(static_cast<QFocusEvent*>(event)->reason());
        return false;
    }
    if (event->type() != QEvent::KeyPress || (watched != List && watched != Tree)) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (IsShortcut(key, WindowCommand::PlayOrStop)) {
        Q_EMIT playOrStopRequested();
    } else if (watched != List || !listKey(key)) {
        return false;
    }
    // Accepted, so the platform makes no second context menu of the menu key.
    key->accept();
    return true;
}

void RadioTab::enterList(Qt::FocusReason reason) {
    // Reached by the keyboard, the list selects its current row (the first
    // if none), so Space and Enter act on the row a screen reader names.
    if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason) return;
    QTreeWidgetItem* row = List->currentItem() ? List->currentItem() : List->topLevelItem(0);
    if (row && !row->isSelected()) List->setCurrentItem(row);
}

bool RadioTab::listKey(QKeyEvent* event) {
    if (IsShortcut(event, WindowCommand::PlaySelected)) {
        if (!List->selectedItems().isEmpty()) Q_EMIT playRequested();
        return true;
    }
    if (IsShortcut(event, WindowCommand::ListMenu)) {
        QTreeWidgetItem* item = List->currentItem();
        const QRect rect = item ? List->visualItemRect(item) : QRect();
        const QPoint at = item ? rect.bottomLeft() + QPoint(8, 0) : QPoint(8, 8);
        ListMenu()->popup(List->viewport()->mapToGlobal(at));
        return true;
    }
    if (IsShortcut(event, WindowCommand::RemoveStation) &&
        userStationsNode(SelectedRadioNode(Tree))) {
        Q_EMIT removeStationRequested();
        return true;
    }
    return false;
}

}  // namespace aerolune
