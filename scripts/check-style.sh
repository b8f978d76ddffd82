#!/bin/sh
# scripts/check-style.sh BUILD-DIR: fails on a C++ file that clang-format
# would change, or on any clang-tidy finding in the program's own sources.
# BUILD-DIR holds the compile_commands.json of a configured build (made with
# GCC: the warning options clang does not know are passed over).
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=$1
[ -f "$build/compile_commands.json" ] || {
  echo "check-style: $build/compile_commands.json is missing (configure with -DCMAKE_EXPORT_COMPILE_COMMANDS=ON)" >&2
  exit 2
}
cd "$root"
# The C++ sources of the tree, build folders aside.
sources=$(find . \( -path ./build -o -path ./.git \) -prune -o -type f \( -name '*.cpp' -o -name '*.h' \) -print |
  sed 's|^\./||' | sort)

echo "== clang-format"
echo "$sources" | xargs clang-format --dry-run -Werror

echo "== clang-tidy"
echo "$sources" | grep -E '^(solver|cli|app|ui)/[^/]*\.cpp$' |
  xargs -P "$(nproc)" -n 1 clang-tidy -p "$build" --quiet --extra-arg=-Wno-unknown-warning-option 2>/dev/null
echo "check-style: clean"
