#!/usr/bin/env bash
# Builds the fuzz programs (the `fuzz` preset: clang with libFuzzer, ASan and UBSan) and runs each
# for a bounded time from its seed corpus. Fails, naming the input, on any finding.
# Usage: tools/fuzz.sh [seconds per target, default 20] [target...]   (settings, content, script)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-20}"
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(settings content script)

mkdir -p build
cmake --preset fuzz >/dev/null
if ! cmake --build --preset fuzz > build/fuzz-build.log 2>&1; then
  tail -n 40 build/fuzz-build.log >&2
  echo "fuzz: the fuzz build failed (build/fuzz-build.log)" >&2
  exit 1
fi

# The seeds each target starts from: the stored regressions, then the shipped files.
seeds() {
  case "$1" in
    settings) echo tests/fuzz/settings fuzz/corpus/settings ;;
    content) echo tests/fuzz/content assets/scenes assets/templates ;;
    script) echo tests/fuzz/script tests/e2e/scripts ;;
    *) echo "unknown fuzz target \"$1\" (settings, content or script)" >&2; return 1 ;;
  esac
}

work="build/fuzz/runs"
mkdir -p "$work"
# The targets write their files under the temporary folder; memory makes the settings' syncs cheap.
[ -d /dev/shm ] && [ -w /dev/shm ] && export TMPDIR="${TMPDIR:-/dev/shm}"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
failed=0
for target in "${targets[@]}"; do
  read -r -a folders <<<"$(seeds "$target")"
  # New inputs go to a corpus of the run's own; the source tree is only read.
  corpus="$work/$target-corpus"
  findings="$work/$target-findings"
  rm -rf "$findings"
  mkdir -p "$corpus" "$findings"
  log="$work/$target.log"
  echo "fuzz_$target: ${seconds}s from ${folders[*]}"
  if ! "build/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$findings/" "$corpus" "${folders[@]}" >"$log" 2>&1; then
    failed=1
    echo "fuzz_$target FOUND A FAULT (log: $log):"
    grep -E "ERROR|fuzz check failed|runtime error|Test unit written" "$log" | head -20 || tail -20 "$log"
    for found in "$findings"/*; do
      [ -e "$found" ] || continue
      echo "  input: $found  (keep it as tests/fuzz/$target/<what-it-shows>, fix, and the suite replays it)"
    done
  else
    grep -E "stat::number_of_executed_units|stat::new_units_added" "$log" | tr '\n' ' '
    echo
  fi
done
exit "$failed"
