#!/bin/sh
# drawing_on_demand_test.sh REGOLITH DATA
# The picture and font libraries (and what they bring) are loaded when the first picture is decoded
# and the first text drawn: headless play never loads them, a run that draws loads both.
bin=$1 data=$2
loaded() { printf '%s\n' "$2" | grep -c "file=$1"; }
rm -rf "$data" && mkdir -p "$data" || exit 1
out=$(LD_DEBUG=files timeout 60 "$bin" --headless --seconds 2 --data-dir "$data" 2>&1 >/dev/null) || { echo "headless run failed"; exit 1; }
for lib in libSDL2_image libSDL2_ttf; do
    [ "$(loaded $lib "$out")" -eq 0 ] || { echo "a headless run loaded $lib"; exit 1; }
done
out=$(LD_DEBUG=files SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy timeout 60 "$bin" --screenshot "$data/shot.png" \
    --size 270x480 --data-dir "$data" 2>&1 >/dev/null) || { echo "screenshot run failed"; exit 1; }
for lib in libSDL2_image libSDL2_ttf; do
    [ "$(loaded $lib "$out")" -ge 1 ] || { echo "a run that draws did not load $lib"; exit 1; }
done
[ -s "$data/shot.png" ] || { echo "no screenshot written"; exit 1; }
if printf '%s\n' "$out" | grep -q "text is not drawn\|cannot decode sprite"; then
    printf '%s\n' "$out" | grep "text is not drawn\|cannot decode sprite"
    exit 1
fi
exit 0
