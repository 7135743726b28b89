#!/usr/bin/env bash
# Checks the sources' form, then builds and runs every test: the normal build, the same
# tests under AddressSanitizer and UndefinedBehaviorSanitizer, and a bounded fuzzing run of
# the calculation. The three builds are the configurations of CMakePresets.json.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
velkaro_install_packages
cd "$VELKARO_ROOT"

echo "== formatting"
velkaro_check_format

echo "== build, clang-tidy and test"
velkaro_build_preset test
# The fuzzer's sources are checked here too: the test build compiles them for its replay.
velkaro_check_tidy build/test
ctest --preset test --parallel "$VELKARO_JOBS"

echo "== sanitizers"
velkaro_build_preset sanitize
ctest --preset sanitize --parallel "$VELKARO_JOBS"

echo "== fuzzing"
velkaro_build_preset fuzz
mkdir -p build/fuzz/corpus
build/fuzz/fuzz/calculation_fuzzer -max_total_time="${VELKARO_FUZZ_SECONDS:-30}" \
    -max_len=256 -dict="$VELKARO_ROOT/fuzz/field_text.dict" build/fuzz/corpus \
    "$VELKARO_ROOT/fuzz/seeds"
echo "fuzzing: no crash, no inf or nan in any text"
