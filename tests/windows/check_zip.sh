#!/usr/bin/env bash
# The Windows ZIP holds the engine, the runner, README-Windows.txt, the manuals and the
# examples, under one folder, and the runner unpacked from it analyses the first example under
# Wine (with the Wine prefix of WINEPREFIX):   check_zip.sh ZIP SOURCE_DIR
set -euo pipefail
zip=$1
source_dir=$2
listing=$(unzip -Z1 "$zip")
# (no pipes into programs that stop reading early: under pipefail the writer's SIGPIPE
# would fail the script now and then)
top=${listing%%/*}
missing=0
expected=(Vorlan2012_DLL.dll vorlan-run.exe README-Windows.txt doc/technical-manual.html
          doc/user-manual/index.html)
for document in "$source_dir"/examples/*.vrd; do
  expected+=("examples/$(basename "$document")")
done
for file in "${expected[@]}"; do
  grep -xF "$top/$file" <<< "$listing" > /dev/null || { echo "missing from $zip: $file"; missing=1; }
done
[ $missing = 0 ] || exit 1
echo "$zip holds the DLL, vorlan-run.exe, the README, the manuals and the examples"

unpacked=$(mktemp -d "${TMPDIR:-/tmp}/vorlan-zip-XXXXXX")
trap 'rm -rf "$unpacked"' EXIT
unzip -q "$zip" -d "$unpacked"
examples=("$unpacked/$top/examples/"*.vrd)
example=$(basename "${examples[0]}")
status=0
"$source_dir/tests/windows/wine-run.sh" "$unpacked/$top/vorlan-run.exe" \
  "$unpacked/$top/examples/$example" > /dev/null 2>&1 || status=$?
if [ $status != 0 ] || [ ! -s "$unpacked/$top/examples/${example%.vrd}.vro" ]; then
  echo "the unpacked vorlan-run.exe did not analyse examples/$example (exit status $status)"
  exit 1
fi
echo "the unpacked vorlan-run.exe analysed examples/$example"
