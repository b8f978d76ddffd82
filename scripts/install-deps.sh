#!/bin/sh
# Installs the Debian 12 packages quadroots needs to build, run and test.
# Runs apt-get as root, or through sudo for another user; does nothing when
# everything is already there.
set -eu

packages="
  cmake ninja-build g++ pkgconf
  qt6-base-dev libjpeg62-turbo-dev libxcb1-dev libfontconfig-dev nlohmann-json3-dev
  fonts-liberation qt6-translations-l10n
  libgtest-dev libgmock-dev libbenchmark-dev
  locales help2man dpkg-dev desktop-file-utils appstream
  xvfb openbox xdotool x11-utils imagemagick strace
"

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
