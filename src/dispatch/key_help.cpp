/*
 * Puts together the help text for a mode panel and shows it in a message box. ShowKeyHelp picks a
 * builder by the label clicked, and the builders join their own lines with small shared lists, so
 * an edit to a shared list changes the help of several screens. The text only describes the keys;
 * what they do is decided in KeyAction and the methods it calls, so both need changing together.
 */
#include "dispatch/dispatch.h"

#include <initializer_list>

#include <QStringList>

#include "app/form1.h"
#include "platform/msgbox.h"
#include "platform/vb.h"

namespace {
// The literals are narrow strings decoded as UTF-8, so their bytes must be UTF-8 or the Chinese
// text comes out garbled.
QStringList Lines(std::initializer_list<const char*> lines)
{
    QStringList out;
    for (const char* line : lines)
        out << QString::fromUtf8(line);
    return out;
}

QStringList FullTextHelp()
{
    // The empty entries become blank lines around the section headings once the list is joined.
    return Lines({
                  "【主要快捷键/操作说明】",
                  "",
                  "点击句子：选择并朗读句子",
                  "点击页面空白处：暂停朗读，右键点击弹出功能菜单",
                  "右键点击句中单词（或Alt键+左键点击单词）：查词并朗读",
                  "双击英文句子：英文模式中显示中文句子",
                  "",
                  "【辅助快捷键/操作说明】",
                  "",
                  "鼠标按住句中单词（或查词窗口中的单词）：查看单词详解",
                  "Alt键+鼠标按住句中单词（或查词窗口中的文本图标）：单词填空",
                  "Ctrl键+鼠标右键点击句中单词：添加或取消生词",
                  "Ctrl键+鼠标点击句子：添加或取消重点句",
                  "Ctrl键+鼠标点击查词窗口中的单词：网络查词",
                  "Shift键+鼠标点击句子：将当前句子导入笔记本",
                  "F1：生词选择器",
                  "F2：重点句选择器",
                  "F3：查看/添加当前句注释",
                  "F4：查看/添加当前课程笔记",
                  "F5：查看课文统计",
                  "F6：查看教材简介",
                  "F7：课程复习",
                  "",
                  "【生词列表快捷键/操作说明】",
                  "",
                  "点击生词列表中的单词：朗读单词，右键点击弹出功能菜单",
                  "双击生词列表中的单词：查看并朗读单词所在句",
                  "按住生词列表中的单词：查看单词详解",
                  "Alt键+按住生词列表中的单词（或按住右侧文本图标）：单词填空",
                  "Ctrl键+鼠标点击生词列表中的单词：网络查词"});
}

// The keys every sentence-dictation screen shares: replay, hints, restart and the sentence keys.
QStringList SentenceKeys()
{
    return Lines({"F9： 朗读句子", "F10：英文句子提示", "F11：中文句子提示", "F12：重做当前句子",
                  "PageUp或上方向键：上一句", "PageDown或下方向键：下一句"});
}

// The order matters: DictationHelp takes these two lines by position, speed as 0 and A-B as 1.
QStringList SpeedAndABKeys()
{
    return Lines({"Ctrl+F9：常速朗读-慢速朗读切换", "Alt键：A-B复读（朗读时连续按下选择AB点并复读）"});
}

// The letter-by-letter line must stay first, because FillInHelp keeps just that one.
QStringList FillKeys()
{
    return Lines({"“\\”键：逐字母填写单词", "“=”键：填写单词"});
}

QStringList PauseKey()
{
    return Lines({"Pause Break键：暂停朗读"});
}

QStringList DictationHelp(bool test)
{
    // The test list leaves out the lines on filling and deleting words, and returns before the
    // practice list is built.
    if (test)
        return Lines({"鼠标右键点击光标处的单词：弹出提示菜单，点击相应选项可提示；连续点击顺序提示。",
                      "鼠标点击句中已拼写的单词：查词并朗读", "鼠标按住“提示”按钮：提示整条句子",
                      "F6：单词词义、字母、读音等顺序提示（连续按下）"}) +
               SentenceKeys() + SpeedAndABKeys() + PauseKey();
    // Practice names the A-B key before the speed key, so the lines are picked one by one in
    // swapped order. A third line added to SpeedAndABKeys would not show up here.
    const QStringList speedAndAB = SpeedAndABKeys();
    return Lines({"鼠标点击光标处的单词：逐字母填写该单词，右键点击可提示", "鼠标点击句中已拼写的单词：查词并朗读",
                  "鼠标按住“删除”按钮：快速删除单词/重置当前句子", "鼠标按住“填写”按钮：快速填写单词/显示整条句子",
                  "鼠标按住“提示”按钮：提示整条句子", "F6：单词词义、字母、读音等顺序提示（连续按下）",
                  "F7或左方向键：删除单词", "F8或右方向键：填写并跳转下一词"}) +
           SentenceKeys() + QStringList{speedAndAB[1], speedAndAB[0]} + FillKeys() + PauseKey();
}

QStringList FillInHelp(bool test)
{
    // SentenceKeys does not fit this screen, as PageUp and PageDown step through words here and
    // not sentences.
    const QStringList keys = Lines({"F9： 朗读句子", "F11：中文句子提示", "PageUp或上方向键：上一词",
                                    "PageDown或下方向键：下一词"});
    if (test)
        return keys;
    // The mouse lines come before the common keys, and mid(0, 1) cuts the fill keys down to the
    // "\\" line.
    return Lines({"鼠标点击填空词：逐字母填写当前单词，填写后继续点击进入下一词；右键点击弹出提示菜单，点击相应选项可以提示",
                  "鼠标点击句中其它单词：指定填空词", "鼠标点击单词提示文本：查词并朗读", "F7或左方向键：删除当前单词",
                  "F8或右方向键：填写当前单词"}) +
           keys + FillKeys().mid(0, 1);
}

QStringList ReverseHelp(bool test)
{
    QStringList out = Lines({"鼠标点击句中隐藏的单词：指定需要拼写的单词，连续点击顺序提示，点击空白处可以关闭提示窗口",
                             "鼠标点击句中显示的单词：查词并朗读，右键点击可以将单词重新设为隐藏状态"});
    // The list grows in steps so that the practice-only lines land in the middle: this one after
    // the mouse clicks on the sentence, the fill keys just before the pause key.
    if (!test)
        out << QStringLiteral("鼠标点击拼写框：逐字母填写当前单词，右键点击可提示");
    out += Lines({"鼠标按住“提示”按钮：提示整条句子", "F6：单词词义、字母、读音等顺序提示（连续按下）",
                  "F7或左方向键：前移需要拼写的单词", "F8或右方向键：后移需要拼写的单词"});
    out += SentenceKeys() + SpeedAndABKeys();
    if (!test)
        out += FillKeys();
    return out + PauseKey();
}

QStringList TypingHelp()
{
    return Lines({"鼠标点击隐藏状态的英文：显示英文句子", "鼠标点击隐藏状态的中文：显示中文句子",
                  "鼠标右键点击显示的英文句子：查词并朗读", "回车键：检查句子", "F7：向前删除句子", "F8：向后填写句子"}) +
           SentenceKeys() + SpeedAndABKeys() + PauseKey();
}
}  // namespace

// The "更多" link of a mode panel: the reading stops and the panel's mouse actions and keys are
// listed, for practice or test as the mode stands at the moment of the click.
void Dispatch::ShowKeyHelp(int index)
{
    // This comes before the switch, so an index without help text still pauses the reading, though
    // no box appears.
    w.playback.VoicePause();
    const bool practice = w.WriteTestMode == 0;
    QStringList lines;
    switch (index) {
    case kFullTextKeyHelp: lines = FullTextHelp(); break;
    case kDictationKeyHelp: lines = DictationHelp(!practice); break;
    // Fill-in takes its test state from the string TM48, while dictation and reverse dictation
    // follow WriteTestMode.
    case kFillInKeyHelp: lines = FillInHelp(w.TM48 == QStringLiteral("1")); break;
    case kReverseKeyHelp: lines = ReverseHelp(!practice); break;
    case kTypingKeyHelp: lines = TypingHelp(); break;
    default: return;
    }
    const QString text = lines.join(QStringLiteral("\r\n"));
    const QString title = index == kFullTextKeyHelp ? QStringLiteral("快捷键 & 操作说明") : QStringLiteral("操作说明 & 快捷键");
    platform::MsgBox(text, platform::vbInformation, title);
}
