# shellcheck shell=bash
# What the scripts in doc/ and bench/ share. Each sources this first, after
# `set -euo pipefail`, and defines usage() before it parses its command line.

# The top of the source tree; the script as its messages name it (doc/bound);
# the build directory whose programs it runs, by default the README's.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
me=$(basename "$(dirname "$0")")/$(basename "$0")
build=$root/build

die() {
  echo "$me: $*" >&2
  exit 1
}

# A command line that the script cannot take: why, then its usage; status 2.
misused() {
  echo "$me: $*" >&2
  usage >&2
  exit 2
}

# For the option in $1 that every script has, or any that it does not know.
help_or_refuse() {
  case $1 in
    -h | --help) usage; exit 0 ;;
    *) misused "unknown option $1" ;;
  esac
}

# The path that an option takes, from the directory the script is run in:
#   out=$(path_after "$@"); shift
path_after() {
  [ $# -ge 2 ] || misused "$1 needs a path"
  realpath -m "$2"
}

# Stops unless every tool is on the PATH; each is named "command:Debian package".
need() {
  local tool missing=()
  for tool; do
    command -v "${tool%%:*}" >/dev/null || missing+=("${tool%%:*} (Debian package ${tool#*:})")
  done
  [ ${#missing[@]} -eq 0 ] || die "needs $(printf '%s, ' "${missing[@]}" | sed 's/, $//')"
}

# Makes sure that the programs named are in $build. In the README's build
# directory they are built first (configured, if it is not yet), so that a
# script works right after the README's build of calka alone.
need_programs() {
  local program log
  if [ "$build" = "$root/build" ]; then
    echo "$me: building $* in build/" >&2
    if ! log=$( { [ -f "$build/CMakeCache.txt" ] || cmake -S "$root" -B "$build"; } 2>&1 &&
      cmake --build "$build" --target "$@" 2>&1); then
      printf '%s\n' "$log" >&2
      die "could not build $* in $build"
    fi
  fi
  for program; do
    [ -x "$build/$program" ] || die "no program $build/$program"
  done
}
