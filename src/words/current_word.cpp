#include "words/words.h"

#include "app/app.h"
#include "app/form1.h"
#include "common/records.h"
#include "common/strings.h"
#include "menus/menu_holder.h"

// The current word of sentence f: the word the learner picked, else the sentence's first new word,
// else its widest word. Every screen that shows a sentence or takes a word click calls it.
void Words::GetWord()
{
    const bool chosen = ChooseCurrentWord();
    w.WordTokenIndex = w.CurrentWriteIndex;
    if (chosen)
        w.Picture7(kFillInDoneBanner).SetVisible(false);
    if (!SetCurrentWord())
        return;
    w.Command9.SetEnabled(true);
    if (!chosen)
        PlaceFillInBanners();
    w.WordPosition = w.SenTokenBase + w.CurrentWriteIndex;
    PositionRefresh(true);
    SetWordCommand();
    w.Command7(kFillInDeleteButton).SetEnabled(!w.CurrentWordWriteText.Text().isEmpty());
    w.Picture7(kWordBrowseFirstWordTip).SetVisible(false);
    w.Picture7(kFillInFirstWordTip).SetVisible(false);
    if (w.ModeIndex == WordBrowseMode)
        w.RichTextBox5.SetHeight(w.VoiceModePicture.Height() - w.RichTextBox5.Top() - 590 * w.DpiRatio);
}

// Sets CurrentWriteIndex. True when the word was picked or is a new word; false when the sentence
// has neither and its widest word stands in (a word whose first letter is a to z, strictly wider
// than every earlier one; word 1 when none is wider than the template).
bool Words::ChooseCurrentWord()
{
    const int count = w.SenWordCount;
    if (w.ChosenWordIndex > 0) {
        w.CurrentWriteIndex = w.ChosenWordIndex;
        return true;
    }
    const platform::VbColor plain = w.SenWordLabel(0).ForeColor();
    for (int i = 1; i <= count; ++i) {
        if (w.SenWordLabel(i).ForeColor() != plain) {
            w.CurrentWriteIndex = i;
            return true;
        }
    }
    int best = 0;
    for (int i = 1; i <= count; ++i) {
        const platform::Label& label = w.SenWordLabel(i);
        if (BeginsWithLetter(label.Caption()) && label.Width() > w.SenWordLabel(best).Width())
            best = i;
    }
    w.CurrentWriteIndex = best == 0 ? 1 : best;
    return false;
}

// The done and return banners of word fill-in sit under the hint rows, or on the Chinese line when
// every row is empty.
void Words::PlaceFillInBanners()
{
    const double r = w.DpiRatio;
    platform::PictureBox& done = w.Picture7(kFillInDoneBanner);
    done.SetWidth(w.Label1(kFillInDoneText).Width() + 180 * r);
    w.ModeShape(kFillInDoneFrame).SetWidth(done.Width());
    bool rowsEmpty = true;
    for (int k = 0; k <= 3; ++k)
        rowsEmpty = rowsEmpty && w.CurrentWordTextLabel(k).Caption().isEmpty();
    const platform::Label& meaning = w.CurrentWordTextLabel(1);
    done.SetTop(rowsEmpty ? w.SenChineseLabel.Top() : meaning.Top() + meaning.Height() + 132 * r);
    w.Picture7(kFillInReturnTip).SetTop(done.Top());
}

// The position "n / total" of the current word among the lesson's new words, and the next and
// previous buttons of both word screens. recount also counts the lesson's new words again.
void Words::PositionRefresh(bool recount)
{
    const platform::VbColor plain = w.AllWordTextLabel(0).ForeColor();
    // Only the tokens with a label in the full text (its first 32,767) show a new-word colour.
    const int labels = qMin(w.AllWordCount, w.AllWordTextLabel.UBound());
    const int last = qMin(w.WordPosition, labels);
    int n = 0;
    for (int i = 1; i <= last; ++i)
        n += w.AllWordTextLabel(i).ForeColor() != plain ? 1 : 0;
    w.CurrentWordIndex.SetCaption(QString::number(n));
    if (recount) {
        int total = 0;
        for (int i = 1; i <= labels; ++i)
            total += w.AllWordTextLabel(i).ForeColor() != plain ? 1 : 0;
        w.WordCountLabel.SetCaption(QString::number(total));
        w.Label1(kFillInCount).SetCaption(w.Label1(kFillInTested).Caption() + QStringLiteral(" / ") +
                                          w.WordCountLabel.Caption());
    }
    const QString position = w.CurrentWordIndex.Caption() + QStringLiteral(" / ") + w.WordCountLabel.Caption();
    platform::Label& fillIn = w.Label1(kFillInProgress);
    fillIn.SetCaption(position);
    if (recount)
        fillIn.SetLeft(w.CurrentWordModePicture.Width() - fillIn.Width() - 270 * w.DpiRatio);
    w.Label1(kWordBrowseProgress).SetCaption(position);
    const bool further = w.CurrentWordIndex.Caption() != w.WordCountLabel.Caption();
    w.Command1.SetEnabled(further);
    w.VoiceModeCommand(kBrowseNextWord).SetEnabled(further);
    w.Command5.SetEnabled(n > 1);
    w.VoiceModeCommand(kBrowsePreviousWord).SetEnabled(n > 1);
}

void Words::GetWordToken()
{
    ReadWordToken();
}

// Reads token WordTokenIndex of the current record: its "^" position, base form, new-word mark and
// the two results the word screens show. A token that is missing or has fewer than five "$"
// (punctuation) changes nothing and gives false.
bool Words::ReadWordToken()
{
    const QString& record = w.BasicLabel(w.f).Caption();
    int start = 0, length = 0;
    if (!TokenSpan(record, w.WordTokenIndex, start, length))
        return false;
    const QString token = record.mid(start - 1, length);
    if (SeparatorCount(token, u'$') < 5)
        return false;
    w.TokenCaretPos = start - 1;
    w.WordTokenBase = TokenField(token, 2);
    w.bmf = TokenField(token, 3);
    const QString spelled = TokenField(token, 4);
    const QString chosen = TokenField(token, 5);
    ShowSpellingResult(w.bmf.isEmpty() || spelled.isEmpty() ? QStringLiteral("（未拼写）") : spelled);
    w.FillHintUsed = false;
    if (w.ModeIndex == WordFillInMode) {
        const platform::Label& meaning = w.CurrentWordTextLabel(1);
        const bool banner = w.Picture7(kFillInDoneBanner).Visible() || w.Picture7(kFillInReturnTip).Visible();
        w.Picture7(kFillInResults).SetTop(meaning.Top() + meaning.Height() + (banner ? 620 : 180) * w.DpiRatio);
    }
    w.Label1(kChoiceResult).SetCaption(chosen.isEmpty() ? QStringLiteral("（未测试）") : chosen);
    w.Picture7(kChoiceNotNewNote).SetVisible(w.bmf.isEmpty());
    w.IconImage(kChoiceRightTick).SetVisible(chosen == QStringLiteral("（选择正确）"));
    return true;
}

// The fill-in result of the current word with its tick, and the note that a word without the
// new-word mark is not scored.
void Words::ShowSpellingResult(const QString& result)
{
    const double r = w.DpiRatio;
    platform::Label& label = w.Label1(kFillInResult);
    label.SetCaption(result);
    platform::PictureBox& note = w.Picture7(kFillInNotCountedTip);
    note.SetVisible(w.bmf.isEmpty());
    if (w.bmf.isEmpty()) {
        const platform::Label& retest = w.Label1(kFillInRetest);
        note.SetTop(retest.Visible() ? 1860 * r : retest.Top());
    }
    platform::Image& tick = w.IconImage(kFillInRightTick);
    tick.SetVisible(result == QStringLiteral("（拼写正确）"));
    tick.SetLeft(label.Left() + label.Width() + 15 * r);
}

// Everything that follows the current word: the token, the look-up, the hint rows, the blank of
// the fill-in sentence with its answer box, the buttons and the word-browse screen. False when the
// token could not be read; the word is then left as it was.
bool Words::SetCurrentWord()
{
    if (!ReadWordToken())
        return false;
    w.CurrentWord = w.WordTokenBase;
    w.wordcard.FindCurrentWord();
    FillHintRows();
    if (w.ModeIndex == WordFillInMode && app().Form2().CurrentWordRead.Checked)
        ReadWord();
    for (int i = 1; i <= w.SenWordCount; ++i) {
        w.CurrentWordSenLabel(i).SetVisible(true);
        w.CurrentWordSenLine(i).SetVisible(false);
        w.RecordWordLabel(i).SetForeColor(platform::vbBlack);
    }
    const int k = w.CurrentWriteIndex;
    w.CurrentWordSenLabel(k).SetVisible(false);
    w.CurrentWordSenLine(k).SetVisible(true);
    const platform::Label& blank = w.SenWordLabel(k);
    platform::TextBox& answer = w.CurrentWordWriteText;
    answer.Move(blank.Left(), blank.Top(), qMax(blank.Width(), w.Label1(kDictationFontLabel2).Width()), blank.Height());
    answer.SetVisible(true);
    answer.SetText(QString());
    w.RevealedLetterCount = 0;
    w.FillInTypedCounted = false;
    SetCurrentNext();
    WordView();
    return true;
}
