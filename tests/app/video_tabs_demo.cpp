// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Plays a local 720p TV channel in the main window's TV tab and a local clip
// in its Movie Trailers tab, with the program's real players, and saves a
// screenshot of the whole window while each plays. Run it on a real display
// server (xvfb-run -a -s "-screen 0 1280x800x24"):
//
//   aerolune-video-tabs-demo [--out FOLDER] [--seconds N] [--only tv|trailers] [--size WxH]
//
// --out: where tv-tab-playing.png and trailers-tab-playing.png go (default:
// the source tree's docs/screenshots). --seconds N: after each screenshot keep
// playing N seconds and print the CPU use and peak memory of the whole process
// tree (the browser engine's helper processes included) over that time, the
// same for mpv on the same stream or clip at the same size, and the ratios.
// --only: one tab alone, in a process that never started the other's player.
//
// Media: made with ffmpeg into a temporary folder at start and served from
// 127.0.0.1 on an ephemeral port. Exits 0 only when both tabs played, were
// captured and stopped again; otherwise it names the step that failed.
#include <dirent.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QWindow>
#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/Backends.h"
#include "app/DumpFormUnit.h"
#include "app/LogFormUnit.h"
#include "app/RollUpPanel.h"
#include "app/Unit1.h"
#include "app/VideoModuleLoader.h"
#include "catalogue/BuiltinResources.h"
#include "core/iniUnit.h"
#include "core/initUnit.h"
#include "platform/mediaplayer/TVMediaPlayerControl.h"
#include "platform/resources/TVResources.h"
#include "tests/video/VideoTestSupport.h"
#include "video/MovieTrailersUnit.h"
#include "video/TelevisionUnit.h"

namespace {

using namespace aerolune;
namespace fs = std::filesystem;

constexpr int kWaitMs = 30000;
constexpr const char* kChannelName = "Test Card 720p";
constexpr const char* kTrailerTitle = "Test Pattern";

struct Failure {
    std::string what;
};

void require(bool ok, const std::string& what) {
    if (!ok) throw Failure{what};
}

void step(const std::string& text) {
    std::printf("* %s\n", text.c_str());
    std::fflush(stdout);
}

// ---- media --------------------------------------------------------------------------

bool runFfmpeg(const std::string& args) {
    const std::string command = "ffmpeg -hide_banner -loglevel error -nostdin -y " + args;
    return std::system(command.c_str()) == 0;
}

// A 720p H.264/AAC clip of a moving test pattern and a tone, and the same
// remuxed into an HLS stream of 2 s segments.
void makeMedia(const fs::path& folder, int seconds) {
    // The paths go into a shell command in single quotes.
    require(folder.string().find('\'') == std::string::npos,
            "the temporary folder's path contains a quote: " + folder.string());
    fs::create_directories(folder / "hls");
    const std::string clip = (folder / "clip.mp4").string();
    require(runFfmpeg("-f lavfi -i testsrc2=size=1280x720:rate=30 -f lavfi -i "
                      "sine=frequency=330:sample_rate=48000 -t " +
                      std::to_string(seconds) +
                      " -c:v libx264 -preset veryfast -pix_fmt yuv420p -g 60 -b:v 2500k "
                      "-c:a aac -b:a 128k -movflags +faststart '" +
                      clip + "'") &&
                fs::exists(clip),
            "ffmpeg could not make the 720p clip");
    const std::string playlist = (folder / "hls" / "index.m3u8").string();
    require(runFfmpeg("-i '" + clip + "' -c copy -f hls -hls_time 2 -hls_list_size 0 '" + playlist +
                      "'") &&
                fs::exists(playlist),
            "ffmpeg could not make the HLS stream");
}

// The catalogue resources: the local channel and clip, packed like the
// shipped ones, and the shipped radio resources as they are.
void installResources(const test::MediaServer& server) {
    InstallBuiltinResources();
    std::vector<std::pair<std::string, std::string>> table;
    for (const std::string& name : platform::ResourceNames())
        if (name.rfind("RADIO_", 0) == 0)
            table.emplace_back(name, std::string(platform::FindResourceData(name)));
    require(!table.empty(), "the built-in table has no radio resources");

    table.emplace_back(kTvGenresResource, test::PackResource(test::ValueList({"Local"})));
    table.emplace_back(
        kTvStationsResource,
        test::PackResource(test::SectionText({{"0",
                                               {{"station", kChannelName},
                                                {"descr", "Moving test pattern and a 330 Hz tone"},
                                                {"url", server.url("/hls/index.m3u8")},
                                                {"genre", "Local"}},
                                               {}}})));
    table.emplace_back(kTrailerMenuResource, test::PackResource(test::ValueList({"Local"})));
    test::Section urls{
        "urls", {}, {{"0", {{"url", server.url("/clip.mp4")}, {"res", "720p"}}, {}}}};
    table.emplace_back(
        kTrailerListResource,
        test::PackResource(test::SectionText(
            {{"0", {{"title", kTrailerTitle}, {"rdate", "2026-12-20"}, {"a", "Local"}}, {urls}}})));
    test::InstallTestResources(table);
}

// ---- process tree usage -------------------------------------------------------------

struct Usage {
    int processes = 0;
    double cpu = 0;  // percent of one core
    double seconds = 0;
    long long peakRssKb = 0, peakPssKb = 0, hwmKb = 0;
};

// Keeps the event loop running for the given time, measuring the process tree
// under root (sampled every 0.5 s).
// CPU time of the calling thread, in seconds.
double threadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

Usage measureTree(int root, int seconds) {
    // Reading the tree's memory (page tables, for PSS) costs CPU of its own;
    // when the tree is this process, that cost is taken out of its CPU.
    double samplingSeconds = 0;
    const auto sample = [&] {
        const double before = threadCpuSeconds();
        test::ProcessTreeUsage u = test::UsageOfProcessTree(root);
        samplingSeconds += threadCpuSeconds() - before;
        return u;
    };
    const test::ProcessTreeUsage first = sample();
    Usage usage;
    usage.peakRssKb = first.rssKb;
    usage.peakPssKb = first.pssKb;
    QElapsedTimer clock;
    clock.start();
    test::ProcessTreeUsage last = first;
    while (clock.elapsed() < seconds * 1000LL) {
        test::WaitFor([] { return false; }, 500);
        last = sample();
        usage.peakRssKb = std::max(usage.peakRssKb, last.rssKb);
        usage.peakPssKb = std::max(usage.peakPssKb, last.pssKb);
    }
    usage.seconds = static_cast<double>(clock.elapsed()) / 1000.0;
    double busy =
        static_cast<double>(last.ticks - first.ticks) / static_cast<double>(sysconf(_SC_CLK_TCK));
    if (root == getpid()) busy = std::max(0.0, busy - samplingSeconds);
    usage.cpu = 100.0 * busy / usage.seconds;
    usage.processes = last.processes;
    usage.hwmKb = last.hwmKb;
    return usage;
}

void printUsage(const std::string& what, const Usage& u) {
    std::printf(
        "%s: %d processes, CPU %.1f%% of one core over %.1f s (the sampling's own cost "
        "taken out), peak RSS %lld MB, "
        "peak PSS %lld MB (sampled every 0.5 s; sum of per-process RSS peaks %lld MB)\n",
        what.c_str(), u.processes, u.cpu, u.seconds, u.peakRssKb / 1024, u.peakPssKb / 1024,
        u.hwmKb / 1024);
    std::fflush(stdout);
}

// The heavy libraries mapped into this process, and each process of the tree
// with its role, resident size and (given an earlier list) its CPU since
// then: where the cost is.
void printWhereTheMemoryIs(int root, const std::vector<test::ProcessInfo>& before = {},
                           double seconds = 0) {
    std::ifstream in("/proc/self/maps");
    const std::string maps((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string heavy;
    for (const char* name : {"libLLVM", "_dri.so", "libgallium", "libQt6WebEngineCore",
                             "libQt6Quick.so", "libaerolune-trailers.so", "libmpv.so"})
        if (maps.find(name) != std::string::npos) heavy += std::string(" ") + name;
    std::printf("  mapped here:%s\n",
                heavy.empty() ? " none of the heavy libraries" : heavy.c_str());
    for (const test::ProcessInfo& p : test::ProcessesOfTree(root)) {
        std::string cpu;
        for (const test::ProcessInfo& b : before)
            if (b.pid == p.pid && seconds > 0)
                cpu = ", CPU " +
                      std::to_string(static_cast<int>(
                          std::lround(100.0 * static_cast<double>(p.ticks - b.ticks) /
                                      static_cast<double>(sysconf(_SC_CLK_TCK)) / seconds))) +
                      "%";
        if (!cpu.empty() && p.pid == root) cpu += " (the sampling included)";
        std::printf("  process %d %s: RSS %lld MB%s\n", p.pid, p.role.c_str(), p.rssKb / 1024,
                    cpu.c_str());
    }
    std::fflush(stdout);
}

// Keeps the event loop running for the given time, measuring the whole tree.
Usage measure(const char* what, int seconds) {
    if (seconds <= 0) return {};
    const std::vector<test::ProcessInfo> before = test::ProcessesOfTree(getpid());
    const Usage usage = measureTree(getpid(), seconds);
    printUsage(what, usage);
    printWhereTheMemoryIs(getpid(), before, usage.seconds);
    return usage;
}

// mpv itself on the same stream, with the same kind of output drawing the same
// size, for comparison.
std::optional<Usage> measureMpv(const std::string& url, const QSize& size,
                                platform::VideoOutput output, int seconds) {
    if (seconds <= 0) return std::nullopt;
    const QString vo = output == platform::VideoOutput::Render ? "gpu" : "xv,x11";
    QProcess mpv;
    mpv.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    mpv.setStandardOutputFile(QProcess::nullDevice());
    // gpu-sw: mpv's GPU output refuses a software GL (as under Xvfb) without it.
    mpv.start("mpv", {"--no-config", "--really-quiet", "--ao=null", "--hwdec=auto-safe",
                      "--gpu-sw=yes", "--no-border", "--video-unscaled=downscale-big", "--vo=" + vo,
                      QString("--geometry=%1x%2+0+0").arg(size.width()).arg(size.height()),
                      QString::fromStdString(url)});
    if (!mpv.waitForStarted(10000)) {
        std::printf("mpv could not be started: no comparison\n");
        return std::nullopt;
    }
    test::WaitFor([] { return false; }, 3000);  // past its start
    const Usage usage = measureTree(static_cast<int>(mpv.processId()), seconds);
    const bool ran = mpv.state() == QProcess::Running;
    mpv.terminate();
    if (!mpv.waitForFinished(5000)) mpv.kill();
    mpv.waitForFinished(5000);
    if (!ran) {
        std::printf("mpv ended before the measurement did: no comparison\n");
        return std::nullopt;
    }
    printUsage("mpv --vo=" + vo.toStdString() + " at " + std::to_string(size.width()) + "x" +
                   std::to_string(size.height()),
               usage);
    return usage;
}

void printRatio(const char* what, const Usage& ours, const Usage& mpv, const char* output) {
    std::printf("%s / mpv: CPU %.2fx, peak RSS %.2fx (output: %s)\n", what,
                mpv.cpu > 0 ? ours.cpu / mpv.cpu : 0.0,
                mpv.peakRssKb > 0
                    ? static_cast<double>(ours.peakRssKb) / static_cast<double>(mpv.peakRssKb)
                    : 0.0,
                output);
    std::fflush(stdout);
}

const char* outputName(platform::VideoOutput output) {
    switch (output) {
        case platform::VideoOutput::Render:
            return "render API in the OpenGL widget";
        case platform::VideoOutput::Window:
            return "native X11 window";
        case platform::VideoOutput::Null:
            return "none";
        default:
            return "auto";
    }
}

// ---- window -------------------------------------------------------------------------

QTreeWidgetItem* findRow(QTreeWidget* tree, const QString& text) {
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if ((*it)->text(0) == text) return *it;
    return nullptr;
}

// Selects a row as a click would (the window reacts to the selection).
void click(QTreeWidget* tree, QTreeWidgetItem* row) {
    if (QTreeWidgetItem* up = row->parent()) up->setExpanded(true);
    tree->setCurrentItem(row);
    row->setSelected(true);
    QApplication::processEvents();
}

// The window as it is on the screen, OpenGL content included.
void grabWindow(QWidget* window, const QString& file) {
    // Two paints after the last change, so the grab shows a settled frame.
    test::WaitFor([] { return false; }, 400);
    QScreen* screen = window->screen();
    require(screen != nullptr, "no screen to grab from");
    const QPixmap shot = screen->grabWindow(window->winId());
    require(!shot.isNull() && shot.width() >= window->width() / 2,
            "the screen could not be grabbed (is this running on a display server?)");
    require(shot.save(file, "PNG"), "could not write " + file.toStdString());
    std::printf("  saved %s (%dx%d)\n", file.toUtf8().constData(), shot.width(), shot.height());
}

// Runs a script in the trailer page and waits for its answer. The browser
// control lives in the trailer module, opened at run time: it is reached
// through its meta-object only.
class PageScript final : public QObject {
    Q_OBJECT
  public:
    explicit PageScript(QObject* browser) : m_browser(browser) {
        connect(browser, SIGNAL(evaluated(int, QString, bool)), this,
                SLOT(answered(int, QString, bool)));
    }
    std::optional<std::string> evaluate(const std::string& expression) {
        const int tag = ++m_tag;
        m_answer.reset();
        m_done = false;
        QMetaObject::invokeMethod(m_browser, "evaluateTagged", Q_ARG(int, tag),
                                  Q_ARG(QString, QString::fromStdString(expression)));
        test::WaitFor([&] { return m_done; }, 10000);
        return m_answer;
    }

  private Q_SLOTS:
    void answered(int tag, const QString& value, bool ok) {
        if (tag != m_tag) return;
        m_done = true;
        if (ok) m_answer = value.toStdString();
    }

  private:
    QObject* m_browser;
    int m_tag = 0;
    bool m_done = false;
    std::optional<std::string> m_answer;
};

// "<currentTime> <paused> <videoWidth>" of the page's video, "none" without one.
constexpr const char* kVideoState =
    "(function(){var v=document.querySelector('video');"
    "return v?(v.currentTime.toFixed(2)+' '+v.paused+' '+v.videoWidth):'none';})()";

struct VideoState {
    double time = -1;
    bool paused = true;
    int width = 0;
};

std::optional<VideoState> videoState(PageScript& page) {
    const std::optional<std::string> text = page.evaluate(kVideoState);
    if (!text || *text == "none") return std::nullopt;
    std::istringstream in(*text);
    VideoState state;
    std::string paused;
    in >> state.time >> paused >> state.width;
    state.paused = paused != "false";
    return state;
}

double timePos(platform::MediaPlayerControl* player) {
    const std::string text = player->property("time-pos");
    return text.empty() ? -1 : std::atof(text.c_str());
}

// The window has a fixed size; its player panel grows when the list above it
// is rolled up. The player must follow the panel there and back.
void checkFollowsPanel(RollUpPanel* list, QWidget* content, const std::string& what) {
    const QSize shown = content->size();
    list->SetRolledUp(true);
    require(test::WaitFor([&] { return content->height() >= shown.height() + 60; }, kWaitMs),
            what + " does not grow with its panel (" + std::to_string(content->width()) + "x" +
                std::to_string(content->height()) + ")");
    list->SetRolledUp(false);
    // Within the panel's 1 px frame: the layout places the content inside it,
    // the repositioning over the whole panel.
    const auto near = [](int a, int b) { return std::abs(a - b) <= 2; };
    require(test::WaitFor(
                [&] {
                    return near(content->width(), shown.width()) &&
                           near(content->height(), shown.height());
                },
                kWaitMs),
            what + " does not shrink back with its panel (" + std::to_string(content->width()) +
                "x" + std::to_string(content->height()) + ", was " + std::to_string(shown.width()) +
                "x" + std::to_string(shown.height()) + "; panel " +
                std::to_string(content->parentWidget()->width()) + "x" +
                std::to_string(content->parentWidget()->height()) + ", list " +
                std::to_string(list->height()) + ")");
}

struct Options {
    // --size WxH: the window enlarged to that size; the pictures are then
    // named tv-tab-enlarged.png and trailers-tab-enlarged.png.
    QSize size;
    QString out;
    int seconds = 0;
    std::string tabs = "both";  // "tv" or "trailers": that tab alone
};

int run(const Options& options) {
    QDir().mkpath(options.out);
    QTemporaryDir folder;
    require(folder.isValid(), "no temporary folder");
    const fs::path media = fs::path(folder.path().toStdString()) / "media";
    step("making the media with ffmpeg");
    makeMedia(media, std::max(20, options.seconds + 20));
    test::MediaServer server(media.string());
    require(server.port() > 0, "the media server could not listen on 127.0.0.1");
    std::printf("  serving %s on 127.0.0.1:%d\n", media.c_str(), server.port());
    installResources(server);

    // The program's start-up: store, settings, windows, real backends.
    const fs::path exeFolder = fs::path(folder.path().toStdString()) / "program";
    fs::create_directories(exeFolder);
    ConfigOverrides overrides;
    overrides.development = true;
    overrides.exeFolder = exeFolder.string() + "/";
    // Nothing but loopback: the service address points at a port nobody serves.
    overrides.service = "http://127.0.0.1:" + std::to_string(test::RefusedPort()) + "/aerolune/e/";
    InitConfig(overrides);
    LoadSettings();

    TDumpForm dump;
    TLogForm log;
    TForm1 form;
    form.SetDumpForm(&dump);
    form.SetLogForm(&log);
    CommandLine line;
    line.development = true;
    line.audioOutput = "null";
    Backends backends = BuildBackends(line);
    backends.checkIn = nullptr;  // no web service in this run
    form.SetBackends(std::move(backends));
    form.Init();
    if (options.size.isValid()) form.resize(options.size);
    const QString suffix =
        options.size.isValid() ? QStringLiteral("enlarged") : QStringLiteral("playing");
    form.show();
    form.activateWindow();
    require(test::WaitFor([&] { return form.windowHandle() && form.windowHandle()->isExposed(); },
                          kWaitMs),
            "the main window was never shown");
    log.hide();

    platform::MediaPlayerControl* player = nullptr;
    if (options.tabs != "trailers") {
        // ---- TV tab ----
        step("TV tab: choosing the channel and pressing Play");
        form.spSkinPageControl1->setCurrentWidget(form.TelevisionSheet);
        QApplication::processEvents();
        QTreeWidgetItem* genre = findRow(form.TelevisionTreeView, QStringLiteral("Local"));
        require(genre != nullptr, "the TV tree has no \"Local\" genre");
        click(form.TelevisionTreeView, genre);
        QTreeWidgetItem* channel =
            findRow(form.TelevisionSkinListView, QString::fromUtf8(kChannelName));
        require(channel != nullptr, "the TV list does not show the local channel");
        click(form.TelevisionSkinListView, channel);
        player = form.spSkinPanel7->findChild<platform::MediaPlayerControl*>();
        require(player != nullptr, "the TV tab's player panel holds no media player");
        std::printf("  player: %s, video output: %s\n", player->versionInfo().c_str(),
                    outputName(player->videoOutput()));
        form.PlayButtonClick();
        require(test::WaitFor([&] { return player->playState() == platform::PlayState::Playing; },
                              kWaitMs),
                "the TV player never reported Playing (status \"" + player->status() +
                    "\", status row \"" + form.StatusRowText(0) + "\")");
        const double tvStart = std::max(0.0, timePos(player));
        require(test::WaitFor([&] { return timePos(player) > tvStart + 2.0; }, kWaitMs),
                "the TV picture does not move: time-pos stays at " + player->property("time-pos"));
        require(form.StatusRowText(0) == "Playing",
                "the status row shows \"" + form.StatusRowText(0) + "\" while the channel plays");
        std::printf("  playing: time-pos %s, %sx%s, status row \"%s\"\n",
                    player->property("time-pos").c_str(),
                    player->property("video-params/w").c_str(),
                    player->property("video-params/h").c_str(), form.StatusRowText(0).c_str());
        require(player->isVisible() && player->width() > 100 && player->height() > 100,
                "the player is not shown in its panel");
        grabWindow(&form, options.out + "/tv-tab-" + suffix + ".png");
        const Usage tv = measure("TV tab, 720p HLS", options.seconds);
        if (options.seconds > 0) {
            // mpv alone, with our player stopped so that the two do not share the CPU.
            const QSize size = player->size();
            form.StopButtonClick();
            require(
                test::WaitFor([&] { return player->playState() == platform::PlayState::Stopped; },
                              kWaitMs),
                "the TV player does not stop for the comparison");
            if (const auto mpv = measureMpv(server.url("/hls/index.m3u8"), size,
                                            player->videoOutput(), options.seconds))
                printRatio("TV tab", tv, *mpv, outputName(player->videoOutput()));
            form.PlayButtonClick();
            require(
                test::WaitFor([&] { return player->playState() == platform::PlayState::Playing; },
                              kWaitMs),
                "the TV channel does not play again after the comparison");
        }
        const double tvBefore = timePos(player);
        require(test::WaitFor([&] { return timePos(player) > tvBefore + 0.5; }, kWaitMs) &&
                    player->playState() == platform::PlayState::Playing,
                "the TV channel stopped playing (status \"" + player->status() + "\")");
        checkFollowsPanel(form.TelevisionListPanel, player, "the TV player");
    }
    if (options.tabs == "tv") {
        form.StopButtonClick();
        form.hide();
        return 0;
    }

    // ---- Movie Trailers tab ----
    step("Movie Trailers tab: choosing the clip and pressing Play");
    form.spSkinPageControl1->setCurrentWidget(form.MovieTrailersSheet);
    QApplication::processEvents();
    QTreeWidgetItem* trailer =
        findRow(form.MovieTrailersTreeView, QString::fromUtf8(kTrailerTitle) + " (2026)");
    require(trailer != nullptr, "the trailer tree does not show the local trailer");
    click(form.MovieTrailersTreeView, trailer);
    require(form.MovieTrailersListView->topLevelItemCount() == 1,
            "the trailer list does not show the clip");
    click(form.MovieTrailersListView, form.MovieTrailersListView->topLevelItem(0));
    QWidget* browser = nullptr;
    for (QWidget* w : form.spSkinPanel10->findChildren<QWidget*>())
        if (std::strcmp(w->metaObject()->className(), "aerolune::platform::WebBrowserControl") == 0)
            browser = w;
    require(browser != nullptr, "the trailer tab's panel holds no browser");
    PageScript page(browser);
    form.PlayButtonClick();
    const auto pageStatus = [&] { return form.StatusRowText(0); };
    require(test::WaitFor([&] { return pageStatus() == "Playable" || pageStatus() == "Complete"; },
                          kWaitMs),
            "the trailer page never became playable (status row \"" + pageStatus() + "\")");
    std::optional<VideoState> clip;
    require(test::WaitFor(
                [&] {
                    clip = videoState(page);
                    return clip && !clip->paused && clip->time > 2.0 && clip->width > 0;
                },
                kWaitMs),
            "the trailer does not play" +
                (clip ? " (time " + std::to_string(clip->time) + ")" : std::string()));
    std::printf("  playing: currentTime %.2f, width %d, status row \"%s\"\n", clip->time,
                clip->width, pageStatus().c_str());
    // Waits until the page's clip is as wanted; clip keeps its last state.
    const auto waitForClip = [&](const auto& wanted, const std::string& failure) {
        require(test::WaitFor(
                    [&] {
                        clip = videoState(page);
                        return clip && wanted(*clip);
                    },
                    kWaitMs),
                failure);
    };
    if (player)
        require(player->playState() != platform::PlayState::Playing,
                "the TV channel still plays on the trailer tab (status \"" + player->status() +
                    "\", time-pos " + player->property("time-pos") + ", idle " +
                    player->property("idle-active") + ")");
    grabWindow(&form, options.out + "/trailers-tab-" + suffix + ".png");
    // Frames the page presented and dropped: a cheap page must still show every frame.
    const auto frames = [&] {
        return page
            .evaluate(
                "(function(){var q=document.querySelector('video')"
                ".getVideoPlaybackQuality();return q.totalVideoFrames+' '+"
                "q.droppedVideoFrames;})()")
            .value_or("? ?");
    };
    const std::string framesBefore = frames();
    const Usage trailers = measure("Movie Trailers tab, 720p MP4", options.seconds);
    if (options.seconds > 0)
        std::printf("  video frames (total dropped): %s before, %s after\n", framesBefore.c_str(),
                    frames().c_str());
    if (options.seconds > 0) {
        // mpv alone on the same clip at the page's size, with the page stopped.
        form.StopButtonClick();
        waitForClip([](const VideoState& c) { return c.paused; },
                    "the trailer does not stop for the comparison");
        if (const auto mpv = measureMpv(server.url("/clip.mp4"), browser->size(),
                                        platform::VideoOutput::Window, options.seconds))
            printRatio("Movie Trailers tab", trailers, *mpv, "the page against mpv's X11 output");
        form.PlayButtonClick();
        waitForClip([](const VideoState& c) { return !c.paused && c.time > 0.5; },
                    "the trailer does not play again after the comparison");
    }
    const double clipBefore = clip->time;
    // The clip loops: any change of its time means it plays.
    waitForClip(
        [clipBefore](const VideoState& c) {
            return !c.paused && std::abs(c.time - clipBefore) > 0.3;
        },
        "the trailer stopped playing");
    checkFollowsPanel(form.MovieTrailersListPanel, browser, "the trailer page");

    // ---- Stop ----
    step("pressing Stop");
    form.StopButtonClick();
    waitForClip([](const VideoState& c) { return c.paused; }, "the trailer still plays after Stop");
    const double stoppedAt = clip->time;
    test::WaitFor([] { return false; }, 1000);
    clip = videoState(page);
    require(clip && clip->paused && clip->time <= stoppedAt + 0.05,
            "the trailer's time still advances after Stop");
    if (player)
        require(player->playState() == platform::PlayState::Stopped ||
                    player->playState() == platform::PlayState::Undefined,
                "the TV player is not stopped (status \"" + player->status() + "\")");
    require(form.StatusRowText(0) == "Stopped",
            "the status row shows \"" + form.StatusRowText(0) + "\" after Stop");
    std::printf("  both stopped\n");

    // ---- the browser engine ends behind another tab, and comes back ----
    step("leaving the trailer tab with nothing playing");
    form.spSkinPageControl1->setCurrentWidget(form.RadioSheet);
    QApplication::processEvents();
    // The browser control's engine view is its one child widget while it runs.
    const auto engineRunning = [&] { return browser->findChild<QWidget*>() != nullptr; };
    require(test::WaitFor([&] { return !engineRunning(); }, kWaitMs),
            "the browser engine still runs after the trailer tab was left idle");
    test::WaitFor([] { return false; }, 1000);  // its processes end
    const test::ProcessTreeUsage idle = test::UsageOfProcessTree(getpid());
    std::printf("  engine shut down: %d processes, RSS %lld MB\n", idle.processes,
                idle.rssKb / 1024);
    printWhereTheMemoryIs(getpid());
    step("Movie Trailers tab again: pressing Play");
    form.spSkinPageControl1->setCurrentWidget(form.MovieTrailersSheet);
    QApplication::processEvents();
    click(form.MovieTrailersListView, form.MovieTrailersListView->topLevelItem(0));
    form.PlayButtonClick();
    waitForClip([](const VideoState& c) { return !c.paused && c.time > 1.0; },
                "the trailer does not play after the engine was started again");
    std::printf("  playing again: currentTime %.2f\n", clip->time);
    form.StopButtonClick();
    form.hide();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    options.out = QString::fromUtf8(AEROLUNE_SCREENSHOT_DIR);
    for (int i = 1; i < argc && options.seconds >= 0; ++i) {
        const std::string arg = argv[i];
        if (arg == "--out" && i + 1 < argc) {
            options.out = QString::fromLocal8Bit(argv[++i]);
        } else if (arg == "--size" && i + 1 < argc) {
            const QStringList parts = QString::fromLocal8Bit(argv[++i]).split(QLatin1Char('x'));
            if (parts.size() == 2) options.size = QSize(parts[0].toInt(), parts[1].toInt());
            if (!options.size.isValid() || options.size.isEmpty()) options.seconds = -1;
        } else if (arg == "--only" && i + 1 < argc) {
            options.tabs = argv[++i];
            if (options.tabs != "tv" && options.tabs != "trailers") options.seconds = -1;
        } else if (arg == "--seconds" && i + 1 < argc) {
            options.seconds = std::atoi(argv[++i]);
            if (options.seconds > 600) options.seconds = -1;
        } else {
            options.seconds = -1;
        }
    }
    if (options.seconds < 0) {
        std::fprintf(
            stderr,
            "usage: %s [--out FOLDER] [--seconds N (0..600)] [--only tv|trailers] [--size WxH]\n",
            argv[0]);
        return 2;
    }
    // Real players need a real display server: no offscreen default here.
    const QByteArray platformName = qgetenv("QT_QPA_PLATFORM");
    if ((qEnvironmentVariableIsEmpty("DISPLAY") &&
         qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) ||
        platformName.startsWith("offscreen") || platformName.startsWith("minimal")) {
        std::fprintf(stderr, "%s: needs a display server (run it under xvfb-run)\n", argv[0]);
        return 2;
    }
    // The browser engine ends soon after its tab is left, for this run.
    if (qEnvironmentVariableIsEmpty("AEROLUNE_TRAILER_ENGINE_IDLE_MS"))
        qputenv("AEROLUNE_TRAILER_ENGINE_IDLE_MS", "3000");
    // The trailer module is opened from the build, as the program opens it.
    if (qEnvironmentVariableIsEmpty("AEROLUNE_MODULE_DIR"))
        qputenv("AEROLUNE_MODULE_DIR", AEROLUNE_MODULE_FOLDER);
    PrepareVideoModule();
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    try {
        const int rc = run(options);
        std::printf("done: %s played, captured and stopped\n",
                    options.tabs == "both" ? "both tabs" : options.tabs.c_str());
        return rc;
    } catch (const Failure& failure) {
        std::fprintf(stderr, "FAILED: %s\n", failure.what.c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "FAILED: %s\n", e.what());
    }
    return 1;
}

#include "video_tabs_demo.moc"
