#!/bin/sh
# Checks what `cmake --install` puts in place and the Debian package cpack
# makes of it, without installing anything on this system.
#   check_package.sh BUILD-DIR
set -eu
build=$1
root_source=$(cd "$(dirname "$0")/../.." && pwd)
. "$(dirname "$0")/../../tools/skip_unless_installed.sh"
skip_unless_installed desktop-file-validate appstreamcli dpkg-deb dpkg-shlibdeps
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
id=org.quadroots.quadroots

# The installed files, validated as desktops and software centres read them.
DESTDIR="$work/root" cmake --install "$build" --prefix /usr >/dev/null
share="$work/root/usr/share"
for file in usr/bin/quadroots usr/bin/quadroots-cli \
            usr/share/applications/$id.desktop \
            usr/share/metainfo/$id.metainfo.xml \
            usr/share/icons/hicolor/scalable/apps/$id.svg \
            usr/share/man/man1/quadroots.1.gz usr/share/man/man1/quadroots-cli.1.gz \
            usr/share/doc/quadroots/copyright usr/share/doc/quadroots/changelog.gz; do
  [ -f "$work/root/$file" ] || fail "not installed: $file"
done
zcat "$share/man/man1/quadroots-cli.1.gz" | grep -q -- '--batch' || fail "the manual page lacks --batch"

# Both validators, pedantic, have nothing at all to say.
desktop="$share/applications/$id.desktop"
metainfo="$share/metainfo/$id.metainfo.xml"
said=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $said"
[ -z "$said" ] || fail "desktop-file-validate: $said"
validate_metainfo() {
  said=$(appstreamcli validate --pedantic --no-net "$1" 2>&1) || fail "appstreamcli: $said"
  [ "$said" = "✔ Validation was successful." ] || fail "appstreamcli: $said"
}
validate_metainfo "$metainfo"

# English by default, Russian for Russian desktops; no address the project
# does not own unless a packager gives one.
for line in "Name=Quadratic equation" "Name[ru]=Квадратное уравнение" "GenericName=Quadratic equation solver" \
            "GenericName[ru]=Решение квадратного уравнения" "Comment=Find the real roots of a x² + b x + c = 0" \
            "Comment[ru]=Вычисляет действительные корни уравнения ax²+bx+c=0" "Icon=$id"; do
  grep -qxF "$line" "$desktop" || fail "the desktop entry lacks '$line'"
done
for element in '<name>Quadratic equation</name>' '<name xml:lang="ru">Квадратное уравнение</name>' \
               '<summary>Find the real roots of a quadratic equation</summary>' \
               '<summary xml:lang="ru">' '<p xml:lang="ru">' '<control>keyboard</control>' \
               '<control>pointing</control>'; do
  grep -qF "$element" "$metainfo" || fail "the metainfo lacks $element"
done
if grep -n 'http' "$desktop" "$metainfo" | grep -v 'xmlns'; then fail "an address nobody set is shipped"; fi
echo "ok: installed files are in place; desktop-file-validate and appstreamcli validate --pedantic are silent"

# Icons: the drawing, and at each size a PNG of that size rendered from it;
# at 32 px the window's own 16-colour icon.
for size in 16 22 24 48 64 128 256; do
  icon="$share/icons/hicolor/${size}x${size}/apps/$id.png"
  [ -f "$icon" ] || fail "no ${size} px icon"
  [ "$(identify -format '%wx%h' "$icon")" = "${size}x${size}" ] || fail "the ${size} px icon is $(identify -format '%wx%h' "$icon")"
done
cmp -s "$share/icons/hicolor/32x32/apps/$id.png" "$root_source/ui/resources/mainicon.png" ||
  fail "the 32 px icon is not the window's icon"
# The drawing is the window icon's design: rendered at 32 px it differs from
# the 16-colour picture by little more than the palette's rounding.
rsvg-convert --width=32 --height=32 --output="$work/drawn32.png" "$share/icons/hicolor/scalable/apps/$id.svg"
difference=$(compare -metric RMSE "$work/drawn32.png" "$root_source/ui/resources/mainicon.png" null: 2>&1 || true)
difference=${difference#*(}
difference=${difference%)}
awk -v d="$difference" 'BEGIN { exit !(d + 0 < 0.06) }' ||
  fail "the scalable icon departs from mainicon.png (RMSE $difference)"
echo "ok: icons at 16 to 256 px and scalable, drawn as the window's icon (RMSE $difference at 32 px)"

# The addresses a packager sets go in escaped, and the metainfo stays valid.
cmake -S "$root_source" -B "$work/configured" -G Ninja -DQUADROOTS_BUILD_TESTS=OFF \
      "-DQUADROOTS_HOMEPAGE_URL=https://example.test/quadroots?a=1&b=2" \
      "-DQUADROOTS_SCREENSHOT_URL=https://example.test/main-window.png" >/dev/null
configured="$work/configured/data/$id.metainfo.xml"
grep -qF '<url type="homepage">https://example.test/quadroots?a=1&amp;b=2</url>' "$configured" ||
  fail "the packager's home page is not in the metainfo"
grep -qF '>https://example.test/main-window.png</image>' "$configured" ||
  fail "the packager's screenshot is not in the metainfo"
validate_metainfo "$configured"
screenshot=$(identify -format '%w %h' "$root_source/data/screenshots/main-window.png")
grep -qF "width=\"${screenshot% *}\" height=\"${screenshot#* }\"" "$configured" ||
  fail "the metainfo gives another size than the screenshot's $screenshot"
echo "ok: a packager's home page and screenshot go into a metainfo that stays valid"

# The package.
(cd "$build" && cpack -G DEB >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; fail "cpack failed"; }
deb=$(ls "$build"/quadroots_*_amd64.deb)
info=$(dpkg-deb -I "$deb")
for field in "Package: quadroots" "Section: math" "Description: real roots of a quadratic equation"; do
  echo "$info" | grep -q "$field" || fail "control lacks '$field'"
done
# The maintainer is the packager's to set; as it stands it names no one.
maintainer=$(dpkg-deb -f "$deb" Maintainer)
[ "$maintainer" = "Local build <nobody@quadroots.invalid>" ] || fail "Maintainer is '$maintainer'"
[ -z "$(dpkg-deb -f "$deb" Homepage)" ] || fail "a home page nobody set: $(dpkg-deb -f "$deb" Homepage)"
zcat "$share/doc/quadroots/changelog.gz" | grep -qF -- " -- $maintainer  " || fail "the changelog names another maintainer"
depends=$(dpkg-deb -f "$deb" Depends)
for package in fonts-liberation libqt6widgets6 libqt6gui6 libqt6core6 libjpeg62-turbo libgmp10 libmpfr6 libc6 libstdc++6; do
  echo "$depends" | grep -qw -- "$package" || fail "Depends lacks $package: $depends"
done
recommends=$(dpkg-deb -f "$deb" Recommends)
for package in qt6-translations-l10n qt6-wayland; do
  echo "$recommends" | grep -qw -- "$package" || fail "Recommends lacks $package: $recommends"
done
contents=$(dpkg-deb -c "$deb")
for file in ./usr/bin/quadroots ./usr/bin/quadroots-cli ./usr/share/applications/$id.desktop \
            ./usr/share/icons/hicolor/scalable/apps/$id.svg ./usr/share/icons/hicolor/256x256/apps/$id.png \
            ./usr/share/man/man1/quadroots-cli.1.gz; do
  echo "$contents" | grep -q " $file\$" || fail "package lacks $file"
done
echo "ok: the package's control and contents (Depends: $depends; Recommends: $recommends)"

if command -v lintian >/dev/null 2>&1; then
  # Exit status 1 for an error or warning, 2 and up when lintian itself
  # could not run: either fails here.
  status=0
  lintian --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 || status=$?
  if [ "$status" -ne 0 ]; then cat "$work/lintian.log"; fail "lintian exited with status $status"; fi
  echo "ok: lintian finds no error or warning"
fi

dpkg-deb -x "$deb" "$work/unpacked"
output=$("$work/unpacked/usr/bin/quadroots-cli" 1 -3 2)
[ "$output" = "X1= 2   X2= 1" ] || fail "the unpacked quadroots-cli printed '$output'"
echo "ok: the unpacked quadroots-cli 1 -3 2 prints X1= 2   X2= 1"
