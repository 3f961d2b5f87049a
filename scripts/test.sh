#!/usr/bin/env bash
# Builds everything and runs every test, with compiler warnings as errors:
#  1. the normal build (with the Qt parts, offscreen) and all its tests;
#  2. the non-GUI tests again under AddressSanitizer and UndefinedBehaviorSanitizer;
#  3. the engine library and the runner in a Release build (-O3), so optimised builds stay
#     clean;
#  4. every fuzz target for 20 seconds (scripts/fuzz.sh; FUZZ_SECONDS changes it, 0 skips).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
export QT_QPA_PLATFORM=offscreen
# ccache (when present) then finds the objects of any other clone of the repository.
export CCACHE_BASEDIR="$PWD"
jobs=2

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORLAN_WERROR=ON
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

cmake -S . -B build-san -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVORLAN_SANITIZE=ON -DVORLAN_GUI=OFF \
  -DVORLAN_WERROR=ON
cmake --build build-san -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-san --output-on-failure -j "$jobs" -LE gui

cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVORLAN_GUI=OFF \
  -DVORLAN_BENCH=OFF -DVORLAN_WERROR=ON
cmake --build build-release -j "$jobs" --target Vorlan2012_DLL vorlan-run

if [ "${FUZZ_SECONDS:-20}" != 0 ]; then
  scripts/fuzz.sh
fi
echo "All tests passed."
