/*
 * Connects the dictation option menus to their handlers and carries out each choice: sub-mode,
 * hint order, automatic hints, word-level tag and the scoring and results items.
 * ConnectOptionMenus has to run first, since it installs the click handlers and the timer job. A
 * sub-mode click passes through WriteModeLoad, which swaps the panels and stores the mode before
 * ModeSelect runs. Switching automatic hints on leaves the hints to the timer, whose AutoCue reads
 * the menu's caption and ticks again, so the menu items themselves hold state.
 */
#include "dictation/screen_handlers.h"

#include <vector>

#include "app/app.h"
#include "app/form1.h"
#include "menus/menu_holder.h"
#include "menus/option_groups.h"
#include "platform/msgbox.h"
#include "platform/vb.h"
#include "dictation/word_box.h"
#include "scorewindows/wrong_words_window.h"
#include "wordcard/level_tip.h"

namespace {
// These captions double as the on/off state: OpenAutoCue_Click and AutoCue compare the item's text
// with them, so a caption written elsewhere has to match exactly. A text equal to neither counts
// as off.
const QString kAutoCueOn = QStringLiteral("关闭自动提示");
const QString kAutoCueOff = QStringLiteral("开启自动提示");

// The three sub-mode menus, each with its element of MenuChoice.
struct SubModeMenu
{
    MenuArray& group;
    int element;
};

std::vector<SubModeMenu> SubModeMenus(Form2& m)
{
    return {{m.LookWriteModeSet, choice::LookWriteModeSet},
            {m.BackWriteModeSet, choice::BackWriteModeSet},
            {m.PenWriteModeSet, choice::PenWriteModeSet}};
}

// The automatic hint kinds (1 to 5) in the order AutoCue gives them, with the reset of each
// one's slot.
struct HintKind
{
    platform::Menu Form2::*item;
    void (Dictation::*reset)();
};
// The position plus one is the hint number passed to MenuHint and ShowHintKind, so the order here
// cannot change on its own.
constexpr HintKind kHintKinds[] = {
    {&Form2::CueChinese, &Dictation::CueChineseLabelF1}, {&Form2::CueFrist, &Dictation::CueFristLabelF2},
    {&Form2::CueRead, &Dictation::WordReadLabelF3},      {&Form2::CuePron, &Dictation::CuePronLabelF4},
    {&Form2::CueWord, &Dictation::CueWordTextLabelF5},
};

void WriteModeSet_Click(Form1& w, MenuArray& group, int Index);
void CueOrder_Click(Form1& w, MenuArray& group, int Index);
void OpenAutoCue_Click(Form1& w);
void AutoCueKind_Click(Form1& w, platform::Menu& item);
void WriteReadWord_Click();
void WriteSetNum_Click(Form1& w, int Index);
void WriteSetList_Click(Form1& w, int Index);
}  // namespace

// The handlers keep references to the window and to the menu items, so both must outlive the menus
// and the timer.
void ConnectOptionMenus(Form1& w)
{
    Form2& m = app().Form2();
    // The capture binds to the menu group inside Form2, not to the SubModeMenu entry, because the
    // vector is gone once the loop ends.
    for (const SubModeMenu& menu : SubModeMenus(m))
        for (int i = 0; i <= 2; ++i)
            menu.group(i).Click = [&w, &group = menu.group, i] { WriteModeSet_Click(w, group, i); };
    for (MenuArray* order : {&m.CueOrderNum, &m.BackOrderNum})
        for (int i = 0; i <= 1; ++i)
            (*order)(i).Click = [&w, order, i] { CueOrder_Click(w, *order, i); };
    m.OpenAutoCue.Click = [&w] { OpenAutoCue_Click(w); };
    for (const HintKind& kind : kHintKinds) {
        platform::Menu& item = m.*kind.item;
        item.Click = [&w, &item] { AutoCueKind_Click(w, item); };
    }
    m.WriteReadWord.Click = [] { WriteReadWord_Click(); };
    m.WriteSetNum(0).Click = [&w] { WriteSetNum_Click(w, 0); };
    for (int i = 0; i <= 2; ++i)
        m.WriteSetList(i).Click = [&w, i] { WriteSetList_Click(w, i); };
    w.Timer20.SetInterval(10);
    // Stopping itself first makes the timer one-shot: each enabling gives one AutoCue run.
    w.Timer20.Timer_ = [&w] {
        w.Timer20.SetEnabled(false);
        dictation::AutoCue(w);
    };
    w.Timer20.SetEnabled(true);
}

namespace {
// The three menus always tick the same sub-mode.
void WriteModeSet_Click(Form1& w, MenuArray& group, int Index)
{
    if (Index < 0 || Index > 2)
        return;
    Form2& m = app().Form2();
    for (const SubModeMenu& menu : SubModeMenus(m))
        for (int i = 0; i <= 2; ++i)
            menu.group(i).Checked = i == Index;
    dictation::WriteModeLoad(w, Index);
    // The tick goes to all three menus, but the choice is remembered only under the group that was
    // clicked, found by its address.
    for (const SubModeMenu& menu : SubModeMenus(m))
        if (&menu.group == &group)
            m.RememberOption(group, menu.element, Index);
}

// The screen of each sub-mode item: its mode, its WriteMode and its panel.
struct SubModeScreen
{
    int mode;
    const char* writeMode;
    platform::PictureBox Form1::*panel;
};
// Indexed by the menu item's Index, so the rows follow the items' order: 0 word dictation, 1
// reverse dictation, 2 sentence typing.
constexpr SubModeScreen kSubModeScreens[] = {
    {WordDictationMode, "2", &Form1::WriteWordModePicture},
    {ReverseDictationMode, "5", &Form1::BackModePicture},
    {SentenceTypingMode, "1", &Form1::WriteModePicture},
};
}  // namespace

void dictation::WriteModeLoad(Form1& w, int choice)
{
    if (choice < 0 || choice > 2)
        return;
    const double r = w.DpiRatio;
    if (choice == 0) {
        w.WriteWordChineseLabel.SetTop(w.SenChineseLabel.Top() + 30 * r);
        w.Timer18.SetEnabled(true);
    } else if (choice == 2) {
        w.WriteText.SetTop(w.WriteSenChineseLabel.Top() + w.WriteSenChineseLabel.Height() + 110 * r);
    }
    const SubModeScreen& chosen = kSubModeScreens[choice];
    for (const SubModeScreen& screen : kSubModeScreens) {
        (w.*screen.panel).SetVisible(&screen == &chosen);
        w.TabImage(screen.mode).SetVisible(&screen == &chosen);
    }
    // ModeSelect gets no argument, so the mode and WriteMode are stored before it is called.
    w.ModeIndex = chosen.mode;
    w.WriteMode = QString::fromUtf8(chosen.writeMode);
    w.modes.ModeSelect();
    // Uses the Top set above. At a DpiRatio of 1, a panel 6000 high with the box at 1500 leaves
    // 6000 - 1500 - 780 = 3720.
    if (choice == 2)
        w.WriteText.SetHeight(w.WriteModePicture.Height() - w.WriteText.Top() - 780 * r);
    w.SetFocusTimer.SetEnabled(true);
}

namespace {
// Both dictation menus show the same hint order.
void CueOrder_Click(Form1& w, MenuArray& group, int Index)
{
    if (Index < 0 || Index > 1)
        return;
    Form2& m = app().Form2();
    // WriteCueOrder only sets a tick, so the other item has to be unticked here.
    for (MenuArray* order : {&m.CueOrderNum, &m.BackOrderNum})
        for (int i = 0; i <= 1; ++i)
            (*order)(i).Checked = i == Index;
    // Stored from 1, and set before WriteCueOrder reads it: item 1 gives mode 2, which makes
    // reading the first step and puts its row at the top.
    w.CueOrderMode = Index + 1;
    w.dictation.WriteCueOrder();
    m.RememberOption(group, &group == &m.BackOrderNum ? choice::BackOrderNum : choice::CueOrderNum, Index);
}

// The item's caption says the action it offers; the wrong-letter tip goes out of sight while the
// hint panel fills itself.
void OpenAutoCue_Click(Form1& w)
{
    Form2& m = app().Form2();
    const double r = w.DpiRatio;
    // The caption offering to turn hints on means they are off now, so this click turns them on.
    // It must change before the timer fires, as AutoCue returns unless it reads kAutoCueOn.
    const bool on = m.OpenAutoCue.Caption == kAutoCueOff;
    m.OpenAutoCue.Caption = on ? kAutoCueOn : kAutoCueOff;
    m.CueOption.Visible = on;
    w.WordCuePicture.SetVisible(on);
    w.AutoCueMode = on ? 1 : 0;
    if (on) {
        w.Timer20.SetEnabled(true);
        // The tip is moved far left instead of hidden, so its Visible flag stays free for other
        // code; switching off brings it back to the done banner's left edge.
        w.Picture7(kDictationWrongTip).SetLeft(-8760 * r);
    } else {
        w.Picture7(kDictationWrongTip).SetLeft(w.Picture7(kDictationDoneBanner).Left());
    }
    const platform::PictureBox& done = w.Picture7(kDictationWordDone);
    w.Picture7(kDictationContinueTip).SetLeft(done.Left() + done.Width() + 30 * r);
}

// A kind ticked shows its hint at once; unticked, its slot shows the key caption again.
void AutoCueKind_Click(Form1& w, platform::Menu& item)
{
    Form2& m = app().Form2();
    // Finds the kind by the item's address. Unticking the whole word also counts a study, since
    // CueWordTextLabelF5 does so while clearing the slot.
    for (int k = 0; k < 5; ++k) {
        if (&(m.*kHintKinds[k].item) != &item)
            continue;
        item.Checked = !item.Checked;
        if (item.Checked)
            dictation::MenuHint(w, k + 1);
        else
            (w.dictation.*kHintKinds[k].reset)();
    }
}

void WriteReadWord_Click()
{
    platform::Menu& item = app().Form2().WriteReadWord;
    item.Checked = !item.Checked;
}

// "提示单词级别": the word-level tag beside the dictation box, kept in the settings.
void WriteSetNum_Click(Form1& w, int Index)
{
    if (Index != 0)
        return;
    platform::Menu& item = app().Form2().WriteSetNum(0);
    item.Checked = !item.Checked;
    app().Form26().SetVisible(item.Checked);
    w.TM50 = item.Checked ? QStringLiteral("1") : QStringLiteral("0");
}

void WriteSetList_Click(Form1& w, int Index)
{
    switch (Index) {
    case 0:
        w.playback.VoicePause();
        // The figures are plain text and must be kept in step by hand with the charges, such as 3,
        // 2 or 1 in SetCueFraction and 70, 50 or 30 in SetShowEnglish.
        platform::MsgBox(QStringLiteral("听写中使用词义、音标等提示一次扣除1-3分，使用单词提示一次扣除5-15分，"
                                        "使用整句提示一次扣除30-70分，错误一次扣除3-10分（所扣除分数均根据句长而定）。"),
                         platform::vbInformation, QStringLiteral("评分标准"));
        break;
    case 1: w.scorewindows.ShowResults(); break;
    case 2:
        app().Form31().Show(0, &w);
        app().Form31().Command1_Click();
        break;
    default: break;
    }
}
}  // namespace

// The hint kinds ticked in the menu, all at once, for the word the box reached; never charged.
void dictation::AutoCue(Form1& w)
{
    Form2& m = app().Form2();
    // Runs only with automatic hints on, in practice and in word dictation; otherwise no study is
    // counted either.
    if (m.OpenAutoCue.Caption != kAutoCueOn || w.WriteTestMode != 0 || w.ModeIndex != WordDictationMode)
        return;
    w.words.WordStudyAdd();
    for (int kind = 0; kind < 5; ++kind)
        if ((m.*kHintKinds[kind].item).Checked)
            ShowHintKind(w, kind + 1, false);
    // Comes last because it uses the panel's current width to keep it inside the window; a hint
    // widening the panel afterwards could push it past the edge.
    w.dictation.SetCueXY();
}
