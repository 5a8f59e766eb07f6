// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Benchmarks of the foundation's hot paths:
//  - TVArr: storing 100,000 values, then looking each one up;
//  - a packed catalogue of 100,000 stations: inflate, unscramble and parse,
//    as the program does with its station resource at start;
//  - the favorites file with 10,000 ids: save and reload through TVDataMng.
// The decoding benchmark reports its own heap peak (peak_MB) and what the
// parsed catalogue keeps (held_MB), counted by the operator new below.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>

#include "core/TVArrUnit.h"
#include "core/TVKeys.h"
#include "data/TVDataUnit.h"
#include "data/TVTransferUnit.h"

using namespace aerolune;

// Heap bytes in use and their high-water mark, counted by the replaced global
// operator new/delete, so a benchmark can report the peak of its own work
// (the fixture's set-up excluded) rather than the whole process's.
namespace {
std::atomic<bool> g_counting{false};  // off while timing: counting costs time
std::atomic<size_t> g_heapNow{0};
std::atomic<size_t> g_heapPeak{0};

void* countedAlloc(size_t n) {
    void* p = std::malloc(n ? n : 1);
    if (!p) throw std::bad_alloc();
    if (!g_counting.load(std::memory_order_relaxed)) return p;
    const size_t now = g_heapNow += malloc_usable_size(p);
    size_t peak = g_heapPeak.load(std::memory_order_relaxed);
    while (now > peak && !g_heapPeak.compare_exchange_weak(peak, now)) {
    }
    return p;
}

// Only blocks allocated while counting are uncounted when freed: counting is
// switched on and off only while the fixture holds no block of the measured work.
void countedFree(void* p) noexcept {
    if (!p) return;
    if (g_counting.load(std::memory_order_relaxed)) g_heapNow -= malloc_usable_size(p);
    std::free(p);
}
}  // namespace

void* operator new(size_t n) {
    return countedAlloc(n);
}
void* operator new[](size_t n) {
    return countedAlloc(n);
}
void operator delete(void* p) noexcept {
    countedFree(p);
}
void operator delete[](void* p) noexcept {
    countedFree(p);
}
void operator delete(void* p, size_t) noexcept {
    countedFree(p);
}
void operator delete[](void* p, size_t) noexcept {
    countedFree(p);
}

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
    // One decode with the heap counted: its peak, and what the parsed
    // catalogue keeps.
    g_heapNow = 0;
    g_heapPeak = 0;
    g_counting = true;
    size_t held = 0;
    {
        auto catalogue = TVDataMng().LoadFromPacked(packed, kResourceKey);
        benchmark::DoNotOptimize(catalogue->GetChild("id_99999"));
        held = g_heapNow.load();
    }
    g_counting = false;
    const size_t peak = g_heapPeak.load();
    for (auto _ : state) {
        TVDataMng mng;
        auto catalogue = mng.LoadFromPacked(packed, kResourceKey);
        benchmark::DoNotOptimize(catalogue->GetChild("id_99999"));
        state.PauseTiming();
        if (catalogue->ChildCount() != kStations) state.SkipWithError("wrong station count");
        catalogue.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kStations);
    state.counters["packed_bytes"] = static_cast<double>(packed.size());
    state.counters["peak_MB"] = static_cast<double>(peak) / 1e6;
    state.counters["held_MB"] = static_cast<double>(held) / 1e6;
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
