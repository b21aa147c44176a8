#!/usr/bin/env bash
# Installs the Debian packages the game and its tests need, when any is missing.
#   tools/install-deps.sh [fuzz]     fuzz: also clang and libFuzzer (tools/fuzz.sh)
set -euo pipefail
pkgs=(g++ cmake ninja-build pkg-config
      libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev
      nlohmann-json3-dev libsqlite3-dev libfmt-dev
      libgtest-dev libgmock-dev libbenchmark-dev
      fonts-dejavu-core libcurl4-openssl-dev
      libssl-dev   # libcrypto: the salted hashes of the developer secrets
      openssl python3)  # the web tests make a certificate and run a local https server
if [ "${1:-}" = fuzz ]; then
  pkgs+=(clang-14 libclang-rt-14-dev llvm-14)  # llvm-14: the symbolizer of the crash reports
fi
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
