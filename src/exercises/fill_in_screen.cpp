#include "exercises/exercises.h"

#include "app/app.h"
#include "app/form1.h"
#include "dictation/word_box.h"
#include "menus/menu_holder.h"
#include "platform/vb.h"
#include "wordcard/word_card.h"

namespace {
// The fill-in menu's "查看成绩", shown in test mode only.
constexpr int kFillInScoresItem = 5;
}  // namespace

// The layout of practice or test (TM48): the hint, read-word and read-sentence buttons move left
// over the fill button in test mode, which has no word row and no word hint. The bar keeps its fit
// before the panel's settings icon.
void Exercises::tzm()
{
    const double r = w.DpiRatio;
    const bool test = w.TM48 == QStringLiteral("1");
    Form2& menus = app().Form2();
    LayFillInBar();
    w.Command7(kFillInHintButton).ZOrder(0);
    menus.CurrentWordEnglish.Enabled = !test;
    menus.SetTheWord(kFillInScoresItem).Visible = test;
    w.Picture7(kFillInResults).SetVisible(test);
    platform::Label& word = w.CurrentWordTextLabel(kWordRow);
    if (test) {
        word.SetCaption(QString());
        word.SetWidth(15 * r);
    } else if (menus.CurrentWordEnglish.Checked) {
        word.SetCaption(app().WordPictureForm().WordEnglishTextLabel.Caption() + QStringLiteral("  "));
    } else {
        return;
    }
    w.words.SetCue();
}

// A release on a button of the fill-in bar (and the word-browse look-alike 4).
void Exercises::Command7_MouseUp(int Index, int Button)
{
    switch (Index) {
    case kFillInReadWordButton: w.words.ReadWord(); break;
    case kFillInHintButton:
        w.NoteReadSen = false;
        w.FillActionCode = 3;
        if (Button == platform::vbRightButton)
            PopUpHintMenu();
        else
            TextCueOrder();
        break;
    case kFillInDeleteButton: ClearFillInBox(); break;
    case kFillInFirstWordLookAlike:
    case kBrowseFirstWordLookAlike:
        w.Picture7(kFillInFirstWordTip).SetVisible(true);
        w.Picture7(kWordBrowseFirstWordTip).SetVisible(true);
        w.Timer25(kHideEdgeTipJob).SetEnabled(true);
        break;
    default: break;
    }
    if (w.ModeIndex == WordFillInMode)
        w.modes.SetFoc();
}

// A release on a word of the fill-in sentence makes a letter word current; any word is read
// aloud when "提示读音" is ticked, and the screen is chosen again.
void Exercises::CurrentWordSenLabel_MouseUp(int Index)
{
    w.SenCurrentWord = Index;
    w.wordcard.HideCard();
    if (wordbox::IsLetterWord(w, Index)) {
        w.WordTokenIndex = Index;
        w.words.GetWordToken();
        w.words.MakePickedWordCurrent(Index);
        w.words.SetWordCommand();
    }
    if (app().Form2().CurrentWordRead.Checked)
        w.words.ReadWord();
    w.ModeIndex = WordFillInMode;
    w.modes.ModeSelect();
    w.modes.SetFoc();
    w.modes.MoveTabMarker(WordFillInMode);
}

// A release on the panel: back to the screen it was entered from, when it was.
void Exercises::CurrentWordModePicture_MouseUp()
{
    ReturnFromFillIn();
}
