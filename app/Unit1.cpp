// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Unit1.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QShortcut>
#include <QSlider>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QSystemTrayIcon>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "app/DumpFormUnit.h"
#include "app/FollowSelection.h"
#include "app/KeyboardShortcuts.h"
#include "app/LeaveFeedbackFormUnit.h"
#include "app/LogFormUnit.h"
#include "app/QuitControl.h"
#include "app/RadioSearchBox.h"
#include "app/RollUpPanel.h"
#include "app/SkinImages.h"
#include "app/StartupClock.h"
#include "app/StatusTexts.h"
#include "app/TrayIconShow.h"
#include "app/optionsFormUnit.h"
#include "core/SettingsKeys.h"
#include "core/TVCommonUnit.h"
#include "core/iniUnit.h"
#include "core/initUnit.h"
#include "platform/messagebox/TVMessageBox.h"
#include "platform/qtwidgets/TVPlainText.h"
#include "platform/qtwidgets/TVQtTree.h"
#include "radio/AddUserStationFormUnit.h"

namespace aerolune {

TForm1* Form1 = nullptr;

namespace {

// The window opens at its smallest size; what it grows beyond that goes
// mostly to the lists, an eighth of the width to the category trees.
constexpr int kWindowWidth = 608;
constexpr int kWindowHeight = 511;
constexpr int kTreeWidth = 180;
constexpr int kTreeShareOfExtraWidth = 8;
// The lists' first columns at the smallest window; wider, they keep their
// share of the row (the last column takes the rest).
constexpr int kRadioNameWidth = 220;
constexpr int kRadioGenreWidth = 160;
constexpr int kTelevisionNameWidth = 110;
constexpr int kTelevisionDescriptionWidth = 270;
constexpr int kTrailerNameWidth = 350;
constexpr int kListPanelHeight = 159;
// After a resize the media player is repositioned this much later (one-shot
// timer per resize); the browser follows at once.
constexpr int kPlayerRepositionDelayMs = 100;
constexpr int kBottomPanelHeight = 109;
constexpr int kStatusRowsAll = 50;
constexpr int kStatusRowsOne = 15;
// Balloons asked for before the window first showed wait this long, so the
// tray icon has its place (and the notification service is known).
constexpr int kEarlyBalloonDelayMs = 1500;
// The latest moment for what is made after the first frame.
constexpr int kFirstFrameFallbackMs = 1000;

// Bolds the first two radio nodes (favorites and user stations), whatever
// their texts.
class RadioTreeDelegate final : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

  protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        if (!index.parent().isValid() && index.row() < 2) option->font.setBold(true);
    }
};

// The status list: grey cells, plain labels, bold values.
class StatusListDelegate final : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

  protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        option->backgroundBrush = QColor(0xF4, 0xF4, 0xF4);
        option->font.setBold(index.column() == 2);
        // A row chosen for copying shows only while the list has the focus.
        const bool focused = option->widget && option->widget->hasFocus();
        option->state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
        if (!focused) option->state &= ~QStyle::State_Selected;
    }
};

// The rounded box around Play, Stop and the volume.
class ControlBox final : public QFrame {
  public:
    using QFrame::QFrame;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QColor(0xAC, 0xAC, 0xAC));
        p.setBrush(QColor(0xF0, 0xF0, 0xF0));
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    }
};

QTreeWidget* makeTree(QWidget* parent, const char* name) {
    auto* tree = new QTreeWidget(parent);
    tree->setObjectName(QString::fromUtf8(name));
    tree->setHeaderHidden(true);
    tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tree->setSelectionBehavior(QAbstractItemView::SelectRows);
    tree->setSelectionMode(QAbstractItemView::SingleSelection);
    tree->setFixedWidth(kTreeWidth);
    FollowSelection(tree);
    tree->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    tree->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return tree;
}

// Gives the first column of a two-column list its share of the room the
// list has beyond its width in the smallest window.
void widenFirstColumn(QTreeWidget* list, int extra, int firstWidth, int secondWidth) {
    list->setColumnWidth(0, firstWidth + extra * firstWidth / (firstWidth + secondWidth));
}

// A saved window place that still fits the screens: the size no larger than
// the screen it is on, the corner only where the title bar stays reachable.
struct WindowPlace {
    std::optional<QPoint> corner;
    QSize size;
};

WindowPlace fitToScreens(std::optional<QPoint> corner, QSize size, const QSize& smallest) {
    WindowPlace place{corner, size.expandedTo(smallest)};
    QScreen* screen = corner ? QGuiApplication::screenAt(*corner + QPoint(40, 10)) : nullptr;
    if (corner && !screen) place.corner.reset();
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return place;
    const QRect area = screen->availableGeometry();
    place.size = place.size.boundedTo(area.size()).expandedTo(smallest);
    if (place.corner) {
        const int right = std::max(area.left(), area.right() + 1 - place.size.width());
        const int bottom = std::max(area.top(), area.bottom() + 1 - place.size.height());
        place.corner = QPoint(std::clamp(place.corner->x(), area.left(), right),
                              std::clamp(place.corner->y(), area.top(), bottom));
    }
    return place;
}

std::optional<int> iniNumber(const char* key) {
    bool ok = false;
    const int value = QString::fromStdString(Ini().ReadText(keys::kIniSection, key, "")).toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

QTreeWidget* makeList(QWidget* parent, const char* name) {
    auto* list = new QTreeWidget(parent);
    list->setObjectName(QString::fromUtf8(name));
    list->setRootIsDecorated(false);
    list->setItemsExpandable(false);
    list->setUniformRowHeights(true);
    list->setAlternatingRowColors(true);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->header()->setStretchLastSection(true);
    list->header()->setSectionsMovable(false);
    list->setColumnCount(1);
    FollowSelection(list);
    return list;
}

QFrame* makePlayerPanel(QWidget* parent, const char* name, const char* placeholder) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(QString::fromUtf8(name));
    panel->setProperty("playerPanel", true);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(TForm1::tr(placeholder), panel);
    label->setObjectName(QStringLiteral("PlayerPlaceholder"));
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
    panel->setStyleSheet(
        QStringLiteral(
            "QFrame#%1 { background: #10161d; border: 1px solid #56687a; border-radius: 3px; }"
            "QLabel#PlayerPlaceholder { color: #8fa1b5; background: transparent; border: none; }")
            .arg(QString::fromUtf8(name)));
    return panel;
}

// The body the TV and trailer tabs share: the category tree on the left and,
// on the right, the item list in a roll-up panel above the player's panel.
struct VideoTabBody {
    QTreeWidget* tree;
    QSplitter* splitter;
    RollUpPanel* listPanel;
    QTreeWidget* list;
    QFrame* playerPanel;
};

VideoTabBody makeVideoTabBody(QWidget* tab, QBoxLayout* layout, QObject* eventFilter,
                              const char* treeName, const QString& listTitle, const char* listName,
                              const char* panelName, const char* panelPlaceholder,
                              int playerHeight) {
    VideoTabBody b{};
    b.tree = makeTree(tab, treeName);
    layout->addWidget(b.tree);
    b.splitter = new QSplitter(Qt::Vertical, tab);
    b.splitter->setHandleWidth(2);
    b.splitter->setChildrenCollapsible(false);
    b.listPanel = new RollUpPanel(listTitle, kListPanelHeight, b.splitter);
    b.list = makeList(b.listPanel, listName);
    b.listPanel->SetContent(b.list);
    b.playerPanel = makePlayerPanel(b.splitter, panelName, panelPlaceholder);
    b.splitter->addWidget(b.listPanel);
    b.splitter->addWidget(b.playerPanel);
    b.splitter->setSizes({kListPanelHeight, playerHeight});
    b.splitter->setStretchFactor(1, 1);
    layout->addWidget(b.splitter, 1);
    b.list->viewport()->installEventFilter(eventFilter);
    b.playerPanel->installEventFilter(eventFilter);
    return b;
}

// Replaces a player panel's placeholder by the real widget.
void placeInPanel(QFrame* panel, QWidget* widget) {
    if (!widget) return;
    auto* layout = panel->layout();
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* w = item->widget()) w->deleteLater();
        delete item;
    }
    widget->setParent(panel);
    layout->addWidget(widget);
}

// Seconds as a general-format decimal ("0.25", "2").
std::string secondsText(long long milliseconds) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.15g", static_cast<double>(milliseconds) / 1000.0);
    return buffer;
}

QLabel* linkLabel(QWidget* parent, const char* name, const QString& text, const QString& hint) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromUtf8(name));
    label->setText(
        QStringLiteral("<a href=\"#\" style=\"color:#1f5fa8;\">%1</a>").arg(text.toHtmlEscaped()));
    label->setTextFormat(Qt::RichText);
    label->setCursor(Qt::PointingHandCursor);
    label->setToolTip(hint);
    return label;
}

// A screen reader reads a status row as one line: "Status: playing".
void setStatusRowValue(QTreeWidgetItem* row, const QString& value) {
    row->setText(2, value);
    row->setToolTip(2, value);
    QString label = row->text(1);
    if (label.endsWith(QLatin1Char(':'))) label.chop(1);
    label = label.trimmed();
    row->setData(1, Qt::AccessibleTextRole, label);
    row->setData(2, Qt::AccessibleTextRole,
                 TForm1::tr("%1: %2", "a status row read aloud: its name, its value")
                     .arg(label, value.isEmpty() ? TForm1::tr("none") : value));
}

}  // namespace

TForm1::TForm1() {
    Form1 = this;
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromUtf8(kApplicationTitle));
    setWindowIcon(ApplicationImage());
    // Opens at its smallest size; the user may enlarge and maximise it.
    setMinimumSize(kWindowWidth, kWindowHeight);
    resize(kWindowWidth, kWindowHeight);

    buildMenus();
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(4, 4, 4, 0);
    layout->setSpacing(3);
    spSkinPageControl1 = new QTabWidget(central);
    spSkinPageControl1->setObjectName(QStringLiteral("spSkinPageControl1"));
    spSkinPageControl1->setDocumentMode(false);
    spSkinPageControl1->setUsesScrollButtons(false);
    spSkinPageControl1->setAccessibleName(tr("Sections"));
    Listen = buildRadioTab();
    spSkinTabSheet2 = buildTelevisionTab();
    spSkinTabSheet1 = buildTrailersTab();
    spSkinPageControl1->addTab(Listen, tr("Radio"));
    spSkinPageControl1->addTab(spSkinTabSheet2, tr("TV"));
    spSkinPageControl1->addTab(spSkinTabSheet1, tr("Movie Trailers"));
    layout->addWidget(spSkinPageControl1, 1);
    layout->addWidget(buildBottomPanel());
    setCentralWidget(central);
    createDesktop();
    // Should the window not be painted soon (started minimised), the rest
    // comes all the same.
    QTimer::singleShot(kFirstFrameFallbackMs, this, &TForm1::finishAfterFirstFrame);

    connect(spSkinPageControl1, &QTabWidget::currentChanged, this,
            [this](int) { spSkinPageControl1Change(); });
}

TForm1::~TForm1() {
    m_search.reset();  // its worker thread ends first
    // Late engine events find no window to write to.
    StatusCaption = nullptr;
    StationCaption = nullptr;
    SongCaption = nullptr;
    if (Form1 == this) Form1 = nullptr;
    if (TrayIcon == this) TrayIcon = nullptr;
    m_trailers.reset();
    m_television.reset();
    m_backends = Backends();
    m_radioStatus.reset();
}

void TForm1::buildMenus() {
    spSkinMainMenuBar1 = menuBar();
    spSkinMainMenuBar1->setObjectName(QStringLiteral("spSkinMainMenuBar1"));
    MainMenuOptions = spSkinMainMenuBar1->addAction(tr("Options"));
    MainMenuOptions->setObjectName(QStringLiteral("MainMenuOptions"));
    connect(MainMenuOptions, &QAction::triggered, this, &TForm1::MainMenuOptionsClick);

    RadioListViewPopupMenu1 = new QMenu(this);
    RadioListViewPopupMenu1->setObjectName(QStringLiteral("RadioListViewPopupMenu1"));
    RadioPopup1Play = RadioListViewPopupMenu1->addAction(tr("Play"));
    RadioListViewPopupMenu1->addSeparator();
    RadioPopup1AddToFavorites = RadioListViewPopupMenu1->addAction(tr("Add To Favorites"));
    RadioPopup1RemoveFromFavorites =
        RadioListViewPopupMenu1->addAction(tr("Remove From Favorites"));
    RadioPopup1RemoveFromFavorites->setVisible(false);
    connect(RadioListViewPopupMenu1, &QMenu::aboutToShow, this,
            &TForm1::RadioListViewPopupMenu1Popup);
    connect(RadioPopup1Play, &QAction::triggered, this, &TForm1::PlayButtonClick);
    connect(RadioPopup1AddToFavorites, &QAction::triggered, this, [] { AddToFavorites(); });
    connect(RadioPopup1RemoveFromFavorites, &QAction::triggered, this,
            [] { RemoveFromFavorites(); });

    RadioUserStationsPopupMenu1 = new QMenu(this);
    RadioUserStationsPopupMenu1->setObjectName(QStringLiteral("RadioUserStationsPopupMenu1"));
    RadioUserStationPlay1 = RadioUserStationsPopupMenu1->addAction(tr("Play"));
    RadioUserStationsPopupMenu1->addSeparator();
    RadioUserStationEdit1 = RadioUserStationsPopupMenu1->addAction(tr("Edit.."));
    RadioAddToFavorites1 = RadioUserStationsPopupMenu1->addAction(tr("Add To Favorites"));
    RadioUserStationRemove1 = RadioUserStationsPopupMenu1->addAction(tr("Remove.."));
    connect(RadioUserStationPlay1, &QAction::triggered, this, &TForm1::PlayButtonClick);
    connect(RadioUserStationEdit1, &QAction::triggered, this, &TForm1::RadioUserStationEdit1Click);
    connect(RadioAddToFavorites1, &QAction::triggered, this, [] { AddToFavorites(); });
    connect(RadioUserStationRemove1, &QAction::triggered, this,
            &TForm1::RadioUserStationRemove1Click);
}

QWidget* TForm1::buildRadioTab() {
    auto* tab = new QWidget;
    tab->setObjectName(QStringLiteral("Listen"));
    auto* layout = new QHBoxLayout(tab);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    RadioTreeView1 = makeTree(tab, "RadioTreeView1");
    RadioTreeView1->setItemDelegate(new RadioTreeDelegate(RadioTreeView1));
    RadioTreeView1->setAccessibleName(tr("Radio categories"));
    layout->addWidget(RadioTreeView1);

    auto* right = new QVBoxLayout;
    right->setSpacing(3);
    RadioSearchEdit = new QLineEdit(tab);
    RadioSearchEdit->setObjectName(QStringLiteral("RadioSearchEdit"));
    RadioSearchEdit->setPlaceholderText(tr("Search stations (Ctrl+F)"));
    RadioSearchEdit->setAccessibleName(tr("Search stations"));
    RadioSearchEdit->setAccessibleDescription(
        tr("Type a station name or genre; the results appear in the station list"));
    right->addWidget(RadioSearchEdit);
    RadioSearchInfo = new QLabel(tab);
    RadioSearchInfo->setObjectName(QStringLiteral("RadioSearchInfo"));
    RadioSearchInfo->setWordWrap(true);
    right->addWidget(RadioSearchInfo);
    RadioAddNewStationToolBar1 = new QFrame(tab);
    RadioAddNewStationToolBar1->setObjectName(QStringLiteral("RadioAddNewStationToolBar1"));
    RadioAddNewStationToolBar1->setFixedHeight(25);
    auto* barLayout = new QHBoxLayout(RadioAddNewStationToolBar1);
    barLayout->setContentsMargins(2, 1, 2, 1);
    AddNewStationButton1 = new QPushButton(tr("Add New Station.."), RadioAddNewStationToolBar1);
    AddNewStationButton1->setObjectName(QStringLiteral("AddNewStationButton1"));
    AddNewStationButton1->setStyleSheet(QStringLiteral("padding: 1px 10px;"));
    barLayout->addWidget(AddNewStationButton1);
    barLayout->addStretch();
    RadioAddNewStationToolBar1->setVisible(false);
    right->addWidget(RadioAddNewStationToolBar1);

    RadioListView1 = makeList(tab, "RadioListView1");
    RadioListView1->setContextMenuPolicy(Qt::CustomContextMenu);
    RadioListView1->setAccessibleName(tr("Radio stations"));
    right->addWidget(RadioListView1, 1);
    layout->addLayout(right, 1);

    connect(RadioTreeView1, &QTreeWidget::itemSelectionChanged, this,
            [this] { RadioTreeView1Change(SelectedRadioNode()); });
    connect(AddNewStationButton1, &QPushButton::clicked, this, &TForm1::AddNewStationButton1Click);
    connect(RadioListView1, &QTreeWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) {
                radioListMenu()->popup(RadioListView1->viewport()->mapToGlobal(pos));
            });
    RadioListView1->viewport()->installEventFilter(this);
    m_search = std::make_unique<RadioSearchBox>(RadioTreeView1, RadioListView1, RadioSearchEdit,
                                                RadioSearchInfo);
    auto* find = new QShortcut(this);
    find->setKeys(ShortcutKeys(WindowCommand::FindStation));
    connect(find, &QShortcut::activated, this, [this] {
        if (RadioSheet && spSkinPageControl1->isTabVisible(spSkinPageControl1->indexOf(RadioSheet)))
            spSkinPageControl1->setCurrentWidget(RadioSheet);
        m_search->Focus();
    });
    return tab;
}

QWidget* TForm1::buildTelevisionTab() {
    auto* tab = new QWidget;
    tab->setObjectName(QStringLiteral("spSkinTabSheet2"));
    auto* layout = new QHBoxLayout(tab);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    const VideoTabBody body =
        makeVideoTabBody(tab, layout, this, "TelevisionTreeView", tr("Channels"),
                         "TelevisionSkinListView", "spSkinPanel7", QT_TR_NOOP("TV player"), 160);
    TelevisionTreeView = body.tree;
    TelevisionTreeView->setAccessibleName(tr("TV categories"));
    body.list->setAccessibleName(tr("TV channels"));
    TelevisionSplitter = body.splitter;
    TelevisionListPanel = body.listPanel;
    TelevisionSkinListView = body.list;
    spSkinPanel7 = body.playerPanel;

    connect(TelevisionTreeView, &QTreeWidget::itemSelectionChanged, this, [this] {
        const auto selected = TelevisionTreeView->selectedItems();
        if (m_television && !selected.isEmpty())
            m_television->TelevisionTreeViewChange(selected.first());
    });
    return tab;
}

QWidget* TForm1::buildTrailersTab() {
    auto* tab = new QWidget;
    tab->setObjectName(QStringLiteral("spSkinTabSheet1"));
    auto* outer = new QVBoxLayout(tab);
    outer->setContentsMargins(4, 4, 4, 4);
    outer->setSpacing(4);

    auto* bar = new QFrame(tab);
    bar->setObjectName(QStringLiteral("QuickTimeBar"));
    bar->setFixedHeight(20);
    auto* barLayout = new QHBoxLayout(bar);
    barLayout->setContentsMargins(6, 0, 6, 0);
    barLayout->setSpacing(6);
    QuickTimeNoticeLabel = new QLabel(
        tr("Broken Movie icons? Apple QuickTime is required to view MovieTrailers"), bar);
    QuickTimeNoticeLabel->setObjectName(QStringLiteral("QuickTimeNoticeLabel"));
    QuickTimeDownloadLabel = linkLabel(bar, "QuickTimeDownloadLabel", tr("Download Here!"),
                                       QString::fromUtf8(kQuickTimeDownload));
    barLayout->addWidget(QuickTimeNoticeLabel);
    barLayout->addWidget(QuickTimeDownloadLabel);
    barLayout->addStretch();
    outer->addWidget(bar);
    // The page plays its clips itself: no plug-in to point the user to.
    bar->hide();
    connect(QuickTimeDownloadLabel, &QLabel::linkActivated, this,
            [] { QDesktopServices::openUrl(QUrl(QString::fromUtf8(kQuickTimeDownload))); });

    auto* layout = new QHBoxLayout;
    layout->setSpacing(4);
    const VideoTabBody body = makeVideoTabBody(tab, layout, this, "MovieTrailersTreeView",
                                               tr("Trailers"), "MovieTrailersListView",
                                               "spSkinPanel10", QT_TR_NOOP("Trailer player"), 140);
    MovieTrailersTreeView = body.tree;
    MovieTrailersTreeView->setAccessibleName(tr("Trailer categories"));
    body.list->setAccessibleName(tr("Trailers"));
    MovieTrailersTreeView->setSelectionBehavior(QAbstractItemView::SelectItems);
    MovieTrailersSplitter = body.splitter;
    MovieTrailersListPanel = body.listPanel;
    MovieTrailersListView = body.list;
    spSkinPanel10 = body.playerPanel;
    outer->addLayout(layout, 1);

    connect(MovieTrailersTreeView, &QTreeWidget::itemSelectionChanged, this, [this] {
        const auto selected = MovieTrailersTreeView->selectedItems();
        if (m_trailers && !selected.isEmpty())
            m_trailers->MovieTrailersTreeViewChange(selected.first());
    });
    return tab;
}

QWidget* TForm1::buildBottomPanel() {
    auto* panel = new QFrame;
    panel->setObjectName(QStringLiteral("BottomPanel"));
    panel->setFixedHeight(kBottomPanelHeight);
    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(6);

    auto* left = new QWidget(panel);
    left->setFixedWidth(176);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 4, 0, 4);
    leftLayout->setSpacing(10);
    CorvantaLabel = linkLabel(left, "CorvantaLabel", QStringLiteral("www.aerolune.app"),
                              tr("visit official site."));
    CorvantaLabel->setAlignment(Qt::AlignHCenter);
    CorvantaLabel->setAccessibleName(tr("Visit the official site"));
    spSkinButton1 = new QPushButton(tr("Leave Your Feedback"), left);
    spSkinButton1->setObjectName(QStringLiteral("spSkinButton1"));
    spSkinButton1->setMinimumHeight(28);
    leftLayout->addWidget(CorvantaLabel);
    leftLayout->addWidget(spSkinButton1);
    leftLayout->addStretch();
    layout->addWidget(left);
    connect(CorvantaLabel, &QLabel::linkActivated, this, &TForm1::CorvantaLabelClick);
    connect(spSkinButton1, &QPushButton::clicked, this, &TForm1::spSkinButton1Click);

    auto* right = new QVBoxLayout;
    right->setSpacing(4);
    ControlListView1 = new QTreeWidget(panel);
    ControlListView1->setObjectName(QStringLiteral("ControlListView1"));
    ControlListView1->setHeaderHidden(true);
    ControlListView1->setRootIsDecorated(false);
    ControlListView1->setUniformRowHeights(true);
    ControlListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ControlListView1->setSelectionMode(QAbstractItemView::NoSelection);
    ControlListView1->setFocusPolicy(Qt::NoFocus);
    ControlListView1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ControlListView1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ControlListView1->setItemDelegate(new StatusListDelegate(ControlListView1));
    ControlListView1->setFixedHeight(kStatusRowsAll);
    ControlListView1->setAccessibleName(tr("Playback status"));
    right->addWidget(ControlListView1);
    // The control box keeps its place at the bottom when the list shrinks.
    right->addStretch();

    auto* box = new ControlBox(panel);
    box->setObjectName(QStringLiteral("ControlBox"));
    box->setFixedHeight(40);
    auto* boxLayout = new QHBoxLayout(box);
    boxLayout->setContentsMargins(10, 2, 10, 2);
    boxLayout->setSpacing(6);
    auto label = [box](const char* text) {
        auto* l = new QLabel(tr(text), box);
        l->setStyleSheet(QStringLiteral("color: #3a4654; background: transparent;"));
        return l;
    };
    auto imageButton = [box](const char* name, const QIcon& icon, const char* tip) {
        auto* b = new QToolButton(box);
        b->setObjectName(QString::fromUtf8(name));
        b->setIcon(icon);
        b->setIconSize(QSize(30, 30));
        b->setFixedSize(32, 32);
        b->setAutoRaise(true);
        b->setToolTip(tr(tip));
        b->setAccessibleName(tr(tip));
        return b;
    };
    PlayButton = imageButton("PlayButton", PlayImage(), QT_TR_NOOP("Play"));
    StopButton = imageButton("StopButton", StopImage(), QT_TR_NOOP("Stop"));
    spVolumeSlider1 = new QSlider(Qt::Horizontal, box);
    spVolumeSlider1->setObjectName(QStringLiteral("spVolumeSlider1"));
    spVolumeSlider1->setRange(0, 100);
    spVolumeSlider1->setFixedWidth(110);
    // The value is read from the slider itself (0 to 100).
    spVolumeSlider1->setAccessibleName(tr("Volume"));
    spVolumeSlider1->setAccessibleDescription(tr("Volume in percent"));
    VolumeStatic = new QLabel(box);
    VolumeStatic->setObjectName(QStringLiteral("VolumeStatic"));
    VolumeStatic->setStyleSheet(
        QStringLiteral("font-weight: bold; color: #1f4f82; background: transparent;"));
    {
        // Room for "100%" beside the slider's handle.
        QFont bold = VolumeStatic->font();
        bold.setBold(true);
        VolumeStatic->setFixedWidth(QFontMetrics(bold).horizontalAdvance(QStringLiteral("100%")) +
                                    4);
    }
    boxLayout->addWidget(label(QT_TR_NOOP("Play :")));
    boxLayout->addWidget(PlayButton);
    boxLayout->addSpacing(6);
    boxLayout->addWidget(label(QT_TR_NOOP("Stop :")));
    boxLayout->addWidget(StopButton);
    boxLayout->addSpacing(10);
    boxLayout->addWidget(label(QT_TR_NOOP("Volume :")));
    boxLayout->addWidget(spVolumeSlider1);
    boxLayout->addSpacing(4);
    boxLayout->addWidget(VolumeStatic);
    boxLayout->addStretch();
    right->addWidget(box);
    layout->addLayout(right, 1);

    connect(PlayButton, &QToolButton::clicked, this, &TForm1::PlayButtonClick);
    connect(StopButton, &QToolButton::clicked, this, &TForm1::StopButtonClick);
    connect(spVolumeSlider1, &QSlider::valueChanged, this, &TForm1::spVolumeSlider1Change);
    return panel;
}

void TForm1::finishAfterFirstFrame() {
    if (m_firstFrameFinished) return;
    m_firstFrameFinished = true;
    // The clear button's icon comes from the desktop's icon theme, a search
    // on disk that the first frame need not wait for.
    RadioSearchEdit->setClearButtonEnabled(true);
    // Qt's clear button carries no name of its own.
    for (QToolButton* clear : RadioSearchEdit->findChildren<QToolButton*>())
        clear->setAccessibleName(tr("Clear the search"));
    // The tray asks the session bus for a status notifier host first.
    buildTray();
}

void TForm1::buildTray() {
    spTrayIcon1 = new QSystemTrayIcon(ApplicationImage(), this);
    spTrayIcon1->setContextMenu(spTrayMenu);
    spTrayIcon1->setToolTip(QString::fromUtf8(kApplicationTitle));
    connect(spTrayIcon1, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick) {
                    BringBack();
                }
            });
    ShowTrayIcon(spTrayIcon1);
}

void TForm1::SetBackends(Backends backends) {
    m_backends = std::move(backends);
}

void TForm1::SetDumpForm(TDumpForm* form) {
    m_dumpForm = form;
    if (form) setStyleSheet(form->WindowSkin());
}

// ---- start-up ---------------------------------------------------------------

void TForm1::Init() {
    // Control references for the units that fill or drive them.
    aerolune::RadioTreeView1 = RadioTreeView1;
    aerolune::RadioListView1 = RadioListView1;

    m_televisionCatalogue = std::make_unique<TVArr>();
    TelevisionCatalogue = m_televisionCatalogue.get();
    VideoContext video;
    video.televisionCatalogue = TelevisionCatalogue;
    video.televisionTree = TelevisionTreeView;
    video.televisionList = TelevisionSkinListView;
    video.trailersTree = MovieTrailersTreeView;
    video.trailersList = MovieTrailersListView;
    video.window = this;
    video.statusCaption = [this](const std::string& t) { ControlStatusCaption(t); };
    video.stopAll = [this] { StopButtonClick(); };
    if (m_backends.television) m_television = m_backends.television(video);
    if (m_backends.trailers) m_trailers = m_backends.trailers(video);
    if (m_television) {
        placeInPanel(spSkinPanel7, m_television->PlayerWidget());
        m_televisionPlayerPlaced = true;
        m_television->SetEventHandlers([this] { WindowsMediaPlayer1PlayStateChange(); },
                                       [this] { WindowsMediaPlayer1Error(); });
    }

    try {
        BuildRadioCatalogue();
    } catch (const std::exception& e) {
        // A damaged program file: say so and run without the radio
        // catalogue; the user's files are then left as they are.
        platform::ShowMessage(
            tr("The radio catalogue could not be loaded.").toStdString() + "\r\n" + e.what(),
            platform::MsgButtons::Ok, platform::MsgIcon::Error);
    }
    RadioStationsRef = RadioStations;
    RadioStationIdsRef = RadioStationIds;

    RadioListView1Init();
    LoadDirectorySettings();
    setWindowTitle(QStringLiteral("Aerolune ") + platform::ToQt(Config().GetValue(keys::kVer)));
    AudioInit();
    loadDesktopState();
    restoreWindowPlacement();

    if (Config().GetValue(keys::kIsFirstTime) == "1")
        ShowBalloon(kApplicationTitle, (tr("Welcome To Aerolune!") + QStringLiteral("\r\n") +
                                        tr("Internet Radio, Music, TV Streams Media Player"))
                                           .toStdString());

    const bool isServer = Config().GetValue(keys::kIsServer) == "True";
    if (isServer && m_backends.checkIn) m_backends.checkIn();
    if (isServer && m_logForm) m_logForm->hide();
    if (m_logForm)
        m_logForm->Edit1->setText(QString::fromStdString(secondsText(StartupClock().elapsed())));
}

void TForm1::RadioListView1Init() {
    RadioListView1->setColumnCount(2);
    RadioListView1->setHeaderLabels({tr("Station :"), tr("Genres / Description :")});
    RadioListView1->setColumnWidth(0, kRadioNameWidth);
    RadioListView1->setColumnWidth(1, kRadioGenreWidth);
    TelevisionSkinListView->setColumnCount(2);
    TelevisionSkinListView->setHeaderLabels({tr("Station :"), tr("Description :")});
    TelevisionSkinListView->setColumnWidth(0, kTelevisionNameWidth);
    TelevisionSkinListView->setColumnWidth(1, kTelevisionDescriptionWidth);
    MovieTrailersListView->setColumnCount(1);
    MovieTrailersListView->setHeaderLabels({tr("Trailer :")});
    MovieTrailersListView->setColumnWidth(0, kTrailerNameWidth);

    ControlListView1->clear();
    ControlListView1->setColumnCount(3);
    ControlListView1->setColumnWidth(0, 0);
    ControlListView1->setColumnWidth(1, 55);
    ControlListView1->setColumnWidth(2, 500);
    // The row labels have a narrow column: translated apart from the list headers.
    struct RowLabel {
        const char* source;
        const char* comment;
    };
    static constexpr RowLabel kRowLabels[] = {
        QT_TRANSLATE_NOOP3("aerolune::TForm1", "Status :", "status row, narrow"),
        QT_TRANSLATE_NOOP3("aerolune::TForm1", "Station :", "status row, narrow"),
        QT_TRANSLATE_NOOP3("aerolune::TForm1", "Song :", "status row, narrow")};
    for (const RowLabel& label : kRowLabels) {
        auto* row = new QTreeWidgetItem(ControlListView1);
        row->setText(1, tr(label.source, label.comment));
        setStatusRowValue(row, QString());
    }
}

void TForm1::AudioInit() {
    Audio = m_backends.radio.get();
    if (Audio) Audio->Initialize(this);
    StatusCaption = [this](const std::string& t) { ControlStatusCaption(t); };
    SongCaption = [this](const std::string& t) { ControlSongCaption(t); };
    StationCaption = [this](const std::string& t) { ControlStationCaption(t); };
    TrayIcon = this;
    InstallRadioHandlers();

    // A stored volume that is not a whole number (a hand-edited file) falls
    // back to the default rather than silencing the radio.
    std::string stored = Config().GetValue(keys::kVolume);
    if (!IsDigits(stored)) stored = keys::kVolumeDefault;
    const long long volume = stored.size() > 9 ? 100 : std::stoll(stored);
    {
        const QSignalBlocker block(spVolumeSlider1);
        spVolumeSlider1->setValue(static_cast<int>(std::min<long long>(volume, 100)));
    }
    spVolumeSlider1Change();
}

void TForm1::InstallRadioHandlers() {
    if (!Audio) return;
    // The status rows are one listener of the engine; the window's captions
    // and tray are its view.
    m_radioStatus = std::make_unique<TVRadioStatus>(WindowRadioView());
    Audio->AddListener(m_radioStatus->Listener());
    Audio->AddListener([this](const RadioEvent& e) {
        if (m_search) m_search->RadioEventSeen(e.code);
    });
    feedNowPlaying();
}

void TForm1::FormActivate() {
    if (Activated) return;
    RadioSheet = spSkinPageControl1->widget(0);
    TelevisionSheet = spSkinPageControl1->widget(1);
    MovieTrailersSheet = spSkinPageControl1->widget(2);
    RadioCaption = spSkinPageControl1->tabText(0);
    TelevisionCaption = spSkinPageControl1->tabText(1);
    MovieTrailersCaption = spSkinPageControl1->tabText(2);
    if (Config().GetValue(keys::kIsServer) != "True" && m_logForm) {
        m_logForm->show();
        placeLogForm();
        activateWindow();
    }
    Activated = true;
    showMediaPanels();
    QTimer::singleShot(kEarlyBalloonDelayMs, this, &TForm1::showPendingBalloons);
}

// ---- tabs ----------------------------------------------------------------------

void TForm1::showMediaPanels() {
    for (int i = 0; i < spSkinPageControl1->count(); ++i)
        spSkinPageControl1->setTabVisible(i, true);
    TVArr* options = Config().GetChild(keys::kOptions);
    const std::pair<const char*, QWidget*> pairs[] = {{keys::kOptSwitchRadio, RadioSheet},
                                                      {keys::kOptSwitchTv, TelevisionSheet},
                                                      {keys::kOptSwitchMovie, MovieTrailersSheet}};
    for (const auto& [option, sheet] : pairs) {
        // An option that is not a number keeps its tab (only 0 hides it).
        if (sheet && options && !OptionFlag(options->GetValue(option), true))
            spSkinPageControl1->setTabVisible(spSkinPageControl1->indexOf(sheet), false);
    }
    for (int i = 0; i < spSkinPageControl1->count(); ++i) {
        if (spSkinPageControl1->isTabVisible(i)) {
            const QSignalBlocker block(spSkinPageControl1);
            spSkinPageControl1->setCurrentIndex(i);
            break;
        }
    }
    spSkinPageControl1Change();
}

void TForm1::spSkinPageControl1Change() {
    const int index = spSkinPageControl1->currentIndex();
    const bool anyVisible = index >= 0 && spSkinPageControl1->isTabVisible(index);
    const QString caption = anyVisible ? spSkinPageControl1->tabText(index) : QString();
    const bool activated = Activated;
    ControlListView1->setFixedHeight(activated && caption == RadioCaption ? kStatusRowsAll
                                                                          : kStatusRowsOne);
    if (activated && caption == MovieTrailersCaption && m_trailers) {
        // The browser goes into its panel before the page is first written.
        if (!m_trailerBrowserPlaced) {
            placeInPanel(spSkinPanel10, m_trailers->BrowserWidget());
            m_trailerBrowserPlaced = true;
        }
        m_trailers->MovieTrailersInit();
    }
    QWidget* player =
        m_television && m_televisionPlayerPlaced ? m_television->PlayerWidget() : nullptr;
    if (activated && caption == TelevisionCaption) {
        if (m_television) m_television->TelevisionInit();
        if (player) player->show();
    } else if (player) {
        player->hide();
    }
}

// ---- play and stop -----------------------------------------------------------

void TForm1::PlayButtonClick() {
    QWidget* page = spSkinPageControl1->currentWidget();
    StopButtonClick();
    bool started = false;
    auto selectedRecord = [](QTreeWidget* list) -> TVArr* {
        const auto selected = list->selectedItems();
        return selected.isEmpty() ? nullptr : platform::RowRecord(selected.first());
    };
    auto logPlayed = [this](TVArr* record) {
        if (m_logForm)
            m_logForm->Memo1->setPlainText(platform::ToQt(record->GetValue("station")) +
                                           QLatin1Char('\n') +
                                           platform::ToQt(record->GetValue("url")));
    };
    if (page && page == MovieTrailersSheet) {
        if (TVArr* clip = selectedRecord(MovieTrailersListView); clip && m_trailers) {
            m_trailers->SetUrl(clip->GetValue("url"));
            m_trailers->Play();
            nowPlayingStarted(DesktopNowPlaying::Kind::Video,
                              MovieTrailersListView->selectedItems().first()->text(0),
                              clip->GetValue("url"));
            started = true;
        }
    }
    if (page && page == TelevisionSheet) {
        if (TVArr* channel = selectedRecord(TelevisionSkinListView); channel && m_television) {
            logPlayed(channel);
            if (!m_television->Usable()) m_television->ShowOldVersionDialog();
            m_television->SetUrl(channel->GetValue("url"));
            m_television->Play();
            if (m_television->Usable())
                nowPlayingStarted(DesktopNowPlaying::Kind::Video,
                                  platform::ToQt(channel->GetValue("station")),
                                  channel->GetValue("url"));
            started = true;
        }
    }
    if (page && page == RadioSheet) {
        if (TVArr* station = selectedRecord(RadioListView1)) {
            logPlayed(station);
            // The name as the list shows it (the desktop parts use it).
            playRadioAddress(station->GetValue("url"), station,
                             RadioListView1->selectedItems().first()->text(0));
            m_search->ReportPlay(*station);
            started = true;
        }
    }
    if (!started) ControlStatusCaption(kChooseText);
}

void TForm1::playRadioAddress(const std::string& url, TVArr* station, const QString& name) {
    if (!Audio) return;
    applyRadioOptions(station);
    if (TextPos(url, "m3u") > 0 || TextPos(url, "pls") > 0)
        Audio->PlayPlaylistUrl(url);
    else
        Audio->PlayUrl(url);
    nowPlayingStarted(DesktopNowPlaying::Kind::Radio, name, url);
    showStationLogo(station);
}

void TForm1::applyRadioOptions(TVArr* station) {
    // An own station's code page wins over the option.
    TVArr* options = Config().GetChild(keys::kOptions);
    const std::string own = station ? station->GetValue("codepage") : std::string();
    const std::string chosen = options ? options->GetValue(keys::kOptTitleCodePage) : "";
    const TitleCodePage page = TitleCodePageFrom(own);
    Audio->SetTitleCodePage(page != TitleCodePage::Auto ? page : TitleCodePageFrom(chosen));
    Audio->SetReconnect(!options || OptionFlag(options->GetValue(keys::kOptReconnect), true));
}

void TForm1::StopButtonClick() {
    ControlStatusCaption("Stopped");
    ControlStationCaption("");
    ControlSongCaption("");
    if (Audio) Audio->Stop();
    if (m_television) m_television->Stop();
    if (m_trailers && m_trailers->PageExists()) m_trailers->Stop();
    nowPlayingStopped();
}

void TForm1::PlayStation(const std::string& address) {
    StopButtonClick();
    if (m_logForm) m_logForm->Memo1->setPlainText(platform::ToQt(address));
    // Played as a station of the list is; its name comes from the stream.
    playRadioAddress(address, nullptr, QString());
}

void TForm1::RadioListView1DblClick() {
    if (!RadioListView1->selectedItems().isEmpty()) PlayButtonClick();
}

void TForm1::TelevisionSkinListViewDblClick() {
    PlayButtonClick();
}

void TForm1::MovieTrailersListViewDblClick() {
    PlayButtonClick();
}

// ---- radio tab -------------------------------------------------------------------

void TForm1::RadioTreeView1Change(QTreeWidgetItem* node) {
    if (m_search->IsSearchNode(node)) {
        RadioAddNewStationToolBar1->setVisible(false);
        m_search->Refill();
        return;
    }
    FillStationList(node);
    const bool userStations = platform::AbsoluteIndex(node) == 1;
    RadioAddNewStationToolBar1->setVisible(userStations);
}

QMenu* TForm1::radioListMenu() const {
    return platform::AbsoluteIndex(SelectedRadioNode()) == 1 ? RadioUserStationsPopupMenu1
                                                             : RadioListViewPopupMenu1;
}

void TForm1::RadioListViewPopupMenu1Popup() {
    QTreeWidgetItem* node = SelectedRadioNode();
    if (!node) return;
    if (m_search->IsSearchNode(node)) {
        // Search results mix favorites and others: the row decides.
        const bool favorite = IsFavorite(SelectedStation());
        RadioPopup1RemoveFromFavorites->setVisible(favorite);
        RadioPopup1AddToFavorites->setVisible(!favorite);
        return;
    }
    const bool favoritesShown = platform::AbsoluteIndex(node) == 0;
    RadioPopup1RemoveFromFavorites->setVisible(favoritesShown);
    RadioPopup1AddToFavorites->setVisible(!favoritesShown);
}

void TForm1::AddNewStationButton1Click() {
    AddNewStationCommand(this, [this] { PlayButtonClick(); });
}

void TForm1::RadioUserStationEdit1Click() {
    EditUserStationCommand(this);
}

void TForm1::RadioUserStationRemove1Click() {
    RemoveUserStationCommand();
}

// ---- status list and volume ------------------------------------------------------

void TForm1::ControlStatusCaption(const std::string& text) {
    QTreeWidgetItem* row = ControlListView1 ? ControlListView1->topLevelItem(0) : nullptr;
    if (!row) return;
    const QString shown = ShownStatusText(platform::ToQt(text));
    if (row->text(2) != shown) setStatusRowValue(row, shown);
}

void TForm1::ControlStationCaption(const std::string& text) {
    if (QTreeWidgetItem* row = ControlListView1->topLevelItem(1))
        setStatusRowValue(row, platform::ToQt(text));
}

void TForm1::ControlSongCaption(const std::string& text) {
    if (QTreeWidgetItem* row = ControlListView1->topLevelItem(2))
        setStatusRowValue(row, platform::ToQt(text));
}

std::string TForm1::StatusRowText(int row) const {
    QTreeWidgetItem* item = ControlListView1->topLevelItem(row);
    return item ? item->text(2).toStdString() : std::string();
}

void TForm1::spVolumeSlider1Change() {
    const int v = spVolumeSlider1->value();
    if (Audio) Audio->SetVolume(v);
    Config().SetValue(keys::kVolume, v);
    VolumeStatic->setText(platform::ToQt(Config().GetValue(keys::kVolume)) + QLatin1Char('%'));
    nowPlayingVolume(v);
}

void TForm1::ShowBalloon(const std::string& title, const std::string& text) {
    const bool song = title == kSongBalloonTitle;
    // A stream that clears its title has no song to announce, and a song
    // sent again (after a reconnect) was announced already.
    if (song && (text.empty() || !isNewSong(text))) return;
    m_balloons.push_back({title, text});
    // A song names its station below the title.
    std::string shown = text;
    const std::string station = song ? platform::FromQt(NowPlayingModel()->station()) : "";
    if (!station.empty()) shown += "\r\n" + station;
    if (routeBalloon(title, shown)) return;
    showTrayMessage(title, shown);
}

void TForm1::showTrayMessage(const std::string& title, const std::string& text) {
    QString shownText = platform::ToQt(text);
    shownText.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Titles come from stream servers: never rendered as markup.
    if (spTrayIcon1)
        spTrayIcon1->showMessage(platform::AsLiteralText(tr(title.c_str())),
                                 platform::AsLiteralText(shownText), QSystemTrayIcon::Information);
}

// ---- menus, links, feedback ------------------------------------------------------

void TForm1::MainMenuOptionsClick() {
    {
        TOptionsForm form(this);
        form.exec();
    }
    showMediaPanels();
    m_search->ApplySettings();
}

void TForm1::CorvantaLabelClick() {
    QDesktopServices::openUrl(QUrl(QString::fromUtf8(kVendorSite)));
}

void TForm1::spSkinButton1Click() {
    if (!m_feedbackForm) return;
    // The skin comes with the first showing, so that the start does not wait
    // for the styling of a window it does not show.
    if (m_dumpForm && m_feedbackForm->styleSheet().isEmpty())
        m_feedbackForm->setStyleSheet(m_dumpForm->WindowSkin());
    // The feedback window has no owner widget: it is made a dialog of the
    // main window for the window manager (no minimise or maximise buttons).
    m_feedbackForm->winId();
    if (QWindow* handle = m_feedbackForm->windowHandle())
        handle->setTransientParent(windowHandle());
    m_feedbackForm->exec();
}

// ---- player panels ------------------------------------------------------------------

void TForm1::spSkinPanel7Resize() {
    QWidget* player =
        m_television && m_televisionPlayerPlaced ? m_television->PlayerWidget() : nullptr;
    if (!player || !player->isVisible()) return;
    // One one-shot timer per resize; each deletes itself once it has fired.
    QTimer::singleShot(kPlayerRepositionDelayMs, this, &TForm1::OnTimeEvent);
}

void TForm1::OnTimeEvent() {
    if (m_television) m_television->UpdatePosition();
}

void TForm1::WindowsMediaPlayer1PlayStateChange() {
    if (!m_television) return;
    const std::string status = m_television->Status();
    ControlStatusCaption(status);
    nowPlayingVideoStatus(status);
}

void TForm1::WindowsMediaPlayer1Error() {
    if (!m_television || m_television->ErrorCount() <= 0) return;
    const std::string description = m_television->ErrorDescription(0);
    StopButtonClick();
    ControlStatusCaption(description);
}

void TForm1::spSkinPanel10Resize() {
    if (m_trailers && m_trailerBrowserPlaced) m_trailers->UpdatePosition();
}

// ---- window events ------------------------------------------------------------------

void TForm1::keyPressEvent(QKeyEvent* event) {
    // Only a key delivered to the window itself counts: keys that a focused
    // control ignored arrive here too, and those must not close the program.
    // A key goes first to the window's focus widget (even while the window is
    // not active), so that decides who received it.
    QWidget* focus = QWidget::keyboardGrabber();
    if (!focus) focus = focusWidget();
    if (focus && focus != this) {
        event->ignore();
        return;
    }
    event->accept();
    FormKeyDown();
}

void TForm1::FormKeyDown() {
    // The key ends the program through the normal close, so the settings and
    // the user's stations are saved.
    close();
}

void TForm1::closeEvent(QCloseEvent* event) {
    // Each save is attempted even when the one before failed; failures are
    // reported, never silent.
    try {
        // One rewrite of the settings file for all of them.
        TVIniBatch settings(Ini());
        SaveSettings();
        SaveDirectorySettings();
        saveDesktopState();
        saveWindowPlacement();
        settings.Commit();
    } catch (const std::exception& e) {
        platform::ShowMessage(
            tr("The settings could not be saved.").toStdString() + "\r\n" + e.what(),
            platform::MsgButtons::Ok, platform::MsgIcon::Error);
    }
    try {
        SaveRadioUserData();
    } catch (const std::exception& e) {
        platform::ShowMessage(
            tr("Your favorites and stations could not be saved.").toStdString() + "\r\n" + e.what(),
            platform::MsgButtons::Ok, platform::MsgIcon::Error);
    }
    // All is saved (whatever else a close keeps goes above): from here on a
    // second quit signal may end the process.
    QuitControl::SavesDone();
    if (spTrayIcon1) spTrayIcon1->hide();
    // A window closed before its first frame makes no tray icon afterwards.
    m_firstFrameFinished = true;
    if (m_logForm) m_logForm->close();
    event->accept();
}

bool TForm1::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) FormActivate();
    if (event->type() == QEvent::Move) placeLogForm();
    if (event->type() == QEvent::Show && !Activated)
        QTimer::singleShot(0, this, [this] { FormActivate(); });
    if (event->type() == QEvent::Paint && !m_firstFrameFinished)
        QTimer::singleShot(0, this, &TForm1::finishAfterFirstFrame);
    return QMainWindow::event(event);
}

void TForm1::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // Minimised windows go to the tray when there is one to bring them back.
    if (event->type() == QEvent::WindowStateChange && isMinimized() &&
        QSystemTrayIcon::isSystemTrayAvailable())
        QTimer::singleShot(0, this, &QWidget::hide);
}

void TForm1::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    shareExtraRoom();
}

void TForm1::shareExtraRoom() {
    // In the smallest window everything has its first widths.
    const int extra = std::max(0, width() - kWindowWidth);
    const int treeExtra = extra / kTreeShareOfExtraWidth;
    for (QTreeWidget* tree : {RadioTreeView1, TelevisionTreeView, MovieTrailersTreeView})
        tree->setFixedWidth(kTreeWidth + treeExtra);
    widenFirstColumn(RadioListView1, extra - treeExtra, kRadioNameWidth, kRadioGenreWidth);
    widenFirstColumn(TelevisionSkinListView, extra - treeExtra, kTelevisionNameWidth,
                     kTelevisionDescriptionWidth);
}

void TForm1::restoreWindowPlacement() {
    using namespace keys;
    const auto width = iniNumber(kIniWindowWidth);
    const auto height = iniNumber(kIniWindowHeight);
    const auto left = iniNumber(kIniWindowLeft);
    const auto top = iniNumber(kIniWindowTop);
    std::optional<QPoint> corner;
    if (left && top) corner = QPoint(*left, *top);
    const WindowPlace place = fitToScreens(
        corner, QSize(width.value_or(kWindowWidth), height.value_or(kWindowHeight)), minimumSize());
    resize(place.size);
    if (place.corner) move(*place.corner);
    if (iniNumber(kIniWindowMaximized).value_or(0) == 1) setWindowState(Qt::WindowMaximized);
}

void TForm1::saveWindowPlacement() {
    using namespace keys;
    // A maximised window keeps the size it comes back to.
    const bool maximized = isMaximized();
    const QRect normal = maximized ? normalGeometry() : geometry();
    // The corner is known only once the window has been shown.
    if (isVisible() && !maximized) {
        Ini().WriteText(kIniSection, kIniWindowLeft, std::to_string(pos().x()));
        Ini().WriteText(kIniSection, kIniWindowTop, std::to_string(pos().y()));
    }
    Ini().WriteText(kIniSection, kIniWindowWidth, std::to_string(normal.width()));
    Ini().WriteText(kIniSection, kIniWindowHeight, std::to_string(normal.height()));
    Ini().WriteText(kIniSection, kIniWindowMaximized, maximized ? "1" : "0");
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (desktopEvent(watched, event)) return true;
    if (event->type() == QEvent::MouseButtonDblClick) {
        if (watched == RadioListView1->viewport())
            RadioListView1DblClick();
        else if (watched == TelevisionSkinListView->viewport())
            TelevisionSkinListViewDblClick();
        else if (watched == MovieTrailersListView->viewport())
            MovieTrailersListViewDblClick();
    } else if (event->type() == QEvent::Resize) {
        if (watched == spSkinPanel7)
            spSkinPanel7Resize();
        else if (watched == spSkinPanel10)
            spSkinPanel10Resize();
    }
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace aerolune
