#!/bin/sh
# loaded_libraries_test.sh REGOLITH DATA "DEPENDS"
# The SDL libraries the game loads at run time (pictures, fonts, sound) are hidden from
# dpkg-shlibdeps, so the .deb must name their packages itself: each one a drawing, sounding run
# loads belongs to a package in the Depends field.
bin=$1 data=$2 depends=$3
command -v dpkg >/dev/null 2>&1 || { echo "no dpkg here"; exit 77; }
rm -rf "$data" && mkdir -p "$data" || exit 1
printf 'frames 2\nquit\n' >"$data/quit.script"
out=$(LD_DEBUG=files SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy timeout 60 "$bin" --script "$data/quit.script" \
    --data-dir "$data" 2>&1 >/dev/null) || { echo "the run failed"; exit 1; }
loaded=$(printf '%s\n' "$out" | sed -n 's/.*file=\(libSDL2_[^ ]*\) \[0\];  dynamically loaded by.*/\1/p' | sort -u)
[ "$(printf '%s\n' "$loaded" | grep -c .)" -ge 3 ] || { echo "expected the picture, font and sound libraries loaded, got: $loaded"; exit 1; }
for lib in $loaded; do
    package=$(dpkg -S "*/$lib" 2>/dev/null | sed -n '1s/:.*//p')
    [ -n "$package" ] || { echo "no package owns $lib"; exit 1; }
    printf '%s\n' "$depends" | tr ',' '\n' | sed 's/^ *//; s/ .*//' | grep -qx "$package" ||
        { echo "the game loads $lib, but the package does not depend on $package ($depends)"; exit 1; }
done
exit 0
