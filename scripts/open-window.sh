#!/usr/bin/env bash
# Builds the program and opens its window.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
velkaro_install_packages
cd "$VELKARO_ROOT"
velkaro_build build/app -DCMAKE_BUILD_TYPE=Release -DVELKARO_BUILD_TESTS=OFF
exec build/app/window/velkaro
