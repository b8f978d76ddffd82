#!/bin/sh
# Installs the Debian 12 packages of one set:
#   install-deps.sh run    what building and running quadroots needs
#   install-deps.sh test   that, and what the test suite needs besides
# Runs apt-get as root, or through sudo for another user; does nothing when
# everything is already there.
set -eu

# Building: the compiler and build tools, the libraries, help2man for the
# command line's manual page and rsvg-convert for the icons. Running: the
# fonts the layout falls back to, Qt's Russian texts and its Wayland platform.
run_packages="
  cmake ninja-build g++ pkgconf
  qt6-base-dev libjpeg62-turbo-dev libxcb1-dev libfontconfig-dev nlohmann-json3-dev libgmp-dev libmpfr-dev
  help2man librsvg2-bin
  fonts-liberation qt6-translations-l10n qt6-wayland
"
# Testing: GoogleTest and Benchmark, the test locales, the package tools and
# validators, a private X session driven and looked at from outside, a
# Russian voice to hear the picture's description, a private D-Bus session
# with the accessibility bus and a listener on it, and the format and static
# checks.
test_packages="
  libgtest-dev libgmock-dev libbenchmark-dev
  locales dpkg-dev desktop-file-utils appstream lintian
  xvfb openbox xdotool x11-utils imagemagick strace espeak-ng
  dbus at-spi2-core python3-dbus python3-gi
  clang-format clang-tidy
"

case "${1:-}" in
  run) packages=$run_packages ;;
  test) packages="$run_packages $test_packages" ;;
  *)
    echo "usage: install-deps.sh run|test" >&2
    exit 2
    ;;
esac

missing=""
for package in $packages; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing="$missing $package"
  fi
done
[ -z "$missing" ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  as_root=""
elif command -v sudo >/dev/null 2>&1; then
  as_root="sudo"
else
  echo "install-deps: these packages are missing and neither root nor sudo is available:$missing" >&2
  exit 1
fi
echo "install-deps: installing$missing"
$as_root apt-get update -qq
DEBIAN_FRONTEND=noninteractive $as_root apt-get install -y -qq --no-install-recommends $missing
