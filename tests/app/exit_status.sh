#!/bin/sh
# exit_status.sh STATUS PATTERN OUT COMMAND...
# Runs COMMAND with its standard output to OUT; passes when it exits with STATUS and its standard
# error matches the grep pattern PATTERN. A command that never ends fails after 60 seconds.
status=$1 pattern=$2 out=$3
shift 3
err=$(timeout 60 "$@" 2>&1 >"$out")
got=$?
printf '%s\n' "$err"
[ "$got" -eq "$status" ] || { echo "exit status $got, expected $status"; exit 1; }
printf '%s\n' "$err" | grep -q -e "$pattern" || { echo "standard error lacks: $pattern"; exit 1; }
