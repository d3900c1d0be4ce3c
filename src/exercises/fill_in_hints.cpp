#include "exercises/exercises.h"

#include "app/app.h"
#include "app/form1.h"
#include "common/strings.h"
#include "dictation/word_box.h"
#include "menus/menu_holder.h"
#include "platform/vb.h"
#include "wordcard/word_card.h"

namespace {
// The rows of the fixed hint order: meaning, first letters, reading, phonetic, word.
constexpr int kHintOrder[] = {kMeaningRow, kFirstLettersRow, kReadAgainRow, kPhoneticRow, kWordRow};

QString CardHeadword()
{
    return app().WordPictureForm().WordEnglishTextLabel.Caption();
}

// One more first letter, back to one after the whole headword.
void NextHintLetter(Form1& w)
{
    w.wnp = w.wnp + 1;
    if (w.wnp > Len(CardHeadword()))
        w.wnp = 1;
}
}  // namespace

// A hint row shows its text for the current word, from the word card.
void Exercises::ShowHintRow(int row)
{
    const WordPictureForm& card = app().WordPictureForm();
    QString text;
    switch (row) {
    case kMeaningRow: text = card.WordChineseTextLabel.Caption() + Space(2); break;
    case kFirstLettersRow: text = Left(CardHeadword(), w.wnp) + Space(3); break;
    case kReadAgainRow: text = QStringLiteral("复读"); break;
    case kPhoneticRow: text = card.WordPronTextLabel.Caption() + Space(3); break;
    case kWordRow: text = CardHeadword() + Space(2); break;
    default: return;
    }
    w.CurrentWordTextLabel(row).SetCaption(text);
}

// The next hint in the fixed order: the first row still empty; with every row shown practice
// fills the word, and on a finished word practice goes on to the next. Each request marks the word.
void Exercises::TextCueOrder()
{
    if (w.pmo == 0)
        w.wnp = 0;
    int step = 6;
    for (int k = 0; k < 5; ++k) {
        if (w.CurrentWordTextLabel(kHintOrder[k]).Caption().isEmpty()) {
            step = k + 1;
            break;
        }
    }
    if (w.Picture7(kFillInDoneBanner).Visible())
        step = 7;
    w.pmo = step;
    ReReadFillInWord();
    const bool practice = w.TM48 == QStringLiteral("0");
    if (step <= 5) {
        if (step == 2)
            NextHintLetter(w);
        if (step == 3)
            w.words.ReadWord();
        ShowHintRow(kHintOrder[step - 1]);
    } else if (step == 6 && practice) {
        w.pmo = 0;
        w.Command9.SetEnabled(true);
        platform::TextBox& box = w.CurrentWordWriteText;
        box.SetText(ShownFillInWord());
        box.SetSelStart(Len(box.Text()));
        w.Command7(kFillInDeleteButton).SetEnabled(!box.Text().isEmpty());
    } else if (step == 7 && practice) {
        // The next word starts unhelped: the mark below belongs to the finished one.
        w.words.StepToNextWord();
        w.words.SetCue();
        return;
    }
    w.words.SetCue();
    w.FillHintUsed = true;
}

// The hint of kind pmk, as the hint menu and the keys F1 to F5 ask for it; the kind alone marks
// nothing.
void Exercises::TextWordMenu()
{
    ReReadFillInWord();
    switch (w.pmk) {
    case 0: ShowHintRow(kMeaningRow); break;
    case 1:
        if (w.wnp == 0 && app().Form2().CurrentWordFrist.Checked)
            w.wnp = 1;
        NextHintLetter(w);
        ShowHintRow(kFirstLettersRow);
        break;
    case 2:
        w.words.ReadWord();
        ShowHintRow(kReadAgainRow);
        break;
    case 3: ShowHintRow(kPhoneticRow); break;
    case 4:
        if (w.CurrentWordTextLabel(kWordRow).Caption().isEmpty())
            ShowHintRow(kWordRow);
        else if (w.TM48 == QStringLiteral("0"))
            hmk();
        else
            wordbox::TellUseKeyboard();
        break;
    default: break;
    }
    w.words.SetCue();
}

// A click on a hint row shows the word card of the current word and reads it; the rows and the
// word's mark stay as they are.
void Exercises::CurrentWordTextLabel_Click()
{
    w.CurrentWord = w.WordTokenBase;
    w.wordcard.FindCurrentWord();
    w.words.ReadWord();
    w.wordcard.WordPictureSet();
    w.wordcard.ShowWordPicture();
    w.words.SetWordCommand();
    w.Timer25(kHideWordPopupJob).SetEnabled(false);
    w.WordEditMode = false;
}

// The hint menu "填空提示" at the pointer, over the hint button or the answer box.
void Exercises::PopUpHintMenu()
{
    w.PopupMenu(app().Form2().WordCueMenu);
}

void Exercises::WordCueMenuSet_Click(int Index)
{
    w.pmk = Index;
    TextWordMenu();
}
