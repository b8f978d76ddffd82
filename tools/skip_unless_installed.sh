# Sourced by the tests and benchmarks that drive outside programs. skip_unless_installed
# PROGRAM... ends the test with status 77, which ctest reports as skipped,
# naming the programs that are not on the PATH: a machine without them says
# why the test did not run instead of failing it. scripts/test.sh installs
# them all, so CI runs every such test. (Its variables are prefixed: a
# sourced function shares the script's.)
skip_unless_installed() {
  skip_missing=""
  for skip_program in "$@"; do
    command -v "$skip_program" >/dev/null 2>&1 || skip_missing="$skip_missing $skip_program"
  done
  if [ -n "$skip_missing" ]; then
    echo "SKIPPED: not installed:$skip_missing"
    exit 77
  fi
}
