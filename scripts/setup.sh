#!/usr/bin/env bash
# Installs with apt-get whatever a fresh Debian 12 machine lacks to build and test Vorlan.
set -euo pipefail
packages=(cmake ninja-build g++ make googletest libgtest-dev libgmock-dev libbenchmark-dev
          qt6-base-dev libgl-dev
          fonts-liberation
          clang-14 libclang-rt-14-dev cmark cmark-gfm
          locales pybind11-dev python3-dev)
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
