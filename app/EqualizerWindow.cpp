// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/EqualizerWindow.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "app/SoundOptions.h"
#include "core/SettingsKeys.h"
#include "core/TVArrUnit.h"
#include "platform/messagebox/TVMessageBox.h"

namespace aerolune {

namespace {

// The built-in presets' names, for the translations.
[[maybe_unused]] constexpr const char* kPresetNames[] = {
    QT_TRANSLATE_NOOP("aerolune::TEqualizerForm", "Flat"),
    QT_TRANSLATE_NOOP("aerolune::TEqualizerForm", "Bass"),
    QT_TRANSLATE_NOOP("aerolune::TEqualizerForm", "Treble"),
    QT_TRANSLATE_NOOP("aerolune::TEqualizerForm", "Voice"),
    QT_TRANSLATE_NOOP("aerolune::TEqualizerForm", "Classical"),
    QT_TRANSLATE_NOOP("aerolune::TEqualizerForm", "Rock"),
};

QString bandLabel(int hertz) {
    return hertz >= 1000 ? QStringLiteral("%1k").arg(hertz / 1000) : QString::number(hertz);
}

}  // namespace

void TEqualizerForm::ShowAgain() {
    Load();
    show();
    raise();
    activateWindow();
}

TEqualizerForm::TEqualizerForm(TVArr& options, QWidget* owner)
    : QDialog(owner), m_options(options) {
    setObjectName(QStringLiteral("EqualizerForm"));
    setWindowTitle(tr("Equalizer"));
    setModal(false);

    auto* layout = new QVBoxLayout(this);
    auto* presetRow = new QHBoxLayout;
    auto* presetLabel = new QLabel(tr("Preset:"), this);
    PresetBox = new QComboBox(this);
    PresetBox->setObjectName(QStringLiteral("EqualizerPresetBox"));
    PresetBox->setAccessibleName(tr("Preset"));
    presetLabel->setBuddy(PresetBox);
    presetRow->addWidget(presetLabel);
    presetRow->addWidget(PresetBox, 1);
    layout->addLayout(presetRow);

    auto* grid = new QGridLayout;
    for (int i = 0; i < platform::kEqualizerBands; ++i) {
        auto* slider = new QSlider(Qt::Vertical, this);
        slider->setObjectName(QStringLiteral("EqualizerBand%1").arg(i));
        slider->setRange(-static_cast<int>(platform::kEqualizerMaxGainDb),
                         static_cast<int>(platform::kEqualizerMaxGainDb));
        slider->setTickPosition(QSlider::TicksBothSides);
        slider->setTickInterval(6);
        slider->setMinimumHeight(120);
        slider->setAccessibleName(
            tr("Equalizer band %1 Hz").arg(platform::kEqualizerFrequencies[i]));
        connect(slider, &QSlider::valueChanged, this, [this] { bandMoved(); });
        BandSliders[i] = slider;
        grid->addWidget(slider, 0, i, Qt::AlignHCenter);
        auto* label = new QLabel(bandLabel(platform::kEqualizerFrequencies[i]), this);
        label->setAlignment(Qt::AlignHCenter);
        grid->addWidget(label, 1, i);
    }
    layout->addLayout(grid);

    auto* buttons = new QHBoxLayout;
    SaveButton = new QPushButton(tr("Save as Preset..."), this);
    SaveButton->setObjectName(QStringLiteral("EqualizerSaveButton"));
    DeleteButton = new QPushButton(tr("Delete Preset"), this);
    DeleteButton->setObjectName(QStringLiteral("EqualizerDeleteButton"));
    CloseButton = new QPushButton(tr("Close"), this);
    CloseButton->setObjectName(QStringLiteral("EqualizerCloseButton"));
    buttons->addWidget(SaveButton);
    buttons->addWidget(DeleteButton);
    buttons->addStretch();
    buttons->addWidget(CloseButton);
    layout->addLayout(buttons);

    connect(PresetBox, &QComboBox::activated, this, &TEqualizerForm::PresetChosen);
    connect(SaveButton, &QPushButton::clicked, this, &TEqualizerForm::SaveButtonClick);
    connect(DeleteButton, &QPushButton::clicked, this, &TEqualizerForm::DeletePresetClick);
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::close);
    Load();
}

void TEqualizerForm::Load() {
    showBands(SoundFromOptions(m_options).bands);
    fillPresets(QString::fromStdString(m_options.GetValue(keys::kOptEqualizerPreset)));
}

void TEqualizerForm::fillPresets(const QString& current) {
    const QSignalBlocker blocker(PresetBox);
    PresetBox->clear();
    for (const platform::EqualizerPreset& p : platform::kEqualizerPresets)
        PresetBox->addItem(tr(p.name), QString::fromUtf8(p.name));
    for (const OwnPreset& p : OwnPresetsFrom(m_options.GetValue(keys::kOptEqualizerOwn))) {
        const QString name = QString::fromStdString(p.name);
        PresetBox->addItem(name, name);
    }
    // -1 (nothing shown) after a change by hand.
    PresetBox->setCurrentIndex(current.isEmpty() ? -1 : PresetBox->findData(current));
    DeleteButton->setEnabled(PresetBox->currentIndex() >=
                             static_cast<int>(platform::kEqualizerPresets.size()));
}

void TEqualizerForm::showBands(const platform::EqualizerBands& bands) {
    for (int i = 0; i < platform::kEqualizerBands; ++i) {
        const QSignalBlocker blocker(BandSliders[i]);
        BandSliders[i]->setValue(static_cast<int>(std::lround(bands[i])));
    }
}

platform::EqualizerBands TEqualizerForm::bands() const {
    platform::EqualizerBands out{};
    for (int i = 0; i < platform::kEqualizerBands; ++i) out[i] = BandSliders[i]->value();
    return out;
}

void TEqualizerForm::bandMoved() {
    m_options.SetValue(keys::kOptEqualizerBands, platform::FormatEqualizerBands(bands()));
    m_options.SetValue(keys::kOptEqualizerPreset, "");
    {
        const QSignalBlocker blocker(PresetBox);
        PresetBox->setCurrentIndex(-1);
    }
    DeleteButton->setEnabled(false);
    Q_EMIT soundChanged();
}

void TEqualizerForm::PresetChosen(int index) {
    if (index < 0) return;
    const std::string name = PresetBox->itemData(index).toString().toStdString();
    std::optional<platform::EqualizerBands> chosen = platform::EqualizerPresetBands(name);
    if (!chosen)
        for (const OwnPreset& p : OwnPresetsFrom(m_options.GetValue(keys::kOptEqualizerOwn)))
            if (p.name == name) chosen = p.bands;
    if (!chosen) return;
    showBands(*chosen);
    m_options.SetValue(keys::kOptEqualizerBands, platform::FormatEqualizerBands(*chosen));
    m_options.SetValue(keys::kOptEqualizerPreset, name);
    DeleteButton->setEnabled(index >= static_cast<int>(platform::kEqualizerPresets.size()));
    Q_EMIT soundChanged();
}

bool TEqualizerForm::SaveAsPreset(const QString& text) {
    const std::string name = text.trimmed().toStdString();
    if (!IsOwnPresetName(name)) return false;
    std::vector<OwnPreset> own = OwnPresetsFrom(m_options.GetValue(keys::kOptEqualizerOwn));
    auto it =
        std::find_if(own.begin(), own.end(), [&](const OwnPreset& p) { return p.name == name; });
    if (it != own.end())
        it->bands = bands();
    else if (own.size() >= kMaxOwnPresets)
        return false;
    else
        own.push_back({name, bands()});
    m_options.SetValue(keys::kOptEqualizerOwn, OwnPresetsText(own));
    m_options.SetValue(keys::kOptEqualizerPreset, name);
    fillPresets(QString::fromStdString(name));
    return true;
}

void TEqualizerForm::SaveButtonClick() {
    bool ok = false;
    const QString name = QInputDialog::getText(this, tr("Save as Preset"), tr("Preset name:"),
                                               QLineEdit::Normal, QString(), &ok);
    if (!ok || name.trimmed().isEmpty()) return;
    if (!SaveAsPreset(name))
        platform::ShowMessage(
            tr("This name cannot be used for a preset, or there are too many presets.")
                .toStdString(),
            platform::MsgButtons::Ok, platform::MsgIcon::Warning);
}

void TEqualizerForm::DeletePresetClick() {
    const int index = PresetBox->currentIndex();
    if (index < static_cast<int>(platform::kEqualizerPresets.size())) return;
    const std::string name = PresetBox->itemData(index).toString().toStdString();
    std::vector<OwnPreset> own = OwnPresetsFrom(m_options.GetValue(keys::kOptEqualizerOwn));
    own.erase(
        std::remove_if(own.begin(), own.end(), [&](const OwnPreset& p) { return p.name == name; }),
        own.end());
    m_options.SetValue(keys::kOptEqualizerOwn, OwnPresetsText(own));
    // The sliders stay as they are, now a change by hand.
    m_options.SetValue(keys::kOptEqualizerPreset, "");
    fillPresets(QString());
}

}  // namespace aerolune
