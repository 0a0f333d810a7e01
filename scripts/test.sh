#!/usr/bin/env bash
# Sets everything up (scripts/setup.sh) and runs the whole test suite headless.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
ctest --test-dir build --output-on-failure --timeout 600 -j "$(nproc)"
