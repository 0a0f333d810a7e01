#!/usr/bin/env bash
# Builds the fuzz preset (clang, libFuzzer, address and undefined-behaviour
# sanitizers) and runs every fuzz target for a bounded time on a copy of its
# seed corpus (fuzz/corpus/<target>/).
#
#   TOLVANE_FUZZ_SECONDS   seconds per target (default 60)
#   TOLVANE_FUZZ_TARGETS   the targets to run (default: every one)
#
# A crash, a sanitizer report or a broken round trip fails the script. The
# input that found it is copied to fuzz/regressions/<target>/, which the normal
# suite replays (tests/fuzz): fix the fault, then commit the input with the fix.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${TOLVANE_FUZZ_SECONDS:-60}
# Every target has a seed corpus (a test checks it), so its folders name them.
targets=(${TOLVANE_FUZZ_TARGETS:-$(cd fuzz/corpus && echo *)})

scripts/setup-dev.sh
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake --preset fuzz "${launcher[@]}" >/dev/null
cmake --build --preset fuzz --parallel "$(nproc)"

work=$(mktemp -d "${TMPDIR:-/tmp}/tolvane-fuzz.XXXXXX")
trap 'rm -rf "$work"' EXIT

failed=()
for target in "${targets[@]}"; do
  corpus="$work/corpus-$target"
  artifacts="$work/artifacts-$target"
  cp -r "fuzz/corpus/$target" "$corpus"
  mkdir -p "$artifacts"
  log="$work/$target.log"
  start=$(date +%s)
  status=0
  # max_len keeps mutated command files small enough for many runs a second;
  # the sample file in the corpus is still read whole as a seed.
  build-fuzz/fuzz/"fuzz_$target" -max_total_time="$seconds" -max_len=4096 -timeout=25 \
    -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$artifacts/" "$corpus" \
    >"$log" 2>&1 || status=$?
  took=$(( $(date +%s) - start ))
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1 || true)
  # A target that fails on its first input prints no figures; that must not
  # end the script before the input is kept.
  cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | cut -d' ' -f2 || true)
  ft=$(grep -o 'ft: [0-9]*' "$log" | tail -1 | cut -d' ' -f2 || true)
  echo "fuzz_$target: ${took}s, ${execs:-?} executions, cov ${cov:-?}, ft ${ft:-?}"
  if [ "$status" -ne 0 ] || compgen -G "$artifacts/*" >/dev/null; then
    failed+=("$target")
    tail -n 60 "$log"
    mkdir -p "fuzz/regressions/$target"
    for input in "$artifacts"/*; do
      [ -f "$input" ] || continue
      kept="fuzz/regressions/$target/$(basename "$input")"
      cp "$input" "$kept"
      echo "kept the input as $kept"
    done
  fi
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzzing found faults in: ${failed[*]}" >&2
  exit 1
fi
