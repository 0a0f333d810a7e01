#!/usr/bin/env bash
# Builds everything with the address and undefined-behaviour sanitizers
# (CMake preset asan, clang, into build-asan/) and runs the whole suite there,
# the window and end-to-end tests included: the program the end-to-end tests
# start is the sanitized one. Any sanitizer report fails its test.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup-dev.sh
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake --preset asan "${launcher[@]}" >/dev/null
cmake --build --preset asan --parallel "$(nproc)"
ctest --preset asan -j "$(nproc)"
