#!/usr/bin/env bash
# Writes the three WAVE resources into resources/media/ with sox:
#   start.wav (103)  rising four-note chime, GSM 6.10, mono, 44,100 Hz, ~1.6 s
#   about.wav (104)  slower arpeggio that rings out, GSM 6.10, mono, 44,100 Hz, ~3.6 s
#   click.wav (105)  soft tick, PCM 16-bit stereo, 22,050 Hz, ~0.63 s
# Tones are sines with a touch of their octave, each with a quick attack and a
# long fade, normalised to -6 dBFS so nothing is harsh or loud.
set -euo pipefail
# Repeatable mode: dither is seeded the same way every run, so a remake gives
# the same bytes.
export SOX_OPTS="-R"

out="${1:-$(cd "$(dirname "$0")/.." && pwd)/resources/media}"
mkdir -p "$out"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# bell NAME FREQ LENGTH DELAY: one chime note starting DELAY seconds in.
bell() {
  local name=$1 freq=$2 length=$3 delay=$4
  local octave
  octave=$(awk -v f="$freq" 'BEGIN { printf "%.2f", 2 * f }')
  sox -n -r 44100 -c 1 -b 16 "$work/$name-a.wav" synth "$length" sine "$freq" \
    fade q 0.008 "$length" "$(awk -v l="$length" 'BEGIN { print l - 0.01 }')"
  sox -n -r 44100 -c 1 -b 16 "$work/$name-b.wav" synth "$length" sine "$octave" \
    vol 0.18 fade q 0.004 "$length" "$(awk -v l="$length" 'BEGIN { print l * 0.6 }')"
  sox -m "$work/$name-a.wav" "$work/$name-b.wav" "$work/$name.wav" pad "$delay"
}

# mix TOTAL OUTPUT NOTE...: mixes the notes, trims to TOTAL seconds, normalises.
mix() {
  local total=$1 output=$2
  shift 2
  # A silent bed of the full length keeps the mix exactly TOTAL seconds long.
  sox -n -r 44100 -c 1 -b 16 "$work/bed.wav" trim 0 "$total"
  sox -m "$work/bed.wav" "$@" "$work/$output" trim 0 "$total" gain -n -6
}

# start.wav: C5 E5 G5 C6, an eighth of a second apart, ringing together.
bell s1 523.25 1.40 0.00
bell s2 659.26 1.28 0.12
bell s3 783.99 1.16 0.24
bell s4 1046.50 1.04 0.36
mix 1.62 start16.wav "$work"/s{1,2,3,4}.wav
sox "$work/start16.wav" -r 44100 -c 1 -e gsm-full-rate -t wav "$out/start.wav"

# about.wav: G4 B4 D5 G5 B5 rising slowly, then D5-G5 again softly, fading out.
bell a1 392.00 3.20 0.00
bell a2 493.88 3.00 0.22
bell a3 587.33 2.80 0.44
bell a4 783.99 2.60 0.66
bell a5 987.77 2.40 0.88
bell a6 587.33 1.90 1.50
bell a7 783.99 1.80 1.72
mix 3.57 about-mix.wav "$work"/a{1,2,3,4,5,6,7}.wav
sox "$work/about-mix.wav" "$work/about16.wav" fade q 0 3.57 1.4 gain -n -6
sox "$work/about16.wav" -r 44100 -c 1 -e gsm-full-rate -t wav "$out/about.wav"

# click.wav: a 1.2 kHz tick with a touch of 2.4 kHz, over in about 25 ms, then
# silence to 0.63 s; mellowed by a low-pass.
sox -n -r 22050 -c 1 -b 16 "$work/tick-a.wav" synth 0.025 sine 1200 fade l 0.001 0.025 0.024
sox -n -r 22050 -c 1 -b 16 "$work/tick-b.wav" synth 0.025 sine 2400 vol 0.25 fade l 0.0005 0.025 0.0245
sox -m "$work/tick-a.wav" "$work/tick-b.wav" "$work/tick.wav" lowpass 3000 gain -n -6
sox "$work/tick.wav" -r 22050 -c 2 -b 16 -e signed-integer -t wav "$out/click.wav" pad 0 0.62 trim 0 0.63

for f in start about click; do
  printf '%s: %s, %s ch, %s Hz, %s s, %s bytes\n' "$f.wav" \
    "$(soxi -e "$out/$f.wav")" "$(soxi -c "$out/$f.wav")" "$(soxi -r "$out/$f.wav")" \
    "$(soxi -D "$out/$f.wav")" "$(stat -c %s "$out/$f.wav")"
done
