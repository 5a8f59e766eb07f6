#!/bin/sh
# Builds the radio engine and its tests with ThreadSanitizer in build-tsan/
# and runs them; any report fails the test that caused it.
set -eu
cd "$(dirname "$0")/../.."
cmake -S . -B build-tsan -G Ninja -DAEROLUNE_WERROR=ON -DAEROLUNE_TSAN=ON -DAEROLUNE_BENCH=OFF
ninja -C build-tsan -j"${JOBS:-4}" radio_engine_tests radio_integration_tests aerolune-radio
export TSAN_OPTIONS="${TSAN_OPTIONS:-second_deadlock_stack=1}" AEROLUNE_NONINTERACTIVE=1
# Each binary exits non-zero (66) after a report.
build-tsan/tests/radio/radio_engine_tests
build-tsan/tests/radio/radio_integration_tests
