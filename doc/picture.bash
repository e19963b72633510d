# shellcheck shell=bash
# What the picture scripts, doc/method and doc/convergence, share, besides
# tools/common.bash, which this sources. Each sources this first.

# shellcheck source=SCRIPTDIR/../tools/common.bash
source "$(dirname "${BASH_SOURCE[0]}")/../tools/common.bash"

# The options of a picture script, for its usage text.
picture_usage() { # name
  cat <<EOT
  -o FILE      where to write the picture: SVG, or PNG if FILE ends in .png
  --check      make it in a scratch file and fail unless it is doc/$1.svg,
               byte for byte
  -h, --help   this text
EOT
}

# gnuplot's terminal for a picture written to FILE: PNG where its name ends
# in .png, SVG otherwise, at the size and the fonts given.
picture_terminal() { # file width,height svg_font png_font
  case $1 in
    *.png) echo "pngcairo size $2 font \"sans,$4\"" ;;
    *) echo "svg size $2 font \"sans,$3\" background \"white\"" ;;
  esac
}

# The end of a picture script: says where the picture went or, with --check,
# fails unless it is the committed one, byte for byte.
picture_done() { # made committed checking
  [ -s "$1" ] || die "gnuplot wrote no picture"
  if ! "$3"; then
    echo "$me: wrote $1"
  elif cmp -s "$1" "$2"; then
    echo "$me: ${2#"$root"/} is what the script makes"
  else
    die "${2#"$root"/} differs from what the script makes now; remake it with $me"
  fi
}
