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
#include <QShortcut>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "app/KeyboardShortcuts.h"
#include "app/Playback.h"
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
    right->addWidget(buildKeptRow());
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
        // The Song row also saves the song.
        QAction* save = nullptr;
        QAction* record = nullptr;
        if (row == 2) {
            menu.addSeparator();
            save = menu.addAction(WindowText::tr("Save This Song"));
            save->setEnabled(!item->text(2).isEmpty());
            record = menu.addAction(WindowText::tr("Record Every Song"));
            record->setCheckable(true);
            record->setChecked(m_recording);
        }
        QAction* chosen = menu.exec(ControlListView1->viewport()->mapToGlobal(pos));
        if (chosen == copy) CopyStatusRow(row);
        if (chosen && chosen == save) Q_EMIT saveSongRequested();
        if (chosen && chosen == record) Q_EMIT recordRequested(!m_recording);
    });
    buildSongShortcuts();
    return list;
}

void BottomPanel::FollowSongSaving(Playback& core) {
    connect(this, &BottomPanel::saveSongRequested, &core, &Playback::SaveSong);
    connect(this, &BottomPanel::recordRequested, &core, &Playback::SetRecording);
    connect(&core, &Playback::recordingChanged, this, [this](bool on) { m_recording = on; });
}

void BottomPanel::FollowPlayback(Playback& core) {
    connect(this, &BottomPanel::pauseClicked, &core,
            [&core] { core.IsPaused() ? core.Play() : core.Pause(); });
    connect(this, &BottomPanel::seekRequested, &core, &Playback::SeekTo);
    connect(this, &BottomPanel::seekByRequested, &core, &Playback::SeekBy);
    connect(this, &BottomPanel::liveClicked, &core, &Playback::GoLive);
    connect(this, &BottomPanel::songAnnounced, &core, &Playback::AnnounceSong);
    connect(&core, &Playback::statusText, this, &BottomPanel::ControlStatusCaption);
    connect(&core, &Playback::stationText, this, &BottomPanel::ControlStationCaption);
    connect(&core, &Playback::songText, this, &BottomPanel::ControlSongCaption);
    connect(&core, &Playback::volumeChanged, this, &BottomPanel::ShowVolume);
    FollowSongSaving(core);
    connect(&core, &Playback::keptChanged, this, &BottomPanel::ShowKept);
}

void BottomPanel::buildSongShortcuts() {
    auto* save = new QShortcut(this);
    save->setKeys(ShortcutKeys(WindowCommand::SaveSong));
    save->setContext(Qt::WindowShortcut);
    connect(save, &QShortcut::activated, this, &BottomPanel::saveSongRequested);
    auto* record = new QShortcut(this);
    record->setKeys(ShortcutKeys(WindowCommand::RecordSongs));
    record->setContext(Qt::WindowShortcut);
    connect(record, &QShortcut::activated, this, [this] { Q_EMIT recordRequested(!m_recording); });
}

QWidget* BottomPanel::buildKeptRow() {
    m_keptRow = new QWidget(this);
    m_keptRow->setObjectName(QStringLiteral("KeptRow"));
    m_keptRow->setFixedHeight(14);
    auto* row = new QHBoxLayout(m_keptRow);
    row->setContentsMargins(2, 0, 2, 0);
    row->setSpacing(6);
    KeptSlider = new QSlider(Qt::Horizontal, m_keptRow);
    KeptSlider->setObjectName(QStringLiteral("KeptSlider"));
    KeptSlider->setFixedHeight(12);
    KeptSlider->setAccessibleName(WindowText::tr("Position in what was kept"));
    KeptSlider->setAccessibleDescription(
        WindowText::tr("Drag or step back and forward in the station's last minutes"));
    KeptSlider->setSingleStep(100);  // 10 s
    KeptSlider->setPageStep(600);    // 60 s
    BehindLiveLabel = new QLabel(m_keptRow);
    BehindLiveLabel->setObjectName(QStringLiteral("BehindLiveLabel"));
    BehindLiveLabel->setAccessibleName(WindowText::tr("Behind live"));
    BehindLiveLabel->setStyleSheet(QStringLiteral("color: #3a4654; font-size: 9px;"));
    LiveButton = new QToolButton(m_keptRow);
    LiveButton->setObjectName(QStringLiteral("LiveButton"));
    LiveButton->setText(WindowText::tr("Live"));
    LiveButton->setAccessibleName(WindowText::tr("Back to live"));
    LiveButton->setToolTip(WindowText::tr("Back to live"));
    LiveButton->setFixedHeight(14);
    LiveButton->setStyleSheet(QStringLiteral("font-size: 9px; padding: 0 4px;"));
    row->addWidget(KeptSlider, 1);
    row->addWidget(BehindLiveLabel);
    row->addWidget(LiveButton);
    m_keptRow->hide();
    // A drag seeks where it is let go; a step (keys, a click beside the
    // handle) at once.
    connect(KeptSlider, &QSlider::sliderReleased, this,
            [this] { Q_EMIT seekRequested(KeptSlider->value() / 10.0); });
    connect(KeptSlider, &QSlider::actionTriggered, this, [this](int action) {
        if (action == QAbstractSlider::SliderMove || action == QAbstractSlider::SliderNoAction)
            return;
        Q_EMIT seekRequested(KeptSlider->sliderPosition() / 10.0);
    });
    connect(LiveButton, &QToolButton::clicked, this, &BottomPanel::liveClicked);
    addKeptKeys();
    return m_keptRow;
}

// The step and live keys of the shortcut table work in the whole window
// (a text field keeps its own Ctrl+Left and Ctrl+Right).
void BottomPanel::addKeptKeys() {
    const std::pair<WindowCommand, double> steps[] = {{WindowCommand::StepBack, -10},
                                                      {WindowCommand::StepForward, 10},
                                                      {WindowCommand::StepBackLong, -60},
                                                      {WindowCommand::StepForwardLong, 60}};
    for (const auto& [command, by] : steps) {
        auto* key = new QShortcut(this);
        key->setKeys(ShortcutKeys(command));
        key->setContext(Qt::WindowShortcut);
        connect(key, &QShortcut::activated, this, [this, by = by] { Q_EMIT seekByRequested(by); });
    }
    auto* live = new QShortcut(this);
    live->setKeys(ShortcutKeys(WindowCommand::GoLive));
    live->setContext(Qt::WindowShortcut);
    connect(live, &QShortcut::activated, this, &BottomPanel::liveClicked);
}

QString BottomPanel::BehindLiveText(double seconds) {
    const int s = std::max(0, static_cast<int>(seconds + 0.5));
    return QStringLiteral("\u2212%1:%2").arg(s / 60).arg(s % 60, 2, 10, QLatin1Char('0'));
}

void BottomPanel::ShowKept(bool kept, double oldest, double live, double heard, bool paused) {
    PauseButton->setChecked(kept && paused);
    const bool shown = kept && live - oldest >= 1.0;
    m_keptRow->setVisible(shown);
    if (!shown) return;
    if (!KeptSlider->isSliderDown()) {
        const QSignalBlocker quiet(KeptSlider);
        KeptSlider->setRange(static_cast<int>(oldest * 10), static_cast<int>(live * 10));
        KeptSlider->setValue(static_cast<int>(heard * 10));
    }
    BehindLiveLabel->setText(BehindLiveText(live - heard));
    LiveButton->setEnabled(live - heard >= 2.0);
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
    PauseButton = imageButton(box, "PauseButton", PauseImage(),
                              QT_TRANSLATE_NOOP("aerolune::TForm1", "Pause"));
    PauseButton->setCheckable(true);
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
    // Beside Play without a label of its own (the box has no room for one):
    // its tooltip and accessible name say "Pause".
    boxLayout->addWidget(PauseButton);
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
    connect(PauseButton, &QToolButton::clicked, this, [this] {
        // The button shows the state the core reports, not its own toggle.
        PauseButton->setChecked(!PauseButton->isChecked());
        Q_EMIT pauseClicked();
    });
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
