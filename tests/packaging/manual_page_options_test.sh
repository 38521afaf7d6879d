#!/usr/bin/env bash
# The manual page's OPTIONS section lists exactly the options that
# `quillora --help` lists, each with the same value name, so an option added
# to the command line's table cannot be left out of the manual page (nor a
# removed one linger there). Usage: manual_page_options_test.sh PROGRAM MANPAGE
set -uo pipefail
program=$1 manpage=$2

# Every option as "name" or "name=value", one a line, sorted.
# --help: the lines under "Options:" up to the first blank line, e.g.
#   "  -h, --help   Show this help and exit."
#   "  --display-size <percent>   Start once at ..."
help_options() {
  sed -n '/^Options:$/,/^$/p' | grep '^  -' | while read -r line; do
    spelled=${line%%  *}                      # the names, before the description
    value=$(sed -n 's/.*<\(.*\)>.*/\1/p' <<<"$spelled")
    for name in $(sed 's/<.*>//; s/,/ /g' <<<"$spelled"); do
      echo "$name${value:+=$value}"
    done
  done | sort
}

# The manual page: each .TP tag line in the OPTIONS section, e.g.
#   .BR \-h ", " \-\-help
#   .BI \-\-display\-size " percent"
man_options() {
  sed -n '/^\.SH OPTIONS/,/^\.SH /p' | sed -n '/^\.TP/{n;p;}' | while read -r line; do
    words=$(sed 's/^\.[A-Z]* //; s/\\-/-/g; s/"//g; s/,/ /g' <<<"$line")
    value=$(tr ' ' '\n' <<<"$words" | grep -v '^-' | grep . | head -n1)
    for name in $(tr ' ' '\n' <<<"$words" | grep '^-'); do
      echo "$name${value:+=$value}"
    done
  done | sort
}

help=$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" --help 2>&1) || { echo "FAIL: quillora --help failed: $help"; exit 1; }
from_help=$(help_options <<<"$help")
from_man=$(man_options <"$manpage")
[ -n "$from_help" ] || { echo "FAIL: no options read from --help:"; echo "$help"; exit 1; }
if [ "$from_help" != "$from_man" ]; then
  echo "FAIL: the manual page's options differ from --help's (< --help, > manual page):"
  diff <(echo "$from_help") <(echo "$from_man")
  exit 1
fi
echo "the manual page lists the options --help lists:" $from_help
