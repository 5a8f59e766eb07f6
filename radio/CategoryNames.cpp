// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "radio/CategoryNames.h"

#include <QCoreApplication>
#include <QTreeWidget>
#include <QTreeWidgetItem>

#include "platform/qtwidgets/TVQtTree.h"

namespace aerolune {
namespace {

constexpr const char* kContext = "aerolune::CategoryNames";

// The genres of radio-genres.txt, the TV genres and the trailer categories
// (catalogue/); a name the catalogue gains is shown as it is until it is
// added here.
constexpr const char* kNames[] = {
    QT_TRANSLATE_NOOP("aerolune::CategoryNames", "Pop/Rock"),
    QT_TRANSLATE_NOOP("aerolune::CategoryNames", "Oldies"),
    QT_TRANSLATE_NOOP("aerolune::CategoryNames", "80s"),
    QT_TRANSLATE_NOOP("aerolune::CategoryNames", "Top 40"),
    QT_TRANSLATE_NOOP("aerolune::CategoryNames", "Metal"),
    QT_TRANSLATE_NOOP("aerolune::CategoryNames", "Rock"),
    QT_TRANSLATE_NOOP("aerolune::CategoryNames", "Pop"),
    QT_TRANSLATE_NOOP("aerolune::CategoryNames", "Dance"),
    QT_TRANSLATE_NOOP("aerolune::CategoryNames", "Reggae"),
    QT_TRANSLATE_NOOP("aerolune::CategoryNames", "Disco"),
    QT_TRANSLATE_NOOP("aerolune::CategoryNames", "Electronic"),
    QT_TRANSLATE_NOOP("aerolune::CategoryNames", "Ambient"),
    QT_TRANSLATE_NOOP("aerolune::CategoryNames", "Drum and Bass"),
    QT_TRANSLATE_NOOP("aerolune::CategoryNames", "Trance"),
    QT_TRANSLATE_NOOP("aerolune::CategoryNames", "Techno"),
    QT_TRANSLATE_NOOP("aerolune::CategoryNames", "House"),
    QT_TRANSLATE_NOOP("aerolune::CategoryNames", "Downtempo"),
    QT_TRANSLATE_NOOP("aerolune::CategoryNames", "Breakbeat"),
    QT_TRANSLATE_NOOP("aerolune::CategoryNames", "Alternative"),
    QT_TRANSLATE_NOOP("aerolune::CategoryNames", "College"),
    QT_TRANSLATE_NOOP("aerolune::CategoryNames", "Industrial"),
    QT_TRANSLATE_NOOP("aerolune::CategoryNames", "Punk"),
    QT_TRANSLATE_NOOP("aerolune::CategoryNames", "Hardcore"),
    QT_TRANSLATE_NOOP("aerolune::CategoryNames", "Classical"),
    QT_TRANSLATE_NOOP("aerolune::CategoryNames", "Contemporary"),
    QT_TRANSLATE_NOOP("aerolune::CategoryNames", "Opera"),
    QT_TRANSLATE_NOOP("aerolune::CategoryNames", "Symphonic"),
    QT_TRANSLATE_NOOP("aerolune::CategoryNames", "Country"),
    QT_TRANSLATE_NOOP("aerolune::CategoryNames", "Western Swing"),
    QT_TRANSLATE_NOOP("aerolune::CategoryNames", "Blues"),
    QT_TRANSLATE_NOOP("aerolune::CategoryNames", "Folk"),
    QT_TRANSLATE_NOOP("aerolune::CategoryNames", "Hip-Hop/Rap"),
    QT_TRANSLATE_NOOP("aerolune::CategoryNames", "Turntablism"),
    QT_TRANSLATE_NOOP("aerolune::CategoryNames", "Jazz"),
    QT_TRANSLATE_NOOP("aerolune::CategoryNames", "Swing"),
    QT_TRANSLATE_NOOP("aerolune::CategoryNames", "Big Band"),
    QT_TRANSLATE_NOOP("aerolune::CategoryNames", "R&B/Soul"),
    QT_TRANSLATE_NOOP("aerolune::CategoryNames", "Funk"),
    QT_TRANSLATE_NOOP("aerolune::CategoryNames", "Urban"),
    QT_TRANSLATE_NOOP("aerolune::CategoryNames", "RnB"),
    QT_TRANSLATE_NOOP("aerolune::CategoryNames", "Soul"),
    QT_TRANSLATE_NOOP("aerolune::CategoryNames", "Spiritual"),
    QT_TRANSLATE_NOOP("aerolune::CategoryNames", "Gospel"),
    QT_TRANSLATE_NOOP("aerolune::CategoryNames", "Christian"),
    QT_TRANSLATE_NOOP("aerolune::CategoryNames", "Chill"),
    QT_TRANSLATE_NOOP("aerolune::CategoryNames", "Spoken"),
    QT_TRANSLATE_NOOP("aerolune::CategoryNames", "Talk"),
    QT_TRANSLATE_NOOP("aerolune::CategoryNames", "Comedy"),
    QT_TRANSLATE_NOOP("aerolune::CategoryNames", "World"),
    QT_TRANSLATE_NOOP("aerolune::CategoryNames", "African"),
    QT_TRANSLATE_NOOP("aerolune::CategoryNames", "Latin"),
    QT_TRANSLATE_NOOP("aerolune::CategoryNames", "European"),
    QT_TRANSLATE_NOOP("aerolune::CategoryNames", "Middle Eastern"),
    QT_TRANSLATE_NOOP("aerolune::CategoryNames", "Asian"),
    QT_TRANSLATE_NOOP("aerolune::CategoryNames", "Anime"),
    QT_TRANSLATE_NOOP("aerolune::CategoryNames", "Japanese"),
    QT_TRANSLATE_NOOP("aerolune::CategoryNames", "Russian"),
    QT_TRANSLATE_NOOP("aerolune::CategoryNames", "Turkish"),
    QT_TRANSLATE_NOOP("aerolune::CategoryNames", "Polskie"),
    QT_TRANSLATE_NOOP("aerolune::CategoryNames", "Other/Mixed"),
    QT_TRANSLATE_NOOP("aerolune::CategoryNames", "Eclectic"),
    QT_TRANSLATE_NOOP("aerolune::CategoryNames", "Instrumental"),
    QT_TRANSLATE_NOOP("aerolune::CategoryNames", "Various"),
    QT_TRANSLATE_NOOP("aerolune::CategoryNames", "Film"),
    QT_TRANSLATE_NOOP("aerolune::CategoryNames", "News"),
    QT_TRANSLATE_NOOP("aerolune::CategoryNames", "Business"),
    QT_TRANSLATE_NOOP("aerolune::CategoryNames", "Weather"),
    QT_TRANSLATE_NOOP("aerolune::CategoryNames", "Documentary"),
    QT_TRANSLATE_NOOP("aerolune::CategoryNames", "Music"),
    QT_TRANSLATE_NOOP("aerolune::CategoryNames", "General"),
    QT_TRANSLATE_NOOP("aerolune::CategoryNames", "Culture"),
    QT_TRANSLATE_NOOP("aerolune::CategoryNames", "Education"),
    QT_TRANSLATE_NOOP("aerolune::CategoryNames", "Kids"),
    QT_TRANSLATE_NOOP("aerolune::CategoryNames", "Science"),
    QT_TRANSLATE_NOOP("aerolune::CategoryNames", "Legislative"),
    QT_TRANSLATE_NOOP("aerolune::CategoryNames", "Animation"),
    QT_TRANSLATE_NOOP("aerolune::CategoryNames", "Fantasy"),
    QT_TRANSLATE_NOOP("aerolune::CategoryNames", "Sci-Fi"),
    QT_TRANSLATE_NOOP("aerolune::CategoryNames", "Horror"),
};

bool inTable(const std::string& name) {
    for (const char* entry : kNames)
        if (name == entry) return true;
    return false;
}

}  // namespace

QString CategoryDisplayName(const std::string& stored) {
    if (inTable(stored)) return QCoreApplication::translate(kContext, stored.c_str());
    return platform::ToQt(stored);
}

void ShowCategoryNode(QTreeWidgetItem* node, const std::string& stored) {
    if (!node) return;
    node->setData(0, kCategoryNameRole, QByteArray::fromStdString(stored));
    node->setText(0, CategoryDisplayName(stored));
}

void ShowCategoryNames(QTreeWidget* tree, int first) {
    if (!tree) return;
    for (int i = first; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* node = tree->topLevelItem(i);
        ShowCategoryNode(node, platform::FromQt(node->text(0)));
        for (int c = 0; c < node->childCount(); ++c)
            ShowCategoryNode(node->child(c), platform::FromQt(node->child(c)->text(0)));
    }
}

std::string CategoryNodeName(const QTreeWidgetItem* node) {
    const QVariant stored = node->data(0, kCategoryNameRole);
    return stored.isValid() ? stored.toByteArray().toStdString() : platform::FromQt(node->text(0));
}

std::vector<std::string> TranslatedCategoryNames() {
    return {std::begin(kNames), std::end(kNames)};
}

}  // namespace aerolune
