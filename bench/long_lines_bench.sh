#!/bin/bash
# quadroots-cli --batch on lines just under and just over 64 KiB, the size of
# the reader's first buffer: 100 lines of UNDER and of OVER bytes, each
# `["1.5000…0","-3","1"]` (the text a number with zeros after it) or, with
# `number`, the same as a JSON number. Each round times the two files in
# turn, the order reversed every other round, and the file under again (the
# control); with OTHER-CLI (another build's quadroots-cli) the same for it.
# The figure is the time per byte over the limit against the time per byte
# under it, round by round.
#   long_lines_bench.sh BUILD-DIR [ROUNDS] [string|number] [OTHER-CLI] [UNDER] [OVER]
set -eu
build=$1
rounds=${2:-30}
kind=${3:-string}
other=${4:-}
under=${5:-65504}
over=${6:-65564}
cli=$build/cli/quadroots-cli
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

lines() {  # lines BYTES: 100 lines of BYTES bytes each, without the '\n'
  awk -v bytes="$1" -v kind="$kind" 'BEGIN {
    tail = kind == "number" ? ",-3,1]" : "\",\"-3\",\"1\"]"
    head = kind == "number" ? "[1.5" : "[\"1.5"
    n = bytes - length(head) - length(tail)
    for (zeros = "0"; length(zeros) < n;) zeros = zeros zeros
    zeros = substr(zeros, 1, n)
    for (i = 0; i < 100; ++i) print head zeros tail }'
}
lines "$under" >"$work/under"
lines "$over" >"$work/over"

nanoseconds() {  # nanoseconds FILE COMMAND...: one run, output dropped
  local file=$1 start end
  shift
  start=$(date +%s%N)
  "$@" --batch <"$work/$file" >/dev/null
  end=$(date +%s%N)
  echo $((end - start))
}
pair() {  # pair ROUND COMMAND...: "under over under-again" in nanoseconds
  local u o
  if [ $(($1 % 2)) -eq 1 ]; then
    u=$(nanoseconds under "${@:2}")
    o=$(nanoseconds over "${@:2}")
  else
    o=$(nanoseconds over "${@:2}")
    u=$(nanoseconds under "${@:2}")
  fi
  echo "$u $o $(nanoseconds under "${@:2}")"
}
: >"$work/times"
for round in $(seq "$rounds"); do
  row=$(pair "$round" "$cli")
  if [ -n "$other" ]; then row="$row $(pair "$round" "$other")"; else row="$row 0 0 0"; fi
  echo "$row" >>"$work/times"
done

. "$(dirname "$0")/median_and_range.sh"
summary() {  # summary AWK-EXPRESSION over the columns $1 to $6
  awk "{ printf \"%.9g\\n\", $1 }" "$work/times" | sort -g | median_and_range
}
echo "100 $kind lines of $under and of $over bytes, $rounds rounds; medians over the rounds"
echo "quadroots-cli, ms for 100 lines of $under bytes: $(summary '$1 / 1e6')"
echo "quadroots-cli, ms for 100 lines of $over bytes: $(summary '$2 / 1e6')"
echo "quadroots-cli, time per byte over / under: $(summary "(\$2 / $over) / (\$1 / $under)")"
echo "control, under again / under: $(summary '$3 / $1')"
if [ -n "$other" ]; then
  echo "$other, ms for 100 lines of $under bytes: $(summary '$4 / 1e6')"
  echo "$other, ms for 100 lines of $over bytes: $(summary '$5 / 1e6')"
  echo "$other, time per byte over / under: $(summary "(\$5 / $over) / (\$4 / $under)")"
fi
