// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The catalogue resources embedded in the executable.
#pragma once

#include "platform/resources/TVResources.h"

namespace aerolune {

// Installs the embedded resource table (call once at start, before any load).
void InstallBuiltinResources();

}  // namespace aerolune
