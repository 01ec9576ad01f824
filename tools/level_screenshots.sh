#!/usr/bin/env bash
# Plays every level's win script (tests/e2e/scripts/levelN_win.txt) in a real game window and
# saves the won state, both frames ticked, as docs/levels/levelN.png. Without a display it starts
# a virtual one (Xvfb) for the run. Usage: tools/level_screenshots.sh [level ...]
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh release >/dev/null
levels=("$@")
[ ${#levels[@]} -gt 0 ] || levels=($(seq 1 13))
mkdir -p docs/levels
script=$(mktemp)
trap 'rm -f "$script"' EXIT
for n in "${levels[@]}"; do
    # The script marks the moment the level is won with "# won".
    sed "s|^# won\$|screenshot $PWD/docs/levels/level$n.png|" "tests/e2e/scripts/level${n}_win.txt" > "$script"
    tools/run_in_window.sh "{\"menu\": 0, \"LEVELS_KEY\": $n}" "$script"
    echo "docs/levels/level$n.png"
done
