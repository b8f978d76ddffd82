#!/bin/sh
# scripts/build.sh DIR [CMAKE-ARGS...]: configures and builds quadroots in DIR.
set -eu
dir=$1
shift
root=$(cd "$(dirname "$0")/.." && pwd)
cmake -S "$root" -B "$dir" -G Ninja "$@" >/dev/null
cmake --build "$dir" --parallel "$(nproc)"
