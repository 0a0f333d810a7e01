#!/usr/bin/env bash
# Installs the tools of the development checks (only what is missing): clang 14
# with its sanitizer and libFuzzer runtimes for the asan and fuzz presets,
# clang-format and clang-tidy. The program itself needs none of them.
set -euo pipefail

packages=(clang-14 libclang-rt-14-dev clang-format clang-tidy)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
