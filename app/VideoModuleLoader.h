// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Opens the video modules (libaerolune-video.so for TV, libaerolune-trailers.so
// for trailers) on first use and stands in for their hosts until then. UI
// thread only.
//
// The window gets the stand-ins at start-up: each gives the window a plain
// panel widget at once and creates the real host, inside that panel, the
// first time the tab needs it (its catalogue is built, or Play asks whether
// the player is usable). Stop and the status reads never open the module.
// When the module cannot be opened, the TV player is "missing" (not usable;
// Play shows why) and the trailer tab stays empty with one message.
#pragma once

#include <memory>
#include <string>

#include "app/AppSeams.h"

namespace aerolune {

struct VideoModule;
struct TrailerModule;

// Where the module is looked for, in order: $AEROLUNE_MODULE_DIR (tests),
// the program's folder, and ../lib/aerolune beside it (an installed program).
// A module linked into the program itself is used as it is.
const VideoModule* LoadVideoModule(std::string* error = nullptr);
const TrailerModule* LoadTrailerModule(std::string* error = nullptr);

// True once the module is mapped into the process (no loading).
bool VideoModuleLoaded();
bool TrailerModuleLoaded();

// Before the application object exists: what the browser engine needs from
// the process environment (the Chromium sandbox off when running as root). It
// neither loads the browser engine nor starts OpenGL.
void PrepareVideoModule();

std::unique_ptr<TelevisionHost> MakeLazyTelevisionHost(const VideoContext& context,
                                                       std::string audioOutput);
std::unique_ptr<TrailerHost> MakeLazyTrailerHost(const VideoContext& context);

}  // namespace aerolune
