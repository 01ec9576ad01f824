#!/usr/bin/env bash
# Builds the Debian package from an existing build folder and checks it as a player's machine would
# see it: lintian without errors, the files unpacked into a scratch root with dpkg -x, the unpacked
# program winning level 1 headless from its installed content, the menu entry and the metainfo
# valid, the icons and the manual page in place, and the installed size within its budget.
# Usage: packaging/test_package.sh [build folder]   (default build/debug; it must be built)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/debug}"
app_id=com.kestrova.storyframes
budget_kb=$((15 * 1024))  # the program and its content, installed

fail() { echo "package test: $*" >&2; exit 1; }
for tool in cpack lintian dpkg-deb desktop-file-validate appstreamcli man; do
  command -v "$tool" >/dev/null || fail "$tool is missing (tools/setup.sh installs it)"
done
[ -x "$build/storyframes" ] || fail "no built program in $build"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# The package and CPack's staging go to the scratch folder, so the build folder stays as it was.
(cd "$build" && cpack -G DEB -B "$scratch/out" >"$scratch/cpack.log" 2>&1) || { cat "$scratch/cpack.log" >&2; fail "cpack failed"; }
debs=("$scratch"/out/storyframes_*.deb)
[ -f "${debs[0]}" ] || fail "cpack wrote no storyframes .deb"
deb=${debs[0]}
echo "package: $(basename "$deb"), $(($(stat -c %s "$deb") / 1024)) KB"

# Warnings and notes are shown; an error fails. (Its note about running as root is no finding.)
lintian_ok=0
lintian --fail-on error "$deb" >"$scratch/lintian.log" 2>&1 || lintian_ok=$?
grep -v "running with root privileges" "$scratch/lintian.log" || true
[ "$lintian_ok" -eq 0 ] || fail "lintian reports errors"

root="$scratch/root"
dpkg-deb -x "$deb" "$root"
program="$root/usr/games/storyframes"
content="$root/usr/share/games/storyframes"
[ -x "$program" ] || fail "the package has no /usr/games/storyframes"
[ -f "$content/manifest.json" ] || fail "the package has no content manifest beside the content"
for size in 48 64 128 256 512; do
  [ -s "$root/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png" ] || fail "no ${size}x${size} icon"
done
[ -s "$root/usr/share/icons/hicolor/scalable/apps/$app_id.svg" ] || fail "no scalable icon"

desktop-file-validate "$root/usr/share/applications/$app_id.desktop" || fail "the desktop entry is not valid"
# --no-net: the screenshots' addresses are checked for their form, not fetched.
appstreamcli validate --no-net "$root/usr/share/metainfo/$app_id.metainfo.xml" ||
  fail "the metainfo is not valid"
manual=$(man --warnings -l "$root/usr/share/man/man6/storyframes.6.gz" 2>&1 >/dev/null) || fail "man cannot read the manual page"
[ -z "$manual" ] || fail "the manual page has warnings: $manual"

# The version the package says is the one the program says.
version=$(dpkg-deb -f "$deb" Version)
"$program" --version | grep -q "^Story Frames $version (commit " || fail "storyframes --version does not say $version"

# The unpacked program plays from its installed content (no assets folder beside it), and the
# start-up check finds that content whole against the installed manifest.
script="$PWD/tests/e2e/scripts/level1_win.txt"
mkdir -p "$scratch/data"
echo '{"menu": 0, "LEVELS_KEY": 1}' >"$scratch/data/settings.json"
(cd "$scratch" && "$program" --headless --scene game --data-dir "$scratch/data" \
  --script "$script" >"$scratch/run.log" 2>&1) ||
  { cat "$scratch/run.log" >&2; fail "the installed program did not play level 1 through"; }
[ "$(grep -c "^story matched$" "$scratch/run.log")" -eq 2 ] || { cat "$scratch/run.log" >&2; fail "level 1 was not won"; }
! grep -q "^error:" "$scratch/run.log" || { cat "$scratch/run.log" >&2; fail "the installed run logged an error"; }
grep -q '"LEVELS_KEY": *2' "$scratch/data/settings.json" || fail "the win did not store level 2"

binary_kb=$(du -sk "$program" | cut -f1)
content_kb=$(du -sk "$content" | cut -f1)
total_kb=$((binary_kb + content_kb))
echo "installed: program ${binary_kb} KB + content ${content_kb} KB = ${total_kb} KB (budget ${budget_kb} KB)"
du -sk "$content"/* | sort -rn | head -3 | sed 's|'"$content"'/|  content: |'
[ "$total_kb" -le "$budget_kb" ] || fail "the installed program and content exceed ${budget_kb} KB"
echo "package test passed"
