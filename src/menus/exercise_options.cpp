#include "menus/menus.h"

#include "app/app.h"
#include "app/form1.h"
#include "lesson/controls.h"
#include "menus/menu_holder.h"
#include "menus/option_groups.h"
#include "platform/msgbox.h"
#include "playback/recorder_window.h"
#include "wordcard/word_card.h"
#include "words/controls.h"

namespace {
constexpr int kOrderPassMarks[] = {100, 90, 80, 70, 60, 50};
constexpr int kWordRepeatPauses[] = {300, 500, 800, 1000, 2000, 3000, 5000};

QString OnOff(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

// Flips a check mark and gives the settings slot that mirrors it "1" or "0".
void ToggleInto(platform::Menu& item, QString& slot)
{
    item.Checked = !item.Checked;
    slot = OnOff(item.Checked);
}

void TipBox(const QString& text)
{
    platform::MsgBox(text, platform::vbInformation, QStringLiteral("提示"));
}
}  // namespace

void Menus::ConnectExerciseOptions()
{
    Form2& m = app().Form2();
    for (int i = 0; i <= 1; ++i) {
        m.RecordModeSet(i).Click = [this, i] { RecordModeSet_Click(i); };
        m.SetTheMode(i).Click = [this, i] { SetTheMode_Click(i); };
        m.SetTheFill(i).Click = [this, i] { SetTheFill_Click(i); };
        m.WordOrderTab(i).Click = [this, i] { WordOrderTab_Click(i); };
        m.BackSetNum(i + 1).Click = [this, i] { BackSetNum_Click(i + 1); };
    }
    for (int i = 0; i <= 2; ++i) {
        m.RSW(i).Click = [this, i] { RSW_Click(i); };
        m.FillWordMode(i).Click = [this, i] { FillWordMode_Click(i); };
    }
    for (int i = 0; i <= 5; ++i)
        m.RightNum(i).Click = [this, i] { RightNum_Click(i); };
    for (int i = 0; i <= 6; ++i)
        m.CueReadInt(i).Click = [this, i] { CueReadInt_Click(i); };
    m.SelectPlayMode(3).Click = [this] { SelectPlayMode_Click(3); };
    m.SetTheWord(4).Click = [this] { SetTheWord_Click(4); };
    m.SetTheWord(5).Click = [this] { SetTheWord_Click(5); };
    for (int i = 2; i <= 3; ++i)
        m.OrderRightSet(i).Click = [this, i] { OrderRightSet_Click(i); };
    m.CurrentClickMode(2).Click = [this] { CurrentClickMode_Click(2); };
    m.CurrentWordFrist.Click = [this] { CurrentWordFrist_Click(); };
    m.ReadAfterWrite.Click = [this] { ReadAfterWrite_Click(); };
    m.ReadWordSen.Click = [this] { ReadWordSen_Click(); };
    m.CueWordLevel.Click = [this] { CueWordLevel_Click(); };
    m.CueWordPlay.Click = [this] { CueWordPlay_Click(); };
}

// Automatic advance with the "点出词义" view turns the meaning click into a meaning that fades in by
// itself, which needs time to fade: the learner is told when the word's readings or the sentence
// leave none. Neither tip stops the change.
void Menus::RecordModeSet_Click(int Index)
{
    if (Index < 0 || Index > 1)
        return;
    Form2& m = app().Form2();
    if (Index == 1) {
        if (m.WordLate(1).Checked) {
            if (m.WordReadNumSet(0).Checked && m.WordIntTimeSet(0).Checked)
                TipBox(QStringLiteral("自动模式下“点出词义”将转为词义自动缓出功能，如需调整词义缓出时间，请增加单词的朗读次数或间隔时间"));
            if (m.RecordModeReadSet(0).Checked)
                TipBox(QStringLiteral("自动模式下“点出词义”将转为词义自动缓出功能，使用词义自动缓出功能，句子朗读至少1次"));
        }
    } else {
        app().AudioRecorder();
    }
    m.RecordModeSet(Index).Checked = true;
    m.RecordModeSet(1 - Index).Checked = false;
    w.WordAutoMode = Index == 1;
    m.RememberOption(m.RecordModeSet, choice::RecordModeSet, Index);
}

// The four "查看成绩" items open the single-exercise score window on the current exercise.
void Menus::SelectPlayMode_Click(int Index)
{
    if (Index == 3)
        w.scorewindows.ShowResults();
}

void Menus::CurrentClickMode_Click(int Index)
{
    if (Index == 2)
        w.scorewindows.ShowResults();
}

// "重新开始" empties the lesson's ordering accuracies; "查看成绩" opens the score window.
void Menus::OrderRightSet_Click(int Index)
{
    if (Index == 2)
        w.exercises.ClearToOrder();
    if (Index == 3)
        w.scorewindows.ShowResults();
}

void Menus::SetTheWord_Click(int Index)
{
    if (Index == 4)
        w.words.WordHelp();
    if (Index == 5)
        w.scorewindows.ShowResults();
}

// The first-letters hint shows the card's word's first letter; unticked its row closes up.
void Menus::CurrentWordFrist_Click()
{
    platform::Menu& item = app().Form2().CurrentWordFrist;
    platform::Label& row = w.CurrentWordTextLabel(kFirstLettersRow);
    item.Checked = !item.Checked;
    if (item.Checked) {
        row.SetCaption(app().WordPictureForm().WordEnglishTextLabel.Caption().left(1) + QStringLiteral("   "));
    } else {
        row.SetCaption(QString());
        row.SetWidth(15 * w.DpiRatio);
    }
    w.wnp = 1;
    w.words.SetCue();
}

void Menus::ReadAfterWrite_Click()
{
    ToggleInto(app().Form2().ReadAfterWrite, w.TM34);
}

void Menus::ReadWordSen_Click()
{
    platform::Menu& item = app().Form2().ReadWordSen;
    item.Checked = !item.Checked;
}

// Test mode greys the filling choice, so the filling cannot change during a test, and shows the
// running score panel.
void Menus::SetTheMode_Click(int Index)
{
    Form2& m = app().Form2();
    const bool test = Index != 0;
    m.SetTheWord(2).Enabled = !test;
    m.SetTheMode(test ? 1 : 0).Checked = true;
    m.SetTheMode(test ? 0 : 1).Checked = false;
    w.Picture7(kFillInResults).SetVisible(test);
    w.TM48 = OnOff(test);
    w.exercises.tzm();
    m.RememberOption(m.SetTheMode, choice::SetTheMode, test ? 1 : 0);
}

void Menus::SetTheFill_Click(int Index)
{
    Form2& m = app().Form2();
    const int fill = Index == 0 ? 0 : 1;
    m.SetTheFill(fill).Checked = true;
    m.SetTheFill(1 - fill).Checked = false;
    w.TheFillIndex = fill;
    m.RememberOption(m.SetTheFill, choice::SetTheFill, fill);
}

// A new pool order starts the sentence again, also when the order stays the same.
void Menus::WordOrderTab_Click(int Index)
{
    if (Index < 0 || Index > 1)
        return;
    Form2& m = app().Form2();
    w.exercises.RestOrder();
    m.WordOrderTab(0).Checked = false;
    m.WordOrderTab(1).Checked = false;
    m.WordOrderTab(Index).Checked = true;
    w.exercises.ShowClickSet();
    m.RememberOption(m.WordOrderTab, choice::WordOrderTab, Index);
}

void Menus::RightNum_Click(int Index)
{
    if (Index < 0 || Index > 5)
        return;
    Form2& m = app().Form2();
    m.ChooseOption(m.RightNum, choice::RightNum, 5, Index);
    w.OrderRightRes = kOrderPassMarks[Index];
    w.exercises.OrderRes();
}

// The new pause reaches the word repeat at the next end of a word sound; nothing restarts.
void Menus::CueReadInt_Click(int Index)
{
    if (Index < 0 || Index > 6)
        return;
    Form2& m = app().Form2();
    m.ChooseOption(m.CueReadInt, choice::CueReadInt, 6, Index);
    w.WordSoundLen = kWordRepeatPauses[Index];
    w.TM37 = QString::number(Index);
}

void Menus::CueWordLevel_Click()
{
    ToggleInto(app().Form2().CueWordLevel, w.TM49);
}

void Menus::CueWordPlay_Click()
{
    ToggleInto(app().Form2().CueWordPlay, w.TM31);
}

// The cover procedures set ClickMode and the page's tip; the sentence stops first.
void Menus::RSW_Click(int Index)
{
    if (Index < 0 || Index > 2)
        return;
    w.playback.VoicePause();
    switch (Index) {
    case 0: w.textview.PointEnglish(); break;
    case 1: w.textview.PointChinese(); break;
    default: w.textview.PointEnglishChinese(); break;
    }
    w.modes.SetFoc();
    app().Form2().RememberOption(app().Form2().RSW, choice::RSW, Index);
}

void Menus::BackSetNum_Click(int Index)
{
    Form2& m = app().Form2();
    if (Index == 1)
        m.BackSetNum(1).Checked = !m.BackSetNum(1).Checked;
    if (Index == 2)
        ToggleInto(m.BackSetNum(2), w.TM51);
}

void Menus::FillWordMode_Click(int Index)
{
    if (Index < 0 || Index > 2)
        return;
    Form2& m = app().Form2();
    m.ChooseOption(m.FillWordMode, choice::FillWordMode, 2, Index);
    w.FillModeIndex = Index;
}
