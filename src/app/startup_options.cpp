#include "app/startup.h"

#include "app/app.h"
#include "app/form1.h"
#include "common/numbers.h"
#include "common/paths.h"
#include "common/strings.h"
#include "menus/menu_holder.h"
#include "video/subtitle_bar.h"

namespace {
const QString kZero = QStringLiteral("0");
const QString kShowChinese = QStringLiteral("显示中文");
const QString kHideChinese = QStringLiteral("隐藏中文");

// A slot takes its default only when it holds exactly "0"; an empty slot stays empty.
void Default(QString& slot, const QString& value)
{
    if (slot == kZero)
        slot = value;
}

// Ticks the item that shows value in a group whose items stand for the listed values, in order.
void TickValue(MenuArray& group, double value, std::initializer_list<double> values)
{
    int item = 0;
    for (double v : values) {
        if (value == v)
            group(item).Checked = true;
        ++item;
    }
}
}  // namespace

void StartUp::SlotDefaults()
{
    TextbookSlotDefaults();
    FirstMenuOptions();
    w.OrderRightRes = 0;
    RecallSubMode();
    NewWordHighlight();
    app().Form2().CueWordPlay.Checked = w.TM31 != kZero;
}

void StartUp::TextbookSlotDefaults()
{
    Default(w.TM1, QStringLiteral("1"));
    if (!w.TM1.isEmpty())
        w.PickIndex = CInt(Val(w.TM1));
    Default(w.TM4, QStringLiteral("[自建]课本1"));
    Default(w.TM6, QStringLiteral("[自建]课本1"));
    Default(w.TM7, QStringLiteral("[自建]课本2"));
    Default(w.TM8, QStringLiteral("[自建]课本3"));
    Default(w.TM38, QStringLiteral("[自建]课本4"));
    Default(w.TM39, QStringLiteral("[自建]课本5"));
    // A slot the file did not fill (no settings file) keeps the built-in name: a textbook without
    // a name would stop the course tree where its node belongs. So does a name that cannot be a
    // folder name inside the program folder ("..", "/", "\"): it would lead paths out of it.
    const std::pair<QString*, const QString*> names[] = {{&w.PickBook, &w.TM4}, {&w.NewBook1, &w.TM6},
                                                         {&w.NewBook2, &w.TM7}, {&w.NewBook3, &w.TM8},
                                                         {&w.NewBook4, &w.TM38}, {&w.NewBook5, &w.TM39}};
    for (const auto& [name, slot] : names)
        if (IsSafeName(*slot))
            *name = *slot;
}

// The end of continuous play, the Chinese reading, continuous play and key-sentence highlighting.
void StartUp::FirstMenuOptions()
{
    Form2& m = app().Form2();
    for (int i = 0; i <= 2; ++i)
        if (w.TM10 == CStr(i))
            m.ReadEnd(i).Checked = true;
    Default(w.TM13, QStringLiteral("1"));
    m.bjk(2).Caption = w.TM14 == kZero ? QStringLiteral("开启中文朗读") : QStringLiteral("关闭中文朗读");
    const bool continuous = w.TM24 != kZero;
    m.bjk(5).Checked = continuous;
    m.bjk(6).Enabled = continuous;
    m.ShowKeySen.Checked = w.TM25 != kZero;
}

// Exactly one sub-mode of sentence recall is ticked; the word-repeat items belong to sub-mode 0,
// the listen-translate panel and its score item to sub-mode 2.
void StartUp::RecallSubMode()
{
    Form2& m = app().Form2();
    const int mode = w.TM27 == QStringLiteral("1") ? 1 : w.TM27 == QStringLiteral("2") ? 2 : 0;
    for (int i = 0; i <= 2; ++i)
        m.ClickModeNum(i).Checked = i == mode;
    m.CueWordPlay.Visible = mode == 0;
    m.SetReadInt.Visible = mode == 0;
    w.SoundChineseModePicture.SetVisible(mode == 2);
    m.CurrentClickMode(2).Visible = mode == 2;
    w.ClickWordModeCommand(4).SetVisible(mode != 2);
}

void StartUp::NewWordHighlight()
{
    Form2& m = app().Form2();
    if (w.TM28.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0)
        m.nlf(3).Checked = true;
    else if (w.TM28.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0)
        m.nlf(3).Checked = false;
    else if (IsNumeric(w.TM28))
        m.nlf(3).Checked = Val(w.TM28) != 0;
    if (w.TM28 == kZero)
        m.nlf(3).Checked = true;
    m.nlf(4).Visible = m.nlf(3).Checked;
}

// The read count and the pause code of every mode that replays its sentence; only the count's
// item is ticked here, the pause is applied when a sentence is shown.
void StartUp::ReadCounts()
{
    Form2& m = app().Form2();
    struct ModeReading
    {
        int countField;
        int& count;
        MenuArray& menu;
        int pauseField;
        double& pause;
    };
    const ModeReading modes[] = {
        {10, w.SenReadCount, m.SenModeReadSet, 11, w.Timer3Interval},
        {12, w.WriteReadCount, m.WriteModeReadSet, 13, w.Timer4Interval},
        {14, w.AllReadCount, m.AllModeReadSet, 15, w.Timer5Interval},
        {16, w.ClickReadCount, m.ClickModeReadSet, 17, w.Timer6Interval},
        {18, w.PenReadCount, m.PenModeReadSet, 19, w.Timer7Interval},
        {36, w.OrderReadCount, m.OrderModeReadSet, 37, w.Timer9Interval},
        {38, w.BackReadCount, m.BackModeReadSet, 39, w.Timer10Interval},
        {43, w.MiniReadCount, m.MiniModeReadSet, 44, w.Timer12Interval},
        {70, w.RecordReadCount, m.RecordModeReadSet, 71, w.RecordInterval},
    };
    for (const ModeReading& mode : modes) {
        double count = 0;
        if (Number(mode.countField, count))
            mode.count = CInt(count);
        // The count in force is ticked, the start value too when the file has none (a first run).
        TickValue(mode.menu, mode.count, {0, 1, 2, 3, 5, 8, 10, 20});
        NumberInto(mode.pauseField, mode.pause);
    }
}

// Field 49: the mini strip's end of lesson; field 58: the notebook collected sentences go to.
void StartUp::MiniAndNotebookOptions()
{
    Form2& m = app().Form2();
    NumberInto(49, w.MiniNextLesson);
    m.LessonReturnSet(0).Checked = w.MiniNextLesson == 0;
    m.LessonReturnSet(1).Checked = w.MiniNextLesson != 0;
    double notebook = w.NoteBookIndex;
    if (Number(58, notebook))
        w.NoteBookIndex = CInt(notebook);
    const int item = CInt(notebook - 1);
    if (item >= 0 && item <= 19)
        m.CurrentNoteIndex(item).Checked = true;
}

// Fields 51 to 55: the five automatic hint types; field 56: the automatic hints themselves.
void StartUp::HintOptions()
{
    Form2& m = app().Form2();
    const std::pair<int, platform::Menu*> hints[] = {
        {51, &m.CueChinese}, {52, &m.CueFrist}, {53, &m.CueRead}, {54, &m.CuePron}, {55, &m.CueWord}};
    for (const auto& [field, item] : hints)
        Flag(field, item->Checked);
    QString text;
    if (Field(56, text))
        w.AutoCueMode = IsNumeric(text) && Val(text) != 0 ? 1 : 0;
    m.OpenAutoCue.Caption = w.AutoCueMode == 0 ? QStringLiteral("开启自动提示") : QStringLiteral("关闭自动提示");
    m.CueOption.Visible = m.OpenAutoCue.Caption != QStringLiteral("开启自动提示");
}

void StartUp::ChineseLines()
{
    SentenceStudyChinese();
    Form2& m = app().Form2();
    NumberInto(45, w.MiniShowChinese);
    m.MiniChinese.Caption = w.MiniShowChinese == 0 ? kHideChinese : kShowChinese;
    struct View
    {
        int field;
        int& check;
        platform::Menu& item;
        platform::Label& line;
        platform::Label& cover;
    };
    const View views[] = {
        {21, w.ClickChineseCheck, m.ClickSetChinese, w.ClickWordChineseLabel, w.Label1(kRecallChineseMask)},
        {22, w.WordChineseCheck, m.SenSetChinese, w.WriteWordChineseLabel, w.Label1(kDictationChineseMask)},
        {59, w.GetChineseCheck, m.GetChinese, w.Label1(kFillInChineseLine), w.Label1(kFillInChineseMask)},
        {60, w.OrderChineseCheck, m.OrderSetChinese, w.Label1(kOrderingChineseLine), w.Label1(kOrderingChineseMask)},
        {61, w.BackChineseCheck, m.BackSetChinese, w.Label1(kReverseChineseLine), w.Label1(kReverseChineseMask)},
    };
    for (const View& v : views) {
        NumberInto(v.field, v.check);
        const bool shown = v.check != 0;
        v.item.Caption = shown ? kHideChinese : kShowChinese;
        if (!shown)
            v.line.SetMousePointer(platform::vbCustom);
        v.line.SetVisible(shown);
        v.cover.SetVisible(!shown);
    }
    NumberInto(23, w.WriteEnglishCheck);
    NumberInto(24, w.WriteChineseCheck);
}

// Field 20: the Chinese line of sentence study, its check picture and the note box under it.
void StartUp::SentenceStudyChinese()
{
    NumberInto(20, w.SenChineseCheck);
    const bool shown = w.SenChineseCheck != 0;
    app().Form2().SenModeChinese.Caption = shown ? kHideChinese : kShowChinese;
    LoadPicture(w.SenChineseCheckImage, shown ? QStringLiteral("\\Bitmap\\check_1.jpg") : QStringLiteral("\\Bitmap\\check_0.jpg"));
    if (!shown)
        w.SenChineseLabel.SetMousePointer(platform::vbCustom);
    w.SenChineseLabel.SetVisible(shown);
    w.Label1(kSentenceChineseMask).SetVisible(!shown);
    w.NoneNotePicture.SetVisible(shown && w.SenNoteText.Text().isEmpty());
    w.SenNoteText.SetVisible(shown);
}

void StartUp::PlaybackOptions()
{
    Form2& m = app().Form2();
    NumberInto(25, w.PlayMode);
    m.SenReadSet(0).Checked = w.PlayMode == 0;
    m.SenReadSet(1).Checked = w.PlayMode != 0;
    SubtitleOptions();
    double colour = 0;
    if (Number(28, colour))
        w.WordColor = long(CLng(colour));
    if (w.TM30 == kZero)
        w.TM30 = CStr(double(w.WordColor));
    w.LastWordColor = long(CLng(Val(w.TM30)));
    FillInHints();
    w.playback.ChooseEngineAtStart();
    QString text;
    if (Field(35, text))
        w.ShowSenNum = IsNumeric(text) && Val(text) != 0 ? 1 : 0;
    w.SenIndexCheck = w.ShowSenNum;
    m.ShowIndex.Caption = w.ShowSenNum != 0 ? QStringLiteral("隐藏句子序号") : QStringLiteral("显示句子序号");
    OrderAndReadOptions();
}

// Fields 26 and 27: the English words shown only for 1, the Chinese line hidden only for 0.
void StartUp::SubtitleOptions()
{
    Form2& m = app().Form2();
    Form15& bar = app().Form15();
    NumberInto(26, w.VideoEnglishCheck);
    const bool english = w.VideoEnglishCheck == 1;
    m.VideoSetEnglish.Caption = english ? QStringLiteral("关闭英文字幕") : QStringLiteral("显示英文字幕");
    LoadPicture(w.Image12, english ? QStringLiteral("\\Bitmap\\EnglishCheck_1.jpg") : QStringLiteral("\\Bitmap\\EnglishCheck_0.jpg"));
    for (int i = 1; i <= w.SenWordCount; ++i)
        bar.Label1(i).SetVisible(english);
    NumberInto(27, w.VideoChineseCheck);
    const bool chinese = w.VideoChineseCheck != 0;
    m.VideoSetChinese.Caption = chinese ? QStringLiteral("关闭中文字幕") : QStringLiteral("显示中文字幕");
    LoadPicture(w.Image13, chinese ? QStringLiteral("\\Bitmap\\ChineseCheck_1.jpg") : QStringLiteral("\\Bitmap\\ChineseCheck_0.jpg"));
    bar.Label2.SetVisible(chinese);
}

void StartUp::FillInHints()
{
    Form2& m = app().Form2();
    const std::pair<int, platform::Menu*> hints[] = {{29, &m.CurrentWordChinese}, {57, &m.CurrentWordFrist},
                                                     {30, &m.CurrentWordPron}, {31, &m.CurrentWordEnglish},
                                                     {32, &m.CurrentWordRead}};
    for (const auto& [field, item] : hints)
        Flag(field, item->Checked);
}

// Field 77: the ordering mode's word order, exactly one of two; field 78: the sentence read after
// the word in word fill-in.
void StartUp::OrderAndReadOptions()
{
    Form2& m = app().Form2();
    Flag(77, m.WordOrderTab(0).Checked);
    m.WordOrderTab(1).Checked = !m.WordOrderTab(0).Checked;
    Flag(78, m.ReadWordSen.Checked);
}

// Field 73, with its twin in the video menu.
void StartUp::AutoNextLessonOption()
{
    Form2& m = app().Form2();
    Flag(73, m.AutoNextLesson.Checked);
    m.htm(1).Checked = m.AutoNextLesson.Checked;
}
