// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/TabSelection.h"

#include <QTabWidget>
#include <QTreeWidget>

#include "app/RadioTab.h"
#include "app/VideoTab.h"
#include "platform/qtwidgets/TVQtTree.h"
#include "radio/RadioUnit.h"

namespace aerolune {

namespace {

TVArr* selectedRecord(QTreeWidget* list, QString* name) {
    const auto selected = list->selectedItems();
    if (selected.isEmpty()) return nullptr;
    *name = selected.first()->text(0);
    return platform::RowRecord(selected.first());
}

}  // namespace

TabSelection::TabSelection(QTabWidget* tabs, RadioTab& radio, VideoTab& television,
                           VideoTab& trailers)
    : m_tabs(tabs), m_radio(radio), m_television(television), m_trailers(trailers) {}

QTreeWidget* TabSelection::activeList() const {
    QWidget* page = m_tabs->currentWidget();
    if (page == m_radio.Page) return m_radio.List;
    if (page == m_television.Page) return m_television.List;
    if (page == m_trailers.Page) return m_trailers.List;
    return nullptr;
}

PlaybackSelection::Item TabSelection::SelectedItem() const {
    Item item;
    QWidget* page = m_tabs->currentWidget();
    if (!m_activated || !page) return item;
    if (page == m_trailers.Page) {
        item.source = Source::Trailer;
        item.record = selectedRecord(m_trailers.List, &item.name);
    } else if (page == m_television.Page) {
        item.source = Source::Television;
        item.record = selectedRecord(m_television.List, &item.name);
    } else if (page == m_radio.Page) {
        item.source = Source::Radio;
        item.record = selectedRecord(m_radio.List, &item.name);
        item.node = RadioTab::NodeKey(SelectedRadioNode(m_radio.Tree));
    }
    return item;
}

int TabSelection::RowCount() const {
    QTreeWidget* list = activeList();
    return list ? list->topLevelItemCount() : 0;
}

int TabSelection::CurrentRow() const {
    QTreeWidget* list = activeList();
    const auto selected = list ? list->selectedItems() : QList<QTreeWidgetItem*>();
    return selected.isEmpty() ? -1 : list->indexOfTopLevelItem(selected.first());
}

void TabSelection::SetCurrentRow(int row) {
    QTreeWidget* list = activeList();
    if (!list || !list->topLevelItem(row)) return;
    list->setCurrentItem(list->topLevelItem(row));
    list->scrollToItem(list->topLevelItem(row));
}

bool TabSelection::SelectStation(const RecentStation& station) {
    const int radioIndex = m_tabs->indexOf(m_radio.Page);
    if (radioIndex < 0 || !m_tabs->isTabVisible(radioIndex)) return false;
    m_tabs->setCurrentWidget(m_radio.Page);
    return m_radio.SelectStation(station);
}

}  // namespace aerolune
