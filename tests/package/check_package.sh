#!/bin/sh
# Checks what `cmake --install` puts in place and the Debian package cpack
# makes of it, without installing anything on this system.
#   check_package.sh BUILD-DIR
set -eu
build=$1
. "$(dirname "$0")/../skip_unless_installed.sh"
skip_unless_installed desktop-file-validate appstreamcli dpkg-deb dpkg-shlibdeps
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# The installed files, validated as desktops and software centres read them.
DESTDIR="$work/root" cmake --install "$build" --prefix /usr >/dev/null
for file in usr/bin/quadroots usr/bin/quadroots-cli \
            usr/share/applications/org.quadroots.Quadroots.desktop \
            usr/share/metainfo/org.quadroots.Quadroots.metainfo.xml \
            usr/share/icons/hicolor/32x32/apps/org.quadroots.Quadroots.png \
            usr/share/man/man1/quadroots.1.gz usr/share/man/man1/quadroots-cli.1.gz \
            usr/share/doc/quadroots/copyright usr/share/doc/quadroots/changelog.gz; do
  [ -f "$work/root/$file" ] || fail "not installed: $file"
done
desktop-file-validate "$work/root/usr/share/applications/org.quadroots.Quadroots.desktop"
appstreamcli validate --no-net "$work/root/usr/share/metainfo/org.quadroots.Quadroots.metainfo.xml"
zcat "$work/root/usr/share/man/man1/quadroots-cli.1.gz" | grep -q -- '--batch' || fail "the manual page lacks --batch"
echo "ok: installed files are in place and valid"

# The package.
(cd "$build" && cpack -G DEB >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; fail "cpack failed"; }
deb=$(ls "$build"/quadroots_*_amd64.deb)
info=$(dpkg-deb -I "$deb")
for field in "Package: quadroots" "Section: math" "Maintainer: " "Description: real roots of a quadratic equation"; do
  echo "$info" | grep -q "$field" || fail "control lacks '$field'"
done
depends=$(dpkg-deb -f "$deb" Depends)
for library in libqt6widgets6 libqt6gui6 libqt6core6 libjpeg62-turbo libc6 libstdc++6; do
  echo "$depends" | grep -q "$library" || fail "Depends lacks $library: $depends"
done
contents=$(dpkg-deb -c "$deb")
for file in ./usr/bin/quadroots ./usr/bin/quadroots-cli ./usr/share/applications/org.quadroots.Quadroots.desktop \
            ./usr/share/man/man1/quadroots-cli.1.gz; do
  echo "$contents" | grep -q " $file\$" || fail "package lacks $file"
done
echo "ok: the package's control and contents (Depends: $depends)"

if command -v lintian >/dev/null 2>&1; then
  lintian --suppress-tags running-with-root-privileges "$deb" >"$work/lintian.log" 2>&1 || true
  if grep -E '^(E|W):' "$work/lintian.log"; then fail "lintian found problems"; fi
  echo "ok: lintian is content"
fi

dpkg-deb -x "$deb" "$work/unpacked"
output=$("$work/unpacked/usr/bin/quadroots-cli" 1 -3 2)
[ "$output" = "X1= 2   X2= 1" ] || fail "the unpacked quadroots-cli printed '$output'"
echo "ok: the unpacked quadroots-cli 1 -3 2 prints X1= 2   X2= 1"
