#!/usr/bin/env bash
# The large benchmark problem (bench/bench_problems.h) through the engine DLL under Wine,
# beside the Linux library: the same bytes written, and the Linux analysis in memory.
#   bench/wine_speed.sh [LINUX_BUILD [WINDOWS_BUILD]]     (default build and build-win)
# Needs the Linux build with its benchmarks (api_bench, windows_host) and the cross-build
# (windows_host.exe, Vorlan2012_DLL.dll). Prints, one after the other in one sitting:
#   - api_bench BM_LargeProblemAllTexts: report, plot data, run notes and TZDATA.DAT in
#     memory (Linux), median of 10 repetitions;
#   - windows_host --time 30 with the Linux library: 30 calls of the entry, files written;
#   - the same host and DLL under Wine (Wine's own start is outside the timed calls).
set -euo pipefail
cd "$(dirname "$0")/.."
linux=$(cd "${1:-build}" && pwd)
windows=$(cd "${2:-build-win}" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/vorlan-wine-speed-XXXXXX")
trap 'rm -rf "$work"' EXIT

# The large problem as an input data file, in a folder per system with its names.dat.
source bench/large_problem.sh
for system in linux windows; do
  mkdir "$work/$system"
  write_large_problem "$work/$system/large.vrd"
  path="$work/$system/large"
  [ $system = windows ] && path=$(printf 'Z:%s' "$path" | tr '/' '\\')
  printf '2012.7.7\r\n%s.vrd\r\n%s.vro\r\n%s.vrp\r\n%s.vrr\r\n' "$path" "$path" "$path" "$path" \
    > "$work/$system/names.dat"
done

echo "Linux, in memory:"
"$linux/bin/api_bench" --benchmark_filter=BM_LargeProblemAllTexts --benchmark_repetitions=10 \
  --benchmark_report_aggregates_only=true 2> /dev/null | grep -E "_median|_min"
echo "Linux library, files written:"
"$linux/bin/windows_host" --time 30 "$linux/bin/Vorlan2012_DLL.so" "$work/linux"
echo "Windows DLL under Wine, files written:"
WINEPREFIX="$windows/wine-prefix" tests/windows/wine-run.sh "$windows/bin/windows_host.exe" \
  --time 30 "$(printf 'Z:%s' "$windows/bin/Vorlan2012_DLL.dll" | tr '/' '\\')" \
  "$(printf 'Z:%s' "$work/windows" | tr '/' '\\')" 2> /dev/null
cmp -s "$work/linux/large.vrp" "$work/windows/large.vrp" && echo "(the same plot data on both)"
