#!/bin/sh
# manual_pages.sh QUADROOTS-CLI.1 QUADROOTS.1: the two manual pages refer to
# each other, and quadroots-cli's has its examples, -h and every exit status.
set -u
cli=$1
window=$2
failed=0
need() {  # need FILE PATTERN WHAT
  if grep -q -e "$2" "$1"; then echo "ok   $3"; else echo "FAIL $3"; failed=1; fi
}
need "$cli" '^\.SH EXAMPLES' "quadroots-cli(1) has EXAMPLES"
need "$cli" '^\.B .*quadroots-cli --batch' "an example of --batch"
need "$cli" '^\.SH "SEE ALSO"' "quadroots-cli(1) has SEE ALSO"
need "$cli" '^\.BR quadroots (1)' "quadroots-cli(1) refers to quadroots(1)"
need "$cli" '\\fB\\-h\\fR, \\fB\\-\\-help' "-h is documented beside --help"
for status in 0 1 2 3 4; do
  need "$cli" "^$status\$" "exit status $status is documented"
done
need "$window" '^\.SH SEE ALSO' "quadroots(1) has SEE ALSO"
need "$window" '^\.BR quadroots-cli (1)' "quadroots(1) refers to quadroots-cli(1)"
exit $failed
