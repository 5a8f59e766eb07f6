// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Resources embedded in the executable, looked up by name (the RT_RCDATA
// resources of the program's own module).
//
// The executable installs its table once at start (the generated catalogue
// table, see catalogue/); tests install their own. The table is static data
// and never freed. Lookups are read-only and safe from any thread once the
// table is installed.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace aerolune::platform {

struct ResourceEntry {
    const char* name;
    const unsigned char* data;
    std::size_t size;
};

// The platform's resource-not-found error.
class ResourceNotFoundError : public std::runtime_error {
  public:
    explicit ResourceNotFoundError(const std::string& name)
        : std::runtime_error("Resource " + name + " not found") {}
};

// Installs the table of resources (replacing an earlier one). Not copied.
void InstallResources(const ResourceEntry* table, std::size_t count);

// The bytes of the named resource (exact name); throws ResourceNotFoundError.
std::string_view FindResourceData(std::string_view name);

// Names of the installed resources, in table order.
std::vector<std::string> ResourceNames();

}  // namespace aerolune::platform
