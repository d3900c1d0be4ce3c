#!/usr/bin/env python3
"""Writes the title lists of the course catalogue into data/ (or the folder given
as the first argument): SETTING/booklist/<course>.dat for every course of the
built-in catalogue that has no list yet, for the notebook course "我的笔记本"
(the twenty notebooks "第1笔记本" … "第20笔记本") and for the five self-built
textbooks "[自建]课本1" … "[自建]课本5" (one hundred lessons each). The notebook
course also gets its results list SETTING/Results/我的笔记本.dat, every notebook's
dictation not yet done ("☆"), so that its lesson count reads 20.

The course tree is built from these lists at every start and stops at the first
course whose list is missing, so the bundled folder holds one for every course.
Only the sample course ships lessons; the other courses get placeholder titles
"第1课" … "第10课", whose lesson files a learner installs with the course.

The course names are read from the catalogue table in src/catalog/catalogue.cpp,
the one place that fixes them. Standard library only.
"""

import os
import re
import sys

from make_sample_course import write_rtf

PLACEHOLDER_LESSONS = 10
NOTEBOOKS = 20
SELF_BUILT_LESSONS = 100


def catalogue_rows(source):
    """(kind, name) of every course, notebook and self-built row, in table order."""
    rows = re.findall(r"\{'([CNS])', \"[^\"]*\", \"[^\"]*\", \"([^\"]*)\"", source)
    if not rows:
        sys.exit("no catalogue rows found in the catalogue table")
    return rows


def titles_for(kind):
    if kind == "N":
        return ["第%d笔记本" % n for n in range(1, NOTEBOOKS + 1)]
    if kind == "S":
        return ["第%d课" % n for n in range(1, SELF_BUILT_LESSONS + 1)]
    return ["第%d课" % n for n in range(1, PLACEHOLDER_LESSONS + 1)]


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "data")
    with open(os.path.join(here, "..", "src", "catalog", "catalogue.cpp"), encoding="utf-8") as f:
        rows = catalogue_rows(f.read())
    folder = os.path.join(out, "SETTING", "booklist")
    written = 0
    for kind, name in rows:
        path = os.path.join(folder, name + ".dat")
        if os.path.exists(path):
            continue
        write_rtf(path, "^" + "".join(t + "^" for t in titles_for(kind)))
        written += 1
    for kind, name in rows:
        results = os.path.join(out, "SETTING", "Results", name + ".dat")
        if kind == "N" and not os.path.exists(results):
            write_rtf(results, "^" + "".join("☆" + t + "^" for t in titles_for(kind)))
            written += 1
    print("%d title lists written, %d kept" % (written, len(rows) - written))


if __name__ == "__main__":
    main()
