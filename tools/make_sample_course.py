#!/usr/bin/env python3
"""Builds the bundled sample course "日常英语口语句库".

Writes, under data/ (or the folder given as the first argument):
  Book/日常英语口语句库/<n>.dat           lesson files (RTF whose plain text is the lesson text)
  SETTING/booklist/日常英语口语句库.dat   lesson title list (RTF)
  SETTING/studylist/日常英语口语句库.dat  study list built from the title list (RTF)
  SETTING/Results/日常英语口语句库.dat    results list, every lesson's dictation not yet done (RTF)
  Sound/日常英语口语句库/<n>.mp3          lesson recordings

Each sentence is synthesised on its own with espeak-ng, trimmed of its leading
and trailing silence, and the sentences are joined with silence between them;
the start and end seconds of every record are measured from those pieces, so
the times always match the recording. Needs espeak-ng and lame on the PATH.
Standard library only.
"""

import os
import re
import struct
import subprocess
import sys
import tempfile
import wave

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from rtf_writer import escape  # noqa: E402

COURSE = "日常英语口语句库"

VOICE = ["espeak-ng", "-v", "en-us", "-s", "150"]
LEAD_IN = 0.30        # seconds of silence before the first sentence
GAP = 0.60            # seconds of silence between two sentences
TAIL = 0.50           # seconds of silence after the last sentence
MARGIN = 0.04         # seconds of the synthesis kept on each side of the speech
SILENCE_LEVEL = 300   # sample amplitude below which the synthesis counts as silent
# The MP3 encoder and decoder together put this many samples of silence in front
# of the audio (576 + 529); the times are moved by the same amount so that they
# match the decoded MP3 rather than the WAV it was made from.
MP3_DELAY_SAMPLES = 1105

# (title, [(English, Chinese), ...]) for lessons 1, 2, 3.
LESSONS = [
    ("见面问候", [
        ("Good morning, Amy.", "早上好，艾米。"),
        ("Good morning, Ben. How are you today?", "早上好，本。你今天怎么样？"),
        ("I'm fine, thanks. And you?", "我很好，谢谢。你呢？"),
        ("Not bad. I just got back from a trip.", "还不错。我刚旅行回来。"),
        ("Really? Where did you go?", "真的吗？你去哪儿了？"),
        ("I visited my sister in the south.", "我去南方看望了我姐姐。"),
        ("That sounds nice. Let me introduce my friend.", "听起来真不错。我来介绍一下我的朋友。"),
        ("This is Kate. She works in the same office as me.", "这是凯特。她和我在同一个办公室工作。"),
        ("Nice to meet you, Kate.", "很高兴认识你，凯特。"),
        ("Nice to meet you too.", "我也很高兴认识你。"),
        ("Sorry, I have to go now. See you later!", "抱歉，我现在得走了。回头见！"),
        ("Have a good day!", "祝你今天过得愉快！"),
    ]),
    ("逛街购物", [
        ("Excuse me, can you help me?", "打扰一下，你能帮我一下吗？"),
        ("Of course. What are you looking for?", "当然可以。您在找什么？"),
        ("I'm looking for a warm coat for the winter.", "我想找一件冬天穿的暖和外套。"),
        ("What size do you wear?", "您穿多大号的？"),
        ("Medium, I think. Can I try this one on?", "我想是中号。我能试穿一下这件吗？"),
        ("Sure. The fitting room is over there.", "当然。试衣间在那边。"),
        ("It fits well, but I don't like the color.", "很合身，但我不喜欢这个颜色。"),
        ("We also have it in blue and gray.", "这款还有蓝色和灰色的。"),
        ("I'll take the blue one. How much is it?", "我要蓝色的那件。多少钱？"),
        ("It's ninety dollars, but it's on sale today.", "九十美元，不过今天打折。"),
        ("Great! Can I pay by card?", "太好了！我可以刷卡吗？"),
        ("Yes, of course. Here is your receipt.", "当然可以。这是您的收据。"),
        ("Thank you very much.", "非常感谢。"),
    ]),
    ("问路指路", [
        ("Excuse me, how do I get to the train station?", "打扰一下，请问去火车站怎么走？"),
        ("Go straight ahead and turn left at the second corner.", "一直往前走，到第二个路口向左转。"),
        ("Is it far from here?", "离这儿远吗？"),
        ("No, it's only about ten minutes on foot.", "不远，走路只要十分钟左右。"),
        ("Can I take a bus there?", "我可以坐公交车去吗？"),
        ("Yes, the number five bus stops right in front of it.", "可以，五路公交车就停在车站门口。"),
        ("Where is the nearest bus stop?", "最近的公交车站在哪儿？"),
        ("It's across the street, next to the bank.", "在马路对面，银行旁边。"),
        ("How often do the buses come?", "公交车多久来一班？"),
        ("About every fifteen minutes.", "大约每十五分钟一班。"),
        ("Thank you so much for your help.", "非常感谢你的帮助。"),
        ("You're welcome. Have a nice trip!", "不客气。祝你一路顺风！"),
    ]),
]

# Base forms of the inflected words of the lessons; every other word is its own
# base form in small letters (names, "I" and the contractions keep their case).
BASE_FORMS = {
    "are": "be", "is": "be", "got": "get", "did": "do", "visited": "visit",
    "sounds": "sound", "works": "work", "looking": "look", "fits": "fit",
    "dollars": "dollar", "stops": "stop", "buses": "bus", "minutes": "minute",
    "nearest": "near",
}
KEEP_CASE = {"I", "I'm", "I'll", "Amy", "Ben", "Kate"}

WORD_RE = re.compile(r"[A-Za-z]+(?:'[A-Za-z]+)?")


def base_form(word):
    """The headword of a word as it stands in a sentence."""
    if word in KEEP_CASE:
        return word
    low = word.lower()
    return BASE_FORMS.get(low, low)


def lesson_words(english):
    """(shown, base) for every word of an English sentence, in order."""
    return [(m.group(0), base_form(m.group(0))) for m in WORD_RE.finditer(english)]


def word_markup(english):
    """Field 1 of a record: every word as "^" shown "$" base "$$$$$" "^", the text
    between words unchanged, and a "^" at the start and end where there is none."""
    out = []
    pos = 0
    for m in WORD_RE.finditer(english):
        out.append(english[pos:m.start()])
        out.append("^%s$%s$$$$$^" % (m.group(0), base_form(m.group(0))))
        pos = m.end()
    out.append(english[pos:])
    text = "".join(out)
    if not text.startswith("^"):
        text = "^" + text
    if not text.endswith("^"):
        text = text + "^"
    return text


def record(english, chinese, start, end):
    """A complete 16-field sentence record, each field closed by "#"."""
    fields = [word_markup(english), chinese, "%.2f" % start, "%.2f" % end] + [""] * 12
    return "".join(f + "#" for f in fields)


def rtf_document(text):
    """An RTF document whose plain text is exactly `text`: ASCII as is with
    \\ { } escaped, every other character as \\uN? (signed 16-bit N)."""
    return ("{\\rtf1\\ansi\\ansicpg936\\deff0{\\fonttbl{\\f0\\fnil\\fcharset134 SimSun;}}"
            "\\uc1\\pard\\f0\\fs18 " + escape(text) + "}")


def write_rtf(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="ascii", newline="") as f:
        f.write(rtf_document(text))


def synthesize(text, workdir):
    """Mono 16-bit samples and rate of one sentence spoken by espeak-ng, trimmed
    of silence except a short margin on each side."""
    wav_path = os.path.join(workdir, "sentence.wav")
    subprocess.run(VOICE + ["-w", wav_path, text], check=True)
    with wave.open(wav_path, "rb") as w:
        rate = w.getframerate()
        if w.getnchannels() != 1 or w.getsampwidth() != 2:
            raise SystemExit("espeak-ng gave an unexpected sample format")
        frames = w.readframes(w.getnframes())
    samples = struct.unpack("<%dh" % (len(frames) // 2), frames)
    loud = [i for i, s in enumerate(samples) if abs(s) > SILENCE_LEVEL]
    if not loud:
        return list(samples), rate
    keep = int(MARGIN * rate)
    first = max(0, loud[0] - keep)
    last = min(len(samples), loud[-1] + 1 + keep)
    return list(samples[first:last]), rate


def write_wav(path, pcm, rate):
    """Writes mono 16-bit samples as a WAV file; returns the path."""
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(struct.pack("<%dh" % len(pcm), *pcm))
    return path


def build_lesson(n, title, sentences, out, workdir):
    """Synthesises lesson n, writes its MP3 and lesson file; returns nothing."""
    pcm = []
    rate = None
    records = []
    for i, (english, chinese) in enumerate(sentences):
        samples, r = synthesize(english, workdir)
        if rate is None:
            rate = r
            pcm.extend([0] * int(LEAD_IN * rate))
        elif r != rate:
            raise SystemExit("espeak-ng changed its sample rate")
        start = (len(pcm) + MP3_DELAY_SAMPLES) / rate
        pcm.extend(samples)
        end = (len(pcm) + MP3_DELAY_SAMPLES) / rate
        pcm.extend([0] * int((GAP if i + 1 < len(sentences) else TAIL) * rate))
        records.append(record(english, chinese, max(start, 0.01), end))

    wav_path = write_wav(os.path.join(workdir, "lesson.wav"), pcm, rate)
    mp3_path = os.path.join(out, "Sound", COURSE, "%d.mp3" % n)
    os.makedirs(os.path.dirname(mp3_path), exist_ok=True)
    # Mono, 48 kbps constant rate, at the synthesis rate (22050 Hz), no ID3 tag.
    subprocess.run(["lame", "--quiet", "-m", "m", "-b", "48", "--cbr",
                    "--resample", "22.05", "--noreplaygain", "-t",
                    wav_path, mp3_path], check=True)

    lesson_text = "*" + "".join(rec + "*" for rec in records)
    write_rtf(os.path.join(out, "Book", COURSE, "%d.dat" % n), lesson_text)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "data")
    with tempfile.TemporaryDirectory() as workdir:
        for n, (title, sentences) in enumerate(LESSONS, start=1):
            build_lesson(n, title, sentences, out, workdir)
    titles = [title for title, _ in LESSONS]
    write_rtf(os.path.join(out, "SETTING", "booklist", COURSE + ".dat"),
              "^" + "".join(t + "^" for t in titles))
    write_rtf(os.path.join(out, "SETTING", "studylist", COURSE + ".dat"),
              "*" + "".join(t + "###########①②③④⑤⑥⑦#########*" for t in titles))
    write_results(out, titles)


def write_results(out, titles):
    write_rtf(os.path.join(out, "SETTING", "Results", COURSE + ".dat"),
              "^" + "".join("☆" + t + "^" for t in titles))


if __name__ == "__main__":
    main()
