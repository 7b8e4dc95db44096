#!/usr/bin/env bash
# Remakes the placeholder sounds under assets/audio/Sound/ and the clip table
# assets/audio/clips.json from the sound catalogue, so music and effects are
# audible in the window until real recordings arrive. The customers' six voice
# lines (Sound/CustomerVoice/, see CustomerVoiceClipName) are made with them.
#
# Needs sox with Ogg Vorbis support (authoring only; builds and tests read the
# committed files and table). Run from anywhere: tools/make_placeholder_sounds.sh
# With --voices only the voice lines are made again and their rows of the
# table replaced; the other files stay as they are (an Ogg file comes out
# different on every run, so remaking them all would change every file).
# With --missing only the clips the table lacks are made and added to it (new
# catalogue rows); the other files and rows stay as they are.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
catalogue="$root/src/app/sound/SoundCatalogue.def"
out="$root/assets/audio/Sound"
table="$root/assets/audio/clips.json"
rate=22050

command -v sox >/dev/null || { echo "sox is required (apt-get install -y sox)" >&2; exit 1; }

voices_only=false
missing_only=false
[[ "${1:-}" == "--voices" ]] && voices_only=true
[[ "${1:-}" == "--missing" ]] && missing_only=true

# A customer's voice line: a short hum whose pitch glides as the mood says,
# with a quick tremolo so it reads as a syllable. Lines 0 to 3 are the moods a
# customer reaches at the counter (happy, neutral, disappointed, angry), 4 and
# 5 the thanks of a served customer, cheerful or curt.
make_voices() {
  mkdir -p "$out/CustomerVoice"
  local n spec file
  local specs=("0.35 sine 330-520 tremolo 9 70" "0.30 sine 280-300 tremolo 6 50" "0.45 sine 420-250 tremolo 5 60"
               "0.40 sawtooth 170-120 tremolo 12 80 lowpass 900" "0.35 sine 440-660 tremolo 10 60"
               "0.30 sine 300-230 tremolo 7 60")
  for n in "${!specs[@]}"; do
    spec=(${specs[$n]})
    file="$out/CustomerVoice/CUSTOMER_VOICE_$n.ogg"
    sox -n -r $rate -c 1 "$file" synth "${spec[0]}" "${spec[1]}" "${spec[2]}" "${spec[@]:3}" gain -8 fade q 0.02 0 0.08
    entries+=("  \"Sound/CustomerVoice/CUSTOMER_VOICE_$n\": $(printf '%.3f' "$(soxi -D "$file")")")
  done
}

# slot kind name: the first member that plays a slot names its clip; the two
# street variants get names of their own (they match SoundState.cpp).
list="$(awk -F'[(,) ]+' '/^SOUND_STATE\(/ {
    name=$2; kind=$4; slot=$5
    if (slot >= 0 && !(slot in seen)) { seen[slot]=1; print slot, kind, name }
  }
  END { print 81, "OneShot", "SFX_MAIN_BEVERAGE_SELECT_SANDWICH"; print 160, "Loop", "SFX_OVEN_TANDOOR" }' "$catalogue" | sort -n)"

entries=()
if $voices_only; then
  # The table's other rows as they are, the voice rows made anew.
  while IFS= read -r line; do
    [[ "$line" == *'"Sound/'* && "$line" != *CustomerVoice/* ]] && entries+=("${line%,}")
  done < "$table"
  make_voices
  list=""
elif $missing_only; then
  # The table's rows as they are; only the slots it has no clip for are made.
  while IFS= read -r line; do
    [[ "$line" == *'"Sound/'* ]] && entries+=("${line%,}")
  done < "$table"
  list="$(while read -r slot kind name; do
    grep -q "\"Sound/$name\"" "$table" || echo "$slot $kind $name"
  done <<< "$list")"
  mkdir -p "$out"
else
  rm -rf "$out"
  mkdir -p "$out"
fi
while read -r slot kind name; do
  [[ -z "$slot" ]] && continue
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
$voices_only || $missing_only || make_voices

{
  echo "{"
  for i in "${!entries[@]}"; do
    if (( i + 1 < ${#entries[@]} )); then echo "${entries[$i]},"; else echo "${entries[$i]}"; fi
  done
  echo "}"
} > "$table"
echo "Wrote ${#entries[@]} clips to $out and their lengths to $table"
