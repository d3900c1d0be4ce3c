#include "wordcard/wordcard.h"

#include "app/app.h"
#include "app/form1.h"
#include "wordcard/word_card.h"

namespace {
using platform::BottomOf;
using platform::Label;
using platform::RightOf;

// The meaning's unit of width at its font: half a Chinese character, one Latin letter. The card
// is 25 units wide and its meaning wraps after 24.
void FitMeaningUnit(Label& origin)
{
    Label probe;
    probe.SetFont(origin.Font());
    probe.SetAutoSize(true);
    probe.SetCaption(QStringLiteral("中"));
    origin.Move(origin.Left(), origin.Top(), probe.Width() / 2, probe.Height());
}
}  // namespace

// The fixed parts of the card from top to bottom: headword, phonetic between its brackets, the
// meaning's origin, the phrase rows under the meaning and the edit boxes over their labels. The
// headword follows the full-text English size, the meanings 0.74 of it.
void WordCard::stb()
{
    WordPictureForm& card = Card();
    const double r = w.DpiRatio;
    const float size = w.AllWordTextLabel(0).FontSize();
    Label& head = card.WordEnglishTextLabel;
    Label& pron = card.WordPronTextLabel;
    Label& open = card.Label1(WordPictureForm::kOpenBracket);
    Label& close = card.Label1(WordPictureForm::kCloseBracket);
    Label& origin = card.Label5(0);
    head.SetFontSize(size);
    head.SetFontName(QStringLiteral("Arial"));
    platform::Image& more = card.WordMoreImage;
    more.SetTop(head.Top() + head.Height() / 2 - more.Height() / 2 + 15 * r);
    pron.SetTop(BottomOf(head) + 60 * r);
    open.SetTop(pron.Top() + 30 * r);
    close.SetTop(pron.Top() + 30 * r);
    open.SetLeft(head.Left());
    pron.SetLeft(RightOf(open));
    close.SetLeft(RightOf(pron));
    origin.SetTop(BottomOf(pron) + 90 * r);
    const float meaningSize = 0.74f * size;
    origin.SetFontSize(meaningSize);
    FitMeaningUnit(origin);
    card.WordChineseTextLabel.SetFontSize(meaningSize);
    for (int row = 1; row <= 3; ++row) {
        card.Label1(WordPictureForm::PartWord(row)).SetFontSize(size);
        card.Label1(WordPictureForm::PartMeaning(row)).SetFontSize(meaningSize);
    }
    StackPhraseRows();
    PlaceEditBoxes();
}

// Each row under the one before: word, its rule above it, its sound and star icons beside it,
// then its phonetic and its meaning.
void WordCard::StackPhraseRows()
{
    WordPictureForm& card = Card();
    const double r = w.DpiRatio;
    double wordTop = BottomOf(card.Label5(w.MeaningLength)) + 60 * r;
    for (int row = 1; row <= 3; ++row) {
        Label& word = card.Label1(WordPictureForm::PartWord(row));
        Label& pron = card.Label1(WordPictureForm::PartPron(row));
        Label& meaning = card.Label1(WordPictureForm::PartMeaning(row));
        Label& rule = card.Label1(WordPictureForm::PartRule(row));
        platform::Image& sound = card.IconImage(WordPictureForm::kPartSound1 + row - 1);
        word.SetTop(wordTop);
        rule.SetTop(wordTop - 15 * r);
        rule.SetWidth(card.Width() - 360 * r);
        sound.SetTop(wordTop + word.Height() / 2 - sound.Height() / 2 + 15 * r);
        card.IconImage(WordPictureForm::kPartStars1 + row - 1).SetTop(sound.Top() + 45 * r);
        pron.SetTop(BottomOf(word) + 15 * r);
        meaning.SetTop(BottomOf(pron) + 45 * r);
        wordTop = BottomOf(meaning) + 60 * r;
    }
}

// The edit boxes lie over what they edit; before the first meaning layout the meaning box keeps
// its height and place.
void WordCard::PlaceEditBoxes()
{
    WordPictureForm& card = Card();
    const double r = w.DpiRatio;
    const Label& head = card.WordEnglishTextLabel;
    const Label& pron = card.WordPronTextLabel;
    platform::TextBox& headBox = card.Text1(WordPictureForm::kHeadwordBox);
    headBox.SetFontSize(head.FontSize());
    headBox.Move(head.Left(), head.Top(), head.Width(), head.Height());
    platform::TextBox& pronBox = card.Text1(WordPictureForm::kPhoneticBox);
    pronBox.SetFontSize(pron.FontSize());
    pronBox.Move(card.Label1(WordPictureForm::kOpenBracket).Left(), pron.Top(), pronBox.Width(), pron.Height());
    card.Picture7(WordPictureForm::kKeyPad).SetTop(BottomOf(pron));
    platform::TextBox& meaningBox = card.Text1(WordPictureForm::kMeaningBox);
    meaningBox.SetFontSize(card.Label5(0).FontSize());
    meaningBox.SetWidth(card.Width() - meaningBox.Left() - 45 * r);
    if (!card.Label5.Exists(1))
        return;
    const Label& first = card.Label5(1);
    meaningBox.Move(first.Left(), card.Label5(0).Top(), meaningBox.Width(),
                    BottomOf(card.Label5(w.MeaningLength)) - first.Top());
}

// One label per character of the meaning, each after the one before, a new line before the first
// character that would pass MeaningRightLimit. The labels are only ever added; those past the
// meaning stay hidden.
void WordCard::bmr()
{
    stb();
    WordPictureForm& card = Card();
    platform::ControlArray<Label>& chars = card.Label5;
    const QString meaning = card.WordChineseTextLabel.Caption();
    const int n = int(meaning.size());
    w.MeaningLength = n;
    const float size = chars(0).FontSize();
    for (int k = 1; k <= chars.UBound(); ++k) {
        chars(k).SetVisible(false);
        chars(k).SetFontSize(size);
    }
    for (int k = chars.UBound() + 1; k <= n; ++k) {
        chars.Load(k);
        chars(k).SetAutoSize(true);
        chars(k).SetMousePointer(chars(0).MousePointer());
        chars(k).SetToolTipText(chars(0).ToolTipText());
    }
    const double headLeft = card.WordEnglishTextLabel.Left();
    for (int k = 1; k <= n; ++k) {
        Label& c = chars(k);
        const Label& before = chars(k - 1);
        c.SetFontSize(size);
        c.SetCaption(meaning.mid(k - 1, 1));
        c.Move(k == 1 ? headLeft + 30 : RightOf(before), before.Top());
        c.SetVisible(true);
        if (RightOf(c) > w.MeaningRightLimit)
            c.Move(chars(1).Left(), BottomOf(before));
    }
}
