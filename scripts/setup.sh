#!/usr/bin/env bash
# Installs with apt-get whatever a fresh Debian 12 machine lacks to build and test Vorlan.
set -euo pipefail
packages=(cmake ninja-build g++ make googletest libgtest-dev libgmock-dev libbenchmark-dev
          qt6-base-dev libgl-dev
          fonts-liberation
          clang-14 libclang-rt-14-dev cmark cmark-gfm
          locales)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -q "${missing[@]}"
fi

# The Windows part of the test command: the MinGW-w64 cross compiler and Wine. A machine
# that cannot install them still builds and tests everything else (scripts/test.sh then
# says it skips the Windows part).
windows_packages=(g++-mingw-w64-x86-64 wine wine64 unzip)
missing=()
for p in "${windows_packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing for the Windows build: ${missing[*]}"
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  { $sudo_cmd apt-get update -q &&
    DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -q "${missing[@]}"; } ||
    echo "Could not install ${missing[*]}: the Windows part of the tests will be skipped"
fi
