#!/usr/bin/env bash
# One private desktop session for a screen-reader test, run as the first
# process of its own process namespace (see schermlezer.js): a virtual
# display, a session bus (which starts its own accessibility bus), a home of
# its own, Orca with the project's customisation, and then Chromium as a
# normal window on the page. When this script ends, or is killed, the kernel
# ends every process of the namespace with it.
#
#   sessie.sh <work folder> <page address>
#
# Prints "scherm :N" once Chromium has been started; stops when its standard
# input closes.
set -euo pipefail

MAP=$1
ADRES=$2
HIER=$(cd "$(dirname "$0")" && pwd)

fout() {
  echo "fout: $*"
  exit 1
}

for p in Xvfb dbus-daemon orca chromium; do
  command -v "$p" >/dev/null || fout "$p ontbreekt (bash scripts/afhankelijkheden.sh installeert het)"
done

mkdir -p "$MAP/thuis" "$MAP/run" "$MAP/orca" "$MAP/chromium"
chmod 700 "$MAP/run"
export HOME="$MAP/thuis"
export XDG_RUNTIME_DIR="$MAP/run"
export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share" XDG_CACHE_HOME="$HOME/.cache"
export LANG=C.UTF-8 LC_ALL=C.UTF-8
unset LANGUAGE DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS WAYLAND_DISPLAY
export NO_AT_BRIDGE=0 ACCESSIBILITY_ENABLED=1
export TRIVELO_SPRAAKLOG="$MAP/spraak.log"
: >"$TRIVELO_SPRAAKLOG"
cp "$HIER/orca-customizations.py" "$MAP/orca/"

# The display: Xvfb picks a free number itself and writes it to fd 3.
Xvfb -displayfd 3 -screen 0 1280x900x24 -nolisten tcp 3>"$MAP/scherm" >"$MAP/xvfb.log" 2>&1 &
for _ in $(seq 200); do
  [ -s "$MAP/scherm" ] && break
  sleep 0.05
done
[ -s "$MAP/scherm" ] || fout "Xvfb start niet: $(tail -3 "$MAP/xvfb.log")"
export DISPLAY=":$(tr -dc 0-9 <"$MAP/scherm")"

dbus-daemon --session --fork --nopidfile --address="unix:path=$MAP/run/bus" >/dev/null ||
  fout "dbus-daemon start niet"
export DBUS_SESSION_BUS_ADDRESS="unix:path=$MAP/run/bus"

# Orca first, and ready before the browser: a browser that starts without a
# screen reader present does not expose its page.
# With TRIVELO_SCHERMLEZER_DEBUG set, Orca also writes its debug output
# (block-buffered: read it after the session).
DEBUG=()
[ -n "${TRIVELO_SCHERMLEZER_DEBUG:-}" ] && DEBUG=(--debug-file "$MAP/orca-debug.txt")
orca -u "$MAP/orca" "${DEBUG[@]}" >"$MAP/orca.log" 2>&1 &
ORCA=$!
klaar=0
for _ in $(seq 300); do
  if grep -q '^Screen reader on' "$TRIVELO_SPRAAKLOG"; then
    klaar=1
    break
  fi
  kill -0 "$ORCA" 2>/dev/null || fout "orca stopte: $(tail -5 "$MAP/orca.log")"
  sleep 0.1
done
[ "$klaar" = 1 ] || fout "orca werd niet klaar: $(tail -5 "$MAP/orca.log")"

chromium --force-renderer-accessibility --no-sandbox --no-first-run --no-default-browser-check \
  --user-data-dir="$MAP/chromium" --disable-gpu --disable-background-networking --disable-component-update \
  --disable-sync --disable-quic --disable-features=Translate,MediaRouter --password-store=basic \
  --autoplay-policy=no-user-gesture-required --window-position=0,0 --window-size=1280,900 --remote-debugging-port=0 \
  "$ADRES" >"$MAP/chromium.log" 2>&1 &

echo "scherm $DISPLAY"
# Ends with the test that started it, even when that test dies.
cat >/dev/null || true
