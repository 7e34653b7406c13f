#!/bin/sh
# Builds the fuzz targets (clang, libFuzzer, address and undefined-behaviour checks) and runs them
# side by side for SECONDS seconds each (default 60). Any finding (a crash, a sanitizer report, a
# broken check, an input slower than 10 s) fails the run; its input is saved in build/fuzz/runs/.
#   ./tools/fuzz.sh          the short run CI does
#   ./tools/fuzz.sh 3600     a longer run; the corpora in build/fuzz/runs/ grow from run to run
set -eu
cd "$(dirname "$0")/.."
seconds=${1:-60}
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
runs=build/fuzz/runs

# name, then the seed folders (read only; new inputs go to the target's own corpus)
start() {
  name=$1
  shift
  mkdir -p "$runs/$name/corpus"
  "build/fuzz/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$runs/$name/" "$runs/$name/corpus" "$@" >"$runs/$name/log" 2>&1 &
  eval "pid_$name=\$!"
}
start level_record data/MapData
start json_records data
start player_record fuzz/seeds/player_record

failed=0
passed=0
for name in level_record json_records player_record; do
  eval "pid=\$pid_$name"
  if wait "$pid"; then
    result="no findings"
    passed=$((passed + 1))
  else
    result="FINDING"
    failed=$((failed + 1))
  fi
  inputs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$runs/$name/log")
  echo "fuzz_$name: ${inputs:-?} inputs in ${seconds} s, $result"
  if [ "$result" != "no findings" ]; then tail -n 60 "$runs/$name/log"; fi
done
echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
