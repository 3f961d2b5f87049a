#!/usr/bin/env bash
# Runs a Windows program of the cross-build under Wine: wine-run.sh program.exe [arguments...]
# The Wine prefix is the build's own (wine-prefix beside the program's bin folder, or
# WINEPREFIX when set), so nothing depends on ~/.wine; it is made once, under a lock, by the
# first program that needs it. Wine's own messages are silenced (WINEDEBUG=-all); what it
# still says on standard error is noise: tests look at files and exit codes only.
set -euo pipefail
program=$1
shift
if [ -z "${WINEPREFIX:-}" ]; then
  WINEPREFIX="$(cd "$(dirname "$program")/.." && pwd)/wine-prefix"
fi
export WINEPREFIX
export WINEDEBUG=-all
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  mkdir -p "$WINEPREFIX"
  (
    flock 9
    [ -f "$WINEPREFIX/system.reg" ] || wineboot --init > /dev/null 2>&1
    wineserver --wait || true
  ) 9> "$WINEPREFIX.lock"
fi
exec wine "$program" "$@"
