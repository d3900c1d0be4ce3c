#include "words/words.h"

#include "app/app.h"
#include "app/form1.h"
#include "menus/menu_holder.h"
#include "platform/msgbox.h"
#include "platform/vb.h"
#include "textview/controls.h"

// The view items of the word screen's menu: 0 "浏览模式", 1 "点出词义", 2 "词义选择". The choice
// keeps the options WordView made for the current word.
void Words::WordLate_Click(int Index)
{
    if (Index < 0 || Index > 2)
        return;
    w.playback.VoicePause();
    if (Index == 1 && w.WordAutoMode)
        WarnAutoReveal();
    ShowWordView(Index);
    ReadWord();
}

// View Index of the word screen with its tick, its menu items and its meaning display; the exam
// forces and gives back a view this way, reading nothing and telling nothing.
void Words::ShowWordView(int Index)
{
    if (Index < 0 || Index > 2)
        return;
    Form2& menus = app().Form2();
    for (int i = 0; i < 3; ++i)
        menus.WordLate(i).Checked = i == Index;
    w.ViewIndex = QString::number(Index + 1);
    w.SelectModePicture.SetVisible(Index == 2);
    ShowViewItems(Index != 2);
    WordChineseSet();
}

// In automatic stepping "点出词义" reveals the meaning by itself after the readings and pauses;
// the learner is told when those leave it no time.
void Words::WarnAutoReveal()
{
    Form2& menus = app().Form2();
    if (menus.WordReadNumSet(0).Checked && menus.WordIntTimeSet(0).Checked)
        platform::MsgBox(QStringLiteral("自动模式下“点出词义”将转为词义自动缓出功能，如需调整词义缓出时间，请增加单词的朗读次数或间隔时间"),
                         platform::vbInformation, QStringLiteral("提示"));
    if (menus.RecordModeReadSet(0).Checked)
        platform::MsgBox(QStringLiteral("自动模式下“点出词义”将转为词义自动缓出功能，使用词义自动缓出功能，句子朗读至少1次"),
                         platform::vbInformation, QStringLiteral("提示"));
}

// The reading items of the word screen's menu belong to the two reading views, "查看成绩" to the
// meaning choice.
void Words::ShowViewItems(bool reading)
{
    Form2& menus = app().Form2();
    for (platform::Menu* item : {&menus.SelectPlayMode(0), &menus.SelectPlayMode(1), &menus.RecordModeRead,
                                 &menus.RecordReadTime, &menus.vju, &menus.mbn, &menus.RecordPlayRate,
                                 &menus.WordToolColor})
        item->Visible = reading;
    menus.SelectPlayMode(2).Visible = !reading;
    menus.SelectPlayMode(3).Visible = !reading;
}

// "查看单词详解" of the list menu: word browse for the list word, with its return tip.
void Words::ToRecordMode_Click()
{
    if (app().Form2().CurrentWordRead.Checked)
        ReadWord();
    OpenWordScreen(WordBrowseMode, true);
}

void Words::OpenWordScreen(int mode, bool enter)
{
    w.ModeIndex = mode;
    w.modes.ModeSelect();
    w.modes.SetFoc();
    w.modes.MoveTabMarker(mode);
    if (enter && mode == WordBrowseMode)
        w.modes.IntoRecord();
    else if (enter)
        w.modes.IntoWordMode();
    w.Picture7(mode == WordBrowseMode ? kBrowseReturnTip : kFillInReturnTip).SetVisible(true);
    w.Picture7(kWordSentencePanel).SetVisible(false);
}

// A right press on "标准读音" offers the speeds, with the default engine only.
void Words::VoiceModeCommand_MouseDown(int Index, int Button)
{
    if (Index == kBrowsePlaySentence && Button == platform::vbRightButton && !w.Option3.Value())
        w.PopupMenu(app().Form2().RightMenu);
}
