// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "video/VideoCatalogueUnit.h"

#include <QTreeWidget>

#include "core/TVKeys.h"
#include "data/TVDataUnit.h"
#include "data/TVTransferUnit.h"
#include "platform/qtwidgets/TVQtTree.h"

namespace aerolune {

// Stores a category's name on its tree node as raw bytes, reads it back, and loads packed
// resources.
void SetNodeName(QTreeWidgetItem* node, const std::string& name) {
    if (node) node->setData(0, kNodeNameRole, QByteArray::fromStdString(name));
}

std::string NodeName(const QTreeWidgetItem* node) {
    const QVariant stored = node->data(0, kNodeNameRole);
    // An invalid variant means no name was stored, so the shown text is converted back; a stored
    // empty name still counts as stored.
    return stored.isValid() ? stored.toByteArray().toStdString() : platform::FromQt(node->text(0));
}

std::unique_ptr<TVArr> LoadPackedResource(const char* name) {
    return TVDataMng().LoadFromPackedResource(name);
}

}  // namespace aerolune
