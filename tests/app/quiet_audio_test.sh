#!/bin/sh
# quiet_audio_test.sh REGOLITH SCRIPT DATA
# The game in a window (SDL's offscreen one) with SDL left to pick the audio driver: standard
# error holds no complaint of a sound library. Where no card can play, the game's own line says
# once that it runs silent.
bin=$1 script=$2 data=$3
rm -rf "$data" && mkdir -p "$data" || exit 1
err=$(env -u SDL_AUDIODRIVER SDL_VIDEODRIVER=offscreen timeout 60 "$bin" --script "$script" --data-dir "$data" 2>&1 >/dev/null)
got=$?
printf '%s\n' "$err"
[ "$got" -eq 0 ] || { echo "exit status $got, expected 0"; exit 1; }
if printf '%s\n' "$err" | grep -E -q "^ALSA lib|couldn't open play stream|jack server"; then
    echo "a sound library wrote to standard error"
    exit 1
fi
if ! ls /dev/snd/pcmC*p >/dev/null 2>&1; then
    n=$(printf '%s\n' "$err" | grep -c "the game runs silent")
    [ "$n" -eq 1 ] || { echo "expected one line that the game runs silent, got $n"; exit 1; }
fi
exit 0
