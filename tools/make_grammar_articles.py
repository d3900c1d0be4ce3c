#!/usr/bin/env python3
"""Writes the grammar articles SETTING/Grammar/<title>.txt, one for every title of
the grammar tree, from the one source tools/grammar/articles.txt.

Under data/ (or the folder given as the first argument). The titles are read from
the tree table in src/reference/grammar_topics.cpp, so every node of the tree has
its article; a title without a section, or a section without a title, stops the
run before anything is written. Each article is an RTF document (ASCII, so also
valid UTF-8): the title, the explanation and the examples with their Chinese.
Standard library only.
"""

import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from rtf_writer import write_document  # noqa: E402

TREE = os.path.join(HERE, "..", "src", "reference", "grammar_topics.cpp")
SOURCE = os.path.join(HERE, "grammar", "articles.txt")


def tree_titles():
    with open(TREE, encoding="utf-8") as f:
        titles = re.findall(r'^\s*\{(?:true|false), "(.*)"\},$', f.read(), re.M)
    if len(titles) != 219:
        raise SystemExit("expected 219 nodes in %s, found %d" % (TREE, len(titles)))
    return titles


def sections():
    """{title: [(style, text), ...]} in source order."""
    found, title = {}, None
    with open(SOURCE, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if line.startswith("## "):
                title = line[3:]
                if title in found:
                    raise SystemExit("%s:%d: second section for %r" % (SOURCE, number, title))
                found[title] = []
            elif not line.strip() or line.startswith("#"):
                continue
            elif title is None:
                raise SystemExit("%s:%d: text before the first section" % (SOURCE, number))
            elif line.startswith("> "):
                english, sep, chinese = line[2:].partition(" | ")
                if not sep:
                    raise SystemExit("%s:%d: an example needs \" | \" before its Chinese" % (SOURCE, number))
                found[title].append(("example", english))
                found[title].append(("chinese", chinese))
            else:
                found[title].append(("body", line))
    return found


def article(title, paragraphs):
    body = [p for p in paragraphs if p[0] == "body"]
    examples = [p for p in paragraphs if p[0] != "body"]
    if not body or not examples:
        raise SystemExit("%r needs an explanation and an example" % title)
    return [("title", title)] + body + [("heading", "例句")] + examples


def safe_file_name(title):
    if not title or title in (".", "..") or any(c in title for c in "/\\\0") or title.startswith("."):
        raise SystemExit("%r cannot be a file name" % title)
    return title + ".txt"


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "data")
    folder = os.path.realpath(os.path.join(root, "SETTING", "Grammar"))
    titles, found = tree_titles(), sections()
    missing = [t for t in dict.fromkeys(titles) if t not in found]
    extra = [t for t in found if t not in titles]
    if missing or extra:
        raise SystemExit("titles without a section: %s\nsections without a title: %s" % (missing, extra))
    for title in dict.fromkeys(titles):
        path = os.path.join(folder, safe_file_name(title))
        if os.path.dirname(os.path.realpath(path)) != folder:
            raise SystemExit("%r leaves the output folder" % title)
        write_document(path, article(title, found[title]))
    print("%d articles in %s" % (len(found), folder))


if __name__ == "__main__":
    main()
