// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The TV player's picture on a real display server, read back from the screen:
// each video output shows the channel, and the panel turns black when the
// player stops, fails or plays an address without video. Runs under xvfb-run
// (see CMakeLists.txt), with its own main.
#include <gtest/gtest.h>

#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWindow>
#include <clocale>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/browser/TVWebBrowser.h"
#include "platform/mediaplayer/TVMediaPlayerControl.h"
#include "tests/video/VideoTestSupport.h"

namespace aerolune {
namespace {

using platform::MediaPlayerControl;
using platform::MediaPlayerOptions;
using platform::PlayState;
using platform::VideoOutput;

constexpr int kWaitMs = 20000;

// The share of the control's pixels on the screen that are not (nearly) black.
double litShare(MediaPlayerControl& control) {
    const QPoint at = control.mapToGlobal(QPoint(0, 0));
    const QImage image = control.screen()
                             ->grabWindow(0, at.x(), at.y(), control.width(), control.height())
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    if (image.isNull()) return -1;
    long long lit = 0;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2) {
            const QRgb p = image.pixel(x, y);
            if (qRed(p) + qGreen(p) + qBlue(p) > 60) ++lit;
        }
    return static_cast<double>(lit) / ((image.width() / 2.0) * (image.height() / 2.0));
}

double timePos(MediaPlayerControl& control) {
    const std::string text = control.property("time-pos");
    return text.empty() ? -1.0 : std::atof(text.c_str());
}

// Under Xvfb the automatic choice is mpv's own X11 output: the X server's
// extensions tell a software renderer. (Whether a driver is mapped is not
// asked here: this program links the browser engine, whose start-up makes an
// OpenGL context; aerolune-video-tabs-demo lists the mapped libraries of the
// program as it really loads its modules.)
TEST(PanelPicture, AutoOutputOnASoftwareRendererIsMpvsOwnWindow) {
    EXPECT_EQ(platform::ProbeOpenGl(), platform::OpenGl::Software);
    MediaPlayerOptions options;
    options.audio = "null";
    MediaPlayerControl control(nullptr, options);
    EXPECT_EQ(control.videoOutput(), VideoOutput::Window);
}

TEST(PanelPicture, BlackWithoutAPictureOnEveryOutput) {
    const std::string media = test::MediaFolder();
    ASSERT_FALSE(media.empty());
    test::MediaServer server(media);
    struct {
        const char* name;
        VideoOutput output;
    } outputs[] = {{"render", VideoOutput::Render}, {"window", VideoOutput::Window}};
    for (const auto& o : outputs) {
        QWidget window;
        window.resize(400, 300);
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        MediaPlayerOptions options;
        options.video = o.output;
        options.audio = "null";
        // Made on its own and then placed, as the main window places it in its panel.
        auto* control = new MediaPlayerControl(nullptr, options);
        layout->addWidget(control);
        // The window's error handler: stop on an error.
        QObject::connect(control, &MediaPlayerControl::MediaError, control,
                         [control] { control->stop(); });
        window.show();
        ASSERT_TRUE(test::WaitFor([&] { return window.windowHandle()->isExposed(); }, kWaitMs));
        ASSERT_EQ(control->videoOutput(), o.output) << o.name;

        const auto playVideo = [&](const char* step) {
            control->setURL(server.url("/small/hls/index.m3u8"));
            control->play();
            EXPECT_TRUE(test::WaitFor([&] { return timePos(*control) > 0.5; }, kWaitMs))
                << o.name << ", " << step << ": " << control->status();
            EXPECT_TRUE(test::WaitFor([&] { return litShare(*control) > 0.3; }, kWaitMs))
                << o.name << ", " << step << ": the picture does not show, lit "
                << litShare(*control);
        };
        struct {
            const char* name;
            std::function<void()> act;
        } steps[] = {
            {"stopped", [&] { control->stop(); }},
            // The TV tab hides the player on the other tabs; Stop may come from there.
            {"stopped while hidden",
             [&] {
                 control->hide();
                 control->stop();
                 EXPECT_TRUE(test::WaitFor(
                     [&] { return control->playState() == PlayState::Stopped; }, kWaitMs));
                 control->show();
             }},
            {"failed channel",
             [&] {
                 control->setURL(server.url("/small/missing.ts"));
                 control->play();
                 EXPECT_TRUE(
                     test::WaitFor([&] { return control->Error().errorCount() > 0; }, kWaitMs));
             }},
            {"sound-only channel",
             [&] {
                 control->setURL(server.url("/extra/audio.ts"));
                 control->play();
                 EXPECT_TRUE(test::WaitFor(
                     [&] {
                         return control->playState() == PlayState::Playing &&
                                timePos(*control) > 0.5;
                     },
                     kWaitMs))
                     << control->status();
             }},
        };
        for (const auto& s : steps) {
            playVideo(s.name);
            s.act();
            EXPECT_TRUE(test::WaitFor([&] { return litShare(*control) < 0.01; }, 5000))
                << o.name << ", " << s.name << ": the panel is not black, lit "
                << litShare(*control);
        }
    }
}

// The mapped X11 child windows of a top-level window as the X server sees
// them (the window output's video window is one), in the window's coordinates.
QList<QRect> mappedChildWindows(QWidget& window) {
    auto* c = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(
        c, xcb_query_tree(c, static_cast<xcb_window_t>(window.winId())), nullptr);
    QList<QRect> mapped;
    if (!tree) return mapped;
    const xcb_window_t* children = xcb_query_tree_children(tree);
    for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
        xcb_get_window_attributes_reply_t* attributes =
            xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, children[i]), nullptr);
        xcb_get_geometry_reply_t* geometry =
            xcb_get_geometry_reply(c, xcb_get_geometry(c, children[i]), nullptr);
        if (attributes && geometry && attributes->map_state == XCB_MAP_STATE_VIEWABLE)
            mapped.append(QRect(geometry->x, geometry->y, geometry->width, geometry->height));
        std::free(attributes);
        std::free(geometry);
    }
    std::free(tree);
    return mapped;
}

// The window output beside the browser engine, as in the main window's tabs:
// the trailer tab's browser view is created while the TV player exists and has
// played, the TV player's window goes away with its tab, Stop works from the
// other tab, and the picture comes back with the tab.
TEST(PanelPicture, WindowOutputBesideTheBrowserEngine) {
    const std::string media = test::MediaFolder();
    ASSERT_FALSE(media.empty());
    test::MediaServer server(media);
    QTabWidget tabs;
    tabs.resize(480, 360);
    auto* tvPage = new QWidget;
    auto* trailerPage = new QWidget;
    tabs.addTab(tvPage, "TV");
    tabs.addTab(trailerPage, "Trailers");
    MediaPlayerOptions options;
    options.video = VideoOutput::Window;
    options.audio = "null";
    auto* control = new MediaPlayerControl(nullptr, options);
    (new QVBoxLayout(tvPage))->addWidget(control);
    tabs.show();
    ASSERT_TRUE(test::WaitFor([&] { return tabs.windowHandle()->isExposed(); }, kWaitMs));

    control->setURL(server.url("/small/hls/index.m3u8"));
    ASSERT_TRUE(test::WaitFor([&] { return timePos(*control) > 0.5; }, kWaitMs))
        << control->status();
    EXPECT_TRUE(test::WaitFor([&] { return litShare(*control) > 0.3; }, kWaitMs))
        << "lit " << litShare(*control);
    // The video window covers the player and follows it when the window is resized.
    const auto coversPlayer = [&] {
        return mappedChildWindows(tabs) ==
               QList<QRect>{QRect(control->mapTo(&tabs, QPoint(0, 0)), control->size())};
    };
    EXPECT_TRUE(test::WaitFor(coversPlayer, 5000));
    tabs.resize(620, 420);
    EXPECT_TRUE(test::WaitFor([&] { return control->width() > 500 && coversPlayer(); }, 5000))
        << "the video window does not follow the player";

    // The trailer tab: its browser view is made now, next to the playing player
    // (Qt re-creates the top-level's X window for it).
    tabs.setCurrentWidget(trailerPage);
    auto* browser = new platform::WebBrowserControl(nullptr);
    (new QVBoxLayout(trailerPage))->addWidget(browser);
    browser->Navigate("about:blank");
    browser->DocumentWrite("<body style='margin:0'><video id='v' src='" +
                           server.url("/small/clip.webm") + "' autoplay muted></video>");
    EXPECT_TRUE(test::WaitFor([&] { return browser->created(); }, kWaitMs));
    EXPECT_TRUE(test::WaitFor([&] { return mappedChildWindows(tabs).isEmpty(); }, 5000))
        << "the TV player's window stays on the trailer tab";
    // A channel started and stopped while its tab is hidden (the short clip
    // may have ended by now).
    control->setURL(server.url("/small/hls/index.m3u8"));
    control->play();
    EXPECT_TRUE(test::WaitFor(
        [&] { return control->playState() == PlayState::Playing && timePos(*control) > 0.5; },
        kWaitMs))
        << "play on the other tab: " << control->status();
    EXPECT_TRUE(mappedChildWindows(tabs).isEmpty());
    control->stop();
    EXPECT_TRUE(test::WaitFor([&] { return control->playState() == PlayState::Stopped; }, kWaitMs))
        << "stop from the other tab: " << control->status();
    double clipTime = -1;
    EXPECT_TRUE(test::WaitFor(
        [&] {
            browser->Evaluate("document.getElementById('v').currentTime",
                              [&](std::optional<std::string> value) {
                                  if (value) clipTime = std::atof(value->c_str());
                              });
            return clipTime > 0.5;
        },
        kWaitMs))
        << "the trailer page does not play, time " << clipTime;

    tabs.setCurrentWidget(tvPage);
    EXPECT_TRUE(test::WaitFor(coversPlayer, 5000)) << "the video window does not come back";
    EXPECT_TRUE(test::WaitFor([&] { return litShare(*control) < 0.01; }, 5000))
        << "lit " << litShare(*control);
    control->play();
    EXPECT_TRUE(test::WaitFor([&] { return litShare(*control) > 0.3; }, kWaitMs))
        << "the picture does not come back, lit " << litShare(*control);
    control->stop();
    EXPECT_TRUE(test::WaitFor([&] { return litShare(*control) < 0.01; }, 5000))
        << "lit " << litShare(*control);
}

TEST(PanelPicture, AutoChoosesTheOutputByThePlatform) {
    struct {
        const char* name;
        const char* platform;
        platform::OpenGl openGl;
        VideoOutput expected;
    } cases[] = {
        {"hardware GL on X11", "xcb", platform::OpenGl::Hardware, VideoOutput::Render},
        {"software GL on X11", "xcb", platform::OpenGl::Software, VideoOutput::Window},
        {"no GL on X11", "xcb", platform::OpenGl::None, VideoOutput::Window},
        {"hardware GL on Wayland", "wayland", platform::OpenGl::Hardware, VideoOutput::Render},
        {"software GL on Wayland", "wayland", platform::OpenGl::Software, VideoOutput::Render},
        {"no GL on Wayland", "wayland", platform::OpenGl::None, VideoOutput::Null},
        {"offscreen", "offscreen", platform::OpenGl::Hardware, VideoOutput::Null},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::ResolveVideoOutput(c.platform, c.openGl), c.expected)
            << "case: " << c.name;
    // What the X server's extensions say about OpenGL.
    using Ext = std::vector<std::string>;
    struct {
        Ext extensions;
        bool forcedSoftware;
        platform::OpenGl expected;
    } servers[] = {
        {{"BIG-REQUESTS", "GLX", "DRI3", "DRI2"}, false, platform::OpenGl::Hardware},
        {{"GLX", "DRI2"}, false, platform::OpenGl::Hardware},
        {{"GLX", "NV-GLX"}, false, platform::OpenGl::Hardware},
        {{"GLX", "DRI3"}, true, platform::OpenGl::Software},
        {{"BIG-REQUESTS", "GLX", "XVideo"}, false, platform::OpenGl::Software},  // Xvfb
        {{"DRI3", "XVideo"}, false, platform::OpenGl::None},
    };
    for (const auto& c : servers)
        EXPECT_EQ(platform::OpenGlFromX11Extensions(c.extensions, c.forcedSoftware), c.expected)
            << c.extensions.size() << " extensions, forced " << c.forcedSoftware;
    // The environment variable forces an output.
    for (const char* forced : {"window", "render"}) {
        qputenv("AEROLUNE_VIDEO_OUTPUT", forced);
        MediaPlayerOptions options;
        options.audio = "null";
        MediaPlayerControl control(nullptr, options);
        EXPECT_EQ(control.videoOutput(),
                  std::string(forced) == "window" ? VideoOutput::Window : VideoOutput::Render)
            << forced;
    }
    qunsetenv("AEROLUNE_VIDEO_OUTPUT");
}

}  // namespace
}  // namespace aerolune

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--mute-audio");
    aerolune::platform::PrepareBrowserEngine();
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    if (QGuiApplication::platformName() != "xcb") {
        std::fprintf(stderr, "needs an X display (run it under xvfb-run)\n");
        return 1;
    }
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
