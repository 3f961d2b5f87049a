#!/usr/bin/env bash
# Runs random valid problems through the engine's runner and the independent reference
# calculation (tests/engine/reference), and prints the input file of every problem whose
# results differ, so it can become a fixture.
#   scripts/random-problems.sh [COUNT [SEED [--keep FOLDER] [--method-set 2]]]
# COUNT defaults to 500, SEED to a new random one (printed at the end); RUNNER names another
# vorlan-run than build/bin/vorlan-run; --method-set 2 makes the same problems under the
# 2018 rational methods for sand and clay. The test command runs 50 problems of seed 17 in
# each method set.
set -euo pipefail
cd "$(dirname "$0")/.."
count=${1:-500}
seed=${2:-$RANDOM}
shift $(($# < 2 ? $# : 2))
exec python3 tests/engine/reference/random_problems.py --count "$count" --seed "$seed" \
  --runner "${RUNNER:-build/bin/vorlan-run}" "$@"
