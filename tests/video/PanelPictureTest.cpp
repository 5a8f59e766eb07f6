// The TV player's picture on a real display server, read back from the screen:
// each video output shows the channel, and the panel turns black when the
// player stops, fails or plays an address without video. Runs under xvfb-run
// (see CMakeLists.txt), with its own main.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>
#include <clocale>
#include <cstdlib>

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
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    if (QGuiApplication::platformName() != "xcb") {
        std::fprintf(stderr, "needs an X display (run it under xvfb-run)\n");
        return 1;
    }
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
