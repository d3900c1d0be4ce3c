"""A small RTF writer for the documents of the program folder.

A document is a list of paragraphs, each a (style, text) pair; style is "title",
"heading", "example", "chinese" or "body". The plain text of the document is the
texts joined by line breaks, so a reader finds every text exactly as given.
Standard library only.
"""

import os

STYLES = {
    "title": "\\b\\fs32 ",
    "heading": "\\b\\fs24 ",
    "example": "\\i\\fs21 ",
    "chinese": "\\cf1\\fs21 ",
    "body": "\\fs21 ",
    "link": "\\cf2\\ul\\fs24 ",
}


def escape(text):
    """ASCII as is with \\ { } escaped, every other character as \\uN?."""
    out = []
    for ch in text:
        code = ord(ch)
        if ch in "\\{}":
            out.append("\\" + ch)
        elif 32 <= code < 127:
            out.append(ch)
        elif code > 0xFFFF:
            hi = 0xD800 + ((code - 0x10000) >> 10)
            lo = 0xDC00 + ((code - 0x10000) & 0x3FF)
            out.append("\\u%d?\\u%d?" % (hi - 65536, lo - 65536))
        else:
            out.append("\\u%d?" % (code - 65536 if code > 32767 else code))
    return "".join(out)


def rtf_document(paragraphs):
    body = []
    for i, (style, text) in enumerate(paragraphs):
        body.append("\\pard\\plain\\f0" + STYLES[style] + escape(text))
        if i + 1 < len(paragraphs):
            body.append("\\par\n")
    return ("{\\rtf1\\ansi\\ansicpg936\\deff0{\\fonttbl{\\f0\\fnil\\fcharset134 NSimSun;}}"
            "{\\colortbl;\\red80\\green80\\blue80;\\red0\\green70\\blue160;}\\uc1\n"
            + "".join(body) + "}\n")


def write_document(path, paragraphs):
    """Writes the document through a temporary file renamed over the old one."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    temp = path + ".tmp"
    with open(temp, "w", encoding="ascii", newline="") as f:
        f.write(rtf_document(paragraphs))
    os.replace(temp, path)
