// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/glprobe/OpenGlProbe.h"

#include <xcb/xcb.h>

#include <QtGui/qguiapplication_platform.h>
#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <algorithm>
#include <cstdlib>
#include <optional>

namespace aerolune::platform {

namespace {

// Classifies the display's OpenGL as absent, software or hardware and keeps the first answer for
// the process. On the xcb platform the server's extension names are fetched over Qt's own
// connection and judged by a plain rule that needs no display; on other platforms a short-lived
// context is made current on an offscreen surface and its renderer name is inspected. A failure on
// either path ends as None.
std::optional<std::vector<std::string>> x11Extensions() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c || xcb_connection_has_error(c)) return std::nullopt;
    xcb_list_extensions_reply_t* reply =
        xcb_list_extensions_reply(c, xcb_list_extensions(c), nullptr);
    if (!reply) return std::nullopt;
    std::vector<std::string> names;
    // The names in the reply carry a length and no terminating zero, so each string is built from
    // pointer and length.
    for (auto it = xcb_list_extensions_names_iterator(reply); it.rem; xcb_str_next(&it))
        names.emplace_back(xcb_str_name(it.data),
                           static_cast<std::size_t>(xcb_str_name_length(it.data)));
    std::free(reply);
    return names;
}

OpenGl probeWithContext() {
    QOpenGLContext context;
    if (!context.create()) return OpenGl::None;
    QOffscreenSurface surface;
    surface.create();
    if (!surface.isValid() || !context.makeCurrent(&surface)) return OpenGl::None;
    // glGetString needs a current context, hence the call sits between makeCurrent and
    // doneCurrent.
    const auto* text = context.functions()->glGetString(GL_RENDERER);
    const QString renderer =
        text ? QString::fromLatin1(reinterpret_cast<const char*>(text)) : QString();
    context.doneCurrent();
    // The match ignores case and accepts extra text around the name. A renderer that matches none
    // of these, including an empty name, counts as hardware.
    for (const char* software : {"llvmpipe", "softpipe", "swrast"})
        if (renderer.contains(QLatin1String(software), Qt::CaseInsensitive))
            return OpenGl::Software;
    return OpenGl::Hardware;
}

}  // namespace

OpenGl OpenGlFromX11Extensions(const std::vector<std::string>& extensions, bool forcedSoftware) {
    const auto has = [&](const char* name) {
        return std::find(extensions.begin(), extensions.end(), name) != extensions.end();
    };
    // GLX is tested first because the other names mean nothing without it: {"DRI3"} gives None,
    // {"GLX"} gives Software, and {"GLX", "DRI3"} gives Hardware unless software is forced.
    if (!has("GLX")) return OpenGl::None;
    if (forcedSoftware) return OpenGl::Software;
    return has("DRI3") || has("DRI2") || has("NV-GLX") ? OpenGl::Hardware : OpenGl::Software;
}

OpenGl ProbeOpenGl() {
    // The static initializer runs once, so a later change to the environment variable has no
    // effect.
    static const OpenGl answer = [] {
        if (QGuiApplication::platformName() == QLatin1String("xcb")) {
            const bool forced = qEnvironmentVariableIntValue("LIBGL_ALWAYS_SOFTWARE") != 0;
            if (const auto extensions = x11Extensions())
                return OpenGlFromX11Extensions(*extensions, forced);
            return OpenGl::None;
        }
        return probeWithContext();
    }();
    return answer;
}

}  // namespace aerolune::platform
