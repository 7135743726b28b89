#!/usr/bin/env bash
# The checks the test command runs before the tests: formatting, then clang-tidy.
#
#   bash scripts/check-style.sh           builds the test configuration for clang-tidy
#   bash scripts/check-style.sh build/dev takes the compile commands of a build of your own
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
velkaro_install_packages
cd "$VELKARO_ROOT"

velkaro_check_format
if [ $# -gt 0 ]; then
    velkaro_check_tidy "$1"
else
    velkaro_build_preset test >/dev/null
    velkaro_check_tidy build/test
fi
