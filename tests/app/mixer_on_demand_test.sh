#!/bin/sh
# mixer_on_demand_test.sh REGOLITH SCRIPT DATA
# The sound mixer library (and the sound libraries it brings) is loaded only when a sound device is
# opened: a headless run never loads it, a window with a sound driver does, and plays.
bin=$1 script=$2 data=$3
loaded() { printf '%s\n' "$1" | grep -c "file=libSDL2_mixer"; }
rm -rf "$data" && mkdir -p "$data" || exit 1
out=$(LD_DEBUG=files timeout 60 "$bin" --headless --seconds 2 --data-dir "$data" 2>&1 >/dev/null) || { echo "headless run failed"; exit 1; }
[ "$(loaded "$out")" -eq 0 ] || { echo "a headless run loaded the mixer"; exit 1; }
out=$(LD_DEBUG=files SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy timeout 60 "$bin" --script "$script" --data-dir "$data" 2>&1 >/dev/null) ||
    { echo "window run failed"; exit 1; }
[ "$(loaded "$out")" -ge 1 ] || { echo "a window with a sound driver did not load the mixer"; exit 1; }
if printf '%s\n' "$out" | grep -q "runs silent"; then
    printf '%s\n' "$out" | grep "runs silent"
    exit 1
fi
exit 0
