// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The "Equalizer" window: ten band sliders (-12..+12 dB), the presets (the
// built-in ones and the user's own), saving the sliders as an own preset and
// deleting one. Every change goes into the options record at once and is
// announced with soundChanged, so it is heard while the slider moves. One
// instance, created on first use from the menu, hidden on close. UI thread.
#pragma once

#include <QDialog>

#include <array>

#include "platform/audio/TVSound.h"

class QComboBox;
class QPushButton;
class QSlider;

namespace aerolune {

class TVArr;

class TEqualizerForm final : public QDialog {
    Q_OBJECT
  public:
    // options: the configuration store's options record (kept by the caller).
    TEqualizerForm(TVArr& options, QWidget* owner);

    // Shows the sliders and presets the options hold now.
    void Load();
    // Loads the options again and brings the window to the front.
    void ShowAgain();
    // A preset chosen in the list (its index there).
    void PresetChosen(int index);
    // Keeps the sliders as an own preset under `name`; false (nothing kept)
    // for a name no preset may have or when there are too many.
    bool SaveAsPreset(const QString& name);
    void SaveButtonClick();
    void DeletePresetClick();

    QComboBox* PresetBox;
    std::array<QSlider*, platform::kEqualizerBands> BandSliders{};
    QPushButton* SaveButton;
    QPushButton* DeleteButton;
    QPushButton* CloseButton;

  Q_SIGNALS:
    void soundChanged();

  private:
    void bandMoved();
    void fillPresets(const QString& current);
    void showBands(const platform::EqualizerBands& bands);
    platform::EqualizerBands bands() const;

    TVArr& m_options;
};

}  // namespace aerolune
