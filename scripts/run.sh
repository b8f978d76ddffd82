#!/bin/sh
# Installs what building and running need (no test tools), builds quadroots,
# and starts it.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" run
"$root/scripts/build.sh" "$root/build/release" -DCMAKE_BUILD_TYPE=Release -DQUADROOTS_BUILD_TESTS=OFF
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  # No desktop here: the window cannot open, and the program says so.
  "$root/build/release/ui/quadroots" || true
  echo "quadroots-cli 1 -3 2:"
  exec "$root/build/release/cli/quadroots-cli" 1 -3 2
fi
exec "$root/build/release/ui/quadroots"
