#!/usr/bin/env bash
# Builds Trivelo 2027: the version file, the generated world, and the game
# program for Linux (build/trivelo). With --windows also the Windows program
# (build-win/Trivelo.exe), cross-built with mingw-w64.
set -euo pipefail
cd "$(dirname "$0")/.."

windows=0
[ "${1:-}" = "--windows" ] && windows=1

node tools/maak-versie.js
if [ -f tools/wereld/genereer.js ]; then
  node tools/wereld/genereer.js
fi
# The world's files of the earlier text form, left in an older checkout: the
# program would carry them for nothing.
rm -f web/wereld.json web/oud.json
# The game's own sounds (web/geluid/), made again only when their generator changed.
node tools/geluid/maak.js
node tools/kalender/genereer.js

JOBS=$(nproc 2>/dev/null || echo 2)
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j "$JOBS"
if [ "$windows" = 1 ]; then
  cmake -S . -B build-win -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build build-win -j "$JOBS"
  echo "Windows-programma: build-win/Trivelo.exe"
fi
echo "Linux-programma: build/trivelo"
