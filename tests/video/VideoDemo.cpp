// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Manual harness: "video_tests --demo tv|trailer OUT.png [SECONDS]" plays the
// 720p demo media from a loopback server in a real window (run it under
// xvfb-run), saves a screenshot of the screen while it plays, and prints the
// CPU and memory used by the process and its children (the browser's
// processes) over the playing time.
#include <dirent.h>
#include <unistd.h>

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/browser/TVWebBrowser.h"
#include "platform/mediaplayer/TVMediaPlayerControl.h"
#include "tests/video/VideoTestSupport.h"
#include "video/TVMediaPlayerUnit.h"
#include "video/TVQTUnit.h"

namespace aerolune::test {

namespace {}  // namespace

int RunDemo(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s --demo tv|trailer OUT.png [SECONDS]\n", argv[0]);
        return 2;
    }
    const std::string mode = argv[2];
    const std::string out = argv[3];
    const int seconds = argc > 4 ? std::atoi(argv[4]) : 15;
    const std::string media = MediaFolder(true);
    if (media.empty()) {
        std::fprintf(stderr, "ffmpeg could not make the demo media\n");
        return 1;
    }
    MediaServer server(media + "/hd");

    QWidget window;
    window.setWindowTitle(QString::fromStdString("Aerolune demo: " + mode));
    window.resize(820, 520);
    auto* layout = new QVBoxLayout(&window);
    auto* status = new QLabel(&window);
    platform::MediaPlayerControl* control = nullptr;
    platform::WebBrowserControl* browser = nullptr;
    TVMediaPlayer player;
    TVQT page;
    if (mode == "tv") {
        platform::MediaPlayerOptions options;
        options.audio = "null";
        control = new platform::MediaPlayerControl(&window, options);
        layout->addWidget(control, 1);
        QObject::connect(control, &platform::MediaPlayerControl::PlayStateChange, status, [&](int) {
            status->setText(QString::fromStdString("Status : " + control->status()));
        });
        player.Attach(control);
    } else {
        browser = new platform::WebBrowserControl(&window);
        layout->addWidget(browser, 1);
    }
    layout->addWidget(status);
    window.show();

    if (control) {
        player.Url = server.url("/hls/index.m3u8");
        player.Play();
    } else {
        page.SetBrowser(browser);
        page.Prepare();
        page.OnPluginStatus = [&] {
            status->setText(QString::fromStdString("Status : " + page.PluginStatus));
        };
        page.Url = server.url("/hd.mp4");
        page.Play();
    }

    // AEROLUNE_DEMO_HIDE=1: the player is hidden from 3 s to 9 s, as when the
    // TV tab is left; the stream must go on.
    if (control && qEnvironmentVariableIsSet("AEROLUNE_DEMO_HIDE")) {
        QTimer::singleShot(3000, control, [control] {
            std::printf("hidden at time-pos=%s\n", control->property("time-pos").c_str());
            control->hide();
        });
        QTimer::singleShot(9000, control, [control] {
            std::printf("shown at time-pos=%s\n", control->property("time-pos").c_str());
            control->show();
        });
    }

    // Measure from 4 s on (start-up excluded) until the screenshot.
    test::ProcessTreeUsage first;
    QTimer::singleShot(4000, [&] { first = test::UsageOfProcessTree(getpid()); });
    int rc = 1;
    QTimer::singleShot(seconds * 1000, [&] {
        const test::ProcessTreeUsage last = test::UsageOfProcessTree(getpid());
        const double cpu = 100.0 * static_cast<double>(last.ticks - first.ticks) /
                           static_cast<double>(sysconf(_SC_CLK_TCK)) / (seconds - 4);
        std::printf("mode=%s processes=%d cpu=%.1f%% rss=%lld MB status=\"%s\"\n", mode.c_str(),
                    last.processes, cpu, last.rssKb / 1024, status->text().toStdString().c_str());
        if (control)
            std::printf("version=%s output=%d time-pos=%s size=%sx%s\n",
                        control->versionInfo().c_str(), static_cast<int>(control->videoOutput()),
                        control->property("time-pos").c_str(),
                        control->property("video-params/w").c_str(),
                        control->property("video-params/h").c_str());
        QScreen* screen = QGuiApplication::primaryScreen();
        const bool saved = screen && screen->grabWindow(0).save(QString::fromStdString(out), "PNG");
        std::printf("screenshot %s: %s\n", out.c_str(), saved ? "saved" : "FAILED");
        rc = saved ? 0 : 1;
        QApplication::quit();
    });
    QApplication::exec();
    return rc;
}

}  // namespace aerolune::test
