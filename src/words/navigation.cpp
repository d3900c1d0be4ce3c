#include "words/words.h"

#include "app/app.h"
#include "app/form1.h"
#include "menus/menu_holder.h"
#include "wordcard/level_tip.h"

// The next new word of the full text, across sentences. Nothing changes when none follows.
void Words::NextWord()
{
    w.NoteReadSen = false;
    if (!StepWordPosition(+1))
        return;
    GotoWord();
    AfterWordStep();
    if (!w.Command1.Enabled()) {
        w.Picture7(kEndTip).SetVisible(true);
        w.Timer25(kHideEdgeTipJob).SetEnabled(true);
    }
    if (w.ModeIndex == WordBrowseMode)
        WordView();
}

// The previous new word of the full text. Nothing changes when none precedes.
void Words::BackWord()
{
    w.NoteReadSen = false;
    if (!StepWordPosition(-1))
        return;
    GotoWord();
    AfterWordStep();
    if (w.ModeIndex == WordBrowseMode)
        WordView();
}

// Moves WordPosition to the nearest full-text label in the new-word colour in direction step.
// False, position unchanged, when the text holds none that way.
bool Words::StepWordPosition(int step)
{
    const platform::VbColor plain = w.AllWordTextLabel(0).ForeColor();
    for (int i = w.WordPosition + step; i >= 1 && i <= w.AllWordCount; i += step) {
        if (w.AllWordTextLabel(i).ForeColor() != plain) {
            w.WordPosition = i;
            return true;
        }
    }
    return false;
}

void Words::AfterWordStep()
{
    if (w.ModeIndex == WordFillInMode)
        w.modes.SetFoc();
    w.Command9.SetEnabled(true);
    SetCurrentNext();
    w.Picture7(kWordBrowseFirstWordTip).SetVisible(false);
    w.Picture7(kFillInFirstWordTip).SetVisible(false);
}

// Shows the sentence of the new word at WordPosition, paused at its start, and makes the word
// current.
void Words::GotoWord()
{
    for (int k : {kFillInDoneBanner, kFillInReturnTip, kBrowseReturnTip, kFillInNewWordTag})
        w.Picture7(k).SetVisible(false);
    ShowBadges(!w.bmf.isEmpty());
    int closing = w.AllWordCount;
    for (int i = w.WordPosition; i <= w.AllWordCount; ++i) {
        if (w.AllWordTextLabel(i).Caption().startsWith(u'#')) {
            closing = i;
            break;
        }
    }
    int sentence = 0;
    for (int i = 1; i <= closing; ++i)
        sentence += w.AllWordTextLabel(i).Caption().endsWith(u'#') ? 1 : 0;
    int before = 0;
    for (int i = w.WordPosition; i >= 1; --i) {
        if (w.AllWordTextLabel(i).Caption().startsWith(u'#')) {
            before = i;
            break;
        }
    }
    w.f = sentence;
    w.sentence.ShowCurrentSen();
    w.playback.VoiceSetPosition();
    w.playback.VoicePause();
    w.ReadTimer.SetEnabled(false);
    w.WordTokenIndex = w.WordPosition - before;
    w.CurrentWriteIndex = w.WordTokenIndex;
    const platform::VbColor plain = w.SenWordLabel(0).ForeColor();
    for (int i = w.WordTokenIndex; i <= w.SenWordCount; ++i) {
        if (w.SenWordLabel(i).ForeColor() != plain) {
            w.CurrentWriteIndex = i;
            break;
        }
    }
    SetCurrentWord();
    PositionRefresh(false);
    w.pmo = 0;
    if (!w.Command1.Enabled() && w.ModeIndex == WordFillInMode) {
        w.Picture7(kEndTip).SetVisible(true);
        w.Timer25(kHideHoverTipJob).SetEnabled(true);
    }
}

// The study badges of both word screens follow the new-word mark; without it the hint panel's and
// the level popup's badges go too.
void Words::ShowBadges(bool newWord)
{
    w.Picture7(kFillInNewWordTag).SetVisible(newWord);
    w.Picture7(kWordBrowseNewWordTag).SetVisible(newWord);
    if (newWord)
        return;
    w.Picture7(kWordLevelHolder).SetVisible(false);
    if (Form26* popup = app().Form26.IfLoaded())
        popup->Picture7(Form26::kLabelsHolder).SetVisible(false);
}

void Words::WordFrist()
{
    w.NoteReadSen = false;
    w.WordPosition = 0;
    w.CurrentWordIndex.SetCaption(QStringLiteral("0"));
    NextWord();
    SetCurrentNext();
    w.Picture7(kWordBrowseFirstWordTip).SetVisible(false);
    w.Picture7(kFillInFirstWordTip).SetVisible(false);
}

// The next lesson when "自动跳转下一课" is ticked, else the lesson's first new word.
void Words::FirstWordOrNextLesson()
{
    w.NoteReadSen = false;
    if (app().Form2().AutoNextLesson.Checked)
        w.catalog.IntoNextLesson();
    else if (w.WordCountLabel.Caption() != QStringLiteral("0"))
        WordFrist();
    if (w.ModeIndex == WordBrowseMode)
        WordView();
}

// Reads the current word's sentence once, through the sentence player; "读词后朗读句子" is
// ticked for the reading and left as the learner set it.
void Words::PlayWordSen()
{
    w.NoteReadSen = true;
    w.PickReadSen = true;
    platform::Menu& readSentence = app().Form2().ReadWordSen;
    const bool ticked = readSentence.Checked;
    readSentence.Checked = true;
    w.playback.SenPlayCommand_Click();
    readSentence.Checked = ticked;
    if (w.CurrentWordWriteText.Visible())
        w.modes.SetFoc();
}

// A right press on "读句" offers the speeds, with the default engine only.
void Words::PlayWordSen_MouseDown(int Button)
{
    if (Button == platform::vbRightButton && !w.Option3.Value())
        w.PopupMenu(app().Form2().RightMenu);
}

// Word browse moves on once the sentence was read as often as set, unless the meaning choice is
// open or the learner steps by hand.
void Words::WordNextSen()
{
    if (w.CurrentReadCount != w.RecordReadCount)
        return;
    if (!w.WordAutoMode || w.SelectModePicture.Visible())
        return;
    if (w.Command1.Enabled())
        NextWord();
    else
        FirstWordOrNextLesson();
    WordView();
    w.modes.SetFoc();
}

// The word buttons work while the lesson has new words; next and previous follow the position.
void Words::SetWordCommand()
{
    const bool any = w.WordCountLabel.Caption() != QStringLiteral("0");
    if (any) {
        for (platform::CommandButton* b : {&w.Command6, &w.VoiceModeCommand(kBrowseFirstOrNextLesson), &w.Command8,
                                           &w.Command7(kFillInFirstWordLookAlike), &w.Command7(kBrowseFirstWordLookAlike)})
            b->SetEnabled(true);
        return;
    }
    for (platform::CommandButton* b :
         {&w.Command1, &w.VoiceModeCommand(kBrowseNextWord), &w.Command5, &w.VoiceModeCommand(kBrowsePreviousWord),
          &w.Command6, &w.VoiceModeCommand(kBrowseFirstOrNextLesson), &w.Command7(kFillInFirstWordLookAlike),
          &w.Command7(kBrowseFirstWordLookAlike)})
        b->SetEnabled(false);
}

// At the last new word the first-word (or next-lesson) button stands in for "下一词"; at the first
// the disabled look-alikes stand in for "上一词".
void Words::SetCurrentNext()
{
    const bool next = w.Command1.Enabled();
    w.Command6.SetVisible(!next);
    w.VoiceModeCommand(kBrowseFirstOrNextLesson).SetVisible(!next);
    if (!next)
        w.Command6.SetCaption(app().Form2().AutoNextLesson.Checked ? QStringLiteral("下一课") : QStringLiteral("首词"));
    const bool back = w.Command5.Enabled();
    w.Command5.SetVisible(back);
    w.Command7(kFillInFirstWordLookAlike).SetVisible(!back);
    w.Command7(kBrowseFirstWordLookAlike).SetVisible(!back);
}
