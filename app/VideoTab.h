// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One video tab of the main window (TV, and Movie Trailers): the category
// tree on the left and, on the right, the item list in a roll-up panel above
// the player's panel. The trailer tab has a notice bar above both.
//
// The tab only emits what the user asked for (play, play or stop, a node
// chosen, the player's panel resized); the window connects it to the
// playback core and to the tab's player host. UI thread only.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>

class QFrame;
class QLabel;
class QSplitter;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace aerolune {

class RollUpPanel;

class VideoTab final : public QObject {
    Q_OBJECT
  public:
    struct Names {
        const char* page;
        const char* tree;
        const char* list;
        const char* panel;
        const char* placeholder;  // marked in the window's translation context
        int playerHeight;
        bool noticeBar;  // the trailer tab's player notice
    };
    VideoTab(const Names& names, const QString& listTitle, QObject* parent = nullptr);
    ~VideoTab() override;

    // The window's two video tabs, with their names and accessible names.
    static std::unique_ptr<VideoTab> Television();
    static std::unique_ptr<VideoTab> Trailers();

    // Puts the tree, list and player panel into the page (done when the page
    // first shows; their widgets exist from the start).
    void AttachContent();

    QWidget* Page;
    QTreeWidget* Tree;
    RollUpPanel* ListPanel;
    QTreeWidget* List;
    QSplitter* Splitter;
    QFrame* PlayerPanel;
    QLabel* NoticeLabel = nullptr;
    QLabel* DownloadLabel = nullptr;

  Q_SIGNALS:
    void playRequested();
    void playOrStopRequested();
    void nodeChosen(QTreeWidgetItem* node);
    void playerPanelResized();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* buildNoticeBar(QWidget* page);
    QPointer<QWidget> m_content;
};

}  // namespace aerolune
