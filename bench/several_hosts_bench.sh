#!/bin/bash
# quadroots-cli --batch OPTION over several hosts with GNU parallel's
# --sshlogin, against one process on the same file (docs/scaling.md). The
# hosts are made here on this machine and taken down at the end: HOSTS
# network namespaces on a private bridge, each with its own sshd (Debian's
# openssh-server) listening on its namespace address only, reached with a
# key made for the run. They share this machine's processors and files, so
# the figures show what the ssh transport and parallel's streaming cost and
# gain, not the capacity of separate machines. Each round runs one process,
# parallel over the hosts (from a namespace of its own, one ssh connection
# to each host kept open for all the jobs), and one process again (the control); the
# answers over ssh must equal the one process's, byte for byte. Not part of
# the test suite: it needs root, and installs openssh-server, openssh-client
# and parallel when they are missing.
#   several_hosts_bench.sh BUILD-DIR [LINES] [ROUNDS] [HOSTS] [JOBS-PER-HOST] [BLOCK] [OPTION]
set -eu
build=$(cd "$1" && pwd)
lines=${2:-2000000}
rounds=${3:-30}
hosts=${4:-2}
per_host=${5:-4}
block=${6:-4M}
option=${7:---no-texts}
cli=$build/cli/quadroots-cli
[ "$(id -u)" -eq 0 ] || { echo "several_hosts_bench: needs root for the namespaces" >&2; exit 2; }
for tool in sshd:openssh-server ssh:openssh-client parallel:parallel; do
  command -v "${tool%%:*}" >/dev/null || command -v "/usr/sbin/${tool%%:*}" >/dev/null ||
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${tool#*:}" >/dev/null
done

work=$(mktemp -d)
prefix=qr$$  # names of this run's bridge and namespaces
bridge=${prefix}br
subnet=10.$(($$ % 200 + 20)).$(($$ / 200 % 250))
made_run_sshd=false
cleanup() {
  # The connections kept open for the jobs, then the daemons.
  for i in $(seq "$hosts"); do
    [ -S "$work/control.$i" ] && ip netns exec "${prefix}0" ssh -F "$work/ssh_config" -O exit "host$i" 2>/dev/null || true
  done
  for pid in "$work"/sshd.*.pid; do [ -f "$pid" ] && kill "$(cat "$pid")" 2>/dev/null || true; done
  for i in $(seq 0 "$hosts"); do ip netns del "$prefix$i" 2>/dev/null || true; done
  ip link del "$bridge" 2>/dev/null || true
  if $made_run_sshd; then rmdir /run/sshd 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

# The bridge has no address here: the client, parallel and ssh, runs in a
# namespace of its own too, number 0.
ip link add "$bridge" type bridge
ip link set "$bridge" up
[ -d /run/sshd ] || { mkdir -m 755 /run/sshd; made_run_sshd=true; }
ssh-keygen -q -t ed25519 -N '' -f "$work/host_key"
ssh-keygen -q -t ed25519 -N '' -f "$work/client_key"
cp "$work/client_key.pub" "$work/authorized_keys"
: >"$work/ssh_config"
logins=""
for i in $(seq 0 "$hosts"); do
  ns=$prefix$i
  address=$subnet.$((10 + i))
  ip netns add "$ns"
  ip link add "${prefix}v$i" type veth peer name eth0 netns "$ns"
  ip link set "${prefix}v$i" master "$bridge" up
  ip -n "$ns" addr add "$address/24" dev eth0
  ip -n "$ns" link set eth0 up
  ip -n "$ns" link set lo up
  [ "$i" -eq 0 ] && continue
  ip netns exec "$ns" /usr/sbin/sshd -f /dev/null -h "$work/host_key" -o "ListenAddress=$address" \
    -o "PidFile=$work/sshd.$i.pid" -o "AuthorizedKeysFile=$work/authorized_keys" -o StrictModes=no \
    -o PermitRootLogin=prohibit-password -o PasswordAuthentication=no -o UsePAM=no -o MaxStartups=100 \
    -o MaxSessions=100
  cat >>"$work/ssh_config" <<EOF
Host host$i
  HostName $address
  User root
  IdentityFile $work/client_key
  StrictHostKeyChecking no
  UserKnownHostsFile /dev/null
  LogLevel ERROR
  BatchMode yes
  ControlMaster auto
  ControlPath $work/control.$i
  ControlPersist yes
EOF
  logins="$logins${logins:+,}$per_host/host$i"
done
ssh_command="ssh -F $work/ssh_config"
client() { ip netns exec "${prefix}0" "$@"; }
for i in $(seq "$hosts"); do
  for _ in $(seq 50); do client $ssh_command "host$i" true 2>/dev/null && break; sleep 0.1; done
  client $ssh_command "host$i" true
done

"$build/bench/batch_lines" "$lines" mixed >"$work/lines"
"$cli" --batch "$option" <"$work/lines" >"$work/one.out"
nanoseconds() {  # nanoseconds NAME COMMAND...: one run, its output compared with the one process's
  local name=$1 start end
  shift
  start=$(date +%s%N)
  "$@" >"$work/$name.out"
  end=$(date +%s%N)
  # A mismatch is kept in a file: a command substitution cannot end the script.
  cmp -s "$work/$name.out" "$work/one.out" || { echo "$name: output differs from one process's" >&2; : >"$work/differs"; }
  rm -f "$work/$name.out"
  echo $((end - start))
}
one() { "$cli" --batch "$option" <"$work/lines"; }
over_ssh() {
  client parallel --pipepart -a "$work/lines" --block "$block" -k --ssh "$ssh_command" --sshlogin "$logins" \
    "LC_ALL=C.UTF-8 $cli --batch $option"
}
: >"$work/times"
for _ in $(seq "$rounds"); do
  echo "$(nanoseconds first one) $(nanoseconds ssh over_ssh) $(nanoseconds control one)" >>"$work/times"
done
[ ! -e "$work/differs" ] || exit 1

. "$(dirname "$0")/median_and_range.sh"
summary() {  # summary AWK-EXPRESSION over the columns one, ssh, control
  awk "{ printf \"%.9g\\n\", $1 }" "$work/times" | sort -g | median_and_range
}
echo "$lines mixed lines, --batch $option, $rounds rounds, $hosts hosts of $per_host jobs, --block $block, $(nproc) processors; medians over the rounds"
echo "load average at the end (1, 5, 15 minutes): $(cut -d' ' -f1-3 /proc/loadavg)"
echo "lines per second, one process: $(summary "$lines / \$1 * 1e9")"
echo "lines per second, parallel --pipepart -k --sshlogin $logins: $(summary "$lines / \$2 * 1e9"); speed-up $(summary '$1 / $2')"
echo "control, one process again / first: $(summary '$3 / $1')"
