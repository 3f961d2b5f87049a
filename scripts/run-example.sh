#!/usr/bin/env bash
# Builds the engine, the runner, the picture program and the desktop program, then analyses the bundled example in
# a scratch folder (<build>/example-run) so the repository stays clean, and prints where the
# files and the result graphs (PNG pictures in <build>/example-run/plots) went.
# Extra arguments go to vorlan-run (e.g. --verbose). VORLAN_BUILD_DIR picks the build
# folder (default: build).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
build_dir="${VORLAN_BUILD_DIR:-build}"
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build_dir" -j 2 --target vorlan-run Vorlan2012_DLL vorlan-plots vorlan2012
mkdir -p "$build_dir/example-run"
cp examples/pier4.vrd "$build_dir/example-run/"
"$build_dir/bin/vorlan-run" --plots "$build_dir/example-run/plots" "$@" \
  "$build_dir/example-run/pier4.vrd"
echo "The desktop program: $build_dir/bin/vorlan2012 $build_dir/example-run/pier4.vrd"
