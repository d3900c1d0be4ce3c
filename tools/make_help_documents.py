#!/usr/bin/env python3
"""Writes the help documents of the program folder.

Under data/ (or the folder given as the first argument):
  SETTING/download.rtf   the offline voice pack, with its two download lines
  SETTING/question.htm   questions and answers, opened in the web browser
Standard library only.
"""

import html
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from rtf_writer import write_document  # noqa: E402

DOWNLOAD = [
    ("title", "离线语音包"),
    ("body", "课文的语音文件平时在打开课文时从网上下载。网络不稳定或者无法连接时，"
             "可以一次下载整套教材的离线语音包，解压后放进程序文件夹，以后学习就不再需要联网。"),
    ("heading", "下载"),
    ("body", "点击下面一行即可在浏览器中打开下载页面，两个地址的内容相同："),
    ("link", "离线语音包下载地址1（推荐）"),
    ("link", "离线语音包下载地址2（备选）"),
    ("heading", "安装"),
    ("body", "1. 退出本软件。"),
    ("body", "2. 把下载的压缩包解压到程序文件夹下的 Sound 文件夹，每套教材一个文件夹，"
             "文件夹名与教材名相同，例如 Sound\\日常英语口语句库\\1.mp3。"),
    ("body", "3. 重新运行本软件，打开课文即可直接播放，不再下载。"),
    ("heading", "说明"),
    ("body", "已经下载过的课文语音会保留，安装语音包时可以覆盖，也可以保留原来的文件。"
             "如果下载地址没有设置，点击下载行时软件会给出提示。"),
]

QUESTIONS = [
    ("课文的语音从哪里来？",
     "打开课文时软件先在 Sound 文件夹里找语音文件，找不到就从网上下载。"
     "也可以在“更多”菜单中选择“下载离线语音包”，一次装好整套教材的语音。"),
    ("为什么听不到声音？",
     "请先检查系统音量和软件右上角的音量设置。如果默认引擎无法播放，"
     "可以在设置中切换到“备用引擎”再试。"),
    ("学习记录保存在哪里？",
     "所有记录都保存在程序文件夹的 SETTING 文件夹中，退出软件时写入。"
     "复制整个程序文件夹即可把学习记录带到另一台电脑。"),
    ("怎样标记生词？",
     "在全文模式下按 F1 打开生词选择器，勾选要学习的单词后点击“确定”，"
     "课文中的这些单词就会标成生词。"),
    ("怎样查看语法和音标？",
     "在全文模式的设置菜单中打开“辅助功能”，选择“语法教程”或“音标教程”。"
     "音标教程中点击任何一个音标都可以听到它的读音。"),
    ("怎样自己做课本？",
     "软件提供五本自建课本，可以逐句或成批加入句子，并配上自己的录音。"),
]


def question_page():
    items = "\n".join(
        "<dt>%s</dt>\n<dd>%s</dd>" % (html.escape(q), html.escape(a)) for q, a in QUESTIONS)
    return """<!DOCTYPE html>
<html lang="zh-CN">
<head>
<meta charset="utf-8">
<title>常见问题</title>
<style>
body { font-family: sans-serif; max-width: 44em; margin: 2em auto; line-height: 1.6; color: #222; }
h1 { font-size: 1.4em; border-bottom: 2px solid #4a78b0; padding-bottom: .3em; }
dt { font-weight: bold; margin-top: 1.2em; }
dd { margin-left: 1.5em; }
</style>
</head>
<body>
<h1>常见问题</h1>
<dl>
%s
</dl>
</body>
</html>
""" % items


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "data")
    setting = os.path.join(root, "SETTING")
    write_document(os.path.join(setting, "download.rtf"), DOWNLOAD)
    temp = os.path.join(setting, "question.htm.tmp")
    with open(temp, "w", encoding="utf-8", newline="\n") as f:
        f.write(question_page())
    os.replace(temp, os.path.join(setting, "question.htm"))


if __name__ == "__main__":
    main()
