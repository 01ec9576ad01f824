#!/usr/bin/env bash
# The game in a browser (WebAssembly).
#   tools/web.sh build         the libraries (once, into a cache folder) and the game, into build/web/
#   tools/web.sh serve [PORT]  serves build/web/ on 127.0.0.1 (default port 8765) and prints the address
#   tools/web.sh test          builds, then plays level 1 in headless Chromium (web/test/)
# The libraries are built from Debian's own source packages, kept outside the clone in
# ${XDG_CACHE_HOME:-~/.cache}/storyframes-web/<their versions>, and rebuilt only when missing.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"

# Debian's emcc finds its JavaScript modules only here; node 18 and later need fetch off to run
# emcc's own output.
export NODE_PATH=/usr/share/nodejs
jobs="${WEB_JOBS:-$(nproc)}"

as_root() {
  if [ "$(id -u)" -eq 0 ]; then env DEBIAN_FRONTEND=noninteractive "$@"; else sudo env DEBIAN_FRONTEND=noninteractive "$@"; fi
}

need_packages() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    as_root apt-get update -q
    as_root apt-get install -y -q --no-install-recommends "${missing[@]}"
  fi
}

# Source packages of the libraries, in build order.
sources=(zlib libpng1.6 libogg libvorbis freetype harfbuzz box2d libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer)

# A deb-src entry for the same archives as the machine's own list, in a file of its own, so that
# no archive address is written here.
enable_sources() {
  local list=/etc/apt/sources.list.d/storyframes-web-src.sources
  if [ -n "$(source_version zlib 2>/dev/null)" ]; then return; fi
  local base
  base=$(ls /etc/apt/sources.list.d/*.sources 2>/dev/null | grep -v storyframes-web-src | head -n1 || true)
  if [ -n "$base" ]; then
    sed -e 's/^Types:.*/Types: deb-src/' "$base" | as_root tee "$list" >/dev/null
  elif [ -f /etc/apt/sources.list ]; then
    grep -E '^deb ' /etc/apt/sources.list | sed -e 's/^deb /deb-src /' | as_root tee "${list%.sources}.list" >/dev/null
  else
    echo "web.sh: no Debian source list to derive a deb-src entry from" >&2
    exit 1
  fi
  as_root apt-get update -q
}

source_version() {
  apt-cache showsrc --only-source "$1" | awk '/^Version:/ {print $2; exit}'
}

libs_key() {
  local key="emcc-$(dpkg-query -W -f='${Version}' emscripten)" s
  for s in "${sources[@]}"; do key+=" $s-$(source_version "$s")"; done
  echo "$key" | sha1sum | cut -c1-12
}

# The emulator CMake's try-run checks need: emcmake's own passes a node flag that node 20 refuses.
write_emulator() {
  mkdir -p "$1"
  cat >"$1/node-run" <<'EOF'
#!/bin/sh
exec node --no-experimental-fetch "$@"
EOF
  chmod +x "$1/node-run"
}

emcmake_build() {  # folder, extra CMake arguments...
  local src="$1"
  shift
  [ -d "$src" ] || { echo "web.sh: a library's source folder is missing under $cache/src" >&2; return 1; }
  emcmake cmake -S "$src" -B "$src/build-web" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$cache/node-run" -DBUILD_SHARED_LIBS=OFF "$@" >"$src/build-web.log" 2>&1 ||
    { tail -n 30 "$src/build-web.log"; return 1; }
  cmake --build "$src/build-web" -j "$jobs" >>"$src/build-web.log" 2>&1 || { tail -n 30 "$src/build-web.log"; return 1; }
  cmake --install "$src/build-web" >>"$src/build-web.log" 2>&1 || { tail -n 30 "$src/build-web.log"; return 1; }
}

build_libs() {
  command -v node >/dev/null || need_packages nodejs
  need_packages emscripten dpkg-dev make cmake ninja-build python3 \
    nlohmann-json3-dev libglm-dev libcli11-dev libtweeny-dev fonts-comic-neue
  enable_sources
  local base="${XDG_CACHE_HOME:-$HOME/.cache}/storyframes-web"
  cache="$base/$(libs_key)"
  prefix="$cache/prefix"
  if [ -f "$cache/done" ]; then
    echo "Libraries: $cache (built before)"
    return
  fi
  echo "Building the libraries into $cache"
  rm -rf "$cache"
  mkdir -p "$cache/src" "$prefix/include"
  write_emulator "$cache"
  local s
  # apt checks each file against the archive's signed index. An archive may list a version it no
  # longer serves: then the next one listed is taken.
  (cd "$cache/src" && for s in "${sources[@]}"; do
    local got="" v
    for v in $(apt-cache showsrc --only-source "$s" | awk '/^Version:/ {print $2}' | sort -rV); do
      if apt-get source --download-only -q "$s=$v" >"$cache/fetch.log" 2>&1; then got=$v; break; fi
    done
    [ -n "$got" ] || { cat "$cache/fetch.log" >&2; echo "web.sh: cannot fetch the source of $s" >&2; exit 1; }
    echo "  $s $got"
  done && for d in *.dsc; do dpkg-source -x "$d" >/dev/null 2>"$cache/unpack.log" || { cat "$cache/unpack.log" >&2; exit 1; }; done) || exit 1
  src_of() {
    local d
    d=$(find "$cache/src" -maxdepth 1 -mindepth 1 -type d -name "$1-[0-9]*" | head -n1)
    [ -n "$d" ] || { echo "web.sh: the source of $1 is missing under $cache/src" >&2; exit 1; }
    echo "$d"
  }

  # Four chains of libraries that need nothing of each other build side by side (CMake's checks
  # run one emcc at a time, so this is what makes the first build short), then SDL2_ttf.
  fonts_chain() {
    # zlib's CMake build is broken in Debian's source: its own configure script works.
    local z
    z=$(src_of zlib) || return 1
    (cd "$z" && emconfigure ./configure --static --prefix="$prefix" >build-web.log 2>&1 &&
      emmake make -j "$jobs" install >>build-web.log 2>&1) || { tail -n 30 "$z/build-web.log"; return 1; }
    emcmake_build "$(src_of libpng1.6)" -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF -DPNG_TOOLS=OFF \
      -DZLIB_ROOT="$prefix" &&
    emcmake_build "$(src_of freetype)" -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_BROTLI=ON \
      -DFT_REQUIRE_ZLIB=ON -DFT_REQUIRE_PNG=ON -DZLIB_ROOT="$prefix" &&
    emcmake_build "$(src_of harfbuzz)" -DHB_HAVE_FREETYPE=ON -DHB_HAVE_GLIB=OFF -DHB_HAVE_ICU=OFF \
      -DHB_HAVE_GOBJECT=OFF -DHB_BUILD_SUBSET=OFF -DHB_BUILD_UTILS=OFF
  }
  sound_chain() {
    emcmake_build "$(src_of libogg)" -DINSTALL_DOCS=OFF && emcmake_build "$(src_of libvorbis)"
  }
  physics_chain() {
    emcmake_build "$(src_of box2d)" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
  }
  sdl_chain() {
    emcmake_build "$(src_of libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF &&
    emcmake_build "$(src_of libsdl2-image)" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
      -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SVG=ON -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
      -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_TESTS=OFF \
      -DSDL2IMAGE_INSTALL=ON &&
    emcmake_build "$(src_of libsdl2-mixer)" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
      -DSDL2MIXER_WAVE=ON -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF \
      -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_INSTALL=ON
  }
  local chain pids=() failed=0 pid
  for chain in fonts_chain sound_chain physics_chain sdl_chain; do
    "$chain" &
    pids+=($!)
  done
  for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
  [ "$failed" = 0 ] || { echo "web.sh: a library did not build (its build-web.log is under $cache/src)" >&2; exit 1; }
  emcmake_build "$(src_of libsdl2-ttf)" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON -DSDL2TTF_SAMPLES=OFF \
    -DSDL2TTF_INSTALL=ON

  # The header-only libraries come from Debian's -dev packages, copied so that the compiler sees
  # none of the machine's other headers.
  cp -r /usr/include/nlohmann /usr/include/glm /usr/include/CLI "$prefix/include/"
  cp -r /usr/include/tweeny* "$prefix/include/" 2>/dev/null || cp -r "$(dirname "$(find /usr/include -name tweeny.h | head -n1)")" "$prefix/include/"
  rm -rf "$cache/src"
  touch "$cache/done"
}

build_game() {
  build_libs
  local out="$root/build/web"
  cmake --preset web -DSF_WEB_PREFIX="$prefix" -DCMAKE_CROSSCOMPILING_EMULATOR="$cache/node-run" >/dev/null
  cmake --build --preset web -j "$jobs"
  mkdir -p "$out"
  echo "Built: $out (index.html, storyframes.js, storyframes.wasm, storyframes.data)"
}

serve() {
  local port="${1:-8765}" dir="$root/build/web"
  [[ "$port" =~ ^[0-9]+$ ]] && [ "$port" -ge 1 ] && [ "$port" -le 65535 ] ||
    { echo "web.sh serve: the port is a number from 1 to 65535, not \"$port\"" >&2; exit 2; }
  [ -f "$dir/index.html" ] || { echo "Nothing built in $dir: run tools/web.sh build first" >&2; exit 1; }
  echo "Serving the game at http://127.0.0.1:$port/ (Ctrl+C stops)"
  exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$dir"
}

case "${1:-}" in
  build) build_game ;;
  serve) serve "${2:-}" ;;
  libs) build_libs ;;
  test)
    shift
    build_game
    need_packages chromium
    # A machine may have node and npm from elsewhere than Debian; only missing ones are installed.
    command -v node >/dev/null || need_packages nodejs
    command -v npm >/dev/null || need_packages npm
    # The reference pictures come from the desktop build.
    if [ ! -x build/debug/storyframes ]; then
      cmake --preset debug >/dev/null
      cmake --build --preset debug --target storyframes -j "$jobs"
    fi
    (cd web/test && { [ -d node_modules/puppeteer-core ] || npm ci --no-audit --no-fund --loglevel=error; })
    node web/test/play_level1.mjs "$@"
    ;;
  *)
    echo "usage: tools/web.sh build | serve [PORT] | test" >&2
    exit 2
    ;;
esac
