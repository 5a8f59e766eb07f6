// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/BottomPanel.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "app/KeyboardShortcuts.h"
#include "app/SkinImages.h"
#include "app/StatusTexts.h"
#include "app/WindowTexts.h"
#include "app/WindowWidgets.h"
#include "platform/qtwidgets/TVPlainText.h"
#include "platform/qtwidgets/TVQtTree.h"

namespace aerolune {

namespace {

constexpr int kBottomPanelHeight = 109;
constexpr int kStatusRowsAll = 50;
constexpr int kStatusRowsOne = 15;
constexpr int kVolumeSliderWidth = 110;
constexpr int kVolumeSliderMinWidth = 50;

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

// A screen reader reads a status row as one line: "Status: playing".
void setStatusRowValue(QTreeWidgetItem* row, const QString& value) {
    row->setText(2, value);
    row->setToolTip(2, value);
    QString label = row->text(1);
    if (label.endsWith(QLatin1Char(':'))) label.chop(1);
    label = label.trimmed();
    row->setData(1, Qt::AccessibleTextRole, label);
    row->setData(2, Qt::AccessibleTextRole,
                 WindowText::tr("%1: %2", "a status row read aloud: its name, its value")
                     .arg(label, value.isEmpty() ? WindowText::tr("none") : value));
}

QToolButton* imageButton(QWidget* box, const char* name, const QIcon& icon, const char* tip) {
    auto* b = new QToolButton(box);
    b->setObjectName(QString::fromUtf8(name));
    b->setIcon(icon);
    b->setIconSize(QSize(30, 30));
    b->setFixedSize(32, 32);
    b->setToolTip(WindowText::tr(tip));
    b->setAccessibleName(WindowText::tr(tip));
    // Play and Stop take the focus by Tab and show it.
    b->setFocusPolicy(Qt::StrongFocus);
    b->setAutoRaise(false);
    return b;
}

QLabel* boxLabel(QWidget* box, const char* text) {
    auto* l = new QLabel(WindowText::tr(text), box);
    l->setStyleSheet(QStringLiteral("color: #3a4654; background: transparent;"));
    return l;
}

}  // namespace

BottomPanel::BottomPanel(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("BottomPanel"));
    setFixedHeight(kBottomPanelHeight);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(6);
    layout->addWidget(buildLinks());
    auto* right = new QVBoxLayout;
    right->setSpacing(4);
    right->addWidget(buildStatusList());
    // The control box keeps its place at the bottom when the list shrinks.
    right->addStretch();
    right->addWidget(buildControlBox());
    layout->addLayout(right, 1);
}

QWidget* BottomPanel::buildLinks() {
    auto* left = new QWidget(this);
    left->setFixedWidth(176);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 4, 0, 4);
    leftLayout->setSpacing(10);
    CorvantaLabel = LinkLabel(left, "CorvantaLabel", QStringLiteral("www.aerolune.app"),
                              WindowText::tr("visit official site."));
    CorvantaLabel->setAlignment(Qt::AlignHCenter);
    CorvantaLabel->setAccessibleName(WindowText::tr("Visit the official site"));
    spSkinButton1 = new QPushButton(WindowText::tr("Leave Your Feedback"), left);
    spSkinButton1->setObjectName(QStringLiteral("spSkinButton1"));
    spSkinButton1->setMinimumHeight(28);
    leftLayout->addWidget(CorvantaLabel);
    leftLayout->addWidget(spSkinButton1);
    leftLayout->addStretch();
    connect(CorvantaLabel, &QLabel::linkActivated, this, &BottomPanel::siteClicked);
    connect(spSkinButton1, &QPushButton::clicked, this, &BottomPanel::feedbackClicked);
    return left;
}

QWidget* BottomPanel::buildStatusList() {
    ControlListView1 = new QTreeWidget(this);
    QTreeWidget* list = ControlListView1;
    list->setObjectName(QStringLiteral("ControlListView1"));
    list->setHeaderHidden(true);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setItemDelegate(new StatusListDelegate(list));
    list->setFixedHeight(kStatusRowsAll);
    list->setAccessibleName(WindowText::tr("Playback status"));
    // The value column takes the room left, so a click never scrolls it
    // sideways; long texts end in "…" with the whole text as a tooltip. Rows
    // can be chosen and copied.
    list->header()->setStretchLastSection(true);
    list->setAutoScroll(false);
    list->setTextElideMode(Qt::ElideRight);
    list->setWordWrap(false);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setFocusPolicy(Qt::ClickFocus);
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    list->installEventFilter(this);
    connect(list, &QTreeWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        QTreeWidgetItem* item = ControlListView1->itemAt(pos);
        if (!item) return;
        const int row = ControlListView1->indexOfTopLevelItem(item);
        QMenu menu(this);
        QAction* copy = menu.addAction(WindowText::tr("Copy"));
        copy->setEnabled(!item->text(2).isEmpty());
        if (menu.exec(ControlListView1->viewport()->mapToGlobal(pos)) == copy) CopyStatusRow(row);
    });
    return list;
}

QWidget* BottomPanel::buildControlBox() {
    auto* box = new ControlBox(this);
    box->setObjectName(QStringLiteral("ControlBox"));
    box->setFixedHeight(40);
    auto* boxLayout = new QHBoxLayout(box);
    boxLayout->setContentsMargins(10, 2, 10, 2);
    boxLayout->setSpacing(6);
    PlayButton =
        imageButton(box, "PlayButton", PlayImage(), QT_TRANSLATE_NOOP("aerolune::TForm1", "Play"));
    StopButton =
        imageButton(box, "StopButton", StopImage(), QT_TRANSLATE_NOOP("aerolune::TForm1", "Stop"));
    spVolumeSlider1 = new QSlider(Qt::Horizontal, box);
    spVolumeSlider1->setObjectName(QStringLiteral("spVolumeSlider1"));
    spVolumeSlider1->setRange(0, 100);
    // Its full width where the box has room; narrower where the labels are
    // longer (German, Russian), so the percentage keeps its own place.
    spVolumeSlider1->setMaximumWidth(kVolumeSliderWidth);
    spVolumeSlider1->setMinimumWidth(kVolumeSliderMinWidth);
    spVolumeSlider1->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The value is read from the slider itself (0 to 100).
    spVolumeSlider1->setAccessibleName(WindowText::tr("Volume"));
    spVolumeSlider1->setAccessibleDescription(WindowText::tr("Volume in percent"));
    VolumeStatic = new QLabel(box);
    VolumeStatic->setObjectName(QStringLiteral("VolumeStatic"));
    VolumeStatic->setStyleSheet(
        QStringLiteral("font-weight: bold; color: #1f4f82; background: transparent;"));
    // Room for "100%" beside the slider's handle.
    QFont bold = VolumeStatic->font();
    bold.setBold(true);
    VolumeStatic->setFixedWidth(QFontMetrics(bold).horizontalAdvance(QStringLiteral("100%")) + 4);
    boxLayout->addWidget(boxLabel(box, QT_TRANSLATE_NOOP("aerolune::TForm1", "Play :")));
    boxLayout->addWidget(PlayButton);
    boxLayout->addSpacing(6);
    boxLayout->addWidget(boxLabel(box, QT_TRANSLATE_NOOP("aerolune::TForm1", "Stop :")));
    boxLayout->addWidget(StopButton);
    boxLayout->addSpacing(10);
    boxLayout->addWidget(boxLabel(box, QT_TRANSLATE_NOOP("aerolune::TForm1", "Volume :")));
    boxLayout->addWidget(spVolumeSlider1);
    boxLayout->addSpacing(4);
    boxLayout->addWidget(VolumeStatic);
    boxLayout->addStretch();
    connect(PlayButton, &QToolButton::clicked, this, &BottomPanel::playClicked);
    connect(StopButton, &QToolButton::clicked, this, &BottomPanel::stopClicked);
    connect(spVolumeSlider1, &QSlider::valueChanged, this, &BottomPanel::volumeMoved);
    return box;
}

void BottomPanel::InitStatusRows() {
    QTreeWidget* list = ControlListView1;
    list->clear();
    list->setColumnCount(3);
    list->setColumnWidth(0, 0);
    list->setColumnWidth(1, 55);
    list->setColumnWidth(2, 500);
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
        auto* row = new QTreeWidgetItem(list);
        row->setText(1, WindowText::tr(label.source, label.comment));
        setStatusRowValue(row, QString());
    }
}

void BottomPanel::ShowAllRows(bool all) {
    ControlListView1->setFixedHeight(all ? kStatusRowsAll : kStatusRowsOne);
}

void BottomPanel::ControlStatusCaption(const std::string& text) {
    QTreeWidgetItem* row = ControlListView1->topLevelItem(0);
    if (!row) return;
    const QString shown = ShownStatusText(platform::ToQt(text));
    if (row->text(2) != shown) setStatusRowValue(row, shown);
}

void BottomPanel::ControlStationCaption(const std::string& text) {
    if (QTreeWidgetItem* row = ControlListView1->topLevelItem(1))
        setStatusRowValue(row, platform::ToQt(text));
}

void BottomPanel::ControlSongCaption(const std::string& text) {
    if (QTreeWidgetItem* row = ControlListView1->topLevelItem(2))
        setStatusRowValue(row, platform::ToQt(text));
}

void BottomPanel::ShowSongBalloon(const std::string& title, const std::string& text) {
    Q_EMIT songAnnounced(title, text);
}

std::string BottomPanel::StatusRowText(int row) const {
    QTreeWidgetItem* item = ControlListView1->topLevelItem(row);
    return item ? item->text(2).toStdString() : std::string();
}

void BottomPanel::CopyStatusRow(int row) {
    if (QTreeWidgetItem* item = ControlListView1->topLevelItem(row))
        if (!item->text(2).isEmpty()) QApplication::clipboard()->setText(item->text(2));
}

void BottomPanel::ShowStationLogo(const QIcon& icon) {
    if (QTreeWidgetItem* row = ControlListView1->topLevelItem(1)) row->setIcon(2, icon);
}

void BottomPanel::ShowVolume(int volume) {
    {
        const QSignalBlocker block(spVolumeSlider1);
        spVolumeSlider1->setValue(volume);
    }
    VolumeStatic->setText(QString::number(volume) + QLatin1Char('%'));
}

bool BottomPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched != ControlListView1) return QFrame::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress &&
        IsShortcut(static_cast<QKeyEvent*>(event), WindowCommand::CopyStatusRow)) {
        QTreeWidgetItem* current = ControlListView1->currentItem();
        CopyStatusRow(current ? ControlListView1->indexOfTopLevelItem(current) : 2);
        event->accept();
        return true;
    }
    if (event->type() == QEvent::Resize) {
        // The value column ends at the list's edge, so nothing is out of
        // sight to scroll to.
        const int room = ControlListView1->viewport()->width() - ControlListView1->columnWidth(0) -
                         ControlListView1->columnWidth(1);
        ControlListView1->setColumnWidth(2, std::max(0, room));
    }
    return QFrame::eventFilter(watched, event);
}

}  // namespace aerolune
