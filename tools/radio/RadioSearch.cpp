// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/radio/RadioSearch.h"

#include <iostream>
#include <memory>
#include <stdexcept>

#include "core/TVCodepage.h"
#include "data/TVDataUnit.h"
#include "data/TVTransferUnit.h"
#include "platform/resources/TVResources.h"
#include "radio/StationDirectory.h"

namespace aerolune {

namespace {

// Searches the built-in catalogue first and then, if an address is configured, the online
// directory, and resolves a directory uuid to its stream address. directoryClient is the shared
// entry to the online part: it yields a client, nullptr when no directory is configured, or an
// exception for a malformed address. Each public function makes its own client and decides for
// itself what nullptr means.
std::unique_ptr<TVArr> catalogueStations() {
    try {
        return TVDataMng().LoadFromPackedResource("RADIO_GETALLSTATIONS");
    } catch (const platform::ResourceNotFoundError&) {
        throw std::runtime_error("the built-in radio catalogue is missing");
    } catch (const TVInflateError&) {
        throw std::runtime_error("the built-in radio catalogue is damaged");
    }
}

// An empty base means that no directory is in use, which is not an error here; a base that is
// given but malformed throws, so that a mistyped address isn't mistaken for none.
std::unique_ptr<DirectoryClient> directoryClient(const std::optional<std::string>& directory) {
    const std::string base = DirectoryBaseFromUser(directory, "");
    if (base.empty()) return nullptr;
    if (!IsDirectoryBase(base)) throw std::runtime_error(kDirectoryAddressText);
    return std::make_unique<DirectoryClient>(std::vector<std::string>{base});
}

}  // namespace

int RunRadioSearch(const std::string& text, const std::optional<std::string>& directory) {
    std::unique_ptr<TVArr> stations;
    std::unique_ptr<DirectoryClient> client;
    try {
        // Both steps come before any output, so a malformed directory address ends with status 2
        // and no catalogue matches printed.
        stations = catalogueStations();
        client = directoryClient(directory);
    } catch (const std::exception& e) {
        std::cerr << "aerolune-radio: " << e.what() << '\n';
        return 2;
    }
    for (TVArr* s : SearchStations(*stations, text))
        std::cout << DisplayText(s->GetValue("id")) << '\t' << DisplayText(s->GetValue("station"))
                  << '\t' << DisplayText(s->GetValue("genres")) << '\t'
                  << DisplayText(s->GetValue("url")) << '\n';
    // Shows the catalogue's matches before the directory request, which may take a while, and
    // keeps them ahead of an error message on stderr.
    std::cout.flush();
    if (!client) return 0;
    const DirectoryReply reply = client->Search(text);
    // A successful reply without stations is no failure: nothing more is printed and the status is
    // 0.
    if (reply.outcome != DirectoryReply::Outcome::Ok) {
        std::cerr << "aerolune-radio: the station directory could not be searched: " << reply.error
                  << '\n';
        return 1;
    }
    // Directory texts were made plain UTF-8 when they were read.
    for (const DirectoryStation& s : reply.stations)
        std::cout << s.uuid << '\t' << s.name << '\t' << s.tags << '\t' << s.url << '\n';
    return 0;
}

std::string DirectoryStationUrl(const std::string& uuid,
                                const std::optional<std::string>& directory) {
    auto client = directoryClient(directory);
    // Here a missing directory is an error, because a uuid can't be resolved without one.
    if (!client)
        throw std::runtime_error("a directory station needs --directory URL (or " +
                                 std::string(kEnvDirectory) + ")");
    const DirectoryReply reply = client->ByUuid(uuid);
    if (reply.outcome != DirectoryReply::Outcome::Ok)
        throw std::runtime_error("the station directory could not be asked: " + reply.error);
    // Has to precede front(), which is undefined on an empty list. The outcome is tested earlier
    // so that a failed request is not reported as an unknown station.
    if (reply.stations.empty())
        throw std::runtime_error("the station directory has no working station " + uuid);
    return reply.stations.front().url;
}

// The client moves into the reporter, which then owns it. A malformed address still throws instead
// of giving nullptr.
std::unique_ptr<PlayReporter> DirectoryPlayReporter(const std::optional<std::string>& directory) {
    auto client = directoryClient(directory);
    return client ? std::make_unique<PlayReporter>(std::move(client)) : nullptr;
}

}  // namespace aerolune
