# SPDX-FileCopyrightText: 2026 The Aerolune developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# aerolune_add_test(NAME name SOURCES ... LIBS ... [LABELS ...] [FIXTURES ...] [OWN_MAIN])
# The one registration function for test executables. OWN_MAIN: the sources
# bring their own main() (for example one that creates a QApplication).
# FIXTURES: CTest fixtures every test of the executable requires.
# Every test runs with message boxes non-interactive.
find_package(GTest REQUIRED)
include(GoogleTest)

function(aerolune_add_test)
  cmake_parse_arguments(T "OWN_MAIN" "NAME" "SOURCES;LIBS;LABELS;FIXTURES" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock aerolune_flags)
  if(NOT T_OWN_MAIN)
    target_link_libraries(${T_NAME} PRIVATE GTest::gtest_main)
  endif()
  target_compile_definitions(${T_NAME} PRIVATE
    AEROLUNE_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data"
    AEROLUNE_BUILD_DIR="${PROJECT_BINARY_DIR}")
  # CMake 3.25's test discovery splits list values of properties, so each
  # property carries one item: one environment variable (Qt's platform comes
  # from the test mains and scripts/test) and one label, the given labels
  # joined with "," (ctest -L matches a regular expression, so -L radio still
  # selects "radio,integration").
  set(props ENVIRONMENT "AEROLUNE_NONINTERACTIVE=1")
  if(T_LABELS)
    list(JOIN T_LABELS "," label)
    list(APPEND props LABELS "${label}")
  endif()
  if(T_FIXTURES)
    list(JOIN T_FIXTURES "," fixtures)
    list(APPEND props FIXTURES_REQUIRED "${fixtures}")
  endif()
  gtest_discover_tests(${T_NAME} DISCOVERY_TIMEOUT 60 PROPERTIES ${props})
endfunction()
