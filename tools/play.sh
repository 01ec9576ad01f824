#!/usr/bin/env bash
# Sets everything up, builds and plays the game. Extra arguments go to the game (see README).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh release
# A window when there is a display; add --headless to run without one.
exec build/release/storyframes "$@"
