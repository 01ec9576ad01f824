#!/usr/bin/env bash
# Sets everything up, builds and runs the tests. Usage: tools/test.sh [preset] (default debug)
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-debug}"
tools/setup.sh "$preset"
# The window tests need a display; without one a virtual display stands in. Under the
# sanitizers too: tools/lsan.supp keeps the system's window and audio libraries' blocks out of
# the leak reports.
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
  xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" ctest --preset "$preset"
else
  ctest --preset "$preset"
fi
# Every level still winnable, every picture shown, the shipped hints as the checker finds them.
if [ "$preset" = debug ]; then build/debug/storyframes --check-levels --solutions assets/config/solutions.json; fi
# Robustness, with the sanitizer pass (docs/robustness.md): each fuzz program for a short while,
# then a short batch of random play against the ASan build just tested.
if [ "$preset" = asan ]; then
  tools/fuzz.sh 20
  python3 -B tools/monkey.py --events 20000 --jobs 2
fi
# The Debian package, built from the debug build just tested and checked as installed.
if [ "$preset" = debug ]; then
  packaging/test_package.sh "build/$preset"
fi
# The browser build, played in headless Chromium, in the debug pass (SF_WEB_TEST=0 skips it). It
# needs the desktop build above for its reference pictures.
if [ "$preset" = debug ] && [ "${SF_WEB_TEST:-1}" != 0 ]; then
  tools/web.sh test
fi
