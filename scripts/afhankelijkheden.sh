#!/usr/bin/env bash
# Installs what building and testing Trivelo 2027 needs on Debian 12, only
# what is missing: Debian's packages with apt-get, the npm packages of the
# lock file with npm ci.
set -euo pipefail
cd "$(dirname "$0")/.."

PAKKETTEN=(
  build-essential cmake git
  libboost-dev nlohmann-json3-dev zlib1g-dev libgtest-dev
  g++-mingw-w64-x86-64-posix libz-mingw-w64-dev
  nodejs npm
  chromium
  orca xvfb xdotool
  nginx-light wrk sox vorbis-tools
  wine64
  ca-certificates
)

ontbreekt=()
for p in "${PAKKETTEN[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || ontbreekt+=("$p")
done
# A Node.js from another source satisfies the need for nodejs and npm.
if command -v node >/dev/null && command -v npm >/dev/null; then
  ontbreekt=("${ontbreekt[@]/nodejs}")
  ontbreekt=("${ontbreekt[@]/npm}")
fi
read -r -a ontbreekt <<< "${ontbreekt[*]}"

if ((${#ontbreekt[@]})); then
  echo "installeren: ${ontbreekt[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${ontbreekt[@]}"
fi

# The npm packages exactly as the lock file pins them; skipped when the
# installed set was made from this lock file.
if [ ! -f node_modules/.package-lock.json ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
  npm ci --no-audit --no-fund
fi
