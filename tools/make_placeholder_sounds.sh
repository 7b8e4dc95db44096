#!/usr/bin/env bash
# Remakes the placeholder sounds under assets/audio/Sound/ and the clip table
# assets/audio/clips.json from the sound catalogue, so music and effects are
# audible in the window until real recordings arrive.
#
# Needs sox with Ogg Vorbis support (authoring only; builds and tests read the
# committed files and table). Run from anywhere: tools/make_placeholder_sounds.sh
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
catalogue="$root/src/app/sound/SoundCatalogue.def"
out="$root/assets/audio/Sound"
table="$root/assets/audio/clips.json"
rate=22050

command -v sox >/dev/null || { echo "sox is required (apt-get install -y sox)" >&2; exit 1; }

# slot kind name: the first member that plays a slot names its clip; the two
# street variants get names of their own (they match SoundState.cpp).
list="$(awk -F'[(,) ]+' '/^SOUND_STATE\(/ {
    name=$2; kind=$4; slot=$5
    if (slot >= 0 && !(slot in seen)) { seen[slot]=1; print slot, kind, name }
  }
  END { print 81, "OneShot", "SFX_MAIN_BEVERAGE_SELECT_SANDWICH"; print 160, "Loop", "SFX_OVEN_TANDOOR" }' "$catalogue" | sort -n)"

rm -rf "$out"
mkdir -p "$out"
entries=()
while read -r slot kind name; do
  file="$out/$name.ogg"
  # Spread the pitches over the slots so neighbouring effects sound apart.
  base=$((220 + (slot * 37) % 660))
  case "$kind" in
    Music)
      # A four-second loop: two soft low notes, slowly pulsing.
      sox -n -r $rate -c 1 "$file" synth 4 sine $((base / 2)) synth 4 sine mix $((base * 5 / 8)) tremolo 1.5 60 \
        gain -14 fade q 0.05 0 0.05
      ;;
    Loop)
      # Cooking and pouring noise, one second, made to repeat.
      sox -n -r $rate -c 1 "$file" synth 1 pinknoise synth 1 sine amod $((3 + slot % 5)) gain -18 fade q 0.05 0 0.05
      ;;
    *)
      # A short blip, 0.1 to 0.4 seconds.
      len="0.$((1 + slot % 4))"
      sox -n -r $rate -c 1 "$file" synth "$len" pluck $base gain -6 fade q 0.005 0 0.05
      ;;
  esac
  length="$(soxi -D "$file")"
  entries+=("  \"Sound/$name\": $(printf '%.3f' "$length")")
done <<< "$list"

{
  echo "{"
  for i in "${!entries[@]}"; do
    if (( i + 1 < ${#entries[@]} )); then echo "${entries[$i]},"; else echo "${entries[$i]}"; fi
  done
  echo "}"
} > "$table"
echo "Wrote ${#entries[@]} clips to $out and their lengths to $table"
