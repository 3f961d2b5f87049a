#!/usr/bin/env bash
# Builds everything and runs every test, with compiler warnings as errors:
#  1. the normal build (with the Qt parts, offscreen) and all its tests;
#  2. the non-GUI tests again under AddressSanitizer and UndefinedBehaviorSanitizer;
#  3. the engine library and the runner in a Release build (-O3), so optimised builds stay
#     clean;
#  4. the engine for Windows: Vorlan2012_DLL.dll, vorlan-run.exe and the engine tests
#     cross-built with MinGW-w64 (build-win), the tests run under Wine with a Wine prefix of
#     the build's own, the DLL compared with the Linux library of step 1 through a small
#     host, and the ZIP package built and tried; skipped, with one line saying so, only when
#     the cross compiler or Wine is missing;
#  5. every fuzz target for 20 seconds (scripts/fuzz.sh; FUZZ_SECONDS changes it, 0 skips).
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

if command -v x86_64-w64-mingw32-g++-posix > /dev/null && command -v wine > /dev/null; then
  cmake -S . -B build-win -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/MinGW-w64-x86_64.cmake \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORLAN_GUI=OFF -DVORLAN_WERROR=ON \
    -DVORLAN_LINUX_BUILD="$PWD/build"
  cmake --build build-win -j "$jobs"
  ctest --test-dir build-win --output-on-failure -j "$jobs"
  cmake --build build-win --target package
  WINEPREFIX="$PWD/build-win/wine-prefix" \
    tests/windows/check_zip.sh build-win/vorlan-*-windows-x64.zip .
else
  echo "Skipping the Windows part: the MinGW-w64 cross compiler or Wine is not installed."
fi

if [ "${FUZZ_SECONDS:-20}" != 0 ]; then
  scripts/fuzz.sh
fi
echo "All tests passed."
