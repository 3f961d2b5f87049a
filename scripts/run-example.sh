#!/usr/bin/env bash
# Builds the engine and the runner, then analyses the bundled example in a scratch folder
# (build/example-run) so the repository stays clean, and prints where the files went.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j 2 --target vorlan-run Vorlan2012_DLL
mkdir -p build/example-run
cp examples/pier4.vrd build/example-run/
build/bin/vorlan-run "$@" build/example-run/pier4.vrd
