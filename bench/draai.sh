#!/usr/bin/env bash
# Runs every benchmark and prints its figures. Build first (scripts/bouw.sh).
set -uo pipefail
cd "$(dirname "$0")/.."
for b in bench/*.js; do
  echo "== $b"
  node "$b" || echo "(mislukt: $b)"
done
