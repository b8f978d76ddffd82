#!/bin/sh
# Builds the locales the tests select into a private folder (used as LOCPATH),
# so the tests never depend on which locales the machine has generated.
set -eu
out=$1
here=$(dirname "$0")
mkdir -p "$out"
localedef -i ru_RU -f UTF-8 "$out/ru_RU.UTF-8"
localedef -i en_US -f UTF-8 "$out/en_US.UTF-8"
localedef -i "$here/locales/arabic-separator" -f UTF-8 "$out/xx_XX.UTF-8"
localedef -i "$here/locales/letter-e-separator" -f UTF-8 "$out/xe_XX.UTF-8"
