/*
 * Builds fourteen of the window's fifteen top menus from one constant table and lets the class
 * find menu items by name. BuildCatalogue first registers the window's own items and item arrays
 * under their names, then walks the rows: it finds the parent, expands the indexes, captions and
 * marks, and attaches or creates the items. Headers created on the way join the same name map, so
 * later rows can use them as parents. The maps hold addresses, not copies. The constructor runs
 * this before it ticks ShowTextMode(0), and Form_Load, which renames the notebook items and sets
 * the bullets, relies on the result.
 */
#include "menus/menu_holder.h"

#include <QStringList>

namespace {

// One row places an item, or members of an item array, as the next items of a menu.
//   parent:   the menu: an item's name or an array member "Name(i)".
//   item:     "Name" for one item, "Name 0-2" or "irk 0-3,7-16" for members of an array. A name
//             that is no member of the window makes a submenu header or separator of the menu.
//   captions: "|"-separated, one per member in order; "-" makes a separator; "@reads", "@reads1"
//             (without "不朗读"), "@gaps", "@gaps9" (up to "60秒") and "@speed" are the shared lists.
//   marks:    "hidden" or "tick" for all the row's members, or "hidden 1" / "tick 0-8" for some.
struct Row
{
    // A header that the table itself creates can be named here only in rows after its own. An
    // array member such as "SetBackPass(1)" is reached through its array, so it needs no earlier
    // row to be found.
    const char* parent;
    // One space parts the name from the indexes, and the text is split at every space, so the
    // index list itself must not contain one: "0-3, 7-16" would lose its second range.
    const char* item;
    const char* captions;
    // Rows without marks leave this out and get the empty text, which means unticked and visible.
    // The text starts with a single word, so one row can tick or hide members but not both.
    const char* marks = "";
};

// Row order decides the order of the items in a menu, and a header such as WordReadNum must stand
// before the rows placed under it. The number in a section comment is the menu's place in
// TopMenus; 1 does not occur because BuildMiniSet fills MiniSet. Indexes in parent names are
// member indexes, not positions in the row: "bjk 1-9" starts at 1, so bjk(6) carries the sixth
// caption, "连续播放完成后", and the ReadEnd items go under it.
const Row kCatalogue[] = {
    // 0 RecordSet "跟读对比"
    {"RecordSet", "WordLate 0-2", "浏览模式|点出词义|词义选择"},
    {"RecordSet", "mds", "-"},
    {"RecordSet", "WordReadNum", "单词朗读次数"},
    {"WordReadNum", "WordReadNumSet 0-6", "@reads1"},
    {"RecordSet", "WordIntTime", "单词间隔时间"},
    {"WordIntTime", "WordIntTimeSet 0-8", "@gaps9"},
    {"RecordSet", "vju", "-"},
    {"RecordSet", "RecordModeRead", "句子朗读次数"},
    {"RecordModeRead", "RecordModeReadSet 0-7", "@reads"},
    {"RecordSet", "RecordReadTime", "句子间隔时间"},
    {"RecordReadTime", "RecordReadTimeSet 0-13", "@gaps"},
    {"RecordSet", "mbn", "-"},
    {"RecordSet", "RecordPlayRate", "播放速度"},
    {"RecordPlayRate", "RecordSpeedSet 0-1", "@speed"},
    {"RecordSet", "WordToolColor", "单词标注色"},
    {"RecordSet", "SelectPlayMode 0-3", "-|播放模式|-|查看成绩"},
    {"SelectPlayMode(1)", "RecordModeSet 0-1", "手动进入下一词|自动进入下一词"},
    // 2 BackSet "逆向听写设置"
    {"BackSet", "BackWriteModeSet 0-2", "单词顺序听写|句子自由拼写|听出哪词写哪词"},
    {"BackSet", "mhw", "-"},
    {"BackSet", "BackTestCase", "模式选择"},
    {"BackTestCase", "BackTestSet 0-1", "练习模式（不计分/可用鼠标代替键盘输入）|测试模式（计分/只能使用键盘输入）", "tick 1"},
    {"BackSet", "BackCueOrder", "提示顺序"},
    {"BackCueOrder", "BackOrderNum 0-1", "词义-字母-读音-音标-单词|读音-字母-音标-词义-单词"},
    {"BackSet", "SetBackPass 0-5", "-|设置过关分数|查看评分标准|查看听写成绩|错词统计|-"},
    {"SetBackPass(1)", "SetPass 0-4", "60分|70分|80分|90分|100分"},
    {"BackSet", "BackModeRead", "朗读次数"},
    {"BackModeRead", "BackModeReadSet 0-7", "@reads", "tick"},
    {"BackSet", "BackReadTime", "间隔时间"},
    {"BackReadTime", "BackReadTimeSet 0-13", "@gaps", "tick 0-8"},
    {"BackSet", "BackPlayRate", "播放速度"},
    {"BackPlayRate", "BackSpeedSet 0-1", "@speed"},
    {"BackSet", "BackSetNum 0-3", "-|拼写后读词|提示单词级别|-", "tick 1"},
    {"BackSet", "BackSetChinese", "隐藏中文"},
    // 3 OrderSet "句子排序设置"
    {"OrderSet", "OrderModeRead", "朗读次数"},
    {"OrderModeRead", "OrderModeReadSet 0-7", "@reads", "tick"},
    {"OrderSet", "OrderReadTime", "间隔时间"},
    {"OrderReadTime", "OrderReadTimeSet 0-13", "@gaps", "tick 0-8"},
    {"OrderSet", "OrderPlayRate", "播放速度"},
    {"OrderPlayRate", "OrderSpeedSet 0-1", "@speed"},
    {"OrderSet", "pbc", "-"},
    {"OrderSet", "WordOrderSet", "单词顺序"},
    {"WordOrderSet", "WordOrderTab 0-1", "按单词首字母排列|按单词长度排列"},
    {"OrderSet", "OrderSetChinese", "隐藏中文"},
    {"OrderSet", "OrderRightSet 0-3", "-|句子完成标准|重新开始|查看成绩", "hidden 1"},
    {"OrderRightSet(1)", "RightNum 0-5", "正确率100%|正确率>90%|正确率>80%|正确率>70%|正确率>60%|正确率>50%"},
    // 4 RightMenu "右键菜单"
    {"RightMenu", "PlaySpeedSet 0-1", "@speed", "tick"},
    // 5 Yl "英汉互译设置"
    {"Yl", "RSW 0-2", "看中文点出英文|看英文点出中文|听读音点出中英文", "tick"},
    {"Yl", "tyh", "-"},
    {"Yl", "YlPlayRate", "播放速度"},
    {"YlPlayRate", "YlSpeedSet 0-1", "@speed"},
    {"Yl", "FaceSel", "界面设置"},
    {"FaceSel", "FaceColor 0-1", "英文遮挡色|中文遮挡色"},
    // 6 WriteSet "听写测试设置"
    {"WriteSet", "LookWriteModeSet 0-2", "单词顺序听写|句子自由拼写|听出哪词写哪词"},
    {"WriteSet", "uyq", "-"},
    {"WriteSet", "ModeSelect", "选择拼写方式", "hidden"},
    {"ModeSelect", "WordMode2", "单词拼写", "tick"},
    {"ModeSelect", "WordMode1", "句子拼写", "tick"},
    {"WriteSet", "ms1", "-", "hidden"},
    {"WriteSet", "ToTestMode", "模式选择"},
    {"ToTestMode", "PenStudySet 0-1", "练习模式（不计分/可用鼠标代替键盘输入）|测试模式（计分/只能使用键盘输入）"},
    {"WriteSet", "rvt", "-"},
    {"WriteSet", "SetCueOrder", "提示顺序"},
    {"SetCueOrder", "CueOrderNum 0-1", "词义-字母-读音-音标-单词|读音-字母-音标-词义-单词"},
    {"WriteSet", "OpenAutoCue", "开启自动提示"},
    {"WriteSet", "CueOption", "自动提示选项"},
    {"CueOption", "CueChinese", "提示词义"},
    {"CueOption", "CueFrist", "提示字母"},
    {"CueOption", "CueRead", "提示读音"},
    {"CueOption", "CuePron", "提示音标"},
    {"CueOption", "CueWord", "提示单词"},
    {"WriteSet", "ms7", "-"},
    {"WriteSet", "WriteSet0", "设置过关分数"},
    {"WriteSet0", "WriteFraSet 0-4", "60分|70分|80分|90分|100分", "tick"},
    {"WriteSet", "WriteSetList 0-3", "查看评分标准|查看听写成绩|错词统计|-"},
    {"WriteSet", "WriteModeRead", "朗读次数"},
    {"WriteModeRead", "WriteModeReadSet 0-7", "@reads", "tick"},
    {"WriteSet", "WriteReadTime", "间隔时间"},
    {"WriteReadTime", "WriteReadTimeSet 0-13", "@gaps", "tick 0-8"},
    {"WriteSet", "WritePlayRate", "播放速度"},
    {"WritePlayRate", "WriteSpeedSet 0-1", "@speed"},
    {"WriteSet", "sym", "-"},
    {"WriteSet", "WriteReadWord", "拼写后读词", "tick"},
    {"WriteSet", "WriteSetNum 0-2", "提示单词级别|-|填写设置"},
    {"WriteSetNum(2)", "FillWordMode 0-2",
     "逐字母填写（适用于记忆单词拼写）|单词填写（适用于快速记忆单词）|填写并跳转下一词（适用于快速记忆整句）"},
    {"WriteSet", "SenSetChinese", "显示中文"},
    // 7 ClickSet "句子回想设置"
    {"ClickSet", "ClickModeRead", "朗读次数"},
    {"ClickModeRead", "ClickModeReadSet 0-7", "@reads", "tick"},
    {"ClickSet", "ClickReadTime", "间隔时间"},
    {"ClickReadTime", "ClickReadTimeSet 0-13", "@gaps", "tick 1-8"},
    {"ClickSet", "ClickPlayRate", "播放速度"},
    {"ClickPlayRate", "ClickSpeedSet 0-1", "@speed"},
    {"ClickSet", "CurrentClickMode 0-2", "-|模式选择|查看成绩"},
    {"CurrentClickMode(1)", "ClickModeNum 0-2",
     "听单词读音点出单词和词义（鼠标悬停读词，点击显示单词，再点击显示词义）|"
     "根据句子读音、译文、词义等提示点出单词（单击显示单词，双击显示整句，左键单词提示）|"
     "听译练习（听句子读音选择正确的译文）"},
    {"ClickSet", "ClickSetChinese", "显示中文"},
    {"ClickSet", "CueWordLevel", "提示单词级别"},
    {"ClickSet", "CueWordPlay", "循环复读单词"},
    {"ClickSet", "SetReadInt", "复读间隔"},
    {"SetReadInt", "CueReadInt 0-6", "0.3秒|0.5秒|0.8秒|1秒|2秒|3秒|5秒"},
    // 8 SenModeSet "句子浏览设置"
    {"SenModeSet", "SenModeRead", "朗读次数"},
    {"SenModeRead", "SenModeReadSet 0-7", "@reads", "tick"},
    {"SenModeSet", "SenReadTime", "间隔时间"},
    {"SenReadTime", "SenReadTimeSet 0-13", "@gaps", "tick 0-8"},
    {"SenModeSet", "SenPlayRate", "播放速度"},
    {"SenPlayRate", "SenSpeedSet 0-1", "@speed"},
    {"SenModeSet", "ytl", "-"},
    {"SenModeSet", "SenModeChinese", "显示中文"},
    {"SenModeSet", "CopySen", "复制文本到剪切板"},
    {"SenModeSet", "ms3", "-"},
    {"SenModeSet", "SetPlayMode", "播放模式"},
    {"SetPlayMode", "SenReadSet 0-1", "手动进入下一句|自动进入下一句", "tick"},
    {"SenModeSet", "SenRecordMain", "录音引擎"},
    {"SenRecordMain", "SenRecSet 0-1", "录音引擎1|录音引擎2"},
    {"SenModeSet", "uyd", "-"},
    {"SenModeSet", "AutoNextLesson", "自动跳转下一课", "tick"},
    // 9 AllModeSet "全文模式设置"
    {"AllModeSet", "TextStyle 0,1,3", "中英对照|英文模式|-"},
    {"AllModeSet", "tsw", "生词设置"},
    {"tsw", "nlf 0-4", "添加/取消生词|生词选择器|-|生词高亮显示|设置生词高亮色", "tick 3"},
    {"AllModeSet", "wmd", "重点句设置"},
    {"wmd", "ShowTextMode 0,1,3", "显示全文|只显示重点句|-"},
    {"wmd", "SetKeySen", "设当前句为重点句"},
    {"wmd", "ymk 0-7",
     "重点句选择器|-|将本课所有带生词的句子设为重点句|将本课所有带注释的句子设为重点句|取消本课所有重点句|-|"
     "将本课所有重点句导入笔记本|-"},
    {"wmd", "ShowKeySen", "重点句高亮显示"},
    {"wmd", "SetSenColor", "设置重点句高亮色"},
    {"AllModeSet", "mrb", "-"},
    {"AllModeSet", "ToNote", "将当前句导入笔记本"},
    {"AllModeSet", "SelectNote", "选择笔记本"},
    {"SelectNote", "CurrentNoteIndex 0-19",
     "第1笔记本|第2笔记本|第3笔记本|第4笔记本|第5笔记本|第6笔记本|第7笔记本|第8笔记本|第9笔记本|第10笔记本|"
     "第11笔记本|第12笔记本|第13笔记本|第14笔记本|第15笔记本|第16笔记本|第17笔记本|第18笔记本|第19笔记本|第20笔记本"},
    {"AllModeSet", "irk 0-3,7-16",
     "重命名笔记本|-|将课文导入收藏夹|打开收藏夹|-|查看/添加当前句注释|查看/添加当前课程笔记|-|复制句子文本到剪切板|"
     "复制课文到剪切板|-|查看课文统计|查看教材简介|-"},
    {"AllModeSet", "FaceSet", "界面设置"},
    {"FaceSet", "SetBackColor", "设置背景颜色"},
    {"SetBackColor", "BackColorSet 0-4", "默认|护眼色（浅灰）|护眼色（标准）|-|自定义"},
    {"FaceSet", "ShowNumForm", "显示句子学习次数"},
    {"FaceSet", "ShowIndex", "显示句子序号"},
    {"AllModeSet", "SetFontSize", "字体设置"},
    {"SetFontSize", "AllModeFont", "全文模式字体设置"},
    {"AllModeFont", "AllFontSize 0-3", "英文字体|中文字体|-|恢复默认"},
    {"SetFontSize", "SenModeFont", "单句模式字体设置"},
    {"SenModeFont", "SenSize 0-3", "英文字体|中文字体|-|恢复默认"},
    {"AllModeSet", "ms6", "-"},
    {"AllModeSet", "WordStudyMode", "生词列表设置"},
    {"WordStudyMode", "WordPoint 0-3", "浏览模式|看单词点出词义|看词义点出单词|听发音点出单词和词义", "tick 0"},
    {"AllModeSet", "CloseWordList", "隐藏生词列表"},
    {"AllModeSet", "LessonFace 0-5", "-|学习统计|课程复习|考试中心|-|语音选项"},
    {"LessonFace(1)", "OpenWin 0-3", "课文学习进度|生词学习进度|学习概况|每日积分"},
    {"LessonFace(5)", "AllModeRead", "朗读次数"},
    {"AllModeRead", "AllModeReadSet 0-7", "@reads", "tick"},
    {"LessonFace(5)", "AllReadTime", "间隔时间"},
    {"AllReadTime", "AllReadTimeSet 0-13", "@gaps", "tick 0-8"},
    {"LessonFace(5)", "PlayRate", "播放速度"},
    {"PlayRate", "AllSpeedSet 0-1", "@speed", "tick"},
    {"LessonFace(5)", "bjk 1-9", "-|启用中文朗读|中文朗读设置|-|句子连续播放|连续播放完成后|-|音量调节|选择发音引擎"},
    {"bjk(6)", "ReadEnd 0-2", "停止播放|返回首句重新播放|跳转下一课"},
    {"AllModeSet", "ytg 4-5", "辅助功能|-"},
    {"ytg(4)", "HelpTool 0-5", "句子编辑|语音调整|音标教程|语法教程|统计信息|自建课本", "hidden 4-5"},
    {"HelpTool(0)", "SenEdit 0-3", "修改句子|拆分句子|合并句子|删除句子"},
    {"SenEdit(2)", "TwoSen 0-1", "将当前句与上一句合并|将当前句与下一句合并"},
    {"AllModeSet", "SelfBook", "自建课本"},
    {"SelfBook", "ytm 6-11", "添加句子|设置电子语音|添加真人语音|-|课程编辑|删除当前句子"},
    // 10 PenModeSet "自由拼写设置"
    {"PenModeSet", "PenWriteModeSet 0-2", "单词顺序听写|句子自由拼写|听出哪词写哪词"},
    {"PenModeSet", "obv", "-"},
    {"PenModeSet", "ModeSelect2", "选择拼写方式", "hidden"},
    {"ModeSelect2", "PenMode2", "单词拼写", "tick"},
    {"ModeSelect2", "PenMode1", "句子拼写", "tick"},
    {"PenModeSet", "ms8", "-", "hidden"},
    {"PenModeSet", "PenModeRead", "朗读次数"},
    {"PenModeRead", "PenModeReadSet 0-7", "@reads", "tick"},
    {"PenModeSet", "PenReadTime", "间隔时间"},
    {"PenReadTime", "PenReadTimeSet 0-13", "@gaps", "tick 0-8"},
    {"PenModeSet", "PenPlayRate", "播放速度"},
    {"PenPlayRate", "PenSpeedSet 0-1", "@speed"},
    {"PenModeSet", "ocr", "-"},
    {"PenModeSet", "SetEnglishText", "隐藏英文"},
    {"PenModeSet", "SetChineseText", "隐藏中文"},
    // 11 CurrentWordModeSet "单词填空设置"
    {"CurrentWordModeSet", "ModeCue", "提示选项"},
    {"ModeCue", "CurrentWordChinese", "提示词义", "tick"},
    {"ModeCue", "CurrentWordFrist", "提示字母"},
    {"ModeCue", "CurrentWordRead", "提示读音", "tick"},
    {"ModeCue", "CurrentWordPron", "提示音标", "tick"},
    {"ModeCue", "CurrentWordEnglish", "提示单词", "tick"},
    {"CurrentWordModeSet", "CurrentWordPlayRate", "播放速度"},
    {"CurrentWordPlayRate", "CurrentWordSpeedSet 0-1", "@speed"},
    {"CurrentWordModeSet", "cml", "-"},
    {"CurrentWordModeSet", "ReadAfterWrite", "拼写后读词"},
    {"CurrentWordModeSet", "ReadWordSen", "读词后朗读句子", "tick"},
    {"CurrentWordModeSet", "GetChinese", "隐藏中文"},
    {"CurrentWordModeSet", "SetTheWord 0-5", "-|模式选择|填写设置|-|填空词类型|查看成绩"},
    {"SetTheWord(1)", "SetTheMode 0-1", "练习模式|测试模式"},
    {"SetTheWord(2)", "SetTheFill 0-1", "逐字母填写（适用于记忆单词拼写）|单词填写（适用于快速记忆单词）"},
    // 12 WordMenu "单词菜单"
    {"WordMenu", "WordAction 0-4", "复读单词|设重点词|查看单词详解|用该单词做填空|-"},
    {"WordMenu", "CutThisWord", "拆分词组"},
    {"WordMenu", "EditWord", "编辑当前单词"},
    {"EditWord", "EditSet 0-5", "修改词义|修改音标|修改单词|修改语音|-|添加词组", "hidden 3"},
    {"WordMenu", "WebWord", "网络查词"},
    {"WebWord", "WebFindWord 0-6", "查询单词|查询单词|查询单词|查询单词|查询单词|-|选择词典"},
    {"WebFindWord(6)", "WordDic 0-3", "词霸|有道|海词|必应"},
    {"WordMenu", "rmn", "-"},
    {"WordMenu", "WordSetSen", "将当前句设为重点句"},
    {"WordMenu", "WordSetNote", "将当前句导入笔记本"},
    {"WordMenu", "WordSetAll", "查看/添加当前句注释"},
    // 13 VideoModeSet "视频播放设置"
    {"VideoModeSet", "VideoSetEnglish", "显示中文字幕"},
    {"VideoModeSet", "VideoSetChinese", "显示英文字幕"},
    {"VideoModeSet", "htm 0-2", "-|自动跳转下一课|-"},
    {"VideoModeSet", "AllScreen", "全屏播放"},
    {"VideoModeSet", "VideoFont", "字体设置"},
    {"VideoFont", "VideoSize 0-3", "英文|中文|-|恢复默认"},
    {"VideoModeSet", "mts", "-"},
    {"VideoModeSet", "VideoPlayRate", "播放速度"},
    {"VideoPlayRate", "VideoSpeedSet 0-1", "@speed"},
    // 14 WordListSet "单词列表"
    {"WordListSet", "ListAddWord", "添加单词至列表"},
    {"WordListSet", "ListDelWord", "删除当前单词"},
    {"WordListSet", "smu", "-"},
    {"WordListSet", "ToRecordMode", "查看单词详解"},
    {"WordListSet", "LookThisSen", "查看单词所在句", "hidden"},
    {"WordListSet", "ListToWrite", "用当前单词做填空"},
    {"WordListSet", "LookWordFind", "词组单词解释"},
    {"WordListSet", "CutListWord", "拆分词组"},
    {"WordListSet", "WebListWord 0-6",
     "编辑当前单词|网络查词|-|查看并朗读单词所在句|将单词所在句设为重点句|将单词所在句导入笔记本|-"},
    {"WordListSet", "ClickListWord 0-3", "浏览模式|看单词点出词义|看词义点出单词|听发音点出单词和词义"},
};

// Eight captions for members 0 to 7 of the "@reads" rows. When the number of captions changes, the
// index range of each row that uses the list has to change with it. BuildMiniSet spells out the
// same captions for MiniSet and must be kept in step by hand.
const char* const kReadCounts = "不朗读|1次|2次|3次|5次|8次|10次|20次";
// Fourteen captions in the order of kGapCodes: caption 3, "3秒", stands for code 3000 and caption
// 9, "0.5句长", for code 70000. The order cannot change here alone, because GapItem and GapInterval
// work with the same item numbers. BuildMiniSet repeats this list too.
const char* const kGaps = "无间隔|1秒|2秒|3秒|5秒|10秒|20秒|30秒|60秒|0.5句长|1.0句长|1.5句长|2.0句长|3.0句长";

// Compares the text with the names of the shared lists first and cuts anything else at "|". A lone
// "-" therefore comes back as a list of one entry, and a misspelt "@" name would show up as a
// caption instead of being reported.
QStringList Captions(const char* text)
{
    const QString t = QString::fromUtf8(text);
    if (t == QLatin1String("@reads"))
        return QString::fromUtf8(kReadCounts).split(u'|');
    // Dropping the first caption shifts the numbering by one: member 0 of WordReadNumSet is "1次",
    // which is member 1 in an "@reads" group. An index from one kind of group must not be used for
    // the other.
    if (t == QLatin1String("@reads1"))
        return QString::fromUtf8(kReadCounts).split(u'|').mid(1);
    if (t == QLatin1String("@gaps"))
        return QString::fromUtf8(kGaps).split(u'|');
    // The first nine entries are the fixed gaps, codes 10 to 60000, so a group with this list
    // offers no gap that depends on a sentence's length.
    if (t == QLatin1String("@gaps9"))
        return QString::fromUtf8(kGaps).split(u'|').mid(0, 9);
    if (t == QLatin1String("@speed"))
        return {QStringLiteral("常速"), QStringLiteral("慢速")};
    return t.split(u'|');
}

// "0-3,7-16" as the list of indexes; an empty text is one item without index (-1).
QList<int> Indexes(const QString& text)
{
    // The value -1 cannot come out of a written range, since "-" is read as the range sign there.
    // BuildCatalogue uses it to tell a single item from an array, and the marks of a single item
    // match on it as well.
    if (text.isEmpty())
        return {-1};
    QList<int> out;
    for (const QString& range : text.split(u',')) {
        const QStringList ends = range.split(u'-');
        // A lone number has one part, which serves as both ends: "3" runs from 3 to 3, while
        // "7-16" runs from 7 to 16. So "0,1,3" gives 0, 1 and 3, leaving out 2.
        const int from = ends.value(0).toInt(), to = ends.value(ends.size() - 1).toInt();
        // Both ends are included. The smaller number has to come first: a reversed range adds
        // nothing, and BuildCatalogue calls first() on the list, which requires at least one
        // entry.
        for (int i = from; i <= to; ++i)
            out.append(i);
    }
    return out;
}

// The marked indexes of a row's marks for one word ("tick", "hidden"): all, some, or none.
QList<int> Marked(const QString& marks, const QString& word, const QList<int>& members)
{
    const QStringList parts = marks.split(u' ', Qt::SkipEmptyParts);
    // Empty marks leave no parts; value(0) then gives an empty string, which equals neither word,
    // so the row has no marked members.
    if (parts.value(0) != word)
        return {};
    // The word alone covers the whole row, including the -1 of a single item, which is how
    // "hidden" works for ModeSelect. A list after it holds member indexes: "tick 1-8" on
    // ClickReadTimeSet 0-13 leaves 0 and 9 to 13 unticked.
    return parts.size() > 1 ? Indexes(parts[1]) : members;
}
}  // namespace

// Resolves the parent names of the rows: a plain name through items_, a name with a bracket
// through arrays_. The result is null when the name is not registered, so callers must test it.
platform::Menu* Form2::ItemNamed(const QString& name)
{
    const int open = name.indexOf(u'(');
    if (open < 0)
        return items_.value(name, nullptr);
    MenuArray* array = arrays_.value(name.left(open), nullptr);
    // For "SetBackPass(1)" the bracket is at 11: the array name is the first eleven characters,
    // the rest is "1)", and chopping the last character leaves "1". The index is passed on
    // unchecked, so it must be one the array accepts.
    return array ? &(*array)(name.mid(open + 1).chopped(1).toInt()) : nullptr;
}

// Finds nothing until BuildCatalogue has filled arrays_. GiveRadioBullets asks here for its groups
// and skips a null result, so a group missing from arrays_ gets no round bullets and no message.
MenuArray* Form2::ArrayNamed(const QString& name) { return arrays_.value(name, nullptr); }

// Makes the key from the member's own spelling, so key and member cannot drift apart. The rows of
// the catalogue are plain text, though: after a member is renamed, its rows must be changed too,
// or they no longer find it.
#define YV_ITEM(x) {QStringLiteral(#x), &x}

// Places every item of the catalogue, in menu order, with its caption and its state at load.
void Form2::BuildCatalogue()
{
    // Assigning replaces the whole map, so it starts with the window's members alone and grows by
    // the headers made below. The top menus must be in it, because a row whose parent cannot be
    // found is skipped. A single item that a row names but this list lacks is not an error: the
    // loop creates a new item under that name, and a window member of the same name would stay off
    // the menu.
    items_ = {YV_ITEM(RecordSet), YV_ITEM(MiniSet), YV_ITEM(BackSet), YV_ITEM(OrderSet), YV_ITEM(RightMenu),
              YV_ITEM(Yl), YV_ITEM(WriteSet), YV_ITEM(ClickSet), YV_ITEM(SenModeSet), YV_ITEM(AllModeSet),
              YV_ITEM(PenModeSet), YV_ITEM(CurrentWordModeSet), YV_ITEM(WordMenu), YV_ITEM(VideoModeSet),
              YV_ITEM(WordListSet), YV_ITEM(AutoNextLesson), YV_ITEM(CurrentWordRead), YV_ITEM(CueWordPlay),
              YV_ITEM(AllScreen), YV_ITEM(ShowKeySen), YV_ITEM(SetKeySen), YV_ITEM(ShowNumForm),
              YV_ITEM(SetSenColor), YV_ITEM(WordSetSen), YV_ITEM(ToNote), YV_ITEM(WordSetNote),
              YV_ITEM(SelectNote), YV_ITEM(ShowIndex), YV_ITEM(SetEnglishText), YV_ITEM(ClickSetChinese),
              YV_ITEM(SenSetChinese), YV_ITEM(SenModeChinese), YV_ITEM(SetChineseText), YV_ITEM(OrderSetChinese),
              YV_ITEM(GetChinese), YV_ITEM(BackSetChinese), YV_ITEM(PlayRate), YV_ITEM(CurrentWordChinese),
              YV_ITEM(CurrentWordFrist), YV_ITEM(CurrentWordPron), YV_ITEM(CurrentWordEnglish),
              YV_ITEM(ReadWordSen), YV_ITEM(ReadAfterWrite), YV_ITEM(SetReadInt), YV_ITEM(CueWordLevel),
              YV_ITEM(CueChinese), YV_ITEM(CueFrist), YV_ITEM(CueRead), YV_ITEM(CuePron), YV_ITEM(CueWord),
              YV_ITEM(WriteReadWord), YV_ITEM(RecordModeRead), YV_ITEM(RecordReadTime), YV_ITEM(vju),
              YV_ITEM(mbn), YV_ITEM(RecordPlayRate), YV_ITEM(WordToolColor), YV_ITEM(OpenAutoCue),
              YV_ITEM(CueOption), YV_ITEM(CloseWordList), YV_ITEM(WordStudyMode), YV_ITEM(WriteSet0), YV_ITEM(ms7),
              YV_ITEM(rvt), YV_ITEM(VideoSetEnglish), YV_ITEM(VideoSetChinese), YV_ITEM(CopySen),
              YV_ITEM(CutThisWord), YV_ITEM(WordSetAll), YV_ITEM(ListAddWord), YV_ITEM(ListDelWord),
              YV_ITEM(ToRecordMode), YV_ITEM(LookThisSen), YV_ITEM(ListToWrite), YV_ITEM(LookWordFind),
              YV_ITEM(CutListWord), YV_ITEM(ModeSelect), YV_ITEM(WordMode2), YV_ITEM(WordMode1),
              YV_ITEM(ModeSelect2), YV_ITEM(PenMode2), YV_ITEM(PenMode1)};
    // Each array that a row names with indexes must be listed here. Without its entry the row
    // would fall back to single items: the first member would create one item under the bare name,
    // and each further member would find that same item and overwrite its caption. Some entries,
    // such as MiniSpeedSet and LessonReturnSet, occur in no row and serve only lookups by name.
    arrays_ = {YV_ITEM(WordLate), YV_ITEM(BackTestSet), YV_ITEM(RecordModeReadSet), YV_ITEM(ShowTextMode),
               YV_ITEM(ymk), YV_ITEM(OpenWin), YV_ITEM(RSW), YV_ITEM(WebListWord), YV_ITEM(irk), YV_ITEM(ytm),
               YV_ITEM(nlf), YV_ITEM(TwoSen), YV_ITEM(MiniReadTimeSet), YV_ITEM(RecordReadTimeSet),
               YV_ITEM(BackReadTimeSet), YV_ITEM(OrderReadTimeSet), YV_ITEM(WriteReadTimeSet),
               YV_ITEM(ClickReadTimeSet), YV_ITEM(SenReadTimeSet), YV_ITEM(AllReadTimeSet), YV_ITEM(PenReadTimeSet),
               YV_ITEM(SenModeReadSet), YV_ITEM(WriteModeReadSet), YV_ITEM(AllModeReadSet), YV_ITEM(ClickModeReadSet),
               YV_ITEM(PenModeReadSet), YV_ITEM(OrderModeReadSet), YV_ITEM(BackModeReadSet),
               YV_ITEM(MiniModeReadSet), YV_ITEM(SenReadSet), YV_ITEM(AllSpeedSet), YV_ITEM(SenSpeedSet),
               YV_ITEM(YlSpeedSet), YV_ITEM(WriteSpeedSet), YV_ITEM(VideoSpeedSet), YV_ITEM(RecordSpeedSet),
               YV_ITEM(PenSpeedSet), YV_ITEM(ClickSpeedSet), YV_ITEM(CurrentWordSpeedSet), YV_ITEM(OrderSpeedSet),
               YV_ITEM(BackSpeedSet), YV_ITEM(PlaySpeedSet), YV_ITEM(MiniSpeedSet), YV_ITEM(LessonReturnSet),
               YV_ITEM(ReadEnd), YV_ITEM(bjk), YV_ITEM(FillWordMode), YV_ITEM(SetTheFill), YV_ITEM(SetTheWord),
               YV_ITEM(SetTheMode), YV_ITEM(CueReadInt), YV_ITEM(CurrentClickMode), YV_ITEM(WriteSetNum),
               YV_ITEM(BackSetNum), YV_ITEM(WordOrderTab), YV_ITEM(TextStyle), YV_ITEM(SenRecSet),
               YV_ITEM(RecordModeSet), YV_ITEM(CurrentNoteIndex), YV_ITEM(SelectPlayMode), YV_ITEM(ClickModeNum),
               YV_ITEM(RightNum), YV_ITEM(htm), YV_ITEM(PenStudySet), YV_ITEM(WriteFraSet), YV_ITEM(SetPass),
               YV_ITEM(WordPoint), YV_ITEM(ClickListWord), YV_ITEM(BackColorSet), YV_ITEM(WordDic),
               YV_ITEM(WriteSetList), YV_ITEM(SetBackPass), YV_ITEM(WordReadNumSet), YV_ITEM(WordIntTimeSet),
               YV_ITEM(LessonFace), YV_ITEM(ytg), YV_ITEM(HelpTool), YV_ITEM(SenEdit), YV_ITEM(AllFontSize),
               YV_ITEM(SenSize), YV_ITEM(WordAction), YV_ITEM(EditSet), YV_ITEM(WebFindWord),
               YV_ITEM(OrderRightSet), YV_ITEM(FaceColor), YV_ITEM(VideoSize), YV_ITEM(LookWriteModeSet),
               YV_ITEM(PenWriteModeSet), YV_ITEM(BackWriteModeSet), YV_ITEM(CueOrderNum), YV_ITEM(BackOrderNum)};
    for (const Row& row : kCatalogue) {
        platform::Menu* parent = ItemNamed(QString::fromUtf8(row.parent));
        // A parent that is not found drops the whole row without a message. If a submenu stays
        // empty after an edit, check the spelling of the parent and that its header row comes
        // first.
        if (!parent)
            continue;
        const QStringList item = QString::fromUtf8(row.item).split(u' ');
        // A name without indexes has no second part; value(1) is then empty and members becomes
        // the single entry -1. "irk 0-3,7-16" gives fourteen members, 0 to 3 and 7 to 16.
        const QList<int> members = Indexes(item.value(1));
        const QStringList captions = Captions(row.captions);
        const QString marks = QString::fromUtf8(row.marks);
        // The marks begin with one word, so at least one of these two lists is empty. Both hold
        // member indexes, not positions in the row.
        const QList<int> ticked = Marked(marks, QStringLiteral("tick"), members);
        const QList<int> hidden = Marked(marks, QStringLiteral("hidden"), members);
        // Only a row with indexes looks among the arrays. The test is on the first member, as -1
        // appears only alone.
        MenuArray* array = members.first() >= 0 ? ArrayNamed(item[0]) : nullptr;
        for (int k = 0; k < members.size(); ++k) {
            const int i = members[k];
            // Takes the window's own object where there is one, so code that later changes the
            // Checked or Caption of such a member changes the very item that stands in the menu.
            platform::Menu* menu = array ? &(*array)(i) : items_.value(item[0], nullptr);
            if (!menu) {
                // No member has this name, so the parent makes the item: a submenu header such as
                // WordReadNum or a separator such as mds. Its caption starts empty and is set
                // below with the others.
                menu = &parent->Add(QString(), item[0]);
                // Registering the new item lets later rows name it as their parent. It also means
                // that names of headers and separators must be unique across all menus: a second
                // row with the same name would attach this item again instead of making another.
                // The map keeps the address, which has to stay valid while further items are
                // added.
                items_.insert(item[0], menu);
            } else {
                parent->Attach(*menu);
            }
            // Members of an array all receive the bare array name, so Name alone does not tell
            // them apart.
            menu->Name = item[0];
            // Captions go by position k, not by member index i: in "TextStyle 0,1,3" the third
            // caption, "-", goes to TextStyle(3). With too few captions value(k) gives an empty
            // text, and surplus captions are ignored. For the notebook items this is only the
            // starting text, which LoadNotebookNames may replace.
            menu->Caption = captions.value(k);
            // Written for unmarked items as well, so a tick set before this call is lost; that is
            // why ShowTextMode(0) is ticked after it. Several members of one group may start
            // ticked, as with "tick 0-8"; ChooseOption clears the group from 0 to last before it
            // ticks the chosen one.
            menu->Checked = ticked.contains(i);
            // A hidden item is still attached and registered, so it keeps its place in the menu
            // and rows can still go under it, as RightNum does under the hidden OrderRightSet(1).
            menu->Visible = !hidden.contains(i);
        }
    }
}

#undef YV_ITEM

// The position in the result is the menu's number, the same as in the section comments of the
// catalogue: 0 is RecordSet, 1 MiniSet, 9 AllModeSet, 14 WordListSet. A new menu therefore belongs
// at the end, with the array size raised, or the later numbers shift. The pointers refer to
// members of this window and must not outlive it.
std::array<platform::Menu*, 15> Form2::TopMenus()
{
    return {&RecordSet,  &MiniSet,    &BackSet,       &OrderSet,           &RightMenu, &Yl,           &WriteSet,
            &ClickSet,   &SenModeSet, &AllModeSet,    &PenModeSet,         &CurrentWordModeSet, &WordMenu,
            &VideoModeSet, &WordListSet};
}
