// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/VideoTab.h"

#include <QDesktopServices>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QSplitter>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

#include "app/KeyboardShortcuts.h"
#include "app/RollUpPanel.h"
#include "app/WindowTexts.h"
#include "app/WindowWidgets.h"

namespace aerolune {

namespace {

constexpr int kListPanelHeight = 159;

constexpr VideoTab::Names kTelevisionTab{"spSkinTabSheet2",
                                         "TelevisionTreeView",
                                         "TelevisionSkinListView",
                                         "spSkinPanel7",
                                         QT_TRANSLATE_NOOP("aerolune::TForm1", "TV player"),
                                         160,
                                         false};
constexpr VideoTab::Names kTrailersTab{"spSkinTabSheet1",
                                       "MovieTrailersTreeView",
                                       "MovieTrailersListView",
                                       "spSkinPanel10",
                                       QT_TRANSLATE_NOOP("aerolune::TForm1", "Trailer player"),
                                       140,
                                       true};

}  // namespace

std::unique_ptr<VideoTab> VideoTab::Television() {
    auto tab = std::make_unique<VideoTab>(kTelevisionTab, WindowText::tr("Channels"));
    tab->Tree->setAccessibleName(WindowText::tr("TV categories"));
    tab->List->setAccessibleName(WindowText::tr("TV channels"));
    return tab;
}

std::unique_ptr<VideoTab> VideoTab::Trailers() {
    auto tab = std::make_unique<VideoTab>(kTrailersTab, WindowText::tr("Trailers"));
    tab->Tree->setAccessibleName(WindowText::tr("Trailer categories"));
    tab->List->setAccessibleName(WindowText::tr("Trailers"));
    tab->Tree->setSelectionBehavior(QAbstractItemView::SelectItems);
    return tab;
}

VideoTab::VideoTab(const Names& names, const QString& listTitle, QObject* parent)
    : QObject(parent) {
    Page = new QWidget;
    Page->setObjectName(QString::fromUtf8(names.page));
    auto* host = new QVBoxLayout(Page);
    host->setContentsMargins(0, 0, 0, 0);
    // The content joins the page when the page first shows (AttachContent):
    // until then the window's skin and its first layout pass it by.
    m_content = new QWidget;
    m_content->setObjectName(QString::fromUtf8(names.page) + QStringLiteral("Content"));
    QWidget* content = m_content;
    auto* layout = new QHBoxLayout;
    layout->setSpacing(4);
    if (names.noticeBar) {
        auto* outer = new QVBoxLayout(content);
        outer->setContentsMargins(4, 4, 4, 4);
        outer->setSpacing(4);
        outer->addWidget(buildNoticeBar(content));
        outer->addLayout(layout, 1);
    } else {
        content->setLayout(layout);
        layout->setContentsMargins(4, 4, 4, 4);
    }
    Tree = MakeTree(content, names.tree);
    layout->addWidget(Tree);
    Splitter = new QSplitter(Qt::Vertical, content);
    Splitter->setHandleWidth(2);
    Splitter->setChildrenCollapsible(false);
    ListPanel = new RollUpPanel(listTitle, kListPanelHeight, Splitter);
    List = MakeList(ListPanel, names.list);
    ListPanel->SetContent(List);
    PlayerPanel = MakePlayerPanel(Splitter, names.panel, names.placeholder);
    Splitter->addWidget(ListPanel);
    Splitter->addWidget(PlayerPanel);
    Splitter->setSizes({kListPanelHeight, names.playerHeight});
    Splitter->setStretchFactor(1, 1);
    layout->addWidget(Splitter, 1);

    List->viewport()->installEventFilter(this);
    PlayerPanel->installEventFilter(this);
    Page->installEventFilter(this);
    // Keyboard: the list takes Enter, both take Space.
    List->installEventFilter(this);
    Tree->installEventFilter(this);
    connect(Tree, &QTreeWidget::itemSelectionChanged, this, [this] {
        const auto selected = Tree->selectedItems();
        if (!selected.isEmpty()) Q_EMIT nodeChosen(selected.first());
    });
}

VideoTab::~VideoTab() {
    delete m_content;  // still without a parent when the page never showed
}

void VideoTab::AttachContent() {
    if (!m_content || m_content->parent() == Page) return;
    Page->layout()->addWidget(m_content);
    // At once, with the page, not on the next turn of the event loop.
    if (Page->isVisible()) m_content->show();
}

QWidget* VideoTab::buildNoticeBar(QWidget* page) {
    auto* bar = new QFrame(page);
    bar->setObjectName(QStringLiteral("QuickTimeBar"));
    bar->setFixedHeight(20);
    auto* barLayout = new QHBoxLayout(bar);
    barLayout->setContentsMargins(6, 0, 6, 0);
    barLayout->setSpacing(6);
    NoticeLabel = new QLabel(
        WindowText::tr("Broken Movie icons? Apple QuickTime is required to view MovieTrailers"),
        bar);
    NoticeLabel->setObjectName(QStringLiteral("QuickTimeNoticeLabel"));
    DownloadLabel = LinkLabel(bar, "QuickTimeDownloadLabel", WindowText::tr("Download Here!"),
                              QString::fromUtf8(kQuickTimeDownload));
    barLayout->addWidget(NoticeLabel);
    barLayout->addWidget(DownloadLabel);
    barLayout->addStretch();
    // The page plays its clips itself: no plug-in to point the user to.
    bar->hide();
    connect(DownloadLabel, &QLabel::linkActivated, this,
            [] { QDesktopServices::openUrl(QUrl(QString::fromUtf8(kQuickTimeDownload))); });
    return bar;
}

bool VideoTab::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Page) {
        if (event->type() == QEvent::Show) AttachContent();
        return false;
    }
    if (event->type() == QEvent::MouseButtonDblClick && watched == List->viewport()) {
        Q_EMIT playRequested();
    } else if (event->type() == QEvent::Resize && watched == PlayerPanel) {
        Q_EMIT playerPanelResized();
    } else if (event->type() == QEvent::KeyPress && (watched == List || watched == Tree)) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (IsShortcut(key, WindowCommand::PlayOrStop)) {
            Q_EMIT playOrStopRequested();
        } else if (watched == List && IsShortcut(key, WindowCommand::PlaySelected)) {
            if (List->currentItem()) Q_EMIT playRequested();
        } else {
            return false;
        }
        // Accepted, so the platform makes no second context menu of the menu key.
        key->accept();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace aerolune
