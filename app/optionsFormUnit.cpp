// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/optionsFormUnit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/FollowSelection.h"
#include "core/SettingsKeys.h"
#include "core/TVCommonUnit.h"
#include "core/VersionText.h"
#include "core/initUnit.h"
#include "platform/messagebox/TVMessageBox.h"
#include "radio/StationDirectory.h"
#include "radio/TVAudioParsers.h"

namespace aerolune {

namespace {

constexpr int kPageRole = Qt::UserRole + 1;

bool isNumber(const std::string& text) {
    std::string_view digits = text;
    if (!digits.empty() && (digits.front() == '-' || digits.front() == '+'))
        digits.remove_prefix(1);
    return IsDigits(digits);
}

TVArr& options() {
    return *Config().GetChild(keys::kOptions);
}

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

QCheckBox* box(QWidget* pageWidget, const char* name, const char* text) {
    auto* b = new QCheckBox(TOptionsForm::tr(text), pageWidget);
    b->setObjectName(QString::fromUtf8(name));
    static_cast<QVBoxLayout*>(pageWidget->layout())->addWidget(b);
    return b;
}

}  // namespace

bool OptionFlag(const std::string& text, bool fallback) {
    const std::string upper = UpperText(text);
    if (upper == "FALSE") return false;
    if (upper == "TRUE") return true;
    if (isNumber(text)) {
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
    spSkinTabSheetRadio = page(spSkinPageControl1, "spSkinTabSheetRadio", QT_TR_NOOP("Radio"));
    optReconnectRadioBox =
        box(spSkinTabSheetRadio, keys::kOptReconnect, QT_TR_NOOP("Reconnect when a station drops"));
    optLevelLoudnessCheckBox = box(spSkinTabSheetRadio, keys::kOptLevelLoudness,
                                   QT_TR_NOOP("Even out loudness between stations"));
    {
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
        layout->addStretch();
    }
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
    optDirectoryCheckBox->setChecked(OptionFlag(o.GetValue(keys::kOptDirectory), true));
    optDirectoryUrlEdit->setText(QString::fromStdString(o.GetValue(keys::kOptDirectoryUrl)));
}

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
    TVArr& o = options();
    o.SetValue(keys::kOptShowSongNameInTray, BoolToInt(optShowSongNameInTrayRadioBox->isChecked()));
    o.SetValue(keys::kOptSwitchRadio, BoolToInt(optSwitchRadioRadioBox->isChecked()));
    o.SetValue(keys::kOptSwitchTv, BoolToInt(optSwitchTvCheckRadioBox->isChecked()));
    o.SetValue(keys::kOptSwitchMovie, BoolToInt(optSwitchMovieRadioBox->isChecked()));
    o.SetValue(keys::kOptReconnect, BoolToInt(optReconnectRadioBox->isChecked()));
    o.SetValue(keys::kOptLevelLoudness, BoolToInt(optLevelLoudnessCheckBox->isChecked()));
    o.SetValue(keys::kOptTitleCodePage, optTitleCodePage->currentData().toString().toStdString());
    o.SetValue(keys::kOptDirectory, BoolToInt(optDirectoryCheckBox->isChecked()));
    o.SetValue(keys::kOptDirectoryUrl, directoryUrl);
    accept();
}

void TOptionsForm::CancelButtonClick() {
    reject();
}

void TOptionsForm::showEvent(QShowEvent* event) {
    FormShow();
    QDialog::showEvent(event);
}

void TOptionsForm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    QDialog::keyPressEvent(event);
}

// The last node: the program, its version and its licence.
void TOptionsForm::addAboutPage() {
    AboutSheet = page(spSkinPageControl1, "AboutSheet", nullptr);
    auto* layout = static_cast<QVBoxLayout*>(AboutSheet->layout());
    auto* heading = new QLabel(tr("About"), AboutSheet);
    heading->setProperty("sectionTitle", true);
    layout->addWidget(heading);
    AboutText = new QLabel(AboutSheet);
    AboutText->setObjectName(QStringLiteral("AboutText"));
    AboutText->setWordWrap(true);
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
    node->setData(0, kPageRole,
                  QVariant::fromValue<quintptr>(reinterpret_cast<quintptr>(AboutSheet)));
}

}  // namespace aerolune
