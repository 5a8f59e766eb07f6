// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "video/VideoTabsUnit.h"

#include "platform/qtwidgets/TVObjectRects.h"

#include <QWidget>

#include "platform/browser/TVWebBrowser.h"
#include "video/MediaPlayerOldVersionDialogFormUnit.h"

namespace aerolune {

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
    if (m_dialog && !m_dialog->parentWidget()) delete m_dialog.data();
}

void TelevisionTab::ShowOldVersionDialog() {
    if (m_dialog) m_dialog->exec();
}

void TelevisionTab::UpdatePosition() {
    if (!m_control || !m_control->parentWidget()) return;
    m_control->SetObjectRects(m_control->parentWidget()->rect(), kEmbedClipRect);
}

TrailerTab::TrailerTab(QTreeWidget* treeView, QTreeWidget* listView)
    : m_browser(new platform::WebBrowserControl(nullptr)),
      m_catalogue(treeView, listView, m_browser) {}

TrailerTab::~TrailerTab() {
    m_catalogue.MovieTrailersPage.reset();  // the page talks to the browser: it goes first
    if (m_browser && !m_browser->parentWidget()) delete m_browser.data();
}

void TrailerTab::SetUrl(const std::string& url) {
    if (m_catalogue.MovieTrailersPage) m_catalogue.MovieTrailersPage->Url = url;
}

void TrailerTab::Play() {
    if (m_catalogue.MovieTrailersPage) m_catalogue.MovieTrailersPage->Play();
}

void TrailerTab::Stop() {
    if (m_catalogue.MovieTrailersPage) m_catalogue.MovieTrailersPage->Stop();
}

void TrailerTab::UpdatePosition() {
    if (!m_browser || !m_browser->parentWidget()) return;
    m_browser->SetObjectRects(m_browser->parentWidget()->rect(), kEmbedClipRect);
}

}  // namespace aerolune
