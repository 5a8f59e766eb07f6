# SPDX-FileCopyrightText: 2026 The Aerolune developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# One INTERFACE target carries every compiler flag; all project targets link it.
add_library(aerolune_flags INTERFACE)
target_compile_options(aerolune_flags INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wcast-align -Woverloaded-virtual
  -Wformat=2 -Wimplicit-fallthrough)
target_compile_definitions(aerolune_flags INTERFACE QT_NO_KEYWORDS)
if(AEROLUNE_WERROR)
  target_compile_options(aerolune_flags INTERFACE -Werror)
endif()
if(AEROLUNE_SANITIZE)
  target_compile_options(aerolune_flags INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(aerolune_flags INTERFACE -fsanitize=address,undefined)
endif()
if(AEROLUNE_TSAN)
  target_compile_options(aerolune_flags INTERFACE -fsanitize=thread -fno-omit-frame-pointer)
  target_link_options(aerolune_flags INTERFACE -fsanitize=thread)
endif()
if(AEROLUNE_FUZZ)
  # Coverage for libFuzzer in every library; fuzz targets add -fsanitize=fuzzer at link.
  target_compile_options(aerolune_flags INTERFACE -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  target_link_options(aerolune_flags INTERFACE -fsanitize=address,undefined)
endif()
