/*
 * Binds the menu items that steer how reading proceeds to handlers, then carries out their
 * choices. A click arrives through the lambdas set in ConnectReadingFlow and changes the main
 * window's state, the ticks and captions in the menu window, or both; other items open a window or
 * panel. Two-state items derive their next state from what is stored now, while option groups
 * store the chosen index and let ChooseOption move the tick. Nothing here responds until
 * Menus::connect has run.
 */
#include "menus/menus.h"

#include "app/app.h"
#include "app/form1.h"
#include "common/numbers.h"
#include "common/strings.h"
#include "editing/controls.h"
#include "exercises/controls.h"
#include "menus/menu_holder.h"
#include "menus/option_groups.h"
#include "platform/msgbox.h"
#include "playback/chinese_speech.h"
#include "playback/controls.h"
#include "playback/recorder_window.h"
#include "playback/volume_window.h"
#include "records/count_tag.h"
#include "records/overview_panel.h"
#include "scorewindows/daily_points.h"

namespace {
// The on/off settings TM14 and TM24 are kept as text, so they are set and compared through these
// two strings.
const QString kOn = QStringLiteral("1"), kOff = QStringLiteral("0");

// Half a length in whole twips, as integer division takes it.
qint64 Half(double twips)
{
    // IntDiv delivers through its third argument and its return value is ignored; the start value
    // 0 stands if nothing is written.
    qint64 half = 0;
    IntDiv(twips, 2, half);
    return half;
}

void HideCountTag()
{
    // A null result means there is no loaded tag window, so nothing needs hiding.
    if (Form32* tag = app().Form32.IfLoaded())
        tag->Hide();
}
}  // namespace

void Menus::ConnectReadingFlow()
{
    Form2& m = app().Form2();
    m.AutoNextLesson.Click = [this] { AutoNextLesson_Click(); };
    m.htm(1).Click = [this] { htm_Click(1); };
    // The index is captured by value, so every item keeps its own number after the loop ends.
    for (int i = 0; i <= 2; ++i)
        m.ReadEnd(i).Click = [this, i] { ReadEnd_Click(i); };
    for (int i = 0; i <= 1; ++i) {
        m.LessonReturnSet(i).Click = [this, i] { LessonReturnSet_Click(i); };
        m.SenReadSet(i).Click = [this, i] { SenReadSet_Click(i); };
        m.SenRecSet(i).Click = [this, i] { SenRecSet_Click(i); };
    }
    // Items 4, 6 and 7 get no handler here. Indexing also grows the array, so after bjk(9) it
    // holds at least ten items.
    for (int i : {2, 3, 5, 8, 9})
        m.bjk(i).Click = [this, i] { bjk_Click(i); };
    for (int i = 0; i <= 3; ++i)
        m.OpenWin(i).Click = [this, i] { OpenWin_Click(i); };
    for (int i : {2, 3})
        m.LessonFace(i).Click = [this, i] { LessonFace_Click(i); };
    for (int i = 1; i <= 3; ++i)
        m.HelpTool(i).Click = [this, i] { HelpTool_Click(i); };
}

// The sentence-study item and its video twin show one state; the end buttons follow it.
void Menus::AutoNextLesson_Click()
{
    Form2& m = app().Form2();
    // The clicked item decides: its inverted tick is copied to both, which brings them back
    // together even if they had differed.
    const bool next = !m.AutoNextLesson.Checked;
    m.AutoNextLesson.Checked = next;
    m.htm(1).Checked = next;
    w.catalog.CommandCaption();
}

void Menus::htm_Click(int Index)
{
    if (Index != 1)
        return;
    Form2& m = app().Form2();
    const bool next = !m.htm(1).Checked;
    m.htm(1).Checked = next;
    m.AutoNextLesson.Checked = next;
    w.catalog.CommandCaption();
}

void Menus::ReadEnd_Click(int Index)
{
    if (Index < 0 || Index > 2)
        return;
    // Item 1, for example, stores "1" in TM10, unticks items 0 and 2, ticks item 1 and sets the
    // ReadEnd element of MenuChoice to 1.
    w.TM10 = CStr(Index);
    app().Form2().ChooseOption(app().Form2().ReadEnd, choice::ReadEnd, 2, Index);
}

void Menus::LessonReturnSet_Click(int Index)
{
    if (Index < 0 || Index > 1)
        return;
    w.MiniNextLesson = Index;
    app().Form2().ChooseOption(app().Form2().LessonReturnSet, choice::LessonReturnSet, 1, Index);
}

void Menus::SenReadSet_Click(int Index)
{
    if (Index < 0 || Index > 1)
        return;
    w.PlayMode = Index;
    app().Form2().ChooseOption(app().Form2().SenReadSet, choice::SenReadSet, 1, Index);
}

// A recording made with the other engine cannot be played back until a new one is stopped.
void Menus::SenRecSet_Click(int Index)
{
    if (Index < 0 || Index > 1)
        return;
    if (Index == 1)
        app().AudioRecorder();
    app().Form2().ChooseOption(app().Form2().SenRecSet, choice::SenRecSet, 1, Index);
    // RecordMode counts from one: item 0 gives 1, item 1 gives 2. Choosing the engine already in
    // use also disables both commands below.
    w.RecordMode = Index + 1;
    w.UserVoiceCommand.SetEnabled(false);
    w.RepeatCommand.SetEnabled(false);
}

void Menus::bjk_Click(int Index)
{
    Form2& m = app().Form2();
    switch (Index) {
    case 2: ToggleChineseReading(); break;
    case 3: app().Form16().Show(platform::vbModeless, &w); break;
    // The tick is the source of the new state and TM24 follows it. Both are set before AllReadCom
    // starts playback; switching off only records the state. Item 6, the choice of what follows
    // continuous play, is enabled only while this is on.
    case 5: {
        const bool on = !m.bjk(5).Checked;
        m.bjk(5).Checked = on;
        w.TM24 = on ? kOn : kOff;
        if (on)
            w.playback.AllReadCom();
        m.bjk(6).Enabled = on;
        break;
    }
    case 8:
        if (w.Option3.Value())
            platform::MsgBox(QStringLiteral("您当前使用的备用发音引擎不支持音量调节功能，请在“全文浏览”界面右上角点击“设置”-"
                                            "“选择发音引擎”，选择“默认引擎”。"),
                             platform::vbInformation, QStringLiteral("提示"));
        else
            app().Form17().Show(platform::vbModeless, &w);
        break;
    case 9: w.Picture7(kEngineChoice).SetVisible(true); break;
    default: break;
    }
}

// The tip comes every time the Chinese reading is turned on.
void Menus::ToggleChineseReading()
{
    platform::Menu& item = app().Form2().bjk(2);
    // Any text other than "0" counts as on, an empty one included, so the first click then
    // switches off. The caption names what the next click will do.
    if (w.TM14 != kOff) {
        w.TM14 = kOff;
        item.Caption = QStringLiteral("开启中文朗读");
        return;
    }
    w.TM14 = kOn;
    item.Caption = QStringLiteral("关闭中文朗读");
    app().Form16();
    platform::MsgBox(QStringLiteral("开启中文朗读后，请点击英文句子进行测试，系统会先读英文再读中文，如果不能朗读中文，请点击“中文朗读"
                                    "设置”-“下载中文语音引擎”。"),
                     platform::vbInformation, QStringLiteral("提示"));
}

void Menus::LessonFace_Click(int Index)
{
    if (Index == 2)
        w.review.ShowCourseReview();
    if (Index == 3)
        ShowExamCentre();
}

// The exam centre stands over the middle of the window, a little to the right; in the
// key-sentence view its lesson label says so, built from the plain title each time.
void Menus::ShowExamCentre()
{
    if (w.ShowLessonMode == 1)
        w.Label1(kExamLessonTitle).SetCaption(QStringLiteral("[重点句]") + w.lesson.LessonTitle());
    platform::PictureBox& panel = w.Picture7(kExamCentre);
    // Each length is halved before subtracting: a window 12000 wide and a panel 6000 wide give
    // 6000 - 3000 + 760 = 3760 at a DpiRatio of 1.
    panel.SetLeft(double(Half(w.Width()) - Half(panel.Width())) + 760 * w.DpiRatio);
    panel.SetTop(double(Half(w.Height()) - Half(panel.Height())));
    panel.SetVisible(true);
    panel.ZOrder(0);
    HideCountTag();
}

// "语音调整" opens the timing editor, "音标教程" the phonetic chart, "语法教程" the grammar course.
void Menus::HelpTool_Click(int Index)
{
    switch (Index) {
    // This item is among the SentenceActions, so ReturnToPopupSentence has already made the
    // sentence pinned at menu opening current again.
    case 1:
        w.Picture7(kTimingEditor).SetVisible(true);
        HideCountTag();
        break;
    case 2: w.reference.ShowPhoneticChart(); break;
    case 3: w.reference.ShowGrammar(); break;
    default: break;
    }
}

// The overview is refreshed before it shows; the study-count tag would stand over it.
void Menus::OpenWin_Click(int Index)
{
    switch (Index) {
    case 0: w.scorewindows.ShowLessonProgress(); break;
    case 1: w.wordwindows.ShowWordProgress(); break;
    case 2:
        w.records.StudyFace();
        w.Picture7(overview::kPanel).SetVisible(true);
        HideCountTag();
        break;
    case 3: app().Form23().Show(platform::vbModeless, &w); break;
    default: break;
    }
}
