// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// aerolune-radio: the radio engine and its status texts in a terminal.
//
//   aerolune-radio URL | --station ID|UUID | --list [GENRE] | --search TEXT [--directory URL]
//                  [--seconds N] [--audio-output auto|null|pcm:FILE] [--timestamps]
//                  [--no-reconnect] [--keep MINUTES] [--save-dir DIR] [--record]
//                  [--sleep DURATION] [--loudness on|off] [--equalizer PRESET|GAINS]
//
// Keys read from the terminal or a pipe: p or space pause and go on where it
// was paused, b and f go 10 s back and forward in what was kept, l goes back
// to live ("Behind live: -0:30" tells where). --keep sets how many minutes are
// kept (30; 0: none, and the keys do nothing).
//
// --loudness levels the loudness between stations (on by default; off leaves
// the decoded sound untouched); each station's gain is kept in the user's
// data folder for its next play. --equalizer takes a preset (Flat, Bass,
// Treble, Voice, Classical, Rock) or ten gains in dB separated by commas.
// A station that drops after playing is reconnected (the Status row counts
// down "reconnecting in N s..."); --no-reconnect ends the run instead.
// --sleep ends the run after DURATION (90s, 30m, 1h; a plain number is
// minutes), fading out over its last 30 s (the last half when shorter than a
// minute), with exit status 0.
// --timestamps prefixes each line with the time since the stream was asked
// for ("[+812 ms] Status: playing"), for measuring start-up.
// Prints a line whenever a row of the status list changes ("Status: ...",
// "Station: ...", "Song: ..."). Exit status: 0 after --seconds, Ctrl-C or the
// end of the stream or the sleep time; 1 when the stream could not be opened;
// 2 for bad usage or a missing catalogue. SIGINT, SIGTERM and SIGHUP end the run cleanly; a
// second one ends it at once (status 130). Whatever the stream does (a decoder
// busy with a hostile stream may keep the player from ending), the run is
// over a second after the first signal, and ten seconds after the run ended
// by itself.
//
// Two keys more: `s` saves the song being heard (from its
// title mark to the next one, as the station sent it) into
// DIR/Aerolune/<station>/ (default: the user's music folder), `r` turns
// recording every song on and off (--record: on from the start). Each save
// prints "Saved: Artist - Title (file)" or why it failed.
#include <QCoreApplication>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTimer>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "catalogue/BuiltinResources.h"
#include "core/SleepAlarm.h"
#include "core/TVCodepage.h"
#include "core/TVCommonUnit.h"
#include "core/VersionText.h"
#include "platform/audio/TVAudioBackend.h"
#include "platform/winmsg/TVWindowMessages.h"
#include "radio/SongRecorder.h"
#include "radio/StationDirectory.h"
#include "radio/TVAudioUnit.h"
#include "radio/TVRadioStatus.h"
#include "tools/radio/RadioCatalogueLookup.h"
#include "tools/radio/RadioSearch.h"

using namespace aerolune;

namespace {

// The signal handler's end of a pipe that the event loop watches: a signal
// wakes the loop once, instead of the loop waking to look for one.
int g_signalPipe[2] = {-1, -1};
// Wakes the watchdog, which ends the run if the clean end takes too long.
int g_watchdogPipe[2] = {-1, -1};
volatile std::sig_atomic_t g_signalled = 0;

// A run that was told to end by a signal is gone within kSignalGraceMs,
// however busy the player is (a process of a large heap takes a while to be
// torn down by the system after it); one that ended by itself (the end of the
// stream, a failure) within kEndGraceMs.
constexpr int kSignalGraceMs = 1000;
constexpr int kEndGraceMs = 10000;
// What wakes the watchdog: a signal or the end of the run.
constexpr char kWakeSignal = 'S', kWakeEnd = 'E';
// What the watchdog ends the process with: set before it is woken.
std::atomic<int> g_exitCode{0};

// A terminal on standard input gives its keys at once and without echo
// while the radio runs; it is given back as it was however the run ends
// (tcsetattr may be called from a signal handler).
termios g_savedTerminal{};
std::atomic<bool> g_terminalRaw{false};

void keysFromTerminal() {
    if (!::isatty(0) || ::tcgetpgrp(0) != ::getpgrp() || ::tcgetattr(0, &g_savedTerminal) != 0)
        return;
    termios raw = g_savedTerminal;
    raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    g_terminalRaw = ::tcsetattr(0, TCSANOW, &raw) == 0;
}

void restoreTerminal() {
    if (g_terminalRaw.exchange(false)) ::tcsetattr(0, TCSANOW, &g_savedTerminal);
}

void onSignal(int) {
    // A second signal ends the program at once (a stuck shutdown, an impatient user).
    if (g_signalled) {
        restoreTerminal();
        _exit(130);
    }
    g_signalled = 1;
    const int saved = errno;
    const char byte = kWakeSignal;
    [[maybe_unused]] const ssize_t n = write(g_signalPipe[1], &byte, 1);
    if (g_watchdogPipe[1] >= 0) [[maybe_unused]]
        const ssize_t w = write(g_watchdogPipe[1], &byte, 1);
    errno = saved;
}

// How often the sleep fade sets the level.
constexpr int kFadeStepMs = 100;

// Sleeps until the run is to end, then gives the clean end its grace (the
// shorter one once a signal came) and ends the process when it is not over by
// then (it touches nothing exit() destroys; every line printed is flushed
// already).
void runWatchdog() {
    using Clock = std::chrono::steady_clock;
    auto deadline = Clock::time_point::max();
    for (;;) {
        int wait = -1;
        if (deadline != Clock::time_point::max())
            wait = static_cast<int>(std::max<std::int64_t>(
                0, std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now())
                       .count()));
        pollfd p{g_watchdogPipe[0], POLLIN, 0};
        const int n = poll(&p, 1, wait);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;  // the grace is over
        char byte;
        if (read(g_watchdogPipe[0], &byte, 1) != 1) continue;
        const int grace = byte == kWakeSignal ? kSignalGraceMs : kEndGraceMs;
        deadline = std::min(deadline, Clock::now() + std::chrono::milliseconds(grace));
    }
    static const char kText[] = "aerolune-radio: the player took too long to end; ending now\n";
    [[maybe_unused]] const ssize_t n = write(STDERR_FILENO, kText, sizeof kText - 1);
    restoreTerminal();
    _exit(g_exitCode.load());
}

constexpr const char* kUsage =
    "usage: aerolune-radio URL | --station ID|UUID | --list [GENRE] | --search TEXT\n"
    "                      [--directory URL]\n"
    "                      [--seconds N] [--audio-output auto|null|pcm:FILE] [--timestamps]\n"
    "                      [--no-reconnect] [--keep MINUTES] [--save-dir DIR] [--record]\n"
    "                      [--sleep DURATION] [--loudness on|off] [--equalizer PRESET|GAINS]\n"
    "       aerolune-radio --help | --version\n"
    "keys (from the terminal or a pipe): p or space pause/resume, b/f 10 s back/forward,\n"
    "l live; --keep: minutes kept for them (default 30, 0: none); s save this song,\n"
    "r record every song on/off\n";

struct Options {
    std::string url;
    std::string station;
    bool list = false;
    std::string genre;
    int seconds = 0;
    int sleepSeconds = 0;
    std::optional<std::string> audioOutput;
    bool timestamps = false;
    std::optional<std::string> search, directory;
    bool reconnect = true;
    std::string saveDir;  // "": the user's music folder
    bool record = false;
    int keepMinutes = 30;
    platform::SoundSettings sound;
};

// Set when the stream is asked for; --timestamps prints the time since.
std::optional<std::chrono::steady_clock::time_point> g_playStart;

std::string show(const std::string& text) {
    return DisplayText(text);
}

int listCatalogue(const Options& o) {
    if (o.genre.empty()) {
        for (const GenreGroup& g : CatalogueGenres()) {
            std::cout << show(g.name) << '\n';
            for (const std::string& sub : g.genres) std::cout << "  " << show(sub) << '\n';
        }
        return 0;
    }
    for (const StationRow& s : CatalogueGenreStations(StoredText(o.genre)))
        std::cout << s.id << '\t' << show(s.station) << '\t' << show(s.genres) << '\n';
    return 0;
}

// Prints the status rows as they change and ends the run on failure or end.
class TerminalView final : public TVRadioView, public platform::TVMessageReceiver {
  public:
    TVAudio* audio = nullptr;
    int exitCode = 0;

    void ControlStatusCaption(const std::string& text) override {
        if (text != m_status) print("Status", m_status = text);
    }
    void ControlStationCaption(const std::string& text) override {
        if (text != m_station) print("Station", m_station = text);
    }
    void ControlSongCaption(const std::string& text) override {
        if (text != m_song) print("Song", m_song = text);
    }
    void WindowProc(platform::TVMessage& message) override {
        if (audio) audio->DispatchEvent(message);
    }

  private:
    static void print(const char* row, const std::string& value) {
        if (g_playStart) {
            const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                std::chrono::steady_clock::now() - *g_playStart);
            std::printf("[+%lld ms] ", static_cast<long long>(ms.count()));
        }
        std::printf("%s: %s\n", row, show(value).c_str());
        std::fflush(stdout);
    }
    std::string m_status, m_station, m_song;
};

std::optional<Options> parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto next = [&]() -> std::optional<std::string> {
            if (i + 1 >= argc) return std::nullopt;
            return std::string(argv[++i]);
        };
        if (a == "--help" || a == "-h") {
            std::cout << kUsage;
            std::exit(0);
        } else if (a == "--version") {
            std::cout << VersionText("aerolune-radio");
            std::exit(0);
        } else if (a == "--station") {
            auto v = next();
            if (!v || (!IsDigits(*v) && !IsDirectoryUuid(*v))) return std::nullopt;
            o.station = *v;
        } else if (a == "--search" || a == "--directory") {
            auto v = next();
            if (!v || v->empty()) return std::nullopt;
            (a == "--search" ? o.search : o.directory) = *v;
        } else if (a == "--list") {
            o.list = true;
            if (i + 1 < argc && argv[i + 1][0] != '-') o.genre = argv[++i];
        } else if (a == "--seconds") {
            auto v = next();
            if (!v || !IsDigits(*v) || DigitsToInt(*v) <= 0) return std::nullopt;
            o.seconds = DigitsToInt(*v);
        } else if (a == "--keep") {
            auto v = next();
            if (!v || !IsDigits(*v) || v->size() > 4) return std::nullopt;
            o.keepMinutes = DigitsToInt(*v);
        } else if (a == "--sleep") {
            auto v = next();
            const auto duration = v ? ParseSleepDuration(*v) : std::nullopt;
            if (!duration) return std::nullopt;
            o.sleepSeconds = *duration;
        } else if (a == "--loudness") {
            auto v = next();
            if (!v || (*v != "on" && *v != "off")) return std::nullopt;
            o.sound.levelling = *v == "on";
        } else if (a == "--equalizer") {
            auto v = next();
            if (!v) return std::nullopt;
            auto bands = platform::EqualizerPresetBands(*v);
            if (!bands) bands = platform::ParseEqualizerBands(*v);
            if (!bands) return std::nullopt;
            o.sound.bands = *bands;
        } else if (a == "--no-reconnect") {
            o.reconnect = false;
        } else if (a == "--save-dir") {
            auto v = next();
            if (!v || v->empty()) return std::nullopt;
            o.saveDir = *v;
        } else if (a == "--record") {
            o.record = true;
        } else if (a == "--timestamps") {
            o.timestamps = true;
        } else if (a == "--audio-output") {
            auto v = next();
            if (!v) return std::nullopt;
            o.audioOutput = *v;
        } else if (!a.empty() && a[0] != '-' && o.url.empty()) {
            o.url = a;
        } else {
            return std::nullopt;
        }
    }
    const int sources = !o.url.empty() + !o.station.empty() + o.list + o.search.has_value();
    if (sources != 1) return std::nullopt;
    return o;
}

// Prints one line of the song saves.
void printLine(const std::string& line) {
    std::printf("%s\n", show(line).c_str());
    std::fflush(stdout);
}

void printSaved(const SaveOutcome& out, const SongToSave& song) {
    const std::string name = song.artist.empty() ? song.title : song.artist + " - " + song.title;
    switch (out.error) {
        case SaveOutcome::Error::None:
            printLine("Saved: " + name + " (" + out.path + ")");
            return;
        case SaveOutcome::Error::DiskFull:
            printLine("Not saved: " + name + ": the disk is full (" + out.folder + ")");
            return;
        case SaveOutcome::Error::Folder:
            printLine("Not saved: " + name + ": cannot write to " + out.folder + " (" + out.detail +
                      ")");
            return;
        default:
            printLine("Not saved: " + name + ": " + out.detail + " (" + out.folder + ")");
            return;
    }
}

// What a Save request says when it does not save at once.
void printRequest(SongRecorder::Request request, const std::string& title) {
    switch (request) {
        case SongRecorder::Request::Saved:
            return;  // printSaved tells
        case SongRecorder::Request::Pending:
        case SongRecorder::Request::AlreadyDue:
            printLine("Saving: " + (title.empty() ? std::string("this song") : title) +
                      " (when it ends)");
            return;
        case SongRecorder::Request::NothingKept:
            printLine("Not saved: nothing of this song is kept");
            return;
        case SongRecorder::Request::NotSavable:
            printLine("Not saved: this station's format cannot be saved as it is");
            return;
    }
}

void onKey(TVAudio& audio, char key) {
    switch (key) {
        case 'p':
        case ' ':
            if (audio.Paused())
                audio.Resume();
            else
                audio.Pause();
            break;
        case 'b':
            audio.SeekBy(-10);
            break;
        case 'f':
            audio.SeekBy(10);
            break;
        case 'l':
            audio.GoLive();
            break;
        default:
            break;
    }
}

std::string behindText(const std::string& seconds) {
    const int s = std::max(0, static_cast<int>(std::atof(seconds.c_str()) + 0.5));
    char text[32];
    std::snprintf(text, sizeof text, "-%d:%02d", s / 60, s % 60);
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const auto options = parse(argc, argv);
    if (!options) {
        std::cerr << kUsage;
        return 2;
    }
    InstallBuiltinResources();
    std::string url = options->url;
    std::unique_ptr<PlayReporter> reporter;  // a directory station's play report
    try {
        if (options->list) return listCatalogue(*options);
        if (options->search) return RunRadioSearch(*options->search, options->directory);
        if (IsDirectoryUuid(options->station)) {
            url = DirectoryStationUrl(options->station, options->directory);
            reporter = DirectoryPlayReporter(options->directory);
        } else if (!options->station.empty()) {
            url = CatalogueStationUrl(options->station);
        }
    } catch (const std::exception& e) {
        std::cerr << "aerolune-radio: " << e.what() << '\n';
        return 2;
    }

    std::optional<platform::AudioOutput> output =
        options->audioOutput ? platform::ParseAudioOutput(*options->audioOutput)
                             : platform::AudioOutputFromEnvironment();
    if (!output) {
        std::cerr << "aerolune-radio: the audio output must be auto, null or pcm:FILE\n";
        return 2;
    }

    TerminalView view;
    platform::TVMessageWindow window(&view);
    auto audio = std::make_unique<TVAudio>(platform::CreateAudioBackend(*output));
    audio->OnFatal = [] {
        std::fflush(nullptr);
        std::_Exit(1);
    };
    audio->Window = &window;
    view.audio = audio.get();
    SetEngine(audio.get());
    audio->Reconnect.enabled = options->reconnect;
    {
        // The stations' gains, where the program keeps its own data.
        const std::string folder = UserDataBase(Common().ExeFolder()) + "data/";
        MakeFolders(folder);
        audio->GainFile = folder + kStationGainsFile;
    }
    audio->SetSound(options->sound);
    audio->Initialize();
    {
        platform::KeepPolicy keep;
        keep.seconds = static_cast<std::uint32_t>(options->keepMinutes) * 60;
        keep.diskFolder =
            QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation).toStdString() +
            "/aerolune/kept";
        audio->SetKeep(keep);
    }
    TVRadioStatus status(view);
    status.ShowSongInTray = nullptr;  // no tray here
    status.Install(*audio);

    // Failure and end of stream end the run (after the rows show them),
    // unless the station is being reconnected.
    audio->AddListener([&](const RadioEvent& e) {
        if (audio->Reconnecting()) return;
        if (e.code == kEventFailed) {
            view.exitCode = 1;
            app.exit(1);
        } else if (e.code == kEventStopped) {
            app.exit(0);
        }
    });

    // The directory counts plays: told once the station plays, on the
    // reporter's worker (a report still unanswered at the end is dropped).
    if (reporter)
        audio->AddListener([&, reported = false](const RadioEvent& e) mutable {
            if (e.code != kEventPlaying || reported) return;
            reported = true;
            reporter->Report(options->station);
        });

    // Saving songs: `s` and `r`, finished at each title change and before the
    // engine lets go of what it kept.
    SongRecorder recorder(audio->Songs(), printSaved);
    recorder.SetSaveRoot(
        !options->saveDir.empty()
            ? options->saveDir
            : QStandardPaths::writableLocation(QStandardPaths::MusicLocation).toStdString());
    const auto station = [&] { recorder.SetStation({audio->Now().station, {}}); };
    audio->AddListener([&](const RadioEvent& e) {
        if (e.code != kEventTitle) return;
        station();
        recorder.TitleHeard();
    });
    // --record starts once the stream plays and something is kept.
    bool recordAsked = options->record;
    QTimer recordStart;
    QObject::connect(&recordStart, &QTimer::timeout, [&] {
        if (recordAsked) {
            station();
            recorder.SetRecording(true);
            recordAsked = !recorder.Recording();
            if (!recordAsked) printLine("Recording: on");
        }
        if (!recordAsked) recordStart.stop();
    });
    if (recordAsked) recordStart.start(100);
    audio->BeforeRelease = [&] {
        station();
        recorder.Finish();
    };
    // Where a pause or a seek leaves the listener.
    audio->AddListener([](const RadioEvent& e) {
        if (e.code != kEventKept || !e.record || e.record->GetValue("command").empty()) return;
        std::printf("Behind live: %s\n", behindText(e.record->GetValue("behind")).c_str());
        std::fflush(stdout);
    });
    const auto songKey = [&](char key) {
        station();
        if (key == 's') {
            printRequest(recorder.SaveHeard(), audio->Now().title);
        } else if (key == 'r') {
            recordAsked = false;
            recorder.SetRecording(!recorder.Recording());
            printLine(recorder.Recording() ? "Recording: on" : "Recording: off");
        }
    };
    keysFromTerminal();
    QSocketNotifier keys(0, QSocketNotifier::Read);
    QObject::connect(&keys, &QSocketNotifier::activated, &app, [&] {
        char buf[64];
        const ssize_t n = ::read(0, buf, sizeof buf);
        if (n <= 0) {
            keys.setEnabled(false);  // the pipe closed: play on without keys
            return;
        }
        for (ssize_t i = 0; i < n; ++i) {
            onKey(*audio, buf[i]);
            songKey(buf[i]);
        }
    });

    if (pipe2(g_signalPipe, O_CLOEXEC | O_NONBLOCK) != 0 || pipe2(g_watchdogPipe, O_CLOEXEC) != 0) {
        std::perror("aerolune-radio: pipe");
        restoreTerminal();
        return 2;
    }
    std::thread(runWatchdog).detach();
    QSocketNotifier signalNotifier(g_signalPipe[0], QSocketNotifier::Read);
    QObject::connect(&signalNotifier, &QSocketNotifier::activated, &app, [&] {
        char byte;
        while (read(g_signalPipe[0], &byte, 1) > 0) {
        }
        app.exit(0);
    });
    struct sigaction sa {};
    sa.sa_handler = onSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &sa, nullptr);
    if (options->seconds > 0)
        QTimer::singleShot(options->seconds * 1000, &app, [&] { app.exit(0); });

    // The sleep timer counts from the start of the run; the fade follows it
    // in small steps, so the level only ever goes down.
    std::optional<SleepFade> sleep;
    QTimer fadeTimer;
    const auto steadyMs = [] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    };
    if (options->sleepSeconds > 0) {
        sleep.emplace(steadyMs(), static_cast<SteadyMs>(options->sleepSeconds) * 1000);
        int shown = 100;
        fadeTimer.setInterval(kFadeStepMs);
        QObject::connect(&fadeTimer, &QTimer::timeout, &app, [&, shown]() mutable {
            const SteadyMs now = steadyMs();
            const int level = static_cast<int>(sleep->Gain(now) * 100 + 0.5);
            if (level != shown) audio->SetVolume(shown = level);
            if (sleep->Ended(now)) app.exit(0);
        });
        fadeTimer.start();
    }

    if (options->timestamps) g_playStart = std::chrono::steady_clock::now();
    // Playlists are fetched and searched for their first stream address.
    // A failed fetch or a playlist without an address ends as a failure.
    if (url.find("m3u") != std::string::npos || url.find("pls") != std::string::npos) {
        audio->PlayPlaylistUrl(url);
    } else {
        audio->PlayUrl(url);
    }

    int code = app.exec();
    restoreTerminal();
    if (view.exitCode) code = view.exitCode;
    // The player's end is bounded too.
    g_exitCode = code;
    [[maybe_unused]] const ssize_t woken = write(g_watchdogPipe[1], &kWakeEnd, 1);
    audio->Stop();
    SetEngine(nullptr);
    audio.reset();
    return code;
}
