#!/usr/bin/env bash
# Takes the screenshots of the menu, the settings panel, the level selection and the exit question
# in a real game window (docs/menu.png, docs/settings.png, docs/level-selection.png, docs/exit.png).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh release >/dev/null
script=$(mktemp)
trap 'rm -f "$script"' EXIT
cat > "$script" <<SCRIPT
wait 1.5
screenshot $PWD/docs/menu.png
click Settings
wait 1
screenshot $PWD/docs/settings.png
click CloseSettings
wait 1
click LevelSelect
wait 0.5
screenshot $PWD/docs/level-selection.png
click CloseLevels
wait 0.5
key Escape
wait 0.6
screenshot $PWD/docs/exit.png
SCRIPT
tools/run_in_window.sh '{"menu": 1}' "$script"
ls docs/menu.png docs/settings.png docs/level-selection.png docs/exit.png
