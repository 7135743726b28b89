#!/usr/bin/env bash
# Builds and runs every test: the normal build, the same tests under AddressSanitizer and
# UndefinedBehaviorSanitizer, and a bounded fuzzing run of the calculation.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
velkaro_install_packages
cd "$VELKARO_ROOT"

echo "== build and test"
velkaro_build build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELKARO_WARNINGS_AS_ERRORS=ON \
    -DVELKARO_BUILD_BENCH=ON
ctest --test-dir build/test --output-on-failure --parallel "$VELKARO_JOBS"

echo "== sanitizers"
velkaro_build build/sanitize -DCMAKE_BUILD_TYPE=Debug -DVELKARO_WARNINGS_AS_ERRORS=ON \
    -DVELKARO_SANITIZE=address,undefined
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build/sanitize --output-on-failure --parallel "$VELKARO_JOBS"

echo "== fuzzing"
velkaro_build build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DVELKARO_WARNINGS_AS_ERRORS=ON -DVELKARO_BUILD_WINDOW=OFF -DVELKARO_BUILD_TESTS=OFF \
    -DVELKARO_BUILD_FUZZ=ON
mkdir -p build/fuzz/corpus
build/fuzz/fuzz/calculation_fuzzer -max_total_time="${VELKARO_FUZZ_SECONDS:-30}" \
    -max_len=256 -dict="$VELKARO_ROOT/fuzz/field_text.dict" build/fuzz/corpus \
    "$VELKARO_ROOT/fuzz/seeds"
echo "fuzzing: no crash, no inf or nan in any text"
