// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/iniUnit.h"

#include <iterator>
#include <optional>

#include "core/SettingsKeys.h"
#include "core/TVDamagedFiles.h"
#include "core/initUnit.h"
#include "platform/files/TVFiles.h"
#include "platform/profile/TVPrivateProfile.h"

namespace aerolune {

namespace {
TVIni g_ini;

// The sound's keys and their defaults.
struct SoundKey {
    const char* key;
    const char* fallback;
};
constexpr SoundKey kSoundKeys[] = {
    {keys::kOptLevelLoudness, keys::kOptionDefault},
    {keys::kOptEqualizerBands, keys::kOptEqualizerBandsDefault},
    {keys::kOptEqualizerPreset, keys::kOptEqualizerPresetDefault},
    {keys::kOptEqualizerOwn, ""},
};
}  // namespace

TVIni& Ini() {
    return g_ini;
}

void LoadSettings() {
    using namespace keys;
    TVArr& store = Config();  // builds the store first: it chooses the settings folder
    g_ini.OpenFile(ConfigSettingsFolder() + kIniFileName);
    // Before the first write: the temporary files of a killed save go, and a
    // file with lines the profile functions cannot read is kept as it was.
    // The writes keep those lines, so a file whose newest copy holds the same
    // ones was kept and reported by an earlier run already.
    const std::string& file = g_ini.FileName();
    platform::RemoveStaleTempFiles(file);
    // So do those of the user files, caches and indexes in the data folder,
    // also of the ones this run may never open.
    platform::RemoveStaleTempFilesIn(store.GetValue(kPathData));
    const auto read = platform::ReadUserFile(file);
    if (read.ok()) {
        const auto unreadable = platform::ProfileUnreadableLines(read.bytes);
        if (!unreadable.empty()) {
            std::optional<std::string> kept;
            if (auto newest = platform::NewestDamagedCopy(file)) {
                auto copy = platform::ReadUserFile(*newest);
                if (copy.ok()) kept = std::move(copy.bytes);
            }
            if (!kept || platform::ProfileUnreadableLines(*kept) != unreadable)
                KeepDamagedFile(file);
        }
    } else if (platform::IsUnusableUserFile(read.status)) {
        ReportUnusableUserFile(file, read.status);
    }
    if (g_ini.ReadText(kIniSection, kIniFirstTime, "") != "0") {
        store.SetValue(kIsFirstTime, 1);
        g_ini.WriteText(kIniSection, kIniFirstTime, "0");
    } else {
        store.SetValue(kIsFirstTime, "");
    }
    store.SetValue(kVolume, g_ini.ReadText(kIniSection, kVolume, kVolumeDefault));
    TVArr* options = store.GetChild(kOptions);
    for (const char* key : kOptionKeys)
        options->SetValue(key, g_ini.ReadText(kIniSection, key, kOptionDefault));
    options->SetValue(kOptTitleCodePage,
                      g_ini.ReadText(kIniSection, kOptTitleCodePage, kOptTitleCodePageDefault));
    for (size_t i = 0; i < std::size(kAlarmKeys); ++i)
        options->SetValue(kAlarmKeys[i],
                          g_ini.ReadText(kIniSection, kAlarmKeys[i], kAlarmDefaults[i]));
    for (const auto& [key, fallback] : kSoundKeys)
        options->SetValue(key, g_ini.ReadText(kIniSection, key, fallback));
}

void SaveSettings() {
    using namespace keys;
    TVArr& store = Config();
    TVArr* options = store.GetChild(kOptions);
    // One rewrite of the file for all of them (or a part of the caller's).
    TVIniBatch batch(g_ini);
    g_ini.WriteText(kIniSection, kVolume, store.GetValue(kVolume));
    for (const char* key : kOptionKeys) g_ini.WriteText(kIniSection, key, options->GetValue(key));
    g_ini.WriteText(kIniSection, kOptTitleCodePage, options->GetValue(kOptTitleCodePage));
    // Absent until they differ from their defaults: the file stays as an
    // earlier version wrote it.
    for (const auto& [key, fallback] : kSoundKeys) {
        const std::string value = options->GetValue(key);
        if (value != fallback || g_ini.ReadText(kIniSection, key, "\x01") != "\x01")
            g_ini.WriteText(kIniSection, key, value);
    }
    batch.Commit();
}

void SaveAlarmSettings() {
    using namespace keys;
    TVArr* options = Config().GetChild(kOptions);
    TVIniBatch batch(g_ini);
    for (const char* key : kAlarmKeys) g_ini.WriteText(kIniSection, key, options->GetValue(key));
    batch.Commit();
}

}  // namespace aerolune
