// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the TV and trailer catalogues share: decoding a packed resource and
// the catalogue's own text of a category node's name. UI thread only.
#pragma once

#include <memory>
#include <string>

#include "core/TVArrUnit.h"

class QTreeWidgetItem;

namespace aerolune {

// Decodes one packed catalogue resource (zlib, then the resource key) into a
// record. Throws on a missing or damaged resource.
std::unique_ptr<TVArr> LoadPackedResource(const char* name);

// A category node keeps the catalogue's own text of its name (the shown text
// is converted for display and may not convert back byte for byte).
inline constexpr int kNodeNameRole = 0x0100 + 2;  // Qt::UserRole + 2
void SetNodeName(QTreeWidgetItem* node, const std::string& name);
std::string NodeName(const QTreeWidgetItem* node);

}  // namespace aerolune
