#!/usr/bin/env python3
"""Builds two video lessons of the catalogue course "实用英语情景会话".

Writes, under data/ (or the folder given as the first argument):
  Book/实用英语情景会话/<n>.dat           lesson files (RTF whose plain text is the lesson text)
  SETTING/booklist/实用英语情景会话.dat   lesson title list (RTF)
  SETTING/studylist/实用英语情景会话.dat  study list built from the title list (RTF)
  SETTING/Results/实用英语情景会话.dat    results list, no lesson dictated yet (RTF)
  Sound/实用英语情景会话/<n>.wmv          lesson videos (WMV 8 picture, WMA 2 sound)

Each lesson is a short dialogue of our own between two people. Every line is
spoken by espeak-ng in its speaker's voice, trimmed of silence and joined with
a pause between lines, so the start and end seconds of the records are measured
from the synthesis itself. The picture is drawn by ffmpeg: the scene's name at
the top, the two speakers as coloured figures with their names, the one who is
speaking framed in yellow while the line lasts, and the lesson clock under the
scene's name, all clear of the picture's edges that the program's small video
panel crops. The lower part of the picture stays plain for the program's
subtitles.
Small files: 320 x 240 at 10 frames a second, mono sound at 22050 Hz.
Needs espeak-ng and ffmpeg (with drawtext) on the PATH. Standard library only.
"""

import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_sample_course as lessons  # noqa: E402

COURSE = "实用英语情景会话"
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
LEAD_IN = 0.80        # seconds before the first line: the scene is shown first
GAP = 0.70            # seconds between two lines
TAIL = 1.00           # seconds after the last line

# The two speakers of every scene: name, espeak-ng voice, figure colour, figure left edge.
SPEAKERS = {
    "A": ("Anna", ["espeak-ng", "-v", "en-us+f3", "-s", "145"], "0x3a7bd5", 40),
    "B": ("Tom", ["espeak-ng", "-v", "en-us", "-s", "150"], "0x2e9e5b", 200),
}

# (title, scene, background, [(speaker, English, Chinese), ...]) for lessons 1 and 2.
LESSONS = [
    ("机场值机", "At the Airport", "0x1d2b3a", [
        ("B", "Good morning. Where are you flying today?", "早上好。您今天飞往哪里？"),
        ("A", "I'm flying to London.", "我飞伦敦。"),
        ("B", "May I see your passport, please?", "请出示您的护照。"),
        ("A", "Here you are.", "给您。"),
        ("B", "Would you like a window seat or an aisle seat?", "您想要靠窗的座位还是靠过道的座位？"),
        ("A", "A window seat, please.", "请给我靠窗的座位。"),
        ("B", "Here is your boarding pass. Have a nice flight.", "这是您的登机牌。祝您旅途愉快。"),
    ]),
    ("餐馆点餐", "At the Restaurant", "0x3a241d", [
        ("B", "Good evening. A table for two?", "晚上好。两位吗？"),
        ("A", "Yes, please. Can we sit by the window?", "是的。我们可以坐在窗边吗？"),
        ("B", "Of course. Here is the menu.", "当然可以。这是菜单。"),
        ("A", "What do you recommend?", "您推荐什么？"),
        ("B", "The fish soup is very good today.", "今天的鱼汤非常好。"),
        ("A", "Then I'll have the soup and a green salad.", "那我要鱼汤和一份蔬菜沙拉。"),
        ("B", "Anything to drink?", "要喝点什么吗？"),
        ("A", "Just water, thank you.", "只要水，谢谢。"),
    ]),
]

lessons.BASE_FORMS.update({
    "flying": "fly", "boarding": "board", "recommend": "recommend",
})
lessons.KEEP_CASE.update({"London", "I'll"})


def speak(speaker, text, workdir):
    """Samples and rate of one line in its speaker's voice, trimmed of silence."""
    lessons.VOICE = SPEAKERS[speaker][1]
    return lessons.synthesize(text, workdir)


def drawtext(text, x, y, size, colour="white", enable=None):
    # ffmpeg filter syntax: ":" and "'" inside a value are escaped with "\".
    text = text.replace("\\", "\\\\").replace(":", "\\:").replace("'", "\\'")
    f = "drawtext=fontfile=%s:text='%s':x=%s:y=%s:fontsize=%d:fontcolor=%s" % (FONT, text, x, y, size, colour)
    if enable:
        f += ":enable='%s'" % enable
    return f


def picture_filters(scene, lines):
    """The filter chain that draws the scene over its background; lines are (speaker, start, end)."""
    # Everything stands clear of the picture's edges, which the small video panel and its size
    # presets crop: the scene's name, the clock under it, the speakers.
    chain = [drawtext(scene, "(w-text_w)/2", 22, 20)]
    for key, (name, _, colour, left) in SPEAKERS.items():
        spoken = "+".join("between(t,%.2f,%.2f)" % (s, e) for who, s, e in lines if who == key) or "0"
        chain.append("drawbox=x=%d:y=62:w=80:h=90:color=yellow:t=fill:enable='%s'" % (left - 4, spoken))
        chain.append("drawbox=x=%d:y=66:w=72:h=82:color=%s:t=fill" % (left, colour))
        chain.append("drawbox=x=%d:y=74:w=24:h=24:color=0xf2d0a4:t=fill" % (left + 24))
        chain.append(drawtext(name, "%d+(72-text_w)/2" % left, 156, 14))
    chain.append(drawtext("%{pts:hms}", 16, 46, 11, "gray"))
    return ",".join(chain)


def build_lesson(n, scene, background, sentences, out, workdir):
    pcm = []
    rate = None
    records = []
    timeline = []
    for i, (speaker, english, chinese) in enumerate(sentences):
        samples, r = speak(speaker, english, workdir)
        if rate is None:
            rate = r
            pcm.extend([0] * int(LEAD_IN * rate))
        elif r != rate:
            raise SystemExit("espeak-ng changed its sample rate")
        start = len(pcm) / rate
        pcm.extend(samples)
        end = len(pcm) / rate
        pcm.extend([0] * int((GAP if i + 1 < len(sentences) else TAIL) * rate))
        records.append(lessons.record(english, chinese, start, end))
        timeline.append((speaker, start, end))

    wav_path = lessons.write_wav(os.path.join(workdir, "lesson.wav"), pcm, rate)
    duration = len(pcm) / rate
    video = os.path.join(out, "Sound", COURSE, "%d.wmv" % n)
    os.makedirs(os.path.dirname(video), exist_ok=True)
    subprocess.run(["ffmpeg", "-hide_banner", "-loglevel", "error", "-y", "-bitexact",
                    "-f", "lavfi", "-i", "color=c=%s:s=320x240:r=10:d=%.2f" % (background, duration),
                    "-i", wav_path,
                    "-vf", picture_filters(scene, timeline),
                    "-c:v", "wmv2", "-b:v", "32k", "-g", "100",
                    "-c:a", "wmav2", "-b:a", "32k", "-ac", "1", "-ar", "22050",
                    "-shortest", video], check=True)
    lessons.write_rtf(os.path.join(out, "Book", COURSE, "%d.dat" % n),
                      "*" + "".join(rec + "*" for rec in records))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "data")
    with tempfile.TemporaryDirectory() as workdir:
        for n, (_, scene, background, sentences) in enumerate(LESSONS, start=1):
            build_lesson(n, scene, background, sentences, out, workdir)
    titles = [title for title, _, _, _ in LESSONS]
    lessons.write_rtf(os.path.join(out, "SETTING", "booklist", COURSE + ".dat"),
                      "^" + "".join(t + "^" for t in titles))
    lessons.write_rtf(os.path.join(out, "SETTING", "studylist", COURSE + ".dat"),
                      "*" + "".join(t + "###########①②③④⑤⑥⑦#########*" for t in titles))
    lessons.write_rtf(os.path.join(out, "SETTING", "Results", COURSE + ".dat"),
                      "^" + "".join("☆" + t + "^" for t in titles))


if __name__ == "__main__":
    main()
