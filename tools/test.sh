#!/usr/bin/env bash
# Sets everything up, builds and runs the tests. Usage: tools/test.sh [preset] (default debug)
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-debug}"
tools/setup.sh "$preset"
# The window tests need a display; without one a virtual display stands in. Not under the
# sanitizers: the system's window and audio libraries keep allocations of their own to the end.
if [ -z "${DISPLAY:-}" ] && [ "$preset" != asan ] && command -v xvfb-run >/dev/null; then
  xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" ctest --preset "$preset"
else
  ctest --preset "$preset"
fi
# The Debian package, built from the debug build just tested and checked as installed.
if [ "$preset" = debug ]; then
  packaging/test_package.sh "build/$preset"
fi
