#!/usr/bin/env bash
# Installs the Debian packages the game needs (only the missing ones) and configures a build.
# Usage: tools/setup.sh [preset]    (debug, release, asan or fuzz; default release)
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  build-essential cmake ninja-build pkg-config python3
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev fonts-comic-neue fonts-dejavu-core
  libbox2d-dev libglm-dev nlohmann-json3-dev libcli11-dev libtweeny-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libpng-dev
  zlib1g-dev libcurl4-openssl-dev
  xvfb xauth
  # Packaging: the icons drawn from the SVG, shlibdeps, and the package test's checkers.
  librsvg2-bin dpkg-dev file lintian desktop-file-utils appstream man-db
  # The fuzz preset: clang with libFuzzer (clang 16: 14's std::source_location does not work
  # with this libstdc++).
  clang-16 libclang-rt-16-dev
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

preset="${1:-release}"
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
