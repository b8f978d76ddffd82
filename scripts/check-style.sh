#!/bin/sh
# scripts/check-style.sh BUILD-DIR: fails on a C++ file that clang-format
# would change, or on any clang-tidy finding in the program's own sources.
# BUILD-DIR holds the compile_commands.json of a configured build (made with
# GCC: the warning options clang does not know are passed over).
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$1" 2>/dev/null && pwd) || build=$1
[ -f "$build/compile_commands.json" ] || {
  echo "check-style: $build/compile_commands.json is missing (configure with -DCMAKE_EXPORT_COMPILE_COMMANDS=ON)" >&2
  exit 2
}
cd "$root"
# The C++ sources git tracks: a build folder anywhere in the tree is not one.
sources=$(git ls-files -- '*.cpp' '*.h')

echo "== clang-format"
echo "$sources" | xargs clang-format --dry-run -Werror ||
  { echo "check-style: clang-format would change the files above" >&2; exit 1; }

echo "== clang-tidy"
# Each file's findings, or why clang-tidy could not check it, are shown
# whole when it fails.
echo "$sources" | grep -E '^(solver|cli|app|ui)/[^/]*\.cpp$' |
  xargs -P "$(nproc)" -n 1 sh -c '
    out=$(clang-tidy -p "$0" --quiet --extra-arg=-Wno-unknown-warning-option "$1" 2>&1) ||
      { printf "check-style: clang-tidy on %s:\n%s\n" "$1" "$(echo "$out" | grep -v "warnings* generated\.$")" >&2
        exit 1; }' "$build" ||
  { echo "check-style: clang-tidy failed on the files above" >&2; exit 1; }
echo "check-style: clean"
