// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// TVTreeView / TVTreeNode: an append-only builder that fills a category tree
// from catalogue names. It talks to the tree control through TreeControl, so
// the builder stays free of any widget toolkit; the main window supplies a Qt
// implementation. Nodes belong to the control; handles are plain values.
// Main thread only.
#pragma once

#include <string>

namespace aerolune {

// What the builder needs of a tree control.
class TreeControl {
  public:
    using Item = void*;  // the control's own node item; nullptr is "no parent"
    virtual ~TreeControl() = default;
    // Appends a node with the text after the last child of parent (after the
    // last top-level node for nullptr) and returns the new item.
    virtual Item AddChildItem(Item parent, const std::string& text) = 0;
};

class TVTreeView;

class TVTreeNode {
  public:
    TVTreeView* Owner = nullptr;
    TreeControl::Item Node = nullptr;

    TVTreeNode AddChildNode(const std::string& text) const;
};

class TVTreeView {
  public:
    TreeControl* TreeView = nullptr;

    void SetTreeView(TreeControl* control) { TreeView = control; }
    TVTreeNode AddRootNode(const std::string& text);
};

}  // namespace aerolune
