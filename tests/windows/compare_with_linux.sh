#!/usr/bin/env bash
# The engine DLL under Wine against the Linux library, through the same small host:
#   compare_with_linux.sh LINUX_BIN WINDOWS_BIN SOURCE_DIR
# 1. Vorlan2012_DLL.dll exports IVORLAN and _IVORLAN and nothing else, and imports only
#    Windows' own libraries.
# 2. Called with 7 it returns 1 and touches no file.
# 3. Every example and engine fixture, and three kinds of bad input (a missing input file, a
#    damaged one, a report that cannot be written), give the same result code and the same
#    report, plot data, run notes and TZDATA.DAT byte for byte, except the report's date and
#    time line and its path line, which on Windows shows the drive and backslashes.
# Wine's noise on standard error is ignored: only files and exit codes are looked at.
set -euo pipefail
export LC_ALL=C
linux_bin=$(cd "$1" && pwd)
windows_bin=$(cd "$2" && pwd)
source_dir=$(cd "$3" && pwd)
wine_run="$source_dir/tests/windows/wine-run.sh"
objdump=${OBJDUMP:-x86_64-w64-mingw32-objdump}
dll="$windows_bin/Vorlan2012_DLL.dll"
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# 1. The export and import tables.
exports=$("$objdump" -p "$dll" | awk '/\[Ordinal\/Name Pointer\] Table/ {on = 1; next}
  on && /^[ \t]*\[/ {print $NF; next} on {on = 0}' | sort | tr '\n' ' ')
[ "$exports" = "IVORLAN _IVORLAN " ] || fail "the DLL exports '$exports', not IVORLAN and _IVORLAN"
imports=$("$objdump" -p "$dll" | awk '/DLL Name:/ {print tolower($3)}' | sort -u | tr '\n' ' ')
for name in $imports; do
  case $name in
    kernel32.dll | msvcrt.dll | user32.dll | advapi32.dll | api-ms-win-*.dll) ;;
    *) fail "the DLL imports $name, which is not a Windows library" ;;
  esac
done
echo "exports: $exports; imports: $imports"

work=$(mktemp -d "${TMPDIR:-/tmp}/vorlan-windows-XXXXXX")
trap '[ -n "${KEEP_WORK:-}" ] || rm -rf "$work"' EXIT
windows_path() { # /tmp/x/y -> Z:\tmp\x\y
  printf 'Z:%s' "$1" | tr '/' '\\'
}

# One folder per case and system, names.dat written as the desktop program writes it, with
# the system's own form of the paths.
prepare() { # case folder, document (or "" for none)
  local name=$1 document=$2 system path
  for system in linux windows; do
    mkdir -p "$work/$system/$name"
    [ -n "$document" ] && cp "$document" "$work/$system/$name/job.vrd"
    path="$work/$system/$name/job"
    [ $system = windows ] && path=$(windows_path "$path")
    printf '2012.7.7\r\n%s.vrd\r\n%s.vro\r\n%s.vrp\r\n%s.vrr\r\n' "$path" "$path" "$path" "$path" \
      > "$work/$system/$name/names.dat"
  done
}

# 2. Any argument but 13.
prepare wrong-argument "$source_dir/examples/pier4.vrd"
before=$(ls "$work/windows/wrong-argument")
result=$("$wine_run" "$windows_bin/windows_host.exe" "$(windows_path "$dll")" 7 \
  "$(windows_path "$work/windows/wrong-argument")" 2> /dev/null | tr -d '\r')
[ "$result" = 1 ] || fail "argument 7 returned '$result', not 1"
[ "$(ls "$work/windows/wrong-argument")" = "$before" ] || fail "argument 7 touched a file"
rm -rf "$work/linux/wrong-argument" "$work/windows/wrong-argument"

# 3. Every example and fixture, and the bad inputs.
cases=()
for document in "$source_dir"/examples/*.vrd "$source_dir"/tests/fixtures/*.vrd; do
  name=$(basename "$document" .vrd)
  prepare "$name" "$document"
  cases+=("$name")
done
prepare missing-input ""
printf 'Damaged problem\r\n1\r\n2 1 0.7 one 1 2\r\n' > "$work/linux/damaged.vrd"
prepare damaged-input "$work/linux/damaged.vrd"
rm "$work/linux/damaged.vrd"
cases+=(missing-input damaged-input)
# reports that cannot be written: in a missing folder, a folder in the report's place, and
# (where the tests do not run as root, who may write anything) a read-only file
for kind in missing-folder folder read-only; do
  [ $kind = read-only ] && [ "$(id -u)" = 0 ] && continue
  prepare report-$kind "$source_dir/examples/pier4.vrd"
  for system in linux windows; do
    folder="$work/$system/report-$kind"
    case $kind in
      missing-folder) sed -i 's/\([\\/]\)job\.vro\r$/\1missing\1job.vro\r/' "$folder/names.dat" ;;
      folder) mkdir "$folder/job.vro" ;;
      read-only) touch "$folder/job.vro" && chmod a-w "$folder/job.vro" ;;
    esac
  done
  cases+=(report-$kind)
done

folders_linux=()
folders_windows=()
for name in "${cases[@]}"; do
  folders_linux+=("$work/linux/$name")
  folders_windows+=("$(windows_path "$work/windows/$name")")
done
"$linux_bin/windows_host" "$linux_bin/Vorlan2012_DLL.so" 13 "${folders_linux[@]}" \
  > "$work/linux-results" 2> /dev/null
"$wine_run" "$windows_bin/windows_host.exe" "$(windows_path "$dll")" 13 "${folders_windows[@]}" \
  2> /dev/null | tr -d '\r' > "$work/windows-results"
[ "$(wc -l < "$work/windows-results")" -eq "${#cases[@]}" ] ||
  fail "the Windows host ran $(wc -l < "$work/windows-results") of ${#cases[@]} cases"

# A file with the case's folder, which messages name, in one form; the report also without
# its date and time line and its path line; the system's words for a report that is a
# folder ("Is a directory" on Linux, "Permission denied" on Windows) left out.
comparable() { # file, case folder (Linux form)
  local windows_folder
  windows_folder=$(windows_path "$2" | sed 's/\\/\\\\/g')
  sed -e "s|$2/|(folder)/|g" -e "s|$windows_folder\\\\|(folder)/|g" -e '/(folder)/ s|\\|/|g' \
      -e 's/^\(               Date:  \).*$/\1(date and time)/' \
      -e 's/^\(     Path to file locations      : \).*$/\1(path)/' \
      -e 's/\(job\.vro cannot be written\) (\(Is a directory\|Permission denied\))/\1/' "$1"
}

i=0
while read -r linux_result; do
  name=${cases[$i]}
  windows_result=$(sed -n "$((i + 1))p" "$work/windows-results")
  i=$((i + 1))
  [ "$linux_result" = "$windows_result" ] ||
    fail "$name: result $windows_result on Windows, $linux_result on Linux"
  l="$work/linux/$name"
  w="$work/windows/$name"
  for file in job.vrp TZDATA.DAT; do
    if [ -f "$l/$file" ] || [ -f "$w/$file" ]; then
      cmp -s "$l/$file" "$w/$file" || fail "$name: $file differs"
    fi
  done
  if [ -f "$l/job.vrr" ] || [ -f "$w/job.vrr" ]; then
    cmp -s <(comparable "$l/job.vrr" "$l") <(comparable "$w/job.vrr" "$w") ||
      fail "$name: job.vrr differs beyond the folder's name"
  fi
  if [ -f "$l/job.vro" ]; then
    cmp -s <(comparable "$l/job.vro" "$l") <(comparable "$w/job.vro" "$w") ||
      fail "$name: job.vro differs beyond the date, the path and the folder's name"
    expected="     Path to file locations      : $(windows_path "$w")\\"
    grep -qxF "$expected"$'\r' "$w/job.vro" || fail "$name: the path line is not '$expected'"
  fi
  [ "$(ls "$l")" = "$(ls "$w")" ] || fail "$name: the runs left different files"
done < "$work/linux-results"

echo "$i cases compared"
if [ "$failures" -gt 0 ]; then
  echo "$failures failures"
  exit 1
fi
echo "The Windows DLL gives the Linux library's files."
