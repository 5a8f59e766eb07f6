// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/resources/TVResources.h"

namespace aerolune::platform {

namespace {
// Until a table is installed the count is 0, so lookups throw and the name list is empty.
const ResourceEntry* g_table = nullptr;
std::size_t g_count = 0;
}  // namespace

// Only the pointer is kept, so the table must outlive all lookups and the returned views.
void InstallResources(const ResourceEntry* table, std::size_t count) {
    g_table = table;
    g_count = count;
}

std::string_view FindResourceData(std::string_view name) {
    for (std::size_t i = 0; i < g_count; ++i) {
        // The first entry wins if a name occurs twice.
        if (name == g_table[i].name)
            return {reinterpret_cast<const char*>(g_table[i].data), g_table[i].size};
    }
    throw ResourceNotFoundError(std::string(name));
}

std::vector<std::string> ResourceNames() {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < g_count; ++i) names.emplace_back(g_table[i].name);
    return names;
}

}  // namespace aerolune::platform
