#!/usr/bin/env bash
# Plays every level's win script (tests/e2e/scripts/levelN_win.txt) in a real game window and
# saves the won state, both frames ticked, as docs/levels/levelN.png. Without a display it starts
# a virtual one (Xvfb) for the run. Usage: tools/level_screenshots.sh [level ...]
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh release >/dev/null
levels=("$@")
[ ${#levels[@]} -gt 0 ] || levels=($(seq 1 13))
if [ -z "${DISPLAY:-}" ]; then
    command -v Xvfb >/dev/null || { echo "level_screenshots: no display and no Xvfb (apt-get install xvfb)" >&2; exit 1; }
    Xvfb :97 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    trap 'kill $xvfb 2>/dev/null || true' EXIT
    export DISPLAY=:97
    sleep 1
fi
mkdir -p docs/levels
work=$(mktemp -d)
trap 'rm -rf "$work"; [ -n "${xvfb:-}" ] && kill $xvfb 2>/dev/null || true' EXIT
for n in "${levels[@]}"; do
    mkdir -p "$work/$n"
    printf '{"menu": 0, "LEVELS_KEY": %d}\n' "$n" > "$work/$n/settings.json"
    # The script marks the moment the level is won with "# won".
    sed "s|^# won\$|screenshot $PWD/docs/levels/level$n.png|" "tests/e2e/scripts/level${n}_win.txt" > "$work/$n/script.txt"
    echo quit >> "$work/$n/script.txt"  # a window stays open after its script otherwise
    build/release/storyframes --scene game --data-dir "$work/$n" --script "$work/$n/script.txt" >"$work/$n/log.txt" 2>&1 ||
        { echo "level_screenshots: level $n failed:" >&2; cat "$work/$n/log.txt" >&2; exit 1; }
    echo "docs/levels/level$n.png"
done
