// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CommandLine.h"

#include <cstdlib>

namespace aerolune {

namespace {

// Merges the environment and the argument list into one CommandLine. ParseCommandLine fills the
// fields from the variables first and then walks the arguments from left to right, so a later
// value replaces an earlier one. The first argument it can't accept sets error and ends the walk,
// leaving what was read so far. A variable set to an empty text counts as unset.
const char* env(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

}  // namespace

// Checks the form only, not whether the file can be written: "pcm:" alone has 4 characters and is
// refused, "pcm:a" has 5 and passes.
bool ValidAudioOutput(const std::string& choice) {
    return choice == "auto" || choice == "null" ||
           (choice.rfind("pcm:", 0) == 0 && choice.size() > 4);
}

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine line;
    if (const char* v = env("AEROLUNE_SERVICE")) line.service = v;
    if (const char* v = env("AEROLUNE_AUDIO_OUTPUT")) line.audioOutput = v;
    // Only the exact text "1" turns this on; "true" or "yes" leaves it off.
    if (const char* v = env("AEROLUNE_NONINTERACTIVE")) line.nonInteractive = std::string(v) == "1";

    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Before "--", an empty argument or a lone "-" is no station and ends as an unknown option
        // below; after "--" both are taken as stations.
        if (optionsEnded || (!arg.empty() && arg[0] != '-')) {
            line.stations.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        // "--name=value" and "--name value" are both accepted.
        std::string name = arg;
        std::optional<std::string> inlineValue;
        // The split is at the first '=', so "--audio-output=pcm:a=b" gives the value "pcm:a=b".
        if (auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            name = arg.substr(0, eq);
            inlineValue = arg.substr(eq + 1);
        }
        // Taking the next argument moves i on, so the loop doesn't read the value again as a
        // station. "--service=" yields an empty inline value, which the caller refuses instead of
        // reaching for the next argument.
        auto takeValue = [&]() -> std::optional<std::string> {
            if (inlineValue) return inlineValue;
            if (i + 1 < args.size()) return args[++i];
            return std::nullopt;
        };
        if (name == "--development") {
            line.development = true;
        } else if (name == "--non-interactive") {
            line.nonInteractive = true;
        } else if (name == "--help" || name == "-h") {
            line.help = true;
        } else if (name == "--version") {
            line.version = true;
        } else if (name == "--service") {
            auto value = takeValue();
            if (!value || value->empty()) {
                line.error = "--service needs an address";
                return line;
            }
            line.service = *value;
        } else if (name == "--directory") {
            auto value = takeValue();
            if (!value || value->empty()) {
                line.error = "--directory needs an address";
                return line;
            }
            line.directory = *value;
        } else if (name == "--audio-output") {
            auto value = takeValue();
            if (!value || !ValidAudioOutput(*value)) {
                line.error = "--audio-output must be auto, null or pcm:FILE";
                return line;
            }
            line.audioOutput = *value;
        } else {
            line.error = "unknown option: " + arg;
            return line;
        }
    }
    // Only a value from the environment can fail here, because the option's value was checked when
    // it was read. A valid --audio-output has already replaced a bad variable, so that run goes on
    // without an error.
    if (line.audioOutput && !ValidAudioOutput(*line.audioOutput)) {
        line.error = "AEROLUNE_AUDIO_OUTPUT must be auto, null or pcm:FILE";
    }
    return line;
}

std::string UsageText() {
    return "Usage: aerolune [options] [URL | FILE]\n"
           "Internet radio, TV streams and movie trailers.\n"
           "Plays the station at URL (a stream or a .pls/.m3u playlist) or the first\n"
           "station of a local playlist FILE once the window is up.\n\n"
           "  --service URL         base address of the web service (also AEROLUNE_SERVICE)\n"
           "  --directory URL       station directory to search (also AEROLUNE_DIRECTORY)\n"
           "  --development         development configuration: no check-in, log window shown\n"
           "  --audio-output OUT    auto, null or pcm:FILE (also AEROLUNE_AUDIO_OUTPUT)\n"
           "  --non-interactive     message boxes go to stderr and take their default answer\n"
           "                        (also AEROLUNE_NONINTERACTIVE=1)\n"
           "  --help                show this text\n"
           "  --version             show the version\n";
}

}  // namespace aerolune
