// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The TV and Movie Trailers players as a module of their own.
//
// The browser engine, OpenGL video and the media player control live in a
// shared library (libaerolune-video.so) that the program opens the first time
// one of those tabs needs its player, so a radio-only run never maps them.
// The library exports one C entry point that hands out this table; the
// program checks the ABI number before using it. The module uses the
// program's own records, catalogue and message box code (the program exports
// them), so both sides share one configuration store and one set of resources.
//
// Threads: UI thread only.
#pragma once

#include <memory>
#include <string>

#include "app/AppSeams.h"

namespace aerolune {

// Bumped whenever this table or the seams it returns change shape.
inline constexpr int kVideoModuleAbi = 1;
inline constexpr const char* kVideoModuleEntry = "aerolune_video_module";
inline constexpr const char* kVideoModuleFile = "libaerolune-video.so";

struct VideoModule {
    int abi = kVideoModuleAbi;
    // The TV tab's catalogue and media player. audioOutput: "", "auto",
    // "null" or "pcm:FILE" (the program's --audio-output).
    std::unique_ptr<TelevisionHost> (*createTelevision)(const VideoContext& context,
                                                        const std::string& audioOutput) = nullptr;
    // The trailer tab's catalogue and page.
    std::unique_ptr<TrailerHost> (*createTrailers)(const VideoContext& context) = nullptr;
};

}  // namespace aerolune

extern "C" {
// The module's entry point; never NULL.
const aerolune::VideoModule* aerolune_video_module();
}
