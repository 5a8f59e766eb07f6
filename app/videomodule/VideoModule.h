// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The TV and Movie Trailers players as modules of their own.
//
// Two shared libraries that the program opens the first time a tab needs its
// player, so a radio-only run maps neither, and the TV tab never maps the
// browser engine:
//  - libaerolune-video.so: the TV tab (the media player control on libmpv,
//    OpenGL video where a GPU draws it);
//  - libaerolune-trailers.so: the Movie Trailers tab (the browser engine).
// Each exports one C entry point that hands out its table; the program checks
// the ABI number before using it. The modules use the program's own records,
// catalogue and message box code (the program exports them), so all share one
// configuration store and one set of resources.
//
// Threads: UI thread only.
#pragma once

#include <memory>
#include <string>

#include "app/AppSeams.h"

namespace aerolune {

// Bumped whenever these tables or the seams they return change shape.
inline constexpr int kVideoModuleAbi = 3;

inline constexpr const char* kVideoModuleEntry = "aerolune_video_module";
inline constexpr const char* kVideoModuleFile = "libaerolune-video.so";
inline constexpr const char* kTrailerModuleEntry = "aerolune_trailer_module";
inline constexpr const char* kTrailerModuleFile = "libaerolune-trailers.so";

struct VideoModule {
    int abi = kVideoModuleAbi;
    // The TV tab's catalogue and media player. audioOutput: "", "auto",
    // "null" or "pcm:FILE" (the program's --audio-output).
    std::unique_ptr<TelevisionHost> (*createTelevision)(const VideoContext& context,
                                                        const std::string& audioOutput) = nullptr;
};

struct TrailerModule {
    int abi = kVideoModuleAbi;
    // The trailer tab's catalogue and page.
    std::unique_ptr<TrailerHost> (*createTrailers)(const VideoContext& context) = nullptr;
};

}  // namespace aerolune

extern "C" {
// The modules' entry points; never NULL.
const aerolune::VideoModule* aerolune_video_module();
const aerolune::TrailerModule* aerolune_trailer_module();
}
