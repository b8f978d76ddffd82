#!/bin/bash
# The executable's read and write failures, as a shell user meets them: each
# must end the program at once with status 3 and one line on standard error.
#   io_failures.sh QUADROOTS-CLI
set -u
cli=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failed=0
check() {  # check NAME EXPECTED-STATUS EXPECTED-STDERR-LINE
  status=$(cat "$tmp/status")
  err=$(cat "$tmp/err")
  if [ "$status" != "$2" ] || [ "$err" != "$3" ]; then
    echo "FAIL $1: status $status, stderr '$err' (want $2, '$3')"
    failed=1
  else
    echo "ok   $1"
  fi
}

# A reader that goes away, SIGPIPE ignored, and an input without end: the
# program must notice the failed write and stop (timeout would give 124).
( trap '' PIPE
  yes '["1","-3","2"]' | { timeout 20 "$cli" --batch 2>"$tmp/err"; echo $? >"$tmp/status"; } | head -1 >/dev/null )
check broken_pipe_with_sigpipe_ignored 3 "quadroots-cli: cannot write the output: Broken pipe"

# SIGPIPE at its default (whatever the caller left it at): the signal ends
# the program, as it ends any filter, and nothing is written to stderr. A
# shell gives 128 + 13 for that; timeout passes it on, or gives 124 on a hang.
yes '["1","-3","2"]' | timeout 20 env --default-signal=PIPE "$cli" --batch 2>"$tmp/err" | head -1 >/dev/null
echo "${PIPESTATUS[1]}" >"$tmp/status"
check broken_pipe_default 141 ""

"$cli" 1 -3 2 >/dev/full 2>"$tmp/err"; echo $? >"$tmp/status"
check single_to_full_disk 3 "quadroots-cli: cannot write the output: No space left on device"

"$cli" --json 1 -3 2 >/dev/full 2>"$tmp/err"; echo $? >"$tmp/status"
check json_to_full_disk 3 "quadroots-cli: cannot write the output: No space left on device"

yes '["1","-3","2"]' | head -100000 | "$cli" --batch >/dev/full 2>"$tmp/err"; echo $? >"$tmp/status"
check batch_to_full_disk 3 "quadroots-cli: cannot write the output: No space left on device"

"$cli" --batch </tmp >/dev/null 2>"$tmp/err"; echo $? >"$tmp/status"
check directory_as_input 3 "quadroots-cli: cannot read the input: Is a directory"

# A bad coefficient keeps its own status, 1, distinct from these.
"$cli" 1 x 2 >/dev/full 2>"$tmp/err"; echo $? >"$tmp/status"
check failure_is_still_status_1 1 "'x' is not a valid floating point value."
exit $failed
