// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// aerolune-packer: builds the embedded catalogue resources from the readable
// sources in catalogue/ (run by the build), and reports what a catalogue holds.
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/files/TVFiles.h"
#include "tools/packer/CataloguePacker.h"

using namespace aerolune;

namespace {

const char* kUsage =
    "usage: aerolune-packer pack --sources DIR --output FILE.cpp [--quiet | --notes FILE]\n"
    "       aerolune-packer report --sources DIR\n"
    "       aerolune-packer import-radio --list FILE --sources DIR\n"
    "  pack    checks the catalogue sources and writes the C++ source that embeds\n"
    "          the seven resources; any inconsistency is an error (exit 1) and\n"
    "          nothing is written. Transliterated and left-out rows are listed\n"
    "          (--notes: into FILE instead, which the build keeps).\n"
    "  report  the same checks, then stations per genre, channels per genre,\n"
    "          trailers per category and the packed size of each resource.\n"
    "  import-radio  rewrites DIR/radio-stations.tsv from a station list (columns\n"
    "          genre, station name, stream url, source): a known url keeps its id,\n"
    "          rows of one url share an id, new urls get new ids.\n";

// Gives the word after the first match. The bound i + 1 < size keeps a trailing name from reading
// past the end: for {"pack", "--output"} only index 0 is compared and the result is empty. Callers
// therefore see a missing option and one without a value alike, and answer both with the usage
// text.
std::string option(const std::vector<std::string>& args, const std::string& name) {
    for (size_t i = 0; i + 1 < args.size(); ++i)
        if (args[i] == name) return args[i + 1];
    return {};
}

bool flag(const std::vector<std::string>& args, const std::string& name) {
    for (const auto& a : args)
        if (a == name) return true;
    return false;
}

void printCounts(const char* title, const std::vector<std::pair<std::string, int>>& counts) {
    std::printf("%s\n", title);
    for (const auto& [name, n] : counts) std::printf("  %-20s %d\n", name.c_str(), n);
}

int importRadio(const std::string& listFile, const std::string& sources) {
    if (listFile.empty() || sources.empty()) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    // The target is also an input: its rows supply the ids to keep, so it must already exist, and
    // it is read in full before anything is written.
    const std::string target = sources + "/radio-stations.tsv";
    auto list = platform::ReadWholeFile(listFile);
    auto existing = platform::ReadWholeFile(target);
    if (!list) throw std::runtime_error("cannot read " + listFile);
    if (!existing) throw std::runtime_error("cannot read " + target);
    const auto result =
        packer::ImportRadioStations({listFile, *list}, {"radio-stations.tsv", *existing});
    for (const auto& n : result.notes) std::printf("aerolune-packer: note: %s\n", n.c_str());
    for (const auto& e : result.errors)
        std::fprintf(stderr, "aerolune-packer: error: %s\n", e.c_str());
    // Returning before the write is what keeps the existing station file intact when the list has
    // errors; the notes have been printed by then either way.
    if (!result.errors.empty()) {
        std::fprintf(stderr, "aerolune-packer: %s left as it was\n", target.c_str());
        return 1;
    }
    platform::WriteFileAtomically(target, result.text);
    return 0;
}

int run(const std::vector<std::string>& args) {
    if (args.empty() || flag(args, "--help")) {
        std::fputs(kUsage, args.empty() ? stderr : stdout);
        return args.empty() ? 2 : 0;
    }
    const std::string& cmd = args[0];
    const std::string sources = option(args, "--sources");
    if (cmd == "import-radio") return importRadio(option(args, "--list"), sources);
    const std::string output = option(args, "--output");
    if ((cmd != "pack" && cmd != "report") || sources.empty() ||
        (cmd == "pack" && output.empty())) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    const packer::PackResult result = packer::PackCatalogue(packer::LoadSources(sources));
    const bool quiet = flag(args, "--quiet");
    const std::string notesFile = cmd == "pack" ? option(args, "--notes") : std::string();
    if (!notesFile.empty()) {
        std::string text;
        for (const auto& n : result.notes) text += "aerolune-packer: note: " + n + "\n";
        platform::WriteFileAtomically(notesFile, text);
    }
    if ((!quiet && notesFile.empty()) || !result.ok())
        for (const auto& n : result.notes) std::printf("aerolune-packer: note: %s\n", n.c_str());
    for (const auto& e : result.errors)
        std::fprintf(stderr, "aerolune-packer: error: %s\n", e.c_str());
    if (!result.ok()) {
        std::fprintf(stderr, "aerolune-packer: the catalogue is inconsistent; nothing written\n");
        return 1;
    }
    const auto& c = result.counts;
    if (cmd == "pack") {
        platform::WriteFileAtomically(
            output, packer::GenerateResourceSource(result.resources, result.shownNames));
        std::string where;
        if (!result.notes.empty() && !notesFile.empty())
            where = "; " + std::to_string(result.notes.size()) + " notes in " + notesFile;
        else if (!result.notes.empty() && quiet)
            where = "; run 'report' for the notes";
        std::printf(
            "aerolune-packer: %d radio stations, %d TV channels, %d trailers (%d clips)%s\n",
            c.radioStations, c.tvChannels, c.trailers, c.clips, where.c_str());
        return 0;
    }
    printCounts("Radio stations per id list:", c.radioGenres);
    std::printf("  %-20s %d\n", "(stations)", c.radioStations);
    printCounts("TV channels per genre:", c.tvGenres);
    std::printf("  %-20s %d\n", "(channels)", c.tvChannels);
    printCounts("Trailers per category:", c.trailerCategories);
    std::printf("  %-20s %d (%d clips)\n", "(trailers)", c.trailers, c.clips);
    std::printf("Packed resources:\n");
    for (const auto& r : result.resources)
        std::printf("  %-24s %7zu bytes%s\n", r.name.c_str(), r.bytes.size(),
                    r.scrambled ? " (zlib, scrambled)" : " (plain)");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "aerolune-packer: %s\n", e.what());
        return 1;
    }
}
