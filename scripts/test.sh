#!/usr/bin/env bash
# Installs what is missing, builds everything (Linux and Windows programs) and
# runs every test: the host's unit tests (CTest), the page tests (node --test),
# the tests of the real program, the browser tests (Chromium) and the
# screen-reader tests (Orca reading the page in Chromium).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/afhankelijkheden.sh
bash scripts/bouw.sh --windows

status=0
echo "== host: unit tests"
ctest --test-dir build --output-on-failure -j 2 || status=1

echo "== pagina, programma en browser"
shopt -s nullglob
TESTS=(test/pagina/*.test.js test/tools/*.test.js test/host/*.test.js test/browser/*.test.js)
node --test "${TESTS[@]}" || status=1

echo "== schermlezer: Orca leest de pagina"
node --test test/schermlezer/*.test.js || status=1

exit $status
