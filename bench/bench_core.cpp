// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Benchmarks of the foundation's hot paths:
//  - TVArr: storing 100,000 values, then looking each one up;
//  - a packed catalogue of 100,000 stations: inflate, unscramble and parse,
//    as the program does with its station resource at start;
//  - the favorites file with 10,000 ids: save and reload through TVDataMng.
// Peak memory of one benchmark: /usr/bin/time -v bench_core --benchmark_filter=NAME
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "core/TVArrUnit.h"
#include "core/TVKeys.h"
#include "data/TVDataUnit.h"
#include "data/TVTransferUnit.h"

using namespace aerolune;

namespace {

constexpr int kEntries = 100000;
constexpr int kStations = 100000;
constexpr int kFavorites = 10000;

void BM_TVArrStoreThenLookup(benchmark::State& state) {
    std::vector<std::string> keys, values;
    for (int i = 0; i < kEntries; ++i) {
        keys.push_back("station_" + std::to_string(i));
        values.push_back(std::to_string(i * 7));
    }
    for (auto _ : state) {
        TVArr a;
        for (int i = 0; i < kEntries; ++i)
            a.SetValue(keys[static_cast<size_t>(i)], values[static_cast<size_t>(i)]);
        size_t found = 0;
        for (int i = 0; i < kEntries; ++i) found += a.GetValue(keys[static_cast<size_t>(i)]).size();
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(state.iterations() * kEntries);
}
BENCHMARK(BM_TVArrStoreThenLookup)->Unit(benchmark::kMillisecond);

// The station catalogue as the packer builds it: one id_<n> section per
// station with id, station, genres and url, scrambled with the resource key
// and zlib-packed.
const std::string& packedStations() {
    static const std::string packed = [] {
        const char* genres[] = {"Pop/Rock>Oldies", "Jazz>Smooth", "News/Talk", "Electronic>Trance",
                                "Classical"};
        std::string text;
        text.reserve(static_cast<size_t>(kStations) * 120);
        for (int i = 0; i < kStations; ++i) {
            const std::string id = std::to_string(i);
            text += "___begin_id_" + id + "\r\n";
            text += "id\r\n" + id + "\r\n";
            text += "station\r\nRadio Station Number " + id + "\r\n";
            text += std::string("genres\r\n") + genres[i % 5] + "\r\n";
            text += "url\r\nhttp://stream" + id + ".radio.invalid:8000/live.mp3\r\n";
            text += "___end_\r\n";
        }
        return DeflateBytes(XorScramble(text, kResourceKey));
    }();
    return packed;
}

void BM_DecodeAndParseStations(benchmark::State& state) {
    const std::string& packed = packedStations();
    for (auto _ : state) {
        TVTransfer t;
        t.Data = packed;  // what LoadResource does: copy the resource bytes
        t.Inflate();
        t.Unscramble(kResourceKey);
        TVDataMng mng;
        auto catalogue = mng.LoadFromText(t.Data);
        benchmark::DoNotOptimize(catalogue->GetChild("id_99999"));
        state.PauseTiming();
        if (catalogue->ChildCount() != kStations) state.SkipWithError("wrong station count");
        catalogue.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kStations);
    state.counters["packed_bytes"] = static_cast<double>(packed.size());
}
BENCHMARK(BM_DecodeAndParseStations)->Unit(benchmark::kMillisecond);

void BM_FavoritesSaveAndLoad(benchmark::State& state) {
    TVArr favorites;
    for (int i = 0; i < kFavorites; ++i) favorites.AddValue(std::to_string(i * 13 + 1));
    char tmpl[] = "/tmp/aerolune-bench-XXXXXX";
    if (!::mkdtemp(tmpl)) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::string file = std::string(tmpl) + "/radio_favorites.dat";
    for (auto _ : state) {
        TVDataMng mng;
        mng.Key = std::string(kUserKeyCode);
        mng.SaveToFile(file, favorites);
        auto back = mng.LoadFromFile(file);
        if (back->ValueCount() != kFavorites) state.SkipWithError("favorites lost");
    }
    std::filesystem::remove_all(tmpl);
    state.SetItemsProcessed(state.iterations() * kFavorites);
}
BENCHMARK(BM_FavoritesSaveAndLoad)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
