#!/usr/bin/env bash
# The language of `kolpin --help` from the environment alone: LANGUAGE picks among ours,
# except that a C or POSIX locale of messages (LC_ALL, then LC_MESSAGES, then LANG) means
# English whatever LANGUAGE lists; C.UTF-8 is not that locale.
# Usage: language_choice_test.sh APP_FOLDER (the folder of the built kolpin).
set -euo pipefail

app="$1/kolpin"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failed=0

# environment (NAME=VALUE words) | the first line's first word
cases=(
    "LC_ALL=C LANGUAGE=fr|Usage:"
    "LC_ALL=POSIX LANGUAGE=de|Usage:"
    "LC_ALL=C LANG=fr_FR.UTF-8 LANGUAGE=fr|Usage:"
    "LC_MESSAGES=C LANG=de_DE.UTF-8 LANGUAGE=de|Usage:"
    "LANG=C LANGUAGE=de|Usage:"
    "LANGUAGE=it|Usage:"
    "LANG=C.UTF-8 LANGUAGE=fr|Usage :"
    "LANG=C.UTF-8 LANGUAGE=pt:es|Uso:"
    "LC_MESSAGES=it_IT.UTF-8 LANG=C|Uso:"
    "LC_ALL=de_DE.UTF-8 LANG=C|Aufruf:"
)
for case in "${cases[@]}"; do
    environment="${case%%|*}" expected="${case#*|}"
    # shellcheck disable=SC2086 # the words of the environment, split on purpose
    line="$(env -i HOME="$work" XDG_CONFIG_HOME="$work/config" PATH=/usr/bin:/bin \
        $environment "$app" --help | head -n 1)"
    case "$line" in
    "$expected "*) ;;
    *)
        echo "FAIL: $environment: the first line is \"$line\", not one starting \"$expected\"" >&2
        failed=1
        ;;
    esac
done
exit "$failed"
