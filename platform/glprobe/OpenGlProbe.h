// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Whether OpenGL works on the display, and whether a GPU renders it.
//
// On X11 the answer comes from the server's extension list (GLX for OpenGL at
// all; DRI3, DRI2 or NVIDIA's own GLX for direct rendering on a GPU), so the
// process maps no OpenGL driver just to ask: without direct rendering every
// context is Mesa's software renderer, whose driver alone is tens of
// megabytes. LIBGL_ALWAYS_SOFTWARE counts as software. Elsewhere (Wayland)
// a context is made once and its renderer name read.
//
// Threads: UI thread, with the application object running.
#pragma once

#include <string>
#include <vector>

namespace aerolune::platform {

enum class OpenGl { None, Software, Hardware };

// The display of the running application (answer cached after the first call).
OpenGl ProbeOpenGl();

// The X11 rule alone: the server's extension names and whether software
// rendering is forced.
OpenGl OpenGlFromX11Extensions(const std::vector<std::string>& extensions, bool forcedSoftware);

}  // namespace aerolune::platform
