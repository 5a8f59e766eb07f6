// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The station directory's reply reader: any bytes give either an error or
// stations that are safe to show and play (a uuid, a stream address, plain
// UTF-8 texts of bounded length), and the stations written back as JSON read
// back the same.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "core/TVCodepage.h"
#include "radio/StationDirectory.h"

using namespace aerolune;
using aerolune::fuzz::fail;

namespace {

bool plain(const std::string& text, size_t limit) {
    if (text.size() > limit || !IsValidUtf8(text)) return false;
    for (unsigned char ch : text)
        if (ch < 0x20 || ch == 0x7F) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string body(reinterpret_cast<const char*>(data), size);
    std::vector<DirectoryStation> stations;
    std::string error;
    if (!ParseDirectoryStations(body, stations, error)) {
        if (!stations.empty()) fail("stations kept from a damaged reply");
        if (error.rfind(kDirectoryDamaged, 0) != 0) fail("unclear error");
        return 0;
    }
    for (const DirectoryStation& s : stations) {
        if (!IsDirectoryUuid(s.uuid)) fail("station without a uuid");
        if (!IsStreamAddress(s.url)) fail("station without a stream address");
        if (!plain(s.name, 200) || !plain(s.tags, 200) || !plain(s.codec, 20) ||
            !plain(s.countryCode, 8))
            fail("a text is not plain bounded UTF-8");
        if (s.bitrate < 0) fail("negative bit rate");
    }
    std::vector<DirectoryStation> again;
    if (!ParseDirectoryStations(DirectoryStationsToJson(stations), again, error))
        fail("written stations do not read back");
    if (again.size() != stations.size()) fail("round trip lost stations");
    for (size_t i = 0; i < again.size(); ++i)
        if (again[i].uuid != stations[i].uuid || again[i].url != stations[i].url ||
            again[i].name != stations[i].name || again[i].tags != stations[i].tags ||
            again[i].bitrate != stations[i].bitrate)
            fail("round trip changed a station");
    return 0;
}
