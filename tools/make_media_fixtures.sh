#!/bin/sh
# Builds the small media files that the platform and video tests play: a 3-second MP3 tone, a
# 3-second WMV test picture with sound, a short WAV click, and a 20-second test video (WMV and MP4,
# 320 x 240 at 10 frames a second) whose picture shows its frame number and the second, with four
# sentences spoken by espeak-ng starting at 2, 7, 12 and 16 seconds. Needs ffmpeg (with drawtext)
# and espeak-ng. Output is committed.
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

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
i=0
for sentence in "Good morning." "How are you today?" "I am fine, thank you." "See you tomorrow."; do
    espeak-ng -v en-us -s 150 -w "$work/$i.wav" "$sentence"
    i=$((i + 1))
done
font=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
picture="drawtext=fontfile=$font:text='%{n}':x=(w-text_w)/2:y=70:fontsize=64:fontcolor=white"
picture="$picture,drawtext=fontfile=$font:text='%{eif\\:t\\:d} s':x=(w-text_w)/2:y=160:fontsize=28:fontcolor=yellow"
sound="[1]adelay=2000[a0];[2]adelay=7000[a1];[3]adelay=12000[a2];[4]adelay=16000[a3]"
sound="$sound;[a0][a1][a2][a3]amix=inputs=4:duration=longest:normalize=0,apad=whole_dur=20[a]"
for kind in wmv mp4; do
    if [ $kind = wmv ]; then codecs="-c:v wmv2 -b:v 24k -g 100 -c:a wmav2 -b:a 32k"; else codecs="-c:v libx264 -preset veryslow -crf 36 -pix_fmt yuv420p -c:a aac -b:a 32k"; fi
    # shellcheck disable=SC2086
    $ff -f lavfi -i "color=c=0x203050:s=320x240:r=10:d=20" \
        -i "$work/0.wav" -i "$work/1.wav" -i "$work/2.wav" -i "$work/3.wav" \
        -filter_complex "[0]$picture[v];$sound" -map "[v]" -map "[a]" -ac 1 -ar 22050 -t 20 \
        $codecs "$out/counter20s.$kind"
done
