#!/usr/bin/env bash
# Checks the systemd user unit with systemd-analyze: any complaint fails.
# The unit's program is the one just built (systemd checks it can run it).
# Usage: check-unit.sh <systemd-analyze> <unit> <built clinova-tour>
set -euo pipefail
analyze=$1 unit=$2 program=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
sed "s#^ExecStart=.*/clinova-tour#ExecStart=$program#" "$unit" > "$work/clinova-tour.service"
# A user manager needs a runtime folder; the manual page is not installed yet.
out=$(XDG_RUNTIME_DIR="$work/runtime" "$analyze" verify --user --man=no \
  "$work/clinova-tour.service" 2>&1) || { echo "$out"; exit 1; }
if [ -n "$out" ]; then
  echo "$out"
  exit 1
fi
grep -q '^WantedBy=graphical-session.target$' "$unit"
echo "check-unit: $unit is valid"
