// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/optionsFormUnit.h"

#include <QCheckBox>
#include <QCollator>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTimeEdit>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include <algorithm>
#include <cstdlib>

#include "app/FollowSelection.h"
#include "app/Translations.h"
#include "core/SettingsKeys.h"
#include "core/SleepAlarm.h"
#include "core/TVCommonUnit.h"
#include "core/VersionText.h"
#include "core/initUnit.h"
#include "platform/messagebox/TVMessageBox.h"
#include "platform/qtwidgets/TVQtTree.h"
#include "radio/RadioUnit.h"
#include "radio/StationDirectory.h"
#include "radio/TVAudioParsers.h"

namespace aerolune {

namespace {

// The options dialog copies the program's option values into widgets when it is shown and writes
// them back only when Ok is clicked. The constructor builds a stack of pages and a tree beside it,
// and each tree node carries the address of its page under kPageRole, so a change of current node
// brings that page to the front. FormShow and OkButtonClick reach the stored values through
// options(). Cancel and Escape leave through reject() and write nothing.
constexpr int kPageRole = Qt::UserRole + 1;

// The alarm's problems as the settings check names them, marked here for
// the dialog's translations.
static_assert(std::string_view(kAlarmBadTime) ==
              QT_TRANSLATE_NOOP("aerolune::TOptionsForm",
                                "The alarm time is not a time of day (HH:MM): %1"));
static_assert(std::string_view(kAlarmBadDays) ==
              QT_TRANSLATE_NOOP("aerolune::TOptionsForm",
                                "The alarm days are not weekdays 1 to 7: %1"));
static_assert(std::string_view(kAlarmNoStation) ==
              QT_TRANSLATE_NOOP("aerolune::TOptionsForm", "The alarm has no station."));
static_assert(std::string_view(kAlarmBadVolume) ==
              QT_TRANSLATE_NOOP("aerolune::TOptionsForm", "The alarm volume is not 0 to 100: %1"));

// A problem in the user's language, its value filled in.
QString alarmProblem(const AlarmSettings& a) {
    QString text = TOptionsForm::tr(a.problem.c_str());
    if (text.contains(QLatin1String("%1"))) text = text.arg(platform::ToQt(a.problemValue));
    return text;
}

// Accepts one optional leading sign, then leaves the rest to IsDigits. Nothing is converted to an
// integer, so a very long number cannot overflow.
bool isNumber(const std::string& text) {
    std::string_view digits = text;
    if (!digits.empty() && (digits.front() == '-' || digits.front() == '+'))
        digits.remove_prefix(1);
    return IsDigits(digits);
}

// Returns a reference into the shared configuration rather than a copy, so a SetValue through it
// changes what the next FormShow reads.
TVArr& options() {
    return *Config().GetChild(keys::kOptions);
}

// Adds an empty page to the stack, which becomes its parent. The title arrives untranslated,
// marked with QT_TR_NOOP by the caller, and is translated here; a null title gives a page without
// a heading. The layout must stay a QVBoxLayout, because box() and the constructor cast to that
// type without a check.
QWidget* page(QStackedWidget* stack, const char* name, const char* title) {
    auto* p = new QWidget(stack);
    p->setObjectName(QString::fromUtf8(name));
    auto* layout = new QVBoxLayout(p);
    layout->setContentsMargins(14, 10, 10, 10);
    layout->setSpacing(10);
    if (title) {
        auto* heading = new QLabel(TOptionsForm::tr(title), p);
        heading->setProperty("sectionTitle", true);
        layout->addWidget(heading);
    }
    stack->addWidget(p);
    return p;
}

// Appends a check box below whatever the page already holds, so the order of calls is the order on
// screen. Callers add the stretch after their last widget; a box added later would land beneath
// it. The settings key doubles as the object name.
QCheckBox* box(QWidget* pageWidget, const char* name, const char* text) {
    auto* b = new QCheckBox(TOptionsForm::tr(text), pageWidget);
    b->setObjectName(QString::fromUtf8(name));
    static_cast<QVBoxLayout*>(pageWidget->layout())->addWidget(b);
    return b;
}

}  // namespace

int KeepMinutes(TVArr& options) {
    const std::string text = options.GetValue(keys::kOptKeepMinutes);
    if (text.empty() || !isNumber(text)) return keys::kOptKeepMinutesDefault;
    return std::clamp(std::atoi(text.c_str()), 0, kMaxKeepMinutes);
}

bool OptionFlag(const std::string& text, bool fallback) {
    const std::string upper = UpperText(text);
    if (upper == "FALSE") return false;
    if (upper == "TRUE") return true;
    if (isNumber(text)) {
        // Strips the sign as a view into text, without a copy. One non-zero digit is enough for
        // on: "-00" leaves "00" and gives false, while "+10" leaves "10" and gives true.
        const std::string_view digits =
            (text.front() == '-' || text.front() == '+') ? std::string_view(text).substr(1) : text;
        return digits.find_first_not_of('0') != std::string_view::npos;
    }
    return fallback;
}

TOptionsForm::TOptionsForm(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("OptionsForm"));
    setWindowTitle(tr("Options"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(516, 317);
    setModal(true);

    OptionsTreeView = new QTreeWidget(this);
    OptionsTreeView->setObjectName(QStringLiteral("OptionsTreeView"));
    OptionsTreeView->setHeaderHidden(true);
    OptionsTreeView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    OptionsTreeView->setRootIsDecorated(false);
    OptionsTreeView->setGeometry(10, 10, 231, 254);
    OptionsTreeView->setAccessibleName(tr("Option pages"));
    FollowSelection(OptionsTreeView);

    spSkinPageControl1 = new QStackedWidget(this);
    spSkinPageControl1->setObjectName(QStringLiteral("spSkinPageControl1"));
    spSkinPageControl1->setProperty("skinPanel", true);
    spSkinPageControl1->setGeometry(251, 10, 255, 253);
    spSkinTabSheet1 = page(spSkinPageControl1, "spSkinTabSheet1", QT_TR_NOOP("Interface"));
    optSwitchRadioRadioBox =
        box(spSkinTabSheet1, keys::kOptSwitchRadio, QT_TR_NOOP("Switch Radio Section"));
    optSwitchTvCheckRadioBox =
        box(spSkinTabSheet1, keys::kOptSwitchTv, QT_TR_NOOP("Switch TV Section"));
    optSwitchMovieRadioBox =
        box(spSkinTabSheet1, keys::kOptSwitchMovie, QT_TR_NOOP("Switch Movie Trailers Section"));
    static_cast<QVBoxLayout*>(spSkinTabSheet1->layout())->addStretch();
    spSkinTabSheet2 = page(spSkinPageControl1, "spSkinTabSheet2", QT_TR_NOOP("Notification"));
    optShowSongNameInTrayRadioBox = box(spSkinTabSheet2, keys::kOptShowSongNameInTray,
                                        QT_TR_NOOP("Show Song Name in System Tray"));
    static_cast<QVBoxLayout*>(spSkinTabSheet2->layout())->addStretch();
    addRadioPage();
    addDirectoryPage();
    addAlarmPage();
    spSkinTabSheet3 = page(spSkinPageControl1, "spSkinTabSheet3", nullptr);
    spSkinPageControl1->setCurrentWidget(spSkinTabSheet3);

    OkButton = new QPushButton(tr("Ok"), this);
    OkButton->setObjectName(QStringLiteral("OkButton"));
    OkButton->setGeometry(316, 276, 90, 30);
    OkButton->setDefault(true);
    CancelButton = new QPushButton(tr("Cancel"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    CancelButton->setGeometry(416, 276, 90, 30);

    // No caption buttons and not draggable: a frameless dialog that draws
    // its own caption above the client area.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    constexpr int kCaptionHeight = 24;
    for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        child->move(child->x(), child->y() + kCaptionHeight);
    setFixedSize(516, 317 + kCaptionHeight);
    auto* caption = new QLabel(tr("Options"), this);
    caption->setObjectName(QStringLiteral("OptionsCaption"));
    caption->setGeometry(0, 0, 516, kCaptionHeight);
    caption->setIndent(10);
    caption->setStyleSheet(QStringLiteral(
        "QLabel#OptionsCaption { color: white; font-weight: bold; background: "
        "qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #3f7fc0, stop:1 #1f4f82); }"));
    setObjectName(QStringLiteral("OptionsForm"));
    setStyleSheet(QStringLiteral("QDialog#OptionsForm { border: 1px solid #1f4f82; }"));

    connect(OkButton, &QPushButton::clicked, this, &TOptionsForm::OkButtonClick);
    connect(CancelButton, &QPushButton::clicked, this, &TOptionsForm::CancelButtonClick);
    connect(OptionsTreeView, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* node) { OptionsTreeViewChange(node); });
    FormCreate();
    addAboutPage();
}

void TOptionsForm::addRadioPage() {
    spSkinTabSheetRadio = page(spSkinPageControl1, "spSkinTabSheetRadio", QT_TR_NOOP("Radio"));
    optReconnectRadioBox =
        box(spSkinTabSheetRadio, keys::kOptReconnect, QT_TR_NOOP("Reconnect when a station drops"));
    optLevelLoudnessCheckBox = box(spSkinTabSheetRadio, keys::kOptLevelLoudness,
                                   QT_TR_NOOP("Even out loudness between stations"));
    auto* layout = static_cast<QVBoxLayout*>(spSkinTabSheetRadio->layout());
    auto* label = new QLabel(tr("Song titles that are not UTF-8:"), spSkinTabSheetRadio);
    layout->addWidget(label);
    optTitleCodePage = new QComboBox(spSkinTabSheetRadio);
    optTitleCodePage->setObjectName(QString::fromUtf8(keys::kOptTitleCodePage));
    optTitleCodePage->addItem(tr("Auto"), QStringLiteral("auto"));
    optTitleCodePage->addItem(tr("Cyrillic (CP1251)"), QStringLiteral("cp1251"));
    optTitleCodePage->addItem(tr("Western (CP1252)"), QStringLiteral("cp1252"));
    label->setBuddy(optTitleCodePage);
    optTitleCodePage->setAccessibleName(tr("Song titles that are not UTF-8"));
    layout->addWidget(optTitleCodePage);
    auto* saveLabel =
        new QLabel(tr("Folder for saved songs (empty: your music folder):"), spSkinTabSheetRadio);
    saveLabel->setWordWrap(true);
    layout->addWidget(saveLabel);
    optSaveFolderEdit = new QLineEdit(spSkinTabSheetRadio);
    optSaveFolderEdit->setObjectName(QString::fromUtf8(keys::kOptSaveFolder));
    optSaveFolderEdit->setAccessibleName(tr("Folder for saved songs"));
    saveLabel->setBuddy(optSaveFolderEdit);
    layout->addWidget(optSaveFolderEdit);
    auto* keepLabel =
        new QLabel(tr("Minutes kept for pause and rewind (0: none):"), spSkinTabSheetRadio);
    keepLabel->setWordWrap(true);
    layout->addWidget(keepLabel);
    optKeepMinutes = new QSpinBox(spSkinTabSheetRadio);
    optKeepMinutes->setObjectName(QString::fromUtf8(keys::kOptKeepMinutes));
    optKeepMinutes->setRange(0, kMaxKeepMinutes);
    keepLabel->setBuddy(optKeepMinutes);
    optKeepMinutes->setAccessibleName(tr("Minutes kept for pause and rewind"));
    layout->addWidget(optKeepMinutes);
    layout->addStretch();
}

void TOptionsForm::addDirectoryPage() {
    DirectorySheet = page(spSkinPageControl1, "DirectorySheet", QT_TR_NOOP("Station Directory"));
    optDirectoryCheckBox =
        box(DirectorySheet, keys::kOptDirectory, QT_TR_NOOP("Search the online station directory"));
    auto* urlLabel =
        new QLabel(tr("Directory address (empty: found automatically):"), DirectorySheet);
    urlLabel->setWordWrap(true);
    optDirectoryUrlEdit = new QLineEdit(DirectorySheet);
    optDirectoryUrlEdit->setObjectName(QString::fromUtf8(keys::kOptDirectoryUrl));
    optDirectoryUrlEdit->setPlaceholderText(QStringLiteral("https://..."));
    optDirectoryUrlEdit->setAccessibleName(tr("Directory address"));
    optDirectoryUrlEdit->setAccessibleDescription(tr("Empty: found automatically"));
    urlLabel->setBuddy(optDirectoryUrlEdit);
    static_cast<QVBoxLayout*>(DirectorySheet->layout())->addWidget(urlLabel);
    static_cast<QVBoxLayout*>(DirectorySheet->layout())->addWidget(optDirectoryUrlEdit);
    static_cast<QVBoxLayout*>(DirectorySheet->layout())->addStretch();
}

void TOptionsForm::FormCreate() {
    auto add = [this](const char* text, QWidget* target) {
        auto* node = new QTreeWidgetItem(OptionsTreeView);
        node->setText(0, tr(text));
        node->setData(0, kPageRole,
                      QVariant::fromValue<quintptr>(reinterpret_cast<quintptr>(target)));
    };
    add(QT_TR_NOOP("Interface"), spSkinTabSheet1);
    add(QT_TR_NOOP("Notification"), spSkinTabSheet2);
    add(QT_TR_NOOP("Radio"), spSkinTabSheetRadio);
    add(QT_TR_NOOP("Station Directory"), DirectorySheet);
    add(QT_TR_NOOP("Alarm"), AlarmSheet);
}

void TOptionsForm::FormShow() {
    TVArr& o = options();
    optShowSongNameInTrayRadioBox->setChecked(
        OptionFlag(o.GetValue(keys::kOptShowSongNameInTray), false));
    optSwitchRadioRadioBox->setChecked(OptionFlag(o.GetValue(keys::kOptSwitchRadio), true));
    optSwitchTvCheckRadioBox->setChecked(OptionFlag(o.GetValue(keys::kOptSwitchTv), true));
    optSwitchMovieRadioBox->setChecked(OptionFlag(o.GetValue(keys::kOptSwitchMovie), true));
    optReconnectRadioBox->setChecked(OptionFlag(o.GetValue(keys::kOptReconnect), true));
    optLevelLoudnessCheckBox->setChecked(OptionFlag(o.GetValue(keys::kOptLevelLoudness), true));
    const int page = optTitleCodePage->findData(QString::fromStdString(
        TitleCodePageName(TitleCodePageFrom(o.GetValue(keys::kOptTitleCodePage)))));
    optTitleCodePage->setCurrentIndex(page < 0 ? 0 : page);
    optSaveFolderEdit->setText(QString::fromStdString(o.GetValue(keys::kOptSaveFolder)));
    optKeepMinutes->setValue(KeepMinutes(o));
    optDirectoryCheckBox->setChecked(OptionFlag(o.GetValue(keys::kOptDirectory), true));
    optDirectoryUrlEdit->setText(QString::fromStdString(o.GetValue(keys::kOptDirectoryUrl)));
    showAlarm();
}

// Receives null when the tree has no current item, and the page then stays as it is. A node
// without page data reads as address 0 and is ignored too.
void TOptionsForm::OptionsTreeViewChange(QTreeWidgetItem* node) {
    if (!node) return;
    auto* target = reinterpret_cast<QWidget*>(node->data(0, kPageRole).value<quintptr>());
    if (!target) return;
    target->setVisible(true);
    spSkinPageControl1->setCurrentWidget(target);
}

void TOptionsForm::OkButtonClick() {
    const std::string directoryUrl = optDirectoryUrlEdit->text().trimmed().toStdString();
    if (!directoryUrl.empty() && !IsDirectoryBase(directoryUrl)) {
        platform::ShowMessage(tr(kDirectoryAddressText).toStdString(), platform::MsgButtons::Ok,
                              platform::MsgIcon::Warning);
        return;
    }
    if (!optSwitchRadioRadioBox->isChecked() && !optSwitchTvCheckRadioBox->isChecked() &&
        !optSwitchMovieRadioBox->isChecked())
        optSwitchRadioRadioBox->setChecked(true);
    if (!storeAlarm()) return;
    TVArr& o = options();
    o.SetValue(keys::kOptShowSongNameInTray, BoolToInt(optShowSongNameInTrayRadioBox->isChecked()));
    o.SetValue(keys::kOptSwitchRadio, BoolToInt(optSwitchRadioRadioBox->isChecked()));
    o.SetValue(keys::kOptSwitchTv, BoolToInt(optSwitchTvCheckRadioBox->isChecked()));
    o.SetValue(keys::kOptSwitchMovie, BoolToInt(optSwitchMovieRadioBox->isChecked()));
    o.SetValue(keys::kOptReconnect, BoolToInt(optReconnectRadioBox->isChecked()));
    o.SetValue(keys::kOptLevelLoudness, BoolToInt(optLevelLoudnessCheckBox->isChecked()));
    o.SetValue(keys::kOptTitleCodePage, optTitleCodePage->currentData().toString().toStdString());
    o.SetValue(keys::kOptSaveFolder, optSaveFolderEdit->text().trimmed().toStdString());
    o.SetValue(keys::kOptDirectory, BoolToInt(optDirectoryCheckBox->isChecked()));
    o.SetValue(keys::kOptDirectoryUrl, directoryUrl);
    o.SetValue(keys::kOptKeepMinutes, std::to_string(optKeepMinutes->value()));
    accept();
}

void TOptionsForm::CancelButtonClick() {
    reject();
}

// Loads the values before the base class handles the event, so each opening starts from the stored
// settings.
void TOptionsForm::showEvent(QShowEvent* event) {
    FormShow();
    QDialog::showEvent(event);
}

// Escape takes the same way out as Cancel. Other keys must reach QDialog, which handles Enter for
// the default button.
void TOptionsForm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    QDialog::keyPressEvent(event);
}

// ---- the alarm ------------------------------------------------------------------

void TOptionsForm::addAlarmPage() {
    // The page scrolls: it holds more than the dialog's fixed page shows.
    AlarmSheet = page(spSkinPageControl1, "AlarmSheet", nullptr);
    auto* outer = static_cast<QVBoxLayout*>(AlarmSheet->layout());
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(AlarmSheet);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    outer->addWidget(scroll);
    auto* inner = new QWidget(scroll);
    auto* layout = new QVBoxLayout(inner);
    layout->setContentsMargins(14, 10, 10, 10);
    layout->setSpacing(6);
    scroll->setWidget(inner);
    auto* heading = new QLabel(tr("Alarm"), inner);
    heading->setProperty("sectionTitle", true);
    layout->addWidget(heading);

    optAlarmCheckBox = new QCheckBox(tr("Wake me with the radio"), inner);
    optAlarmCheckBox->setObjectName(QStringLiteral("optAlarmCheckBox"));
    layout->addWidget(optAlarmCheckBox);
    // Said first: no wake-up is promised that cannot be kept.
    AlarmSleepNote = new QLabel(tr("The alarm rings while Aerolune runs, with its window open or "
                                   "only in the tray. A computer that is asleep (suspended) "
                                   "cannot wake Aerolune: keep it awake for the alarm."),
                                inner);
    AlarmSleepNote->setObjectName(QStringLiteral("AlarmSleepNote"));
    AlarmSleepNote->setWordWrap(true);
    layout->addWidget(AlarmSleepNote);

    auto* timeRow = new QHBoxLayout;
    auto* timeLabel = new QLabel(tr("Time:"), inner);
    optAlarmTimeEdit = new QTimeEdit(inner);
    optAlarmTimeEdit->setObjectName(QStringLiteral("optAlarmTimeEdit"));
    optAlarmTimeEdit->setDisplayFormat(QStringLiteral("HH:mm"));
    optAlarmTimeEdit->setAccessibleName(tr("Alarm time"));
    timeLabel->setBuddy(optAlarmTimeEdit);
    timeRow->addWidget(timeLabel);
    timeRow->addWidget(optAlarmTimeEdit, 1);
    layout->addLayout(timeRow);

    auto* days = new QGridLayout;
    days->setSpacing(2);
    const QLocale locale = TranslationLocale();
    for (int d = 0; d < 7; ++d) {
        // Monday first, named in the program's language by the locale.
        optAlarmDays[d] = new QCheckBox(locale.dayName(d + 1, QLocale::ShortFormat), inner);
        optAlarmDays[d]->setObjectName(QStringLiteral("optAlarmDay%1").arg(d + 1));
        optAlarmDays[d]->setAccessibleName(locale.dayName(d + 1, QLocale::LongFormat));
        days->addWidget(optAlarmDays[d], d / 4, d % 4);
    }
    layout->addWidget(new QLabel(tr("Days:"), inner));
    layout->addLayout(days);

    auto* stationLabel =
        new QLabel(tr("Station (a favorite, a station number or address):"), inner);
    stationLabel->setWordWrap(true);
    optAlarmStationBox = new QComboBox(inner);
    optAlarmStationBox->setObjectName(QStringLiteral("optAlarmStationBox"));
    optAlarmStationBox->setEditable(true);
    optAlarmStationBox->setInsertPolicy(QComboBox::NoInsert);
    optAlarmStationBox->setAccessibleName(tr("Alarm station"));
    stationLabel->setBuddy(optAlarmStationBox);
    fillAlarmStations();
    layout->addWidget(stationLabel);
    layout->addWidget(optAlarmStationBox);

    auto* volumeRow = new QHBoxLayout;
    auto* volumeLabel = new QLabel(tr("Volume:"), inner);
    optAlarmVolumeBox = new QSpinBox(inner);
    optAlarmVolumeBox->setObjectName(QStringLiteral("optAlarmVolumeBox"));
    optAlarmVolumeBox->setRange(0, 100);
    optAlarmVolumeBox->setSuffix(QStringLiteral("%"));
    optAlarmVolumeBox->setAccessibleName(tr("Alarm volume"));
    volumeLabel->setBuddy(optAlarmVolumeBox);
    volumeRow->addWidget(volumeLabel);
    volumeRow->addWidget(optAlarmVolumeBox, 1);
    layout->addLayout(volumeRow);

    AlarmProblemLabel = new QLabel(inner);
    AlarmProblemLabel->setObjectName(QStringLiteral("AlarmProblemLabel"));
    AlarmProblemLabel->setWordWrap(true);
    AlarmProblemLabel->setTextFormat(Qt::PlainText);
    AlarmProblemLabel->hide();
    layout->addWidget(AlarmProblemLabel);

    layout->addStretch();
}

void TOptionsForm::fillAlarmStations() {
    // The favorites and own stations by name, then the catalogue's stations
    // by name in alphabetical order; their number is what is kept.
    for (const std::string& list : {FavoritesName, AddedStationsName}) {
        TVArr* ids = RadioStationIds ? RadioStationIds->GetChild(list) : nullptr;
        for (int i = 0; ids && RadioStations && i < ids->ValueCount(); ++i) {
            const std::string id = std::to_string(DigitsToInt(ids->ValueAt(i)));
            if (TVArr* station = RadioStations->GetChild("id_" + id);
                station && optAlarmStationBox->findData(QString::fromStdString(id)) < 0)
                optAlarmStationBox->addItem(platform::ToQt(station->GetValue("station")),
                                            QString::fromStdString(id));
        }
    }
    std::vector<std::pair<QString, QString>> catalogue;
    for (int i = 0; RadioStations && i < RadioStations->ChildCount(); ++i) {
        TVArr* station = RadioStations->ChildAt(i);
        const std::string id = station ? station->GetValue("id") : std::string();
        if (!IsDigits(id)) continue;
        const QString key = QString::number(DigitsToInt(id));
        if (optAlarmStationBox->findData(key) < 0)
            catalogue.emplace_back(platform::ToQt(station->GetValue("station")), key);
    }
    QCollator collator(TranslationLocale());
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(catalogue.begin(), catalogue.end(), [&collator](const auto& a, const auto& b) {
        return collator.compare(a.first, b.first) < 0;
    });
    if (!catalogue.empty() && optAlarmStationBox->count() > 0)
        optAlarmStationBox->insertSeparator(optAlarmStationBox->count());
    for (const auto& [name, key] : catalogue) optAlarmStationBox->addItem(name, key);
}

void TOptionsForm::OfferPlayingStation(const QString& name, const std::string& value) {
    const QString key = QString::fromStdString(value);
    if (value.empty() || optAlarmStationBox->findData(key) >= 0) return;
    optAlarmStationBox->insertItem(0, tr("Playing now: %1").arg(name), key);
}

void TOptionsForm::showAlarm() {
    TVArr& o = options();
    const std::string station = o.GetValue(keys::kOptAlarmStation);
    const AlarmSettings a =
        ParseAlarmSettings(o.GetValue(keys::kOptAlarmTime), o.GetValue(keys::kOptAlarmDays),
                           station, o.GetValue(keys::kOptAlarmVolume));
    optAlarmCheckBox->setChecked(a.on);
    optAlarmTimeEdit->setTime(QTime(a.minuteOfDay / 60, a.minuteOfDay % 60));
    for (int d = 0; d < 7; ++d) optAlarmDays[d]->setChecked(a.days[d]);
    const int listed = optAlarmStationBox->findData(QString::fromStdString(station));
    if (listed >= 0)
        optAlarmStationBox->setCurrentIndex(listed);
    else
        optAlarmStationBox->setEditText(platform::ToQt(station));
    optAlarmVolumeBox->setValue(a.on ? a.volume : 50);
    // A damaged value: the alarm is off, and this says why.
    AlarmProblemLabel->setText(a.problem.empty() ? QString()
                                                 : tr("The alarm is off: %1").arg(alarmProblem(a)));
    AlarmProblemLabel->setVisible(!a.problem.empty());
}

bool TOptionsForm::storeAlarm() {
    TVArr& o = options();
    if (!optAlarmCheckBox->isChecked()) {
        // Off: the time goes, the rest stays for the next time it is set.
        if (!o.GetValue(keys::kOptAlarmTime).empty()) o.SetValue(keys::kOptAlarmTime, "");
        return true;
    }
    // A station chosen from the list is kept by its number.
    const QString typed = optAlarmStationBox->currentText().trimmed();
    const int index = optAlarmStationBox->currentIndex();
    const std::string station = index >= 0 && optAlarmStationBox->itemText(index) == typed
                                    ? optAlarmStationBox->itemData(index).toString().toStdString()
                                    : platform::FromQt(typed);
    bool days[7];
    for (int d = 0; d < 7; ++d) days[d] = optAlarmDays[d]->isChecked();
    const QTime time = optAlarmTimeEdit->time();
    const std::string timeText = AlarmTimeText(time.hour() * 60 + time.minute());
    const std::string dayText = AlarmDaysText(days);
    const std::string volume = std::to_string(optAlarmVolumeBox->value());
    const AlarmSettings a = ParseAlarmSettings(timeText, dayText, station, volume);
    if (!a.on) {
        platform::ShowMessage(alarmProblem(a).toStdString(), platform::MsgButtons::Ok,
                              platform::MsgIcon::Warning);
        return false;
    }
    o.SetValue(keys::kOptAlarmTime, timeText);
    o.SetValue(keys::kOptAlarmDays, dayText);
    o.SetValue(keys::kOptAlarmStation, station);
    o.SetValue(keys::kOptAlarmVolume, volume);
    return true;
}

// The last node: the program, its version and its licence.
void TOptionsForm::addAboutPage() {
    // Created without a title, so the heading is added by hand below with the same "sectionTitle"
    // property that page() sets.
    AboutSheet = page(spSkinPageControl1, "AboutSheet", nullptr);
    auto* layout = static_cast<QVBoxLayout*>(AboutSheet->layout());
    auto* heading = new QLabel(tr("About"), AboutSheet);
    heading->setProperty("sectionTitle", true);
    layout->addWidget(heading);
    AboutText = new QLabel(AboutSheet);
    AboutText->setObjectName(QStringLiteral("AboutText"));
    AboutText->setWordWrap(true);
    // Fixes the format so that the label does not guess at rich text and the "\n" breaks are kept.
    AboutText->setTextFormat(Qt::PlainText);
    AboutText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    AboutText->setText(tr("Aerolune %1").arg(QString::fromUtf8(keys::kVersion)) +
                       QStringLiteral("\n") + tr("Copyright (C) 2026 The Aerolune developers") +
                       QStringLiteral("\n\n") + tr("License: GPL-3.0-or-later") +
                       QStringLiteral("\n") +
                       tr("Free software: you may redistribute it and change it under the GNU "
                          "General Public License, version 3 or later. There is NO WARRANTY, "
                          "to the extent permitted by law."));
    layout->addWidget(AboutText);
    layout->addStretch();
    auto* node = new QTreeWidgetItem(OptionsTreeView);
    node->setText(0, tr("About"));
    // Uses the same role and integer form as FormCreate, because OptionsTreeViewChange reads all
    // nodes alike.
    node->setData(0, kPageRole,
                  QVariant::fromValue<quintptr>(reinterpret_cast<quintptr>(AboutSheet)));
}

}  // namespace aerolune
