#!/usr/bin/env bash
# Installs with apt-get whatever a fresh Debian 12 machine lacks to build and test Vorlan.
set -euo pipefail
packages=(cmake ninja-build g++ make googletest libgtest-dev libgmock-dev libbenchmark-dev
          qt6-base-dev libgl-dev
          fonts-liberation
          clang-14 libclang-rt-14-dev cmark cmark-gfm
          locales pybind11-dev python3-dev)
# The Windows part of the test command: the MinGW-w64 cross compiler and Wine. A machine
# that cannot install them still builds and tests everything else (scripts/test.sh then
# says it skips the Windows part).
windows_packages=(g++-mingw-w64-x86-64 wine wine64 unzip)

# Installs those of the named packages that are missing; fails when apt-get fails.
install_missing() {
  local missing=() p sudo_cmd=""
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  echo "Installing: ${missing[*]}"
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -q &&
    DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -q "${missing[@]}"
}

install_missing "${packages[@]}"
install_missing "${windows_packages[@]}" ||
  echo "Could not install ${windows_packages[*]}: the Windows part of the tests will be skipped"
