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

# The options of a picture script, for its usage text.
picture_usage() { # name
  cat <<EOT
  -o FILE      where to write the picture: SVG, or PNG if FILE ends in .png
  --check      make it in a scratch file and fail unless it is doc/$1.svg,
               byte for byte
  -h, --help   this text
EOT
}

# The command line of a picture script, [-o FILE | --check] [BUILD], for the
# picture doc/NAME.svg, and what follows from it: `committed`, that picture;
# `out`, where to write it (a scratch file with --check); `check`; a scratch
# directory `work`, removed at exit; and `terminal`, gnuplot's for the
# picture's form, SVG or, for FILE.png, PNG, at the size and fonts given.
#   picture_options NAME WIDTH,HEIGHT SVG_FONT PNG_FONT "$@"
picture_options() {
  committed=$root/doc/$1.svg
  out=$committed
  check=false
  local size=$2 svg_font=$3 png_font=$4
  shift 4
  while [ $# -gt 0 ]; do
    case $1 in
      -o) out=$(path_after "$@"); shift ;;
      --check) check=true ;;
      -*) help_or_refuse "$1" ;;
      *) build=$(realpath -m "$1") ;;
    esac
    shift
  done
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  ! $check || out=$work/$(basename "$committed")
  # shellcheck disable=SC2034 # for the script that calls this
  case $out in
    *.png) terminal="pngcairo size $size font \"sans,$png_font\"" ;;
    *) terminal="svg size $size font \"sans,$svg_font\" background \"white\"" ;;
  esac
}

# The end of a picture script: with --check, the picture just made must be
# the committed one, byte for byte.
picture_done() {
  [ -s "$out" ] || die "gnuplot wrote no picture"
  if ! $check; then
    echo "$me: wrote $out"
  elif cmp -s "$out" "$committed"; then
    echo "$me: ${committed#"$root"/} is what the script makes"
  else
    die "${committed#"$root"/} differs from what the script makes now; remake it with $me"
  fi
}

# Makes sure that the programs named are in $build. In the README's build
# directory they are built first (configured, if it is not yet), so that a
# script works right after the README's build of calka alone.
need_programs() {
  local program log
  if [ "$build" = "$root/build" ]; then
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
