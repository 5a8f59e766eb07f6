// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// libmpv, loaded when it is first needed.
//
// The program links this small library instead of libmpv itself. It defines
// the whole libmpv client API (client.h, render.h, render_gl.h, stream_cb.h of
// libmpv 0.35) and forwards every call to libmpv.so.2, which it opens with
// dlopen on the first call that needs the library. A program that never plays
// anything never maps libmpv or the codec libraries behind it.
//
// When the library cannot be opened, the calls fail the way libmpv reports
// an unusable player: mpv_create() returns NULL, the other calls return
// MPV_ERROR_UNINITIALIZED (or NULL, 0); the callers' existing error paths take
// it from there. mpv_client_api_version() answers the version this program
// was built against until the library is open (the soname fixes the major
// version), so a version check alone does not load the library.
//
// Threads: safe from any thread; the library is opened once (std::call_once).
#pragma once

#include <string>

namespace aerolune::platform::mpvload {

// The library file opened: $AEROLUNE_LIBMPV when set (tests), else
// "libmpv.so.2" through the dynamic linker's usual search.
std::string LibraryName();

// Opens the library now if it is not open yet; true when it is usable.
bool EnsureLoaded();

// True once the library has been opened successfully (no loading).
bool IsLoaded();

// Why the library could not be opened ("" when it was opened or never tried).
std::string LoadError();

}  // namespace aerolune::platform::mpvload
