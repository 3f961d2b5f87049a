#!/usr/bin/env bash
# vorlan-run as a whole process on the large benchmark problem, several builds side by side
# in one sitting:   bench/runner_timing.sh [RUNS] BIN_FOLDER...
# Each BIN_FOLDER holds a vorlan-run and its engine library. hyperfine (apt-get install
# hyperfine) runs each RUNS times (default 30, after 5 warm-up runs), twice in turn, and the
# script prints the fastest and the median wall time of each, with hyperfine's user and
# system CPU time.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=30
if [[ ${1:-} =~ ^[0-9]+$ ]]; then
  runs=$1
  shift
fi
work=$(mktemp -d "${TMPDIR:-/tmp}/vorlan-runner-timing-XXXXXX")
trap 'rm -rf "$work"' EXIT
source bench/large_problem.sh
write_large_problem "$work/large.vrd"
commands=()
for round in 1 2; do
  for folder in "$@"; do
    commands+=("$(cd "$folder" && pwd)/vorlan-run $work/large.vrd")
  done
done
hyperfine -N -w 5 -r "$runs" --export-json "$work/times.json" "${commands[@]}" > /dev/null
python3 - "$work/times.json" <<'PYTHON'
import json, statistics, sys
for result in json.load(open(sys.argv[1]))["results"]:
    times = [t * 1000 for t in result["times"]]
    print("%-60s fastest %6.2f ms  median %6.2f ms  (user %.2f ms, system %.2f ms)" % (
        result["command"].split()[0], min(times), statistics.median(times),
        result["user"] * 1000, result["system"] * 1000))
PYTHON
