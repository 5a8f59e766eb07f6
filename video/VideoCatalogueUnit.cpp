// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "video/VideoCatalogueUnit.h"

#include <QTreeWidget>

#include "core/TVKeys.h"
#include "data/TVDataUnit.h"
#include "data/TVTransferUnit.h"
#include "platform/qtwidgets/TVQtTree.h"
#include "radio/CategoryNames.h"

namespace aerolune {

static_assert(kNodeNameRole == kCategoryNameRole, "one role keeps a category node's stored name");

void SetNodeName(QTreeWidgetItem* node, const std::string& name) {
    // Shown in the user's language, kept under kNodeNameRole as stored.
    ShowCategoryNode(node, name);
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
