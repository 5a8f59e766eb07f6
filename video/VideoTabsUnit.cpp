// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "video/VideoTabsUnit.h"

#include "platform/qtwidgets/TVObjectRects.h"

#include <QWidget>

#include "video/MediaPlayerOldVersionDialogFormUnit.h"

namespace aerolune {

// Creates the player control and the dialog, and attaches the control to m_player, which carries
// out play and stop. Both widgets are held in QPointers, which turn null when Qt deletes a widget
// along with its parent, so the methods here test them before use.
TelevisionTab::TelevisionTab(TVArr* catalogue, QTreeWidget* treeView, QTreeWidget* listView,
                             QWidget* dialogParent, platform::MediaPlayerOptions options)
    : m_catalogue(catalogue, treeView, listView),
      m_control(new platform::MediaPlayerControl(nullptr, std::move(options))),
      m_dialog(new TMediaPlayerOldVersionDialogForm(dialogParent)) {
    m_player.Attach(m_control);
}

TelevisionTab::~TelevisionTab() {
    // Placed widgets belong to their panel; an unplaced one is ours.
    if (m_control && !m_control->parentWidget()) delete m_control.data();
    // With a dialogParent the dialog is left for that parent to delete.
    if (m_dialog && !m_dialog->parentWidget()) delete m_dialog.data();
}

void TelevisionTab::ShowOldVersionDialog() {
    if (m_dialog) m_dialog->exec();
}

void TelevisionTab::UpdatePosition() {
    // Without a parent there is no panel rectangle to fit.
    if (!m_control || !m_control->parentWidget()) return;
    m_control->SetObjectRects(m_control->parentWidget()->rect(), kEmbedClipRect);
}

}  // namespace aerolune
