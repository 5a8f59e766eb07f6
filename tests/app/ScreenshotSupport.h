// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Shared pieces of the screenshot tools: a radio engine that plays nothing
// (the tools raise its events themselves), the start of the program in a
// fresh folder and saving a widget's picture.
#pragma once

#include <QDir>
#include <QString>
#include <QTemporaryDir>
#include <QWidget>
#include <clocale>
#include <cstdio>
#include <string>

#include "app/AppSeams.h"
#include "catalogue/BuiltinResources.h"
#include "core/iniUnit.h"
#include "core/initUnit.h"

namespace aerolune::test {

class SilentEngine final : public RadioEngine {
  public:
    void Initialize(QWidget*) override {}
    RadioListenerId AddListener(RadioListener l) override { return listeners.Add(std::move(l)); }
    void RemoveListener(RadioListenerId id) override { listeners.Remove(id); }
    NowPlaying Now() const override { return listeners.Now(); }
    void SetTitleCodePage(TitleCodePage) override {}
    void SetReconnect(bool) override {}
    void PlayUrl(const std::string&) override {}
    void PlayPlaylistUrl(const std::string&) override {}
    void Stop() override {}
    void SetVolume(int) override {}
    RadioListeners listeners;
};

// The output folder named on the command line (made when missing), with the
// built-in catalogue and default settings loaded for a program in `folder`.
// Empty when no output folder was named (the usage is printed).
inline QString StartScreenshots(int argc, char** argv, const QTemporaryDir& folder) {
    std::setlocale(LC_NUMERIC, "C");
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return {};
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);
    InstallBuiltinResources();
    ConfigOverrides overrides;
    overrides.development = true;
    overrides.exeFolder = folder.path().toStdString() + "/";
    InitConfig(overrides);
    LoadSettings();
    return out;
}

// Saves the widget's picture and prints the file's name.
inline void SaveScreenshot(QWidget* w, const QString& file) {
    w->grab().save(file);
    std::printf("%s\n", file.toUtf8().constData());
}

}  // namespace aerolune::test
