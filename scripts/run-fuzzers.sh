#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs every fuzz target built in a folder (or the ones named) for a while,
# one after the other, each starting from its corpus in fuzz/corpus/<target>
# (and its dictionary, fuzz/<target>.dict, where there is one). The inputs a
# run finds worth keeping go to <build folder>/corpus/<target>/, so that the
# next run goes on from there; the repository's corpus is only read, and only
# gets what a developer chooses to keep. An input that breaks a target is
# kept in <build folder>/findings/<target>/; the run then fails. Each run's
# number of executions is added to <build folder>/runs.log.
#
#   scripts/run-fuzzers.sh BUILD_FOLDER SECONDS [TARGET...]
set -uo pipefail
cd "$(dirname "$0")/.."

build=${1:?the build folder of the fuzz targets}
seconds=${2:?seconds per target}
shift 2
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    for corpus in fuzz/corpus/*/; do
        targets+=("$(basename "$corpus")")
    done
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=()
for target in "${targets[@]}"; do
    program="$build/fuzz/fuzz_$target"
    if [ ! -x "$program" ]; then
        echo "$target: $program is not built" >&2
        failed+=("$target")
        continue
    fi
    # libFuzzer writes new inputs to the first folder only, but a copy makes
    # sure the repository's files are never touched.
    mkdir -p "$work/$target/corpus" "$work/$target/findings" "$build/corpus/$target"
    cp -r "fuzz/corpus/$target/." "$work/$target/corpus/"
    options=(-max_total_time="$seconds" -timeout=10 -print_final_stats=1
             -artifact_prefix="$work/$target/findings/")
    [ -f "fuzz/$target.dict" ] && options+=(-dict="fuzz/$target.dict")
    log="$work/$target/log"
    echo "== $target: $seconds s"
    "$program" "${options[@]}" "$build/corpus/$target" "$work/$target/corpus" >"$log" 2>&1
    status=$?
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    coverage=$(grep -o 'cov: [0-9]*' "$log" | tail -1)
    # Every run's count, so that the executions of many runs can be added up.
    echo "$(date -u +%FT%TZ) $target ${runs:-0} runs in $seconds s, exit $status" >>"$build/runs.log"
    if [ $status -ne 0 ] || [ -n "$(ls -A "$work/$target/findings")" ]; then
        mkdir -p "$build/findings/$target"
        cp "$work/$target/findings/"* "$build/findings/$target/" 2>/dev/null
        cp "$log" "$build/findings/$target/log"
        # What broke, and where in the game or the server: libFuzzer's own
        # frames and the C library's say nothing.
        grep -E 'ERROR|broken:|SUMMARY|runtime error|^    #[0-9]' "$log" |
            grep -vE ' in (fuzzer::|__sanitizer|__libc|_start|raise|abort|__pthread)|libc\.so' | head -20
        echo "$target: FAILED after ${runs:-?} runs; the input and the log are in $build/findings/$target/"
        failed+=("$target")
    else
        echo "$target: ${runs:-?} runs, ${coverage:-no coverage}, $(ls "$build/corpus/$target" | wc -l) inputs kept in $build/corpus/$target"
    fi
done

if [ ${#failed[@]} -ne 0 ]; then
    echo "broken: ${failed[*]}"
    exit 1
fi
