// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The configuration store: the one process-wide TVArr of constants and
// settings ("ver", "isserver", "pathData", "KeyCode", "scriptPath", then the
// settings file adds "isFirstTime", "volume" and the "options" child).
// Built once at start, before any window; lives until the process ends.
// Main thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/TVArrUnit.h"

namespace aerolune {

// Names of the two user station lists (also the first two radio tree nodes).
extern std::string FavoritesName;
extern std::string AddedStationsName;

// Choices made on the command line for this run only.
struct ConfigOverrides {
    bool development = false;              // isserver false: no check-in, log window shown
    std::optional<std::string> service;    // base address of the web service
    std::optional<std::string> exeFolder;  // for tests: the program's folder
};

// Builds the store (idempotent: a second call keeps the first store). The
// service address comes from overrides.service, else $AEROLUNE_SERVICE, else
// the built-in released or development address.
void InitConfig(const ConfigOverrides& overrides = {});

// The store; InitConfig must have run.
TVArr& Config();

// Builds a store without publishing it (the steps of InitConfig).
std::unique_ptr<TVArr> BuildConfigStore(const ConfigOverrides& overrides);

// Folder of the settings file chosen at InitConfig.
const std::string& ConfigSettingsFolder();

// For tests: forgets the store so that InitConfig builds a new one.
void ResetConfigForTests();

}  // namespace aerolune
