// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/TVTreeUnit.h"

namespace aerolune {

// Both builders append through the one TreeControl; a child node inherits its parent's Owner, so
// deeper nodes still reach the control set by SetTreeView beforehand.
TVTreeNode TVTreeView::AddRootNode(const std::string& text) {
    TVTreeNode node;
    node.Owner = this;
    node.Node = TreeView->AddChildItem(nullptr, text);
    return node;
}

TVTreeNode TVTreeNode::AddChildNode(const std::string& text) const {
    TVTreeNode node;
    node.Owner = Owner;
    node.Node = Owner->TreeView->AddChildItem(Node, text);
    return node;
}

}  // namespace aerolune
