#!/bin/sh
# Builds the small media files that the platform tests play: a 3-second MP3 tone, a 3-second
# WMV test picture with sound and a short WAV click. Needs ffmpeg. Output is committed.
set -e
out="${1:-$(dirname "$0")/../tests/fixtures/media}"
mkdir -p "$out"
ff="ffmpeg -hide_banner -loglevel error -y -bitexact"
$ff -f lavfi -i "sine=frequency=440:sample_rate=22050:duration=3" -ac 1 -c:a libmp3lame -b:a 32k \
    "$out/tone3s.mp3"
$ff -f lavfi -i "testsrc=size=160x120:rate=10" -f lavfi -i "sine=sample_rate=22050" -t 3 \
    -c:v wmv2 -b:v 100k -c:a wmav2 -b:a 32k "$out/picture3s.wmv"
$ff -f lavfi -i "sine=frequency=880:sample_rate=11025:duration=0.2" -ac 1 -c:a pcm_s16le \
    "$out/click.wav"
