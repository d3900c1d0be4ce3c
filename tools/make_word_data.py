#!/usr/bin/env python3
"""Builds the program's word data from the open word lists in ../shared/words.

Writes, under data/ (or the folder given as the second argument; the first
argument is the word-list folder, default ../../shared/words from this file):
  SETTING/lib.dll            word library: "$" headword "[" phonetic "]" meaning "$" ...
  SETTING/wg.dll             phrase library, same form
  SETTING/Level/1.dat..5.dat frequency-star lists: "$" word "$" word ... "$"
  SETTING/Level/S1.dat..S7.dat exam lists (S5 and S7 stay empty: no open list)
  Dic/<letter>/<word>.txt    tagged dictionary entries for the words of the lessons
                             (the sample course and the video lessons of
                             make_video_lessons.py), with their sentences as examples
  LICENSES-words.txt         the notices of the word lists

All of them are 8-bit text in the Chinese code page (GBK), no byte-order mark;
the library, phrase and level files hold no line break, the dictionary entries
end their lines with a line feed.

Phonetics come from espeak-ng (British voice) and are written in the ASCII code
of the phonetic font "pron": letters stand for themselves, ":" is the length
mark, "," the secondary stress, and the ten digits stand for the ten symbols
that ASCII lacks (see PRON_DIGITS). Standard library only; needs espeak-ng.
"""

import concurrent.futures
import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from make_sample_course import LESSONS as SAMPLE_LESSONS, lesson_words  # noqa: E402
# Importing the video lessons also gives lesson_words their inflected words' base forms.
from make_video_lessons import LESSONS as VIDEO_LESSONS  # noqa: E402

LIBRARY_SIZE = 8000   # headwords taken from the frequency list, before the lesson words

# Exam vocabularies in the order their meanings are preferred.
VOCABULARIES = ["初中", "高中", "四级", "六级", "托福", "考研", "SAT"]
# Exam lists: S1 初中, S2 高中, S3 四级, S4 六级, S5 雅思, S6 托福, S7 GRE.
EXAM_LISTS = {"S1": "初中", "S2": "高中", "S3": "四级", "S4": "六级",
              "S5": None, "S6": "托福", "S7": None}
# Frequency stars by rank in the frequency list (first and last rank, inclusive).
STAR_RANKS = {5: (1, 700), 4: (701, 1750), 3: (1751, 3650),
              2: (3651, 7350), 1: (7351, 14600)}

# The "pron" font draws these ten digits as the phonetic symbols ASCII lacks.
PRON_DIGITS = {"ŋ": "0", "ˈ": "1", "ə": "2", "æ": "3", "ʌ": "4",
               "ɔ": "5", "θ": "6", "ð": "7", "ʃ": "8", "ʒ": "9"}

# Meanings of the words of the lessons that no open list has.
OWN_MEANINGS = {
    "Amy": "n. 艾米（女子名）",
    "Ben": "n. 本（男子名）",
    "Kate": "n. 凯特（女子名）",
    "I": "pron. 我",
    "I'm": "I am 的缩写：我是",
    "I'll": "I will 的缩写：我将，我会",
    "it's": "it is 或 it has 的缩写",
    "don't": "do not 的缩写：不，别",
    "you're": "you are 的缩写：你是，你们是",
    "fitting": "n. 试穿；试衣 adj. 合适的，恰当的",
    "thanks": "int. 谢谢 n. 感谢",
}

# Everyday phrases of two or three words for the phrase library, with meanings
# of our own; the phrases of the open lists are added to these.
OWN_PHRASES = [
    ("a lot of", "许多，大量"), ("all right", "好的；没问题；安然无恙"),
    ("as well", "也，还"), ("at first", "起初，首先"), ("at home", "在家"),
    ("at last", "终于，最后"), ("at least", "至少"), ("at once", "立刻，马上"),
    ("bus stop", "公交车站"), ("by the way", "顺便问一下，顺便说一句"),
    ("come back", "回来"), ("come in", "进来"), ("come on", "快点；加油；得了吧"),
    ("each other", "互相，彼此"), ("excuse me", "打扰一下；对不起；请原谅"),
    ("find out", "查明，弄清楚"), ("fitting room", "试衣间"),
    ("for example", "例如"), ("get back", "回来；取回"), ("get off", "下车"),
    ("get on", "上车；进展"), ("get to", "到达"), ("get up", "起床"),
    ("give up", "放弃"), ("go ahead", "继续；请便"), ("go on", "继续；发生"),
    ("go out", "出去；熄灭"), ("good morning", "早上好"), ("good night", "晚安"),
    ("have to", "不得不，必须"), ("how much", "多少（钱）"),
    ("how often", "多久一次"), ("in front of", "在……前面"),
    ("in time", "及时"), ("look after", "照顾，照看"), ("look for", "寻找"),
    ("look forward to", "期待，盼望"), ("look out", "小心，当心"),
    ("make sure", "确保，务必"), ("next to", "紧挨着，在……旁边"),
    ("no problem", "没问题"), ("of course", "当然"), ("on foot", "步行"),
    ("on sale", "减价出售；有售"), ("on time", "准时"), ("over there", "在那边"),
    ("pick up", "捡起；接（人）；学会"), ("put on", "穿上；戴上"),
    ("right now", "现在，马上"), ("see you", "再见"), ("sit down", "坐下"),
    ("slow down", "放慢速度"), ("take off", "脱下；起飞"),
    ("thank you", "谢谢你"), ("train station", "火车站"), ("try on", "试穿"),
    ("turn left", "向左转"), ("turn right", "向右转"), ("turn off", "关掉"),
    ("turn on", "打开"), ("wait for", "等待"), ("wake up", "醒来；叫醒"),
    ("what about", "……怎么样"), ("you're welcome", "不客气"),
]
# Entries of the open lists that are not phrases (a word with a stray letter).
NOT_PHRASES = {"Iron Fe", "Oxygen O", "undersize d", "chain stores"}

ESPEAK = ["espeak-ng", "-q", "--ipa", "-v", "en-gb"]


def read_tsv(path):
    rows = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            parts = line.rstrip("\n").split("\t")
            if len(parts) >= 2 and parts[0]:
                rows.append((parts[0], parts[1]))
    return rows


def gbk_safe(text):
    """Text that the Chinese code page can hold: the few phonetic symbols some
    meanings carry become their ASCII look-alikes; nothing else is changed."""
    text = text.replace("ː", ":").replace("ˈ", "'").replace("ɪ", "i").replace("ə", "e")
    return "".join(ch if can_gbk(ch) else "?" for ch in text)


def can_gbk(ch):
    try:
        ch.encode("gbk")
        return True
    except UnicodeEncodeError:
        return False


def clean_meaning(text):
    """A meaning fit for the "$"-framed files: no "$", no line break, GBK only."""
    text = text.replace("$", "＄").replace("\r", " ").replace("\n", " ").strip()
    return gbk_safe(text)


# ---- phonetics -------------------------------------------------------------

CONSONANTS = ["tʃ", "dʒ", "p", "b", "t", "d", "k", "ɡ", "g", "f", "v", "θ", "ð",
              "s", "z", "ʃ", "ʒ", "h", "m", "n", "ŋ", "l", "ɹ", "r", "w", "j", "x", "ʔ"]
TWO_ONSETS = ({a + b for a in ["p", "b", "k", "ɡ", "g", "f", "θ", "ʃ"] for b in ["ɹ", "r", "l"]}
              | {a + b for a in ["t", "d"] for b in ["ɹ", "r", "w"]}
              | {a + "w" for a in ["k", "ɡ", "g", "s", "θ"]}
              | {a + "j" for a in ["p", "b", "t", "d", "k", "ɡ", "g", "f", "v", "m", "n", "h", "l", "s"]}
              | {"s" + b for b in ["p", "t", "k", "m", "n", "l", "f"]})
THREE_ONSETS = {"s" + a + b for a in ["p", "t", "k"] for b in ["ɹ", "r", "l", "j", "w"]}


def ipa_segments(ipa):
    """Splits espeak-ng IPA into consonants, stress marks and vowel runs."""
    segs = []
    i = 0
    while i < len(ipa):
        if ipa[i] in "ˈˌ":
            segs.append(("stress", ipa[i]))
            i += 1
            continue
        for c in CONSONANTS:
            if ipa.startswith(c, i):
                segs.append(("cons", c))
                i += len(c)
                break
        else:
            if segs and segs[-1][0] == "vowel":
                segs[-1] = ("vowel", segs[-1][1] + ipa[i])
            else:
                segs.append(("vowel", ipa[i]))
            i += 1
    return segs


def onset_length(cluster):
    """How many consonants at the end of a cluster can open a syllable."""
    for n in (3, 2):
        if len(cluster) >= n:
            tail = "".join(cluster[-n:])
            if (n == 3 and tail in THREE_ONSETS) or (n == 2 and tail in TWO_ONSETS):
                return n
    return 1 if cluster and cluster[-1] != "ŋ" else 0


def move_stress(ipa):
    """espeak-ng puts a stress mark before the stressed vowel; dictionaries put it
    before the syllable, so the mark moves left over the syllable's onset. A word
    of one syllable carries no stress mark, as in dictionaries."""
    return " ".join(move_word_stress(word) for word in ipa.split(" "))


def move_word_stress(ipa):
    segs = ipa_segments(ipa)
    if sum(1 for kind, _ in segs if kind == "vowel") <= 1:
        return "".join(t for kind, t in segs if kind != "stress")
    out = []
    for kind, text in segs:
        if kind == "stress":
            cluster_start = len(out)
            while cluster_start > 0 and out[cluster_start - 1][0] == "cons":
                cluster_start -= 1
            cluster = [t for _, t in out[cluster_start:]]
            n = onset_length(cluster) if cluster_start > 0 else len(cluster)
            out.insert(len(out) - n, (kind, text))
        else:
            out.append((kind, text))
    return "".join(t for _, t in out)


VOWEL_MAP = [  # longest first; espeak-ng British symbols to the dictionary notation
    ("aɪ", "ai"), ("aʊ", "au"), ("eɪ", "ei"), ("əʊ", "əu"), ("ɔɪ", "ɔi"),
    ("ɪə", "iə"), ("eə", "eə"), ("ʊə", "uə"), ("ɑː", "a:"), ("ɜː", "ə:"),
    ("ɔː", "ɔ:"), ("iː", "i:"), ("uː", "u:"), ("ɪ", "i"), ("ᵻ", "i"),
    ("ʊ", "u"), ("ɒ", "ɔ"), ("ɐ", "ə"), ("ɛ", "e"), ("ɑ", "a"), ("a", "æ"),
    ("ɚ", "ə"), ("ɝ", "ə:"), ("ɹ", "r"), ("ɾ", "t"), ("ɡ", "g"), ("ɬ", "l"),
    ("x", "k"), ("ʔ", ""), ("ː", ":"), ("ˌ", ","), ("ʲ", ""), ("\u0329", ""),
    ("o", "ɔ"), ("-", ""), (" ", " "),
]


def pron_code(ipa):
    """The ASCII code of the "pron" font for one espeak-ng IPA transcription."""
    ipa = move_stress(ipa.strip())
    out = []
    i = 0
    while i < len(ipa):
        for src, dst in VOWEL_MAP:
            if ipa.startswith(src, i):
                out.append(dst)
                i += len(src)
                break
        else:
            out.append(ipa[i])
            i += 1
    text = "".join(out)
    text = "".join(PRON_DIGITS.get(ch, ch) for ch in text)
    # Anything still outside plain ASCII letters and marks is dropped.
    return "".join(ch for ch in text if ch.isascii() and ch not in "[]$")


def espeak_ipa(text):
    try:
        result = subprocess.run(ESPEAK + [text], capture_output=True, text=True,
                                check=True, timeout=30)
    except (subprocess.SubprocessError, OSError):
        return ""
    return " ".join(result.stdout.split())


def phonetics(words):
    """pron code of every word, espeak-ng run in parallel."""
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 4) as pool:
        ipas = list(pool.map(espeak_ipa, words))
    return {w: pron_code(ipa) for w, ipa in zip(words, ipas)}


# ---- files -------------------------------------------------------------------

def write_gbk(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(text.encode("gbk"))


def dollar_list(items):
    return "$" + "".join(item + "$" for item in items)


def library_text(entries):
    return dollar_list("%s[%s]%s" % (w, p, m) for w, p, m in entries)


POS_RE = re.compile(r"(?:^|\s)((?:n|v|vt|vi|adj|adv|prep|conj|pron|art|num|int|interj|"
                    r"abbr|aux|modal|det|a|ad)\.)\s*")


def meaning_items(meaning):
    """(part of speech, [meanings]) pieces of a library meaning."""
    marks = list(POS_RE.finditer(meaning))
    if not marks:
        return [("", split_senses(meaning))]
    items = []
    lead = meaning[:marks[0].start()].strip()
    if lead:
        items.append(("", split_senses(lead)))
    for k, m in enumerate(marks):
        end = marks[k + 1].start() if k + 1 < len(marks) else len(meaning)
        senses = split_senses(meaning[m.end():end])
        if senses:
            items.append((m.group(1), senses))
    return items


def split_senses(text):
    return [s.strip(" ，,") for s in re.split(r"[；;]", text) if s.strip(" ，,")]


def cdata(tag, text):
    return "<%s><![CDATA[%s]]></%s>" % (tag, text, tag)


def dictionary_entry(word, phonetic, meaning, examples, forms):
    """One DictionaryEntryFile block, lines ended by line feeds."""
    lines = ["<单词块>", cdata("单词", word), cdata("单词原型", word),
             "<单词音标>", cdata("词典音标", phonetic), "</单词音标>", "<单词解释块>"]
    for pos, senses in meaning_items(meaning):
        lines.append("<单词项>")
        if pos:
            lines.append(cdata("单词词性", pos))
        lines.append("<基本词义>")
        lines.extend(cdata("解释项", s) for s in senses)
        lines.append("</基本词义>")
        lines.append("</单词项>")
    if examples:
        lines.append("<单词项>")
        lines.append(cdata("预解释", "课文例句"))
        for english, chinese in examples:
            lines += ["<例句>", cdata("例句原型", english), cdata("例句解释", chinese), "</例句>"]
        lines.append("</单词项>")
    lines.append("</单词解释块>")
    if forms:
        lines += ["<词性变化>", "、".join(forms), "</词性变化>"]
    lines.append("</单词块>")
    return "\n".join(lines) + "\n"


# ---- main --------------------------------------------------------------------

def main():
    words_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "..", "shared", "words")
    out = sys.argv[2] if len(sys.argv) > 2 else os.path.join(HERE, "..", "data")

    vocab = {name: read_tsv(os.path.join(words_dir, "levels", name + ".tsv")) for name in VOCABULARIES}
    meanings = {}
    for name in VOCABULARIES:
        for word, meaning in vocab[name]:
            if is_word(word):
                meanings.setdefault(word.lower(), (word, clean_meaning(meaning)))
    frequency = [w for w, _ in read_tsv(os.path.join(words_dir, "frequency.tsv"))]
    base_of = {}
    forms_of = {}
    for base, forms in read_tsv(os.path.join(words_dir, "lemma.tsv")):
        forms_of.setdefault(base.lower(), [f for f in forms.split(",") if f.isalpha()])
        for form in forms.split(","):
            base_of.setdefault(form.lower(), base.lower())

    # Headwords: the most frequent words that have a meaning, a form without one
    # standing for its base form; then every word of the lessons.
    headwords = []
    seen = set()
    for word in frequency:
        if len(headwords) >= LIBRARY_SIZE:
            break
        key = word.lower()
        if key not in meanings:
            key = base_of.get(key, key)
        if key in meanings and key not in seen and " " not in key:
            seen.add(key)
            headwords.append((meanings[key][0], meanings[key][1]))
    lesson_bases = []
    examples = {}
    for english, chinese in lesson_sentences():
        for _, base in lesson_words(english):
            if base not in lesson_bases:
                lesson_bases.append(base)
            examples.setdefault(base, [])
            if (english, chinese) not in examples[base]:
                examples[base].append((english, chinese))
    for base in lesson_bases:
        key = base.lower()
        if key in seen:
            continue
        seen.add(key)
        if key in meanings:
            headwords.append(meanings[key])
        elif base in OWN_MEANINGS:
            headwords.append((base, OWN_MEANINGS[base]))
        else:
            raise SystemExit("no meaning for the lesson word %r" % base)

    phrases = [(p, m) for p, m in OWN_PHRASES]
    known = {p for p, _ in phrases}
    for name in VOCABULARIES:
        for word, meaning in vocab[name]:
            if " " in word and word not in NOT_PHRASES and word not in known and "$" not in word:
                known.add(word)
                phrases.append((word, clean_meaning(meaning)))

    prons = phonetics([w for w, _ in headwords] + [p for p, _ in phrases])

    lib = [(w, prons.get(w, ""), m) for w, m in headwords]
    write_gbk(os.path.join(out, "SETTING", "lib.dll"), library_text(lib))
    write_gbk(os.path.join(out, "SETTING", "wg.dll"),
              library_text((p, prons.get(p, ""), m) for p, m in phrases))

    # Frequency stars by rank; a word keeps the first (highest) rank it has.
    ranked = []
    seen_rank = set()
    for word in frequency:
        if word.lower() not in seen_rank and "$" not in word and word.isascii():
            seen_rank.add(word.lower())
            ranked.append(word)
    for stars, (first, last) in STAR_RANKS.items():
        write_gbk(os.path.join(out, "SETTING", "Level", "%d.dat" % stars),
                  dollar_list(ranked[first - 1:last]))
    for name, source in EXAM_LISTS.items():
        items = [w for w, _ in vocab[source] if is_word(w)] if source else []
        write_gbk(os.path.join(out, "SETTING", "Level", name + ".dat"), dollar_list(items))

    # Dictionary entries for the words of the lessons.
    by_word = {w.lower(): (p, m) for w, p, m in lib}
    for base in lesson_bases:
        phonetic, meaning = by_word[base.lower()]
        forms = [f for f in forms_of.get(base.lower(), []) if f.lower() != base.lower()]
        text = dictionary_entry(base, phonetic, meaning, examples.get(base, [])[:3], forms)
        write_gbk(os.path.join(out, "Dic", base[0].lower(), base + ".txt"), text)

    with open(os.path.join(words_dir, "README.md"), encoding="utf-8") as f:
        readme = f.read()
    notices = readme[readme.index("## Notices"):].split("\n", 1)[1].strip()
    with open(os.path.join(out, "LICENSES-words.txt"), "w", encoding="utf-8") as f:
        f.write("The word library (SETTING/lib.dll), the phrase library (SETTING/wg.dll), "
                "the level lists (SETTING/Level/) and the dictionary entries (Dic/) are "
                "derived from the following open word lists. Phonetics were generated "
                "with espeak-ng; the sample-lesson meanings, phrases and examples not "
                "in these lists are our own.\n\n" + notices.replace("\n\n", "\n\n") + "\n")
    print("library %d entries, phrases %d, dictionary entries %d"
          % (len(lib), len(phrases), len(lesson_bases)))


def lesson_sentences():
    """(English, Chinese) of every sentence of the sample course, then of the
    video lessons, in lesson order."""
    for _, sentences in SAMPLE_LESSONS:
        yield from sentences
    for _, _, _, lines in VIDEO_LESSONS:
        for _, english, chinese in lines:
            yield english, chinese


def is_word(text):
    """A headword of a list: letters, with inner hyphens, apostrophes, dots or
    blanks; abbreviation entries of the lists ("adj.") are left out."""
    return re.fullmatch(r"[A-Za-z](?:[A-Za-z'. -]*[A-Za-z])?", text) is not None


if __name__ == "__main__":
    main()
