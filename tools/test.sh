#!/usr/bin/env bash
# Sets everything up, builds and runs the tests. Usage: tools/test.sh [preset] (default debug)
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-debug}"
tools/setup.sh "$preset"
ctest --preset "$preset"
