#!/bin/sh
# Start-up of quadroots against two Qt reference programs, in one run under
# Xvfb and openbox: a bare window (minimal_window) and a window with the main
# window's kinds of controls (controls_window: three line edits, three
# buttons, a wrapped label). Measured: time from launch to the window being
# mapped (viewable), to its first complete paint (its pixels equal to what it
# shows once settled), and peak memory (/usr/bin/time's maximum resident set
# size).
#   startup_bench.sh QUADROOTS MINIMAL [PAIRS]
# MINIMAL's folder must hold controls_window and window_watch, the
# stopwatch. PAIRS (30 unless given) rounds each run quadroots against the
# bare window, against the controls window, and against itself (the
# control, which shows the noise), alternating which of a pair goes first.
# Each ratio is the median of the per-pair ratios, with their whole range
# and their middle half (quartiles).
set -eu
quadroots=$1
minimal=$2
pairs=${3:-30}
watch=$(dirname "$minimal")/window_watch
controls=$(dirname "$minimal")/controls_window
main_name='Квадратное уравнение.'
# A private X session: Xvfb and openbox, $work.
tools="$(dirname "$0")/../tools"
. "$tools/xsession.sh"

# The settled contents of each window, from one run each (which also warms
# the caches).
"$watch" --record "$work/q.contents" "$main_name" -- "$quadroots" >/dev/null
"$watch" --record "$work/b.contents" minimal -- "$minimal" >/dev/null
"$watch" --record "$work/c.contents" controls -- "$controls" >/dev/null

# run KIND: appends "MAPPED PAINTED RSS" (microseconds, microseconds, KiB).
run() {
  case $1 in
    q) contents=q; name=$main_name; set -- "$quadroots" ;;
    b) contents=b; name=minimal; set -- "$minimal" ;;
    c) contents=c; name=controls; set -- "$controls" ;;
  esac
  times=$("$watch" --frames "$work/$contents.contents" "$name" -- /usr/bin/time -f %M -o "$work/rss" "$@")
  echo "$times $(tail -n 1 "$work/rss")"
}

# pair FILE FIRST SECOND: one pair, "QUADROOTS-FIGURES REFERENCE-FIGURES".
pair() {
  first=$(run "$2"); second=$(run "$3")
  if [ "$2" = q ]; then echo "$first $second"; else echo "$second $first"; fi >>"$work/$1"
}

: >"$work/bare"; : >"$work/controls"; : >"$work/self"
for round in $(seq "$pairs"); do
  if [ $((round % 2)) -eq 1 ]; then
    pair bare q b; pair controls c q; pair self q q
  else
    pair bare b q; pair controls q c; pair self q q
  fi
done

# summary FILE LABEL: the ratios and the memory difference of one comparison.
summary() {
  awk -v label="$2" '
    function sorted(a, n,   i, j, t) {
      for (i = 2; i <= n; i++) for (j = i; j > 1 && a[j - 1] > a[j]; j--) { t = a[j]; a[j] = a[j - 1]; a[j - 1] = t }
    }
    function at(a, n, q) { return a[int(q * (n - 1) + 1.5)] }
    { n++; map[n] = $1 / $4; paint[n] = $2 / $5; rss[n] = ($3 - $6) / 1024
      qm[n] = $1 / 1000; qp[n] = $2 / 1000; rm[n] = $4 / 1000; rp[n] = $5 / 1000 }
    END {
      sorted(map, n); sorted(paint, n); sorted(rss, n); sorted(qm, n); sorted(qp, n); sorted(rm, n); sorted(rp, n)
      printf "quadroots / %s (%d pairs; medians %.1f / %.1f ms mapped, %.1f / %.1f ms painted):\n", label, n, at(qm, n, .5), at(rm, n, .5), at(qp, n, .5), at(rp, n, .5)
      printf "  mapped %.3fx (range %.3f to %.3f, quartiles %.3f to %.3f)\n", at(map, n, .5), at(map, n, 0), at(map, n, 1), at(map, n, .25), at(map, n, .75)
      printf "  first complete paint %.3fx (range %.3f to %.3f, quartiles %.3f to %.3f)\n", at(paint, n, .5), at(paint, n, 0), at(paint, n, 1), at(paint, n, .25), at(paint, n, .75)
      printf "  peak memory %+.2f MiB (range %+.2f to %+.2f)\n", at(rss, n, .5), at(rss, n, 0), at(rss, n, 1)
    }' "$1"
}
summary "$work/bare" "bare minimal window"
summary "$work/controls" "controls window"
summary "$work/self" "itself (control)"
