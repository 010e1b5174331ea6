#!/usr/bin/env bash
# Installs what is missing, builds and starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/afhankelijkheden.sh
bash scripts/bouw.sh
exec build/trivelo "$@"
