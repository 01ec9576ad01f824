#!/usr/bin/env bash
# Sets everything up, builds and plays the game. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh release
exec build/release/storyframes --headless "$@"
