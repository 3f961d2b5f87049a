#!/bin/bash
# The desktop program as a user meets it, on a virtual display:
#  1. killed in the middle of a save (stopped at its first write into the document's folder),
#     it leaves the document as it was;
#  2. a second copy on a document open in the first is told so; when it opens it all the
#     same and saves, the first copy's save asks before it overwrites that work.
# Usage: desktop_e2e_test.sh <vorlan2012> <stop-on-write library> <pier4.vrd>
set -u
program=$1
stopper=$2
example=$3

if ! command -v xvfb-run > /dev/null || ! command -v xdotool > /dev/null; then
  echo "xvfb-run and xdotool are needed"; exit 77
fi
if [ -z "${VORLAN_E2E_DISPLAY:-}" ]; then
  export VORLAN_E2E_DISPLAY=1
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
unset QT_QPA_PLATFORM # a real X display here

work=$(mktemp -d)
export HOME=$work/home # the program's settings stay inside the test
mkdir -p "$HOME"
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill -9 "$p" 2> /dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAILED: $*"; exit 1; }

document=$work/pier4.vrd
cp "$example" "$document"
checksum() { sha256sum < "$1" | cut -d' ' -f1; }

# The window ids of a visible window with this name, waiting up to 20 s for one.
find_window() {
  local name=$1
  for _ in $(seq 1 100); do
    local ids
    ids=$(xdotool search --onlyvisible --name "$name" 2> /dev/null)
    if [ -n "$ids" ]; then echo "$ids"; return 0; fi
    sleep 0.2
  done
  return 1
}
press() { # window, keys
  xdotool windowfocus --sync "$1" 2> /dev/null || xdotool windowfocus "$1"
  sleep 0.3
  xdotool key --clearmodifiers "$2"
}
process_state() { awk '{print $3}' "/proc/$1/stat" 2> /dev/null; }

# ---- 1. killed in the middle of a save
before=$(checksum "$document")
LD_PRELOAD=$stopper VORLAN_STOP_IN=$work "$program" "$document" &
killed=$!
pids+=("$killed")
window=$(find_window "Vorlan 2012.7.7 - Pier4" | head -1) || fail "the first window did not appear"
press "$window" ctrl+s
for _ in $(seq 1 100); do
  [ "$(process_state "$killed")" = T ] && break
  sleep 0.1
done
[ "$(process_state "$killed")" = T ] || fail "the save never wrote into the document's folder"
kill -9 "$killed"
wait "$killed" 2> /dev/null
[ "$(checksum "$document")" = "$before" ] || fail "a save killed half-way changed the document ($(stat -c %s "$document") bytes)"
echo "killed save: the document is intact"

# ---- 2. two copies on one document
"$program" "$document" &
first=$!
pids+=("$first")
first_window=$(find_window "Vorlan 2012.7.7 - Pier4" | head -1) || fail "copy 1 did not open"
# a stale lock of the killed copy was taken over without a question
[ -z "$(xdotool search --onlyvisible --name "Document in use" 2> /dev/null)" ] ||
  fail "the killed copy's stale lock was not taken over"

"$program" "$document" &
second=$!
pids+=("$second")
box=$(find_window "Document in use" | head -1) || fail "copy 2 was not told the document is open"
press "$box" Escape # No: copy 2 starts with a new document
find_window "Vorlan 2012.7.7 - NewVorlan" > /dev/null || fail "copy 2 opened the document after No"
kill "$second"; wait "$second" 2> /dev/null

"$program" "$document" &
third=$!
pids+=("$third")
box=$(find_window "Document in use" | head -1) || fail "copy 3 was not told the document is open"
press "$box" Return # Yes: open it all the same
for _ in $(seq 1 50); do
  [ "$(xdotool search --onlyvisible --name "Vorlan 2012.7.7 - Pier4" 2> /dev/null | wc -l)" -ge 2 ] && break
  sleep 0.2
done
third_window=$(xdotool search --onlyvisible --name "Vorlan 2012.7.7 - Pier4" | grep -v "^$first_window\$" | head -1)
[ -n "$third_window" ] || fail "copy 3 did not open the document after Yes"
# a save replaces the document's file: a new inode tells it was written
inode=$(stat -c %i "$document")
press "$third_window" ctrl+s
for _ in $(seq 1 50); do
  [ "$(stat -c %i "$document")" != "$inode" ] && break
  sleep 0.2
done
[ "$(stat -c %i "$document")" != "$inode" ] || fail "copy 3 did not save"
after_third=$(checksum "$document")

press "$first_window" ctrl+s
box=$(find_window "Document changed" | head -1) || fail "copy 1 overwrote copy 3's save unasked"
press "$box" Escape # Cancel
sleep 1
[ "$(checksum "$document")" = "$after_third" ] || fail "copy 1 wrote after Cancel"
echo "two copies: the second was told, the overwrite was asked"
exit 0
