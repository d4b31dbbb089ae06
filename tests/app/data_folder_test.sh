#!/bin/sh
# The executable end to end on its data folder: CASE REGOLITH WORKDIR. Each case prints what went
# wrong and exits 1, or exits 0. Plain sh: the file-size limit is set as a player's shell sets it.
set -u
case_name=$1
regolith=$2
work=$3
rm -rf "$work"
mkdir -p "$work"
data="$work/data"
mkdir -p "$data"
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
# Runs the game headless for $1 seconds of play on $data; status in $status, output in files.
play() {
  status=0
  "$regolith" --headless --seconds "$1" --data-dir "$data" >"$work/out" 2>"$work/err" || status=$?
}
# Names, sizes, modes, times and contents of everything in the folder.
snapshot() {
  (cd "$data" && find . -printf '%p %y %s %m %T@\n' | sort && find . -type f -exec md5sum {} + | sort)
}

case "$case_name" in
file-size-limit)
  # A save is about 120 KB; 16 blocks of 512 bytes hold the settings but not the colony.
  status=0
  (ulimit -f 16 && exec "$regolith" --headless --seconds 65 --data-dir "$data") >"$work/out" 2>"$work/err" || status=$?
  [ "$status" -ne 153 ] && [ "$status" -lt 128 ] || fail "killed by a signal (status $status)"
  [ "$status" -eq 1 ] || fail "exit status $status, not 1"
  grep -q "SaveDataManager.SaveGame: cannot write save0.dat: File too large" "$work/err" || fail "the failed write is not logged"
  grep -q "^regolith: the colony could not be saved in .*File too large" "$work/err" || fail "no closing message"
  grep -q "play time" "$work/out" || fail "no summary: $(cat "$work/out")"
  [ ! -e "$data/save0.dat" ] || fail "a torn save0.dat was left"
  ls -A "$data" | grep -q '^\.save' && fail "a temporary file was left: $(ls -A "$data")"
  ;;
unwritable)
  # Nothing can take the save: every slot is a folder (root passes any permission check).
  mkdir -p "$data/save0.dat/x" "$data/save1.bak/x" "$data/save2.bak/x"
  play 1
  [ "$status" -eq 1 ] || fail "exit status $status, not 1"
  grep -q "^regolith: the colony could not be saved" "$work/err" || fail "no closing message"
  if [ "$(id -u)" -ne 0 ]; then
    rm -rf "$data"/*
    chmod 555 "$data"
    play 1
    chmod 755 "$data"
    [ "$status" -eq 1 ] || fail "read-only folder: exit status $status, not 1"
    grep -q "^regolith: the colony could not be saved" "$work/err" || fail "read-only folder: no closing message"
  fi
  ;;
unreadable-generation)
  # Three generations, then save0.dat a folder and save1.bak a FIFO: the next runs still save,
  # never hang on the FIFO, and keep the readable older generation.
  play 61 && play 1 && play 1
  [ "$status" -eq 0 ] || fail "the first runs failed: $(cat "$work/err")"
  oldest=$(md5sum <"$data/save2.bak")
  rm -f "$data/save0.dat" "$data/save1.bak"
  mkdir -p "$data/save0.dat/inside"
  mkfifo "$data/save1.bak"
  play 1
  [ "$status" -eq 0 ] || fail "exit status $status: $(grep -v Info "$work/err")"
  grep -q "skipped save0.dat" "$work/err" || fail "the folder is not logged"
  grep -q "skipped save1.bak" "$work/err" || fail "the FIFO is not logged"
  grep -q "play time 00:01:02" "$work/out" || fail "not the newest readable colony: $(cat "$work/out")"
  [ -f "$data/save1.bak" ] || fail "the newest colony is not in save1.bak"
  [ "$(md5sum <"$data/save2.bak")" = "$oldest" ] || fail "the intact oldest generation was pushed out"
  # Autosaves and the closing save go on; the next run loads the newest.
  play 61
  [ "$status" -eq 0 ] || fail "exit status $status: $(grep -v Info "$work/err")"
  play 1
  grep -q "play time 00:02:04" "$work/out" || fail "play was lost: $(cat "$work/out")"
  ;;
leftovers)
  for name in .save0.dat.Ab12Cd .Settings.json.ZZ99zz .notes.txt.Ab12Cd .save1.bak.Fresh1; do
    printf 'partial' >"$data/$name"
  done
  touch -d '2020-01-01' "$data/.save0.dat.Ab12Cd" "$data/.Settings.json.ZZ99zz" "$data/.notes.txt.Ab12Cd"
  play 0
  [ "$status" -eq 0 ] || fail "exit status $status"
  [ ! -e "$data/.save0.dat.Ab12Cd" ] && [ ! -e "$data/.Settings.json.ZZ99zz" ] || fail "leftovers stayed: $(ls -A "$data")"
  [ -e "$data/.notes.txt.Ab12Cd" ] || fail "a file that is not the game's went"
  [ -e "$data/.save1.bak.Fresh1" ] || fail "a temporary written a moment ago went"
  grep -q "Helper.RemoveLeftovers: removed .save0.dat.Ab12Cd" "$work/err" || fail "the removal is not logged"
  ;;
screenshot)
  # A colony with three generations, settings and a leftover; screenshots change nothing of it.
  play 61 && play 1 && play 1
  [ "$status" -eq 0 ] || fail "the first runs failed"
  printf 'partial' >"$data/.save0.dat.Ab12Cd"
  touch -d '2020-01-01' "$data/.save0.dat.Ab12Cd"
  before=$(snapshot)
  sleep 1  # so that a rewrite would show in the times too
  for extra in "" "--reset" "--title" "--frames 1850"; do
    # shellcheck disable=SC2086
    "$regolith" --screenshot "$work/shot.png" --size 108x192 --data-dir "$data" $extra >"$work/out" 2>"$work/err" ||
      fail "screenshot $extra failed: $(cat "$work/err")"
    [ -s "$work/shot.png" ] || fail "no picture for $extra"
    [ "$(snapshot)" = "$before" ] || fail "screenshot $extra changed the data folder: $(snapshot | diff - /dev/null | head -20)"
  done
  ;;
*)
  fail "unknown case $case_name"
  ;;
esac
exit 0
