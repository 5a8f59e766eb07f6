// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/TVTreeUnit.h"

using namespace aerolune;

namespace {

// A tree control that keeps its nodes in a list and can tell absolute
// positions (depth-first order, as a tree view counts them).
class FakeTree final : public TreeControl {
  public:
    struct Node {
        std::string text;
        Node* parent = nullptr;
        std::vector<Node*> children;
    };
    Item AddChildItem(Item parent, const std::string& text) override {
        m_nodes.push_back(std::make_unique<Node>());
        Node* n = m_nodes.back().get();
        n->text = text;
        n->parent = static_cast<Node*>(parent);
        (n->parent ? n->parent->children : m_roots).push_back(n);
        return n;
    }
    // Texts in absolute order, children indented.
    std::string outline() const {
        std::string out;
        for (Node* r : m_roots) walk(r, "", out);
        return out;
    }
    int absoluteIndex(Item item) const {
        int i = 0, found = -1;
        for (Node* r : m_roots) find(r, static_cast<Node*>(item), i, found);
        return found;
    }

  private:
    static void walk(Node* n, const std::string& indent, std::string& out) {
        out += indent + n->text + "\n";
        for (Node* c : n->children) walk(c, indent + "  ", out);
    }
    static void find(Node* n, Node* want, int& i, int& found) {
        if (n == want) found = i;
        ++i;
        for (Node* c : n->children) find(c, want, i, found);
    }
    std::vector<std::unique_ptr<Node>> m_nodes;
    std::vector<Node*> m_roots;
};

}  // namespace

TEST(TreeBuilder, NodesFollowTheOrderOfTheCalls) {
    FakeTree tree;
    TVTreeView builder;
    builder.SetTreeView(&tree);
    TVTreeNode favorites = builder.AddRootNode("Favorites");
    TVTreeNode added = builder.AddRootNode("Added Stations");
    EXPECT_EQ(tree.absoluteIndex(favorites.Node), 0);
    EXPECT_EQ(tree.absoluteIndex(added.Node), 1);
    EXPECT_EQ(favorites.Owner, &builder);

    TVTreeNode pop = builder.AddRootNode("Pop/Rock");
    TVTreeNode jazz = builder.AddRootNode("Jazz");
    // Children go under their own parent whatever the order of the calls.
    TVTreeNode smooth = jazz.AddChildNode("Smooth");
    pop.AddChildNode("Oldies");
    pop.AddChildNode("Oldies");  // equal texts make separate nodes
    jazz.AddChildNode("");
    smooth.AddChildNode("Late");
    EXPECT_EQ(smooth.Owner, &builder);
    EXPECT_EQ(
        tree.outline(),
        "Favorites\nAdded Stations\nPop/Rock\n  Oldies\n  Oldies\nJazz\n  Smooth\n    Late\n  \n");
}
