#!/usr/bin/env bash
# Plays an automation script in a real game window, from a fresh data folder whose settings.json
# holds the given JSON, and quits at its end. Without a display it starts a virtual one (Xvfb).
# Usage: tools/run_in_window.sh '{"menu": 0, "LEVELS_KEY": 3}' script.txt
# The release build must exist (tools/setup.sh release).
set -euo pipefail
cd "$(dirname "$0")/.."
[ $# -eq 2 ] || { echo "usage: $0 SETTINGS_JSON SCRIPT" >&2; exit 2; }
work=$(mktemp -d)
xvfb=""
cleanup() { rm -rf "$work"; [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true; }
trap cleanup EXIT
if [ -z "${DISPLAY:-}" ]; then
    command -v Xvfb >/dev/null || { echo "run_in_window: no display and no Xvfb (apt-get install xvfb)" >&2; exit 1; }
    Xvfb :97 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    export DISPLAY=:97
    sleep 1
fi
printf '%s\n' "$1" > "$work/settings.json"
cp "$2" "$work/script.txt"
echo quit >> "$work/script.txt"  # a window stays open after its script otherwise
build/release/storyframes --scene game --data-dir "$work" --script "$work/script.txt" >"$work/log.txt" 2>&1 ||
    { echo "run_in_window: the script failed:" >&2; cat "$work/log.txt" >&2; exit 1; }
