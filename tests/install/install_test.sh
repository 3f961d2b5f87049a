#!/usr/bin/env bash
# Installs the build into a temporary prefix and uses the installation as a user would:
# checks the agreed layout (programs in bin, the engine in lib/vorlan, manuals, desktop
# entry, icons, document type), that no installed program carries an RPATH, and runs the
# installed vorlan-run on a copy of examples/pier4.vrd from a folder of its own.
#   install_test.sh <build dir> <source dir>
set -euo pipefail
build="$1"
source="$2"

scratch="$(mktemp -d "${TMPDIR:-/tmp}/vorlan-install-test.XXXXXX")"
trap 'rm -rf "$scratch"' EXIT
prefix="$scratch/prefix"
fail() {
  echo "install test: $*" >&2
  exit 1
}

cmake --install "$build" --prefix "$prefix" >"$scratch/install.log" || {
  cat "$scratch/install.log"
  fail "cmake --install failed"
}

expected=(bin/vorlan-run lib/vorlan/Vorlan2012_DLL.so
          share/applications/vorlan2012.desktop
          share/icons/hicolor/scalable/apps/vorlan2012.svg
          share/icons/hicolor/64x64/apps/vorlan2012.png
          share/mime/packages/vorlan2012.xml
          share/doc/vorlan/README.md)
[ -e "$build/bin/vorlan-plots" ] && expected+=(bin/vorlan-plots)
[ -e "$build/bin/vorlan2012" ] && expected+=(bin/vorlan2012)
[ -e "$source/docs/technical-manual.md" ] && expected+=(share/doc/vorlan/technical-manual.html)
[ -d "$source/docs/user-manual" ] && expected+=(share/doc/vorlan/user-manual)
for file in "${expected[@]}"; do
  [ -e "$prefix/$file" ] || fail "$file is missing from the installation"
done
# Nothing but the agreed files: no library of ours in bin, no test program installed.
unexpected="$(cd "$prefix" && find bin -type f ! -name vorlan2012 ! -name vorlan-run ! -name vorlan-plots)"
[ -z "$unexpected" ] || fail "unexpected files in bin: $unexpected"

for program in "$prefix"/bin/* "$prefix"/lib/vorlan/*.so; do
  if readelf -d "$program" | grep -Eq '\((RPATH|RUNPATH)\)'; then
    fail "$program carries an RPATH: $(readelf -d "$program" | grep -E 'RPATH|RUNPATH')"
  fi
done
grep -q '^Exec=vorlan2012' "$prefix/share/applications/vorlan2012.desktop" ||
  fail "the desktop entry does not start vorlan2012"
if [ -e "$source/docs/technical-manual.md" ]; then
  grep -q '<title>' "$prefix/share/doc/vorlan/technical-manual.html" ||
    fail "the technical manual was not rendered as a page"
fi

# A run from the installation, on a document in a folder of its own.
job="$scratch/job"
mkdir -p "$job"
cp "$source/examples/pier4.vrd" "$job/"
status=0
(cd "$scratch" && "$prefix/bin/vorlan-run" "$job/pier4.vrd") >"$scratch/run.log" 2>&1 || status=$?
[ "$status" -eq 0 ] || {
  cat "$scratch/run.log"
  fail "the installed vorlan-run returned $status"
}
for ext in vro vrp vrr; do
  [ -s "$job/pier4.$ext" ] || fail "the run wrote no pier4.$ext"
done
grep -q 'Pier 4 north' "$job/pier4.vro" || fail "the report does not show the document's title"
[ ! -e "$job/names.dat" ] || fail "names.dat was left behind"
# The installed desktop program starts from the prefix with the document (offscreen) and is
# still running after a few seconds: its libraries were found and it did not stop on start.
if [ -x "$prefix/bin/vorlan2012" ]; then
  status=0
  (cd "$scratch" && QT_QPA_PLATFORM=offscreen timeout 5 "$prefix/bin/vorlan2012" "$job/pier4.vrd") \
    >"$scratch/desktop.log" 2>&1 || status=$?
  [ "$status" -eq 124 ] || {
    cat "$scratch/desktop.log"
    fail "the installed vorlan2012 stopped on start with status $status"
  }
fi
# The Python module, when the build made it: in the prefix's dist-packages, importable by
# the interpreter the build used and able to analyse the document.
if [ -d "$build/python/vorlan" ]; then
  module="$(ls -d "$prefix"/lib/python3*/dist-packages/vorlan 2>/dev/null | head -n 1)"
  [ -n "$module" ] && [ -e "$module/__init__.py" ] || fail "the Python module vorlan was not installed"
  python="$(sed -n 's/^Python3_EXECUTABLE:[A-Z]*=//p' "$build/CMakeCache.txt")"
  (cd "$scratch" && PYTHONPATH="$(dirname "$module")" "${python:-python3}" -c \
    "import sys, vorlan; sys.exit(vorlan.analyse(sys.argv[1]).code)" "$job/pier4.vrd") ||
    fail "the installed Python module did not analyse pier4.vrd"
fi
echo "install test: installed layout complete, no RPATH, vorlan-run analysed pier4.vrd"
