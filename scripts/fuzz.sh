#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz with clang-14 under AddressSanitizer and
# UndefinedBehaviorSanitizer (in build-fuzz) and runs each for FUZZ_SECONDS seconds (default
# 20), seeded from examples/, tests/fixtures/ and tests/fuzz/corpus/<target>/. New inputs
# go to build-fuzz/corpus/<target>, so the repository stays clean. A finding (crash, error
# of an undocumented kind, undefined behaviour, leak, timeout) stops the script with an
# error; its input is left in build-fuzz/findings/ to be added to tests/fuzz/corpus/<target>/
# with the fix. Arguments name the targets to run (default: all).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${FUZZ_SECONDS:-20}"
build_dir="${VORLAN_FUZZ_BUILD_DIR:-build-fuzz}"
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(engine_input engine_run document plot_file expression col_stream)

CC=clang-14 CXX=clang++-14 cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVORLAN_FUZZ=ON -DVORLAN_GUI=OFF -DVORLAN_WERROR=ON >/dev/null
cmake --build "$build_dir" -j 2 --target fuzz_targets

seeds_of() {
  case "$1" in
    engine_input | engine_run | document) echo examples tests/fixtures ;;
    plot_file) echo tests/fixtures ;;
    col_stream) echo "$build_dir/seeds/col_stream" ;;
    *) ;;
  esac
  [ -d "tests/fuzz/corpus/$1" ] && echo "tests/fuzz/corpus/$1"
  return 0
}

mkdir -p "$build_dir/seeds/col_stream" "$build_dir/findings"
"$build_dir/bin/col_stream_seeds" "$build_dir/seeds/col_stream"

export ASAN_OPTIONS="detect_leaks=1:allocator_may_return_null=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
failed=()
for target in "${targets[@]}"; do
  corpus="$build_dir/corpus/$target"
  mkdir -p "$corpus"
  # shellcheck disable=SC2046
  seed_dirs=($(seeds_of "$target"))
  echo "== fuzzing $target for $seconds s (seeds: ${seed_dirs[*]})"
  if ! "$build_dir/bin/${target}_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -max_len=16384 -print_final_stats=1 -artifact_prefix="$build_dir/findings/${target}-" \
      "$corpus" "${seed_dirs[@]}" >"$build_dir/findings/$target.log" 2>&1; then
    tail -n 40 "$build_dir/findings/$target.log"
    failed+=("$target")
  else
    grep -E '^stat::number_of_executed_units|^Done' "$build_dir/findings/$target.log" | tail -n 2
  fi
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "Fuzzing found faults in: ${failed[*]} (inputs in $build_dir/findings/)"
  exit 1
fi
echo "Fuzzing: ${#targets[@]} targets, no findings."
