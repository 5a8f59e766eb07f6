// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/initUnit.h"

#include <cstdlib>

#include "core/SettingsKeys.h"
#include "core/TVCommonUnit.h"
#include "core/TVKeys.h"

namespace aerolune {

namespace keys {
const char* const kReleasedScriptPath = AEROLUNE_RELEASED_SERVICE_URL;
}

std::string FavoritesName;
std::string AddedStationsName;

namespace {
std::unique_ptr<TVArr> g_store;
std::string g_settingsFolder;

// Callers append names directly to a folder, so it must end with "/": "/a/b" becomes "/a/b/", and
// an empty override becomes "/".
std::string exeFolderFor(const ConfigOverrides& o) {
    std::string f = o.exeFolder ? *o.exeFolder : Common().ExeFolder();
    if (f.empty() || f.back() != '/') f += '/';
    return f;
}
}  // namespace

// Besides filling the store, this sets the two global list names and creates the data folder, even
// when the result is never published.
std::unique_ptr<TVArr> BuildConfigStore(const ConfigOverrides& overrides) {
    auto store = std::make_unique<TVArr>();
    store->SetValue(keys::kVer, keys::kVersion);
    store->SetValue(keys::kIsServer, !overrides.development);
    store->SetChild(keys::kOptions, std::make_unique<TVArr>());
    FavoritesName = "Favorites";
    AddedStationsName = "Added Stations";
    Common();
    const std::string exe = exeFolderFor(overrides);
    store->SetValue(keys::kPathData, UserDataBase(exe) + "data/");
    store->SetValue(keys::kKeyCode, std::string(kUserKeyCode));
    MakeFolders(store->GetValue(keys::kPathData));

    std::string service;
    // An override counts even when empty and then leaves the address empty, while an empty
    // environment variable is treated as unset.
    if (overrides.service) {
        service = *overrides.service;
    } else if (const char* env = std::getenv(keys::kEnvService); env && *env) {
        service = env;
    } else {
        service = store->GetValue(keys::kIsServer) == "True" ? keys::kReleasedScriptPath
                                                             : keys::kDevelopmentScriptPath;
    }
    if (!service.empty() && service.back() != '/') service += '/';
    store->SetValue(keys::kScriptPath, service);
    return store;
}

void InitConfig(const ConfigOverrides& overrides) {
    // Overrides passed once a store exists are ignored.
    if (g_store) return;
    g_store = BuildConfigStore(overrides);
    g_settingsFolder = SettingsFolder(exeFolderFor(overrides));
}

// Without an earlier InitConfig, the first call builds the store with default overrides, which a
// later InitConfig cannot change.
TVArr& Config() {
    if (!g_store) InitConfig();
    return *g_store;
}

// Empty until InitConfig has run, which is why LoadSettings calls Config first.
const std::string& ConfigSettingsFolder() {
    return g_settingsFolder;
}

// References obtained from Config dangle after this.
void ResetConfigForTests() {
    g_store.reset();
    g_settingsFolder.clear();
}

}  // namespace aerolune
