# Sourced by scripts/test and .ci/run: runs one step and prints how long it
# took, in wall time and in the CPU time of everything it ran, with the load
# average at its end. scripts/build-times reads these lines.
#
#   timed <name> <command...>    prints "=== step <name>: wall W s, cpu C s, load L" and
#                                returns the command's status

# Sets timing_cpu to the CPU seconds (user + system) of this shell's finished
# children. `times` must run in this shell itself: in a command substitution
# it would count only the subshell's own children.
_timing_children_cpu() {
  local file
  file=$(mktemp)
  times >"$file"
  timing_cpu=$(sed -n 2p "$file" | awk '{ split($1, u, /[ms]/); split($2, s, /[ms]/); printf "%.1f", u[1] * 60 + u[2] + s[1] * 60 + s[2] }')
  rm -f "$file"
}

timed() {
  local name=$1
  shift
  local start=$SECONDS before status
  _timing_children_cpu
  before=$timing_cpu
  "$@"
  status=$?
  _timing_children_cpu
  echo "=== step $name: wall $((SECONDS - start)) s, cpu $(awk -v a="$timing_cpu" -v b="$before" 'BEGIN { printf "%.0f", a - b }') s, load $(cut -d' ' -f1 /proc/loadavg)"
  return $status
}
