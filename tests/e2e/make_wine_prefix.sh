#!/usr/bin/env bash
# Makes the 32-bit Wine prefix that the end-to-end tests run the player in, once per
# build folder; a prefix that is already complete is kept.
set -euo pipefail
prefix=$1
export WINEPREFIX=$prefix WINEARCH=win32 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
if [ -f "$prefix/system.reg" ] && [ -f "$prefix/.kestrun-ready" ]; then exit 0; fi
rm -rf "$prefix"
wineboot -i >/dev/null 2>&1
wineserver -w
touch "$prefix/.kestrun-ready"
