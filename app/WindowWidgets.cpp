// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/WindowWidgets.h"

#include <QAbstractItemView>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/AccessibleViews.h"
#include "app/FollowSelection.h"
#include "app/WindowTexts.h"

namespace aerolune {

QTreeWidget* MakeTree(QWidget* parent, const char* name) {
    auto* tree = new QTreeWidget(parent);
    tree->setObjectName(QString::fromUtf8(name));
    tree->setHeaderHidden(true);
    tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tree->setSelectionBehavior(QAbstractItemView::SelectRows);
    tree->setSelectionMode(QAbstractItemView::SingleSelection);
    tree->setFixedWidth(kTreeWidth);
    FollowSelection(tree);
    tree->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    tree->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return tree;
}

QTreeWidget* MakeList(QWidget* parent, const char* name) {
    auto* list = new ItemList(parent);
    list->setObjectName(QString::fromUtf8(name));
    list->setRootIsDecorated(false);
    list->setItemsExpandable(false);
    list->setUniformRowHeights(true);
    list->setAlternatingRowColors(true);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->header()->setStretchLastSection(true);
    list->header()->setSectionsMovable(false);
    list->setColumnCount(1);
    FollowSelection(list);
    return list;
}

QFrame* MakePlayerPanel(QWidget* parent, const char* name, const char* placeholder) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(QString::fromUtf8(name));
    panel->setProperty("playerPanel", true);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(WindowText::tr(placeholder), panel);
    label->setObjectName(QStringLiteral("PlayerPlaceholder"));
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
    panel->setStyleSheet(
        QStringLiteral(
            "QFrame#%1 { background: #10161d; border: 1px solid #56687a; border-radius: 3px; }"
            "QLabel#PlayerPlaceholder { color: #8fa1b5; background: transparent; border: none; }")
            .arg(QString::fromUtf8(name)));
    return panel;
}

void PlaceInPanel(QFrame* panel, QWidget* widget) {
    if (!widget) return;
    auto* layout = panel->layout();
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* w = item->widget()) w->deleteLater();
        delete item;
    }
    widget->setParent(panel);
    layout->addWidget(widget);
}

QLabel* LinkLabel(QWidget* parent, const char* name, const QString& text, const QString& hint) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromUtf8(name));
    label->setText(
        QStringLiteral("<a href=\"#\" style=\"color:#1f5fa8;\">%1</a>").arg(text.toHtmlEscaped()));
    label->setTextFormat(Qt::RichText);
    label->setCursor(Qt::PointingHandCursor);
    label->setToolTip(hint);
    return label;
}

void WidenFirstColumn(QTreeWidget* list, int extra, int firstWidth, int secondWidth) {
    list->setColumnWidth(0, firstWidth + extra * firstWidth / (firstWidth + secondWidth));
}

}  // namespace aerolune
