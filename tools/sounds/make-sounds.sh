#!/usr/bin/env bash
# Generates the default alert sounds with sox (Debian package "sox"):
#   online.wav  a contact came online: two rising plucked notes
#   type.wav    a message arrived: a short, bright double pluck
#   nudge.wav   a nudge: a low buzz that shakes
# 16-bit mono PCM at 44100 Hz. Repeatable: the same files on every run.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
out="${1:-$root/data/skins/default/notify}"
mkdir -p "$out"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

fmt=(-R -D -r 44100 -b 16 -c 1)

note() { # file seconds frequency
    sox "${fmt[@]}" -n "$1" synth "$2" pluck "$3" fade q 0.004 "$2" 0.25
}

# Contact online: E5 then B5.
note "$tmp/o1.wav" 0.55 659.25
note "$tmp/o2.wav" 0.70 987.77
sox "${fmt[@]}" "$tmp/o2.wav" "$tmp/o2d.wav" pad 0.13
sox "${fmt[@]}" -m "$tmp/o1.wav" "$tmp/o2d.wav" "$out/online.wav" \
    highpass 180 gain -6 reverb 20 50 40 norm -4 fade q 0 0.83 0.2

# New message: A5 and E6 close together.
note "$tmp/t1.wav" 0.25 880
note "$tmp/t2.wav" 0.30 1318.5
sox "${fmt[@]}" "$tmp/t2.wav" "$tmp/t2d.wav" pad 0.07
sox "${fmt[@]}" -m "$tmp/t1.wav" "$tmp/t2d.wav" "$out/type.wav" \
    highpass 250 norm -5 fade q 0 0.37 0.12

# Nudge: soft low square waves under a sine, shaken by a fast tremolo.
sox "${fmt[@]}" -n "$tmp/n1.wav" synth 0.7 square 98 vol 0.3
sox "${fmt[@]}" -n "$tmp/n2.wav" synth 0.7 square 147 vol 0.2
sox "${fmt[@]}" -n "$tmp/n3.wav" synth 0.7 sine 196 vol 0.3
sox "${fmt[@]}" -m "$tmp/n1.wav" "$tmp/n2.wav" "$tmp/n3.wav" "$out/nudge.wav" \
    lowpass 900 tremolo 18 90 norm -5 fade q 0.02 0.7 0.25
