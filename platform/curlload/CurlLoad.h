// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// libcurl, loaded when it is first needed.
//
// The programs link this small library instead of libcurl itself. It defines
// the part of the libcurl API the program uses (easy and multi handles,
// header lists, global set-up) and forwards each call to libcurl.so.4, which
// it opens with dlopen on the first call. A window that fetches nothing at
// start (no check-in, no playlist, no directory search) never maps libcurl
// or its TLS, Kerberos, LDAP and SSH libraries before its first frame.
//
// When the library cannot be opened, the calls fail the way libcurl reports
// an unusable client: the init calls return NULL, the others
// CURLE_FAILED_INIT or CURLM_BAD_HANDLE; the callers' error paths take it
// from there.
//
// Threads: safe from any thread; the library is opened once (std::call_once).
#pragma once

#include <string>

namespace aerolune::platform::curlload {

// The library file opened: $AEROLUNE_LIBCURL when set (tests), else
// "libcurl.so.4" through the dynamic linker's usual search.
std::string LibraryName();

// True once the library has been opened successfully (no loading).
bool IsLoaded();

// Why the library could not be opened ("" when it was opened or never tried).
std::string LoadError();

}  // namespace aerolune::platform::curlload
