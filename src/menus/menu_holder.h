#pragma once

#include <QHash>
#include <QString>

#include <array>
#include <future>
#include <initializer_list>
#include <memory>
#include <vector>

#include "common/text_file.h"
#include "wordcard/word_files.h"
#include "wordcard/word_library.h"
#include "platform/form.h"
#include "platform/menu.h"
#include "platform/timer.h"

// A menu-item array: items 0, 1, 2 … of one handler, grown on first use. A negative index gives
// a fresh stand-in outside the array, so a statement on it changes no item, as with a control
// array's missing element.
class MenuArray
{
public:
    MenuArray() = default;
    // The items of a group of a menu tree, as an array.
    explicit MenuArray(platform::Menu* group) : group_(group) {}
    platform::Menu& operator()(int index)
    {
        if (index < 0) {
            inert_ = std::make_unique<platform::Menu>();
            return *inert_;
        }
        platform::Menu& holder = group_ ? *group_ : holder_;
        while (int(holder.Items().size()) <= index)
            holder.Add(QString());
        return *holder.Items()[size_t(index)];
    }

private:
    platform::Menu holder_;
    platform::Menu* group_ = nullptr;
    std::unique_ptr<platform::Menu> inert_;
};

class Form1;

// The hidden menu holder: the main window pops its fifteen menus up at the pointer. The items are
// members under their own names; one table places them in their menus (menu_catalogue.cpp).
class Form2 : public platform::Form
{
public:
    Form2();
    // Writes the notebook names into the notebook items and gives the option groups round bullets.
    void Form_Load() override;

    // The top-level menus in their order, 0 RecordSet to 14 WordListSet.
    std::array<platform::Menu*, 15> TopMenus();
    // The index each option group's handler last ticked, one element per group; all 0 at load.
    std::array<int, 63> MenuChoice{};

    // "迷你模式设置", the mini strip's menu.
    platform::Menu MiniSet{QStringLiteral("迷你模式设置")};
    platform::Menu& MiniBack;
    platform::Menu& MiniNext;        // "下一句", "首句" or "下一课"
    platform::Menu& MiniPlay;
    platform::Menu& MiniPause;       // "暂停" or "继续"
    platform::Menu& MiniChinese;     // "隐藏中文" while the Chinese line shows, "显示中文" while hidden
    platform::Menu& MiniExit;

    platform::Menu RightMenu{QStringLiteral("右键菜单")};
    platform::Menu ClickSet{QStringLiteral("句子回想设置")};
    platform::Menu RecordSet{QStringLiteral("跟读对比")};
    platform::Menu BackSet{QStringLiteral("逆向听写设置")};
    platform::Menu OrderSet{QStringLiteral("句子排序设置")};
    platform::Menu CurrentWordModeSet{QStringLiteral("单词填空设置")};
    platform::Menu WriteSet{QStringLiteral("听写测试设置")};
    platform::Menu WordCueMenu{QStringLiteral("填空提示")};

    // Option items whose check marks or captions the main window reads.
    platform::Menu AutoNextLesson{QStringLiteral("自动跳转下一课")};
    platform::Menu CurrentWordRead{QStringLiteral("提示读音")};
    platform::Menu CueWordPlay{QStringLiteral("循环复读单词")};
    platform::Menu AllScreen{QStringLiteral("全屏播放")};        // "退出全屏" while the video plays full screen
    platform::Menu ShowKeySen{QStringLiteral("重点句高亮显示")};
    platform::Menu SetKeySen{QStringLiteral("设当前句为重点句")};
    MenuArray WordLate;              // 0 "浏览模式", 1 "点出词义", 2 "词义选择"
    MenuArray BackTestSet;           // 1 "测试模式（计分/只能使用键盘输入）"
    MenuArray RecordModeReadSet;     // 0 "不朗读"
    MenuArray ShowTextMode;          // 0 "显示全文", 1 "只显示重点句", 3 a separator
    MenuArray ymk;                   // the key-sentence items
    // The full-text settings menu and the text page's cover-mode menu, with the items the text
    // views switch.
    platform::Menu AllModeSet{QStringLiteral("全文模式设置")};
    // "学习统计" of the full-text settings: 0 "课文学习进度", 1 "生词学习进度", 2 "学习概况", 3 "每日积分".
    MenuArray OpenWin;
    platform::Menu Yl{QStringLiteral("英汉互译设置")};
    MenuArray RSW;                   // 0 "看中文点出英文", 1 "看英文点出中文", 2 "听读音点出中英文"
    platform::Menu ShowNumForm{QStringLiteral("显示句子学习次数")};
    platform::Menu SetSenColor{QStringLiteral("设置重点句高亮色")};
    platform::Menu WordSetSen{QStringLiteral("将当前句设为重点句")};
    MenuArray WebListWord;           // 4 "将单词所在句设为重点句"

    // Items that the lesson loader and the sentence presentation set; the popup-menu subsystem
    // places them in their menus.
    platform::Menu SenModeSet{QStringLiteral("句子浏览设置")};
    platform::Menu PenModeSet{QStringLiteral("自由拼写设置")};
    platform::Menu VideoModeSet{QStringLiteral("视频播放设置")};
    platform::Menu ToNote{QStringLiteral("将当前句导入笔记本")};
    platform::Menu WordSetNote{QStringLiteral("将当前句导入笔记本")};
    platform::Menu SelectNote{QStringLiteral("选择笔记本")};
    MenuArray irk;                   // 0 "重命名笔记本"
    MenuArray ytm;                   // 8 "添加真人语音", 10 "课程编辑", 11 "删除当前句子"
    platform::Menu ShowIndex{QStringLiteral("显示句子序号")};    // "隐藏句子序号" while numbers show
    // "生词设置" of the full-text settings: 3 "生词高亮显示" (ticked: on), 4 "设置生词高亮色".
    MenuArray nlf;
    MenuArray TwoSen;                // 0 "将当前句与上一句合并", 1 "将当前句与下一句合并"
    platform::Menu SetEnglishText{QStringLiteral("显示英文")};
    // The Chinese show/hide items of seven modes: "显示中文" while hidden, "隐藏中文" while shown.
    platform::Menu ClickSetChinese{QStringLiteral("显示中文")};
    platform::Menu SenSetChinese{QStringLiteral("显示中文")};
    platform::Menu SenModeChinese{QStringLiteral("显示中文")};
    platform::Menu SetChineseText{QStringLiteral("显示中文")};
    platform::Menu OrderSetChinese{QStringLiteral("显示中文")};
    platform::Menu GetChinese{QStringLiteral("显示中文")};
    platform::Menu BackSetChinese{QStringLiteral("显示中文")};
    // The pause groups of nine modes, items 0 to 13 "无间隔" … "3.0句长".
    MenuArray MiniReadTimeSet{MiniSet.Find(QStringLiteral("MiniReadTime"))};
    MenuArray RecordReadTimeSet;
    MenuArray BackReadTimeSet;
    MenuArray OrderReadTimeSet;
    MenuArray WriteReadTimeSet;
    MenuArray ClickReadTimeSet;
    MenuArray SenReadTimeSet;
    MenuArray AllReadTimeSet;
    MenuArray PenReadTimeSet;

    // Reading options of the study modes, kept here until the popup menus place them: the read-count
    // groups (items 0 "不朗读" to 7 "20次"), sentence study's advance (0 "手动进入下一句",
    // 1 "自动进入下一句"), the speed groups (0 "常速", 1 "慢速") and the full-text speed menu.
    MenuArray SenModeReadSet, WriteModeReadSet, AllModeReadSet, ClickModeReadSet, PenModeReadSet;
    MenuArray OrderModeReadSet, BackModeReadSet;
    MenuArray MiniModeReadSet{MiniSet.Find(QStringLiteral("MiniModeRead"))};
    MenuArray SenReadSet;
    MenuArray AllSpeedSet, SenSpeedSet, YlSpeedSet, WriteSpeedSet, VideoSpeedSet, RecordSpeedSet;
    MenuArray PenSpeedSet, ClickSpeedSet, CurrentWordSpeedSet, OrderSpeedSet, BackSpeedSet, PlaySpeedSet;
    MenuArray MiniSpeedSet{MiniSet.Find(QStringLiteral("MiniPlayRate"))};
    MenuArray LessonReturnSet{MiniSet.Find(QStringLiteral("MiniPlayMode"))};
    platform::Menu PlayRate{QStringLiteral("播放速度")};
    // The end of full-text continuous play: 0 "停止播放", 1 "返回首句重新播放", 2 "跳转下一课".
    MenuArray ReadEnd;
    // The voice items of the full-text settings: 2 Chinese reading on or off, 3 "中文朗读设置",
    // 5 "句子连续播放", 6 "连续播放完成后", 8 "音量调节", 9 "选择发音引擎".
    MenuArray bjk;
    // Word fill-in: its hints and whether the sentence follows the word.
    platform::Menu CurrentWordChinese{QStringLiteral("提示词义")};
    platform::Menu CurrentWordFrist{QStringLiteral("提示字母")};
    platform::Menu CurrentWordPron{QStringLiteral("提示音标")};
    platform::Menu CurrentWordEnglish{QStringLiteral("提示单词")};
    platform::Menu ReadWordSen{QStringLiteral("读词后朗读句子")};
    platform::Menu ReadAfterWrite{QStringLiteral("拼写后读词")};
    MenuArray FillWordMode;          // the word filling of the dictation views, 0 to 2
    MenuArray SetTheFill;            // the word filling of the sentence fill-in, 0 or 1
    MenuArray SetTheWord;            // 2 "填写设置"
    MenuArray SetTheMode;            // 0 "练习模式", 1 "测试模式"
    // Sentence recall: the word repeat's pause ("0.3秒" to "5秒") and its menu, word levels, the
    // sub-mode items.
    MenuArray CueReadInt;
    platform::Menu SetReadInt{QStringLiteral("复读间隔")};
    platform::Menu CueWordLevel{QStringLiteral("提示单词级别")};
    MenuArray CurrentClickMode;
    // Word dictation's hints, the word read after spelling, and the level options of dictation.
    platform::Menu CueChinese{QStringLiteral("提示词义")};
    platform::Menu CueFrist{QStringLiteral("提示字母")};
    platform::Menu CueRead{QStringLiteral("提示读音")};
    platform::Menu CuePron{QStringLiteral("提示音标")};
    platform::Menu CueWord{QStringLiteral("提示单词")};
    platform::Menu WriteReadWord{QStringLiteral("拼写后读词")};
    MenuArray WriteSetNum;           // 0 "提示单词级别"
    MenuArray BackSetNum;            // 1 "拼写后读词", 2 "提示单词级别"
    // The new-word list's order (0 "按单词首字母排列", 1 "按单词长度排列") and the text style
    // (0 "中英对照", 1 "英文模式").
    MenuArray WordOrderTab;
    MenuArray TextStyle;
    // The recording engines (0 "录音引擎1", 1 "录音引擎2") and word browse's advance
    // (0 "手动进入下一词", 1 "自动进入下一词").
    MenuArray SenRecSet;
    MenuArray RecordModeSet;

    // "选择笔记本": one item per notebook, named by its title.
    MenuArray CurrentNoteIndex;
    // Items of the word screen's menu RecordSet that the exam hides or shows: 0 and 2 separators,
    // 1 "播放模式", 3 "查看成绩".
    MenuArray SelectPlayMode;
    platform::Menu RecordModeRead{QStringLiteral("句子朗读次数")};
    platform::Menu RecordReadTime{QStringLiteral("句子间隔时间")};
    platform::Menu vju;
    platform::Menu mbn;
    platform::Menu RecordPlayRate{QStringLiteral("播放速度")};
    platform::Menu WordToolColor{QStringLiteral("单词标注色")};
    // Option items that start-up restores from the settings file; the popup menus place them.
    MenuArray ClickModeNum;          // sentence recall's sub-modes 0 to 2
    MenuArray RightNum;              // ordering pass marks "正确率100%" to "正确率>50%"
    MenuArray htm;                   // 1 the video menu's twin of "自动跳转下一课"
    platform::Menu OpenAutoCue{QStringLiteral("开启自动提示")};
    platform::Menu CueOption{QStringLiteral("自动提示选项")};
    MenuArray PenStudySet;           // 0 practice, 1 test of the dictation menu
    MenuArray WriteFraSet;           // pass marks "60分" to "100分" of dictation
    MenuArray SetPass;               // the same pass marks of reverse dictation
    MenuArray WordPoint;             // new-word list study views 0 to 3 of the full-text menu
    MenuArray ClickListWord;         // the same views in the word list's own menu
    platform::Menu CloseWordList{QStringLiteral("隐藏生词列表")};
    platform::Menu WordStudyMode{QStringLiteral("生词列表设置")};
    MenuArray BackColorSet;          // 0 "默认", 1 "护眼色（浅灰）", 2 "护眼色（标准）", 4 "自定义"
    MenuArray WordDic;               // the online dictionaries 0 to 3
    platform::Menu WriteSet0{QStringLiteral("设置过关分数")};
    MenuArray WriteSetList;          // 0 "查看评分标准", 1 "查看听写成绩", 2 "错词统计"
    platform::Menu ms7{QStringLiteral("-")};
    platform::Menu rvt{QStringLiteral("-")};
    MenuArray SetBackPass;           // 1 "设置过关分数", 2 "查看评分标准", 3 "查看听写成绩", 4 "错词统计"
    MenuArray WordReadNumSet;        // word browse's word readings "1次" to "20次"
    MenuArray WordIntTimeSet;        // word browse's word pauses "无间隔" to "60秒"
    platform::Menu VideoSetEnglish{QStringLiteral("显示英文字幕")};
    platform::Menu VideoSetChinese{QStringLiteral("显示中文字幕")};

    // The word card's menu and the new-word list's menu.
    platform::Menu WordMenu{QStringLiteral("单词菜单")};
    platform::Menu WordListSet{QStringLiteral("单词列表")};
    // Arrays of the menus: the full text's statistics and speech options (LessonFace), its tools
    // (ytg, HelpTool, SenEdit), its fonts, the word card's actions and dictionaries, the ordering
    // commands, the recall mask colours, the three dictation sub-mode groups and hint orders.
    MenuArray LessonFace, ytg, HelpTool, SenEdit, AllFontSize, SenSize;
    MenuArray WordAction, EditSet, WebFindWord, OrderRightSet, FaceColor, VideoSize;
    MenuArray LookWriteModeSet, PenWriteModeSet, BackWriteModeSet, CueOrderNum, BackOrderNum;
    // Single items with handlers of their own.
    platform::Menu CopySen{QStringLiteral("复制文本到剪切板")};
    platform::Menu CutThisWord{QStringLiteral("拆分词组")};
    platform::Menu WordSetAll{QStringLiteral("查看/添加当前句注释")};
    platform::Menu ListAddWord{QStringLiteral("添加单词至列表")};
    platform::Menu ListDelWord{QStringLiteral("删除当前单词")};
    platform::Menu ToRecordMode{QStringLiteral("查看单词详解")};
    platform::Menu LookThisSen{QStringLiteral("查看单词所在句")};
    platform::Menu ListToWrite{QStringLiteral("用当前单词做填空")};
    platform::Menu LookWordFind{QStringLiteral("词组单词解释")};
    platform::Menu CutListWord{QStringLiteral("拆分词组")};
    // The hidden spelling-way items of the dictation menus.
    platform::Menu ModeSelect{QStringLiteral("选择拼写方式")};
    platform::Menu WordMode2{QStringLiteral("单词拼写")};
    platform::Menu WordMode1{QStringLiteral("句子拼写")};
    platform::Menu ModeSelect2{QStringLiteral("选择拼写方式")};
    platform::Menu PenMode2{QStringLiteral("单词拼写")};
    platform::Menu PenMode1{QStringLiteral("句子拼写")};

    // Full-screen video: the layout with the control bar, the layout without it, and the switch
    // that maximises the window first. ttbb switches without touching the window state first and
    // restores a normal window after.
    void AllBar();
    void AllScr();
    void xxcc();
    void ttbb();
    // 500 ms, off at load: its one tick runs ttbb.
    platform::Timer Timer1;
    void Timer1_Timer();
    // Spreads the text-area colour to the panels, boxes, shapes and the study-count tag window;
    // no layout, no reload.
    void dml();

    // The tick steps of an option group's handler on its item i (items 0 to last): the group's
    // other items untick, item i ticks and is remembered in the group's MenuChoice element. The
    // linked groups show the same choice; their own elements stay.
    void ChooseOption(MenuArray& group, int element, int last, int i, std::initializer_list<MenuArray*> linked = {});
    // The steps that touch only the remembered item: it unticks, item i ticks and is remembered.
    void RememberOption(MenuArray& group, int element, int i);

    // An item or array of this window by its name; nullptr when there is none.
    platform::Menu* ItemNamed(const QString& name);
    MenuArray* ArrayNamed(const QString& name);

private:
    platform::Menu& BuildMiniSet();
    void BuildCatalogue();
    void LoadNotebookNames();
    void GiveRadioBullets();
    QHash<QString, platform::Menu*> items_;
    QHash<QString, MenuArray*> arrays_;
};

// The menu window of the toolbar link: "更多". It also holds the level lists and the phrase
// library, read whole together with the main window's word library.
class Form4 : public platform::Form
{
public:
    Form4();
    void Form_Load() override;
    // Reads the level lists, the phrase library and \SETTING\lib.dll (into the main window's
    // WordData), once per load of this window; the load does it when the main window stands,
    // start-up before the last lesson opens otherwise.
    void ReadWordLibrary(Form1& w) { wordFiles_.Read(w, *this); }
    // Starts reading those files on a thread of its own while the main window is painted;
    // ReadWordLibrary then takes what it read.
    void ReadWordLibraryAhead() { wordFiles_.ReadAhead(); }

    platform::Menu MoreSoftware{QStringLiteral("更多")};
    // The video window's menu "视频窗口": 0 "放大视频", 1 "缩小视频", 2 a separator, 3 "关闭视频".
    platform::Menu VideoWin{QStringLiteral("视频窗口")};
    MenuArray VideoSize{&VideoWin};

    // The frequency-star lists (\SETTING\Level\1.dat to 5.dat, one star to five), the exam
    // lists (S1.dat 初中 to S7.dat GRE; WordSort2 is followed by the five-star list) and the
    // phrase library (\SETTING\wg.dll). A missing or unreadable file leaves its text empty.
    QString WordLevel1, WordLevel2, WordLevel3, WordLevel4, WordLevel5;
    QString WordSort1, WordSort2, WordSort3, WordSort4, WordSort5, WordSort6, WordSort7;
    QString wbr;

private:
    WordDataFiles wordFiles_;
};
