#!/bin/sh
# Installs what building and testing need, then builds and runs the whole
# test suite twice: an optimised build with warnings as errors (benchmarks
# included, and the format and static checks of scripts/check-style.sh), and
# a build under AddressSanitizer and UndefinedBehaviorSanitizer.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
"$root/scripts/install-deps.sh" test

echo "== optimised build"
"$root/scripts/build.sh" "$root/build/test-release" -DCMAKE_BUILD_TYPE=Release -DQUADROOTS_WERROR=ON \
  -DQUADROOTS_BUILD_BENCHMARKS=ON -DCMAKE_EXPORT_COMPILE_COMMANDS=ON
"$root/scripts/check-style.sh" "$root/build/test-release"
ctest --test-dir "$root/build/test-release" --output-on-failure --parallel "$jobs"

echo "== AddressSanitizer + UndefinedBehaviorSanitizer build"
sanitize="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
"$root/scripts/build.sh" "$root/build/test-sanitize" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUADROOTS_WERROR=ON \
  -DQUADROOTS_PACKAGE_TESTS=OFF \
  "-DCMAKE_CXX_FLAGS=$sanitize" "-DCMAKE_EXE_LINKER_FLAGS=$sanitize"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
  LSAN_OPTIONS="suppressions=$root/tests/lsan.supp" \
  ctest --test-dir "$root/build/test-sanitize" --output-on-failure --parallel "$jobs"
