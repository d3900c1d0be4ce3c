#include "menus/menus.h"

#include "app/app.h"
#include "app/form1.h"
#include "dictation/controls.h"
#include "lesson/controls.h"
#include "menus/menu_holder.h"
#include "menus/option_groups.h"
#include "platform/msgbox.h"
#include "scorewindows/wrong_words_window.h"
#include "sentence/controls.h"

namespace {
constexpr int kPassMarks[] = {60, 70, 80, 90, 100};

// Practice and test each tick the same item in both practice/test groups.
void TickPracticeOrTest(Form2& m, int item)
{
    for (MenuArray* group : {&m.BackTestSet, &m.PenStudySet}) {
        (*group)(item).Checked = true;
        (*group)(1 - item).Checked = false;
    }
}

// The continue tip stands right of the word's done marker.
void PlaceContinueTip(Form1& w)
{
    const platform::PictureBox& done = w.Picture7(kDictationWordDone);
    w.Picture7(kDictationContinueTip).SetLeft(done.Left() + done.Width() + 30 * w.DpiRatio);
}
}  // namespace

void Menus::ConnectDictationOptions()
{
    Form2& m = app().Form2();
    for (int i = 0; i <= 1; ++i) {
        m.BackTestSet(i).Click = [this, i] { BackTestSet_Click(i); };
        m.PenStudySet(i).Click = [this, i] { PenStudySet_Click(i); };
    }
    for (int i = 0; i <= 4; ++i) {
        m.SetPass(i).Click = [this, i] { SetPass_Click(i); };
        m.WriteFraSet(i).Click = [this, i] { SetPass_Click(i); };
    }
    for (int i = 2; i <= 4; ++i)
        m.SetBackPass(i).Click = [this, i] { SetBackPass_Click(i); };
    m.WordMode1.Click = [this] { WordMode1_Click(); };
    m.PenMode2.Click = [this] { PenMode2_Click(); };
}

void Menus::BackTestSet_Click(int Index)
{
    if (Index < 0 || Index > 1)
        return;
    Index == 0 ? hst() : hsk();
    app().Form2().RememberOption(app().Form2().BackTestSet, choice::BackTestSet, Index);
}

void Menus::PenStudySet_Click(int Index)
{
    if (Index < 0 || Index > 1)
        return;
    Index == 0 ? wpt() : wpk();
    app().Form2().RememberOption(app().Form2().PenStudySet, choice::PenStudySet, Index);
}

void Menus::hst() { PracticeMode(true); }
void Menus::wpt() { PracticeMode(false); }
void Menus::hsk() { TestMode(true); }
void Menus::wpk() { TestMode(false); }

// Practice: no score bar, the automatic-hint items back, the score items hidden. The word-dictation
// side with automatic hints on runs the hint once, 10 ms later.
void Menus::PracticeMode(bool reverse)
{
    w.WriteTestMode = 0;
    ShowPracticeOrTestItems();
    w.Picture7(kDictationStrip).SetVisible(false);
    w.Label1(kDictationProgress).SetVisible(true);
    w.dictation.SetModeCommand();
    w.Picture7(kScoredMark).SetVisible(false);
    if (app().Form2().CueOption.Visible && !reverse) {
        w.Timer20.SetInterval(10);
        w.Timer20.SetEnabled(true);
    }
    PlaceContinueTip(w);
    if (reverse)
        w.Picture7(kReverseScoreBadge).SetVisible(false);
}

// Test: the sentence of the side chosen on starts again, the score bar and score items show, the
// hint items go. "设置过关分数" stays hidden, so every scored sentence passes.
void Menus::TestMode(bool reverse)
{
    reverse ? w.dictation.BackToRest() : w.dictation.WriteToRest();
    w.WriteTestMode = 1;
    ShowPracticeOrTestItems();
    w.Picture7(kDictationStrip).SetVisible(true);
    w.Label1(kDictationProgress).SetVisible(false);
    w.dictation.SetModeCommand();
    w.Picture7(kScoredMark).SetVisible(!w.S4.isEmpty());
    w.WordCuePicture.SetVisible(false);
    PlaceContinueTip(w);
    if (reverse)
        w.Picture7(kReverseScoreBadge).SetVisible(!w.S4.isEmpty());
}

// Whichever side the switch came from: "填写设置" only in practice, the score items and the
// reverse side's scoring items only in the test, the automatic-hint items only in practice, and
// the pass marks never.
void Menus::ShowPracticeOrTestItems()
{
    Form2& m = app().Form2();
    const bool test = w.WriteTestMode != 0;
    m.WriteSetNum(2).Enabled = !test;
    TickPracticeOrTest(m, test ? 1 : 0);
    m.WriteSet0.Visible = false;
    for (platform::Menu* item : {&m.WriteSetList(0), &m.WriteSetList(1), &m.ms7, &m.SetBackPass(2), &m.SetBackPass(3)})
        item->Visible = test;
    m.SetBackPass(1).Visible = false;
    m.SetBackPass(4).Visible = true;
    m.OpenAutoCue.Visible = !test;
    m.CueOption.Visible = !test && m.OpenAutoCue.Caption != QStringLiteral("开启自动提示");
    m.rvt.Visible = !test;
}

// Both pass-mark menus tick the same mark; one value serves both screens.
void Menus::SetPass_Click(int Index)
{
    if (Index < 0 || Index > 4)
        return;
    Form2& m = app().Form2();
    for (MenuArray* group : {&m.SetPass, &m.WriteFraSet})
        for (int k = 0; k <= 4; ++k)
            (*group)(k).Checked = k == Index;
    w.SetFraction = kPassMarks[Index];
    m.RememberOption(m.SetPass, choice::SetPass, Index);
}

void Menus::SetBackPass_Click(int Index)
{
    switch (Index) {
    case 2:
        w.playback.VoicePause();
        platform::MsgBox(QStringLiteral("听写中使用词义、音标等提示一次扣除1-3分，使用单词提示一次扣除5-15分，使用整句提示一次扣除30-"
                                        "70分，错误一次扣除3-10分（所扣除分数均根据句长而定）。"),
                         platform::vbInformation, QStringLiteral("评分标准"));
        break;
    case 3: w.scorewindows.ShowResults(); break;
    case 4:
        app().Form31().Show(platform::vbModeless, &w);
        app().Form31().Command1_Click();
        break;
    default: break;
    }
}

// The hidden spelling-way items switch between word dictation and free spelling directly.
void Menus::WordMode1_Click()
{
    SpellingWay(SentenceTypingMode);
}

void Menus::PenMode2_Click()
{
    SpellingWay(WordDictationMode);
}

void Menus::SpellingWay(int mode)
{
    Form2& m = app().Form2();
    const bool sentence = mode == SentenceTypingMode;
    w.WriteWordModePicture.SetVisible(!sentence);
    w.WriteModePicture.SetVisible(sentence);
    w.ModeIndex = mode;
    w.TabImage(WordDictationMode).SetVisible(!sentence);
    w.TabImage(SentenceTypingMode).SetVisible(sentence);
    m.WordMode1.Checked = m.PenMode1.Checked = sentence;
    m.WordMode2.Checked = m.PenMode2.Checked = !sentence;
    w.WriteMode = sentence ? QStringLiteral("1") : QStringLiteral("2");
    w.modes.SetFoc();
    w.WordCuePicture.SetVisible(false);
}
