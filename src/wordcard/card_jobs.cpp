/*
 * Runs the delayed steps of the word card and the level tip, each started by a timer that its job
 * switches off first, so that one start gives one run. BuildWordPopupJob completes the card that
 * WordPictureSet began: it widens it if needed, then adds the bar to the resulting height. The
 * lookup and level-tip jobs first put the word into fields of w, from which the search methods
 * take it.
 */
#include "wordcard/wordcard.h"

#include "app/app.h"
#include "app/form1.h"
#include "common/strings.h"
#include "platform/vb.h"
#include "wordcard/level_tip.h"
#include "wordcard/word_card.h"

namespace {
// Looks at the headword alone and not at PhraseSeparator, which may still hold the value of an
// earlier word.
bool IsPhrase(const QString& headword)
{
    return headword.contains(QLatin1Char(' ')) || headword.contains(QLatin1Char('-'));
}
}  // namespace

// Finishes the word card once its level icon and exam tag are known: wider when the tag does not
// fit, the meaning re-flowed, the final height and the new-word bar.
void WordCard::BuildWordPopupJob()
{
    w.Timer25(kBuildWordPopupJob).SetEnabled(false);
    WordPictureForm& card = Card();
    const double r = w.DpiRatio;
    // The 120 * r covers the 30 * r gap between stars and tag and a 90 * r margin. With r = 1,
    // stars at 1800 that are 400 wide and a tag of 500 need 2820.
    const double need = card.IconImage(WordPictureForm::kFrequencyStars).Left() +
                        card.IconImage(WordPictureForm::kFrequencyStars).Width() + 120 * r +
                        card.Picture7(WordPictureForm::kExamLevelTag).Width();
    if (need > card.Width())
        FitBuiltPopup(need);
    AddNewWordBar();
}

// The height depends on what stands lowest: the inflection note, a meaning of several lines, or a
// single line, which gets looser spacing. A phrase with a one-line meaning keeps its height.
void WordCard::FitBuiltPopup(double need)
{
    WordPictureForm& card = Card();
    const double r = w.DpiRatio;
    card.SetWidth(need);
    card.ModeShape(WordPictureForm::kBorder).SetWidth(card.Width());
    w.MeaningRightLimit = card.Width() - 90 * r;
    // bmr calls stb, which sets the tops afresh, so the shifts below must come after it or they
    // would be lost.
    bmr();
    platform::Label& last = card.Label5(w.MeaningLength);
    if (card.Picture7(WordPictureForm::kInflectionNote).Visible()) {
        card.Picture7(WordPictureForm::kInflectionNote).SetTop(last.Top() + last.Height() + 60 * r);
        card.SetHeight(card.Picture7(WordPictureForm::kInflectionNote).Top() +
                       card.Picture7(WordPictureForm::kInflectionNote).Height() + 30 * r);
    } else if (last.Top() > card.Label5(1).Top()) {
        card.SetHeight(last.Top() + last.Height() + 120 * r);
    } else if (!IsPhrase(card.WordEnglishTextLabel.Caption())) {
        platform::Label& pron = card.WordPronTextLabel;
        pron.SetTop(pron.Top() + 30 * r);
        card.Label1(WordPictureForm::kOpenBracket).SetTop(pron.Top() + 30 * r);
        card.Label1(WordPictureForm::kCloseBracket).SetTop(pron.Top() + 30 * r);
        card.Label1(WordPictureForm::kOpenBracket).SetLeft(card.WordEnglishTextLabel.Left());
        // The loop starts at the origin and includes hidden labels, so all keep their common
        // offset. The edit boxes were placed by stb before this shift and have to follow their
        // labels.
        for (int k = 0; k <= card.Label5.UBound(); ++k)
            card.Label5(k).SetTop(card.Label5(k).Top() + 45);      // a fixed 45 twips at every density
        card.SetHeight(last.Top() + last.Height() + 180 * r);
        card.Text1(WordPictureForm::kPhoneticBox).SetTop(pron.Top());
        card.Text1(WordPictureForm::kMeaningBox).SetTop(card.Label5(1).Top());
    }
    card.ModeShape(WordPictureForm::kBorder).SetHeight(card.Height());
}

void WordCard::AddNewWordBar()
{
    WordPictureForm& card = Card();
    platform::PictureBox& bar = card.Picture1;
    if (w.bmf.isEmpty()) {
        bar.SetVisible(false);
        return;
    }
    const double r = w.DpiRatio;
    bar.SetVisible(true);
    // With r = 1 and a bar 300 high, the card grows by 330 for a phrase, 300 under a note, 240
    // under several lines and 210 under one, as the space already left below the text differs.
    double grow = bar.Height() + 30 * r;
    if (!IsPhrase(card.WordEnglishTextLabel.Caption())) {
        const bool manyLines = card.Label5(w.MeaningLength).Top() > card.Label5(1).Top();
        grow = card.Picture7(WordPictureForm::kInflectionNote).Visible() ? bar.Height()
                                                                         : bar.Height() - (manyLines ? 60 : 90) * r;
    }
    // The card grows first because the bar's top is measured up from the new bottom edge.
    card.SetHeight(card.Height() + grow);
    bar.SetTop(card.Height() - bar.Height() - 30 * r);
    bar.SetWidth(card.Width() - 60 * r);
    card.ModeShape(WordPictureForm::kBorder).SetHeight(card.Height());
}

void WordCard::LookupWordJob()
{
    w.Timer25(kLookupWordJob).SetEnabled(false);
    if (IsPhrase(w.Label1(kHeadword).Caption()))
        WordPictureSet();
    w.CurrentDic = w.CurrentWord;
    FindDic();
}

// The word-level tip beside the word being typed: 48 word dictation, 49 reverse dictation (once
// per chosen word), 50 and 53 hide it.
void WordCard::WordLevelTipJob(int index)
{
    w.Timer25(index).SetEnabled(false);
    Form26& tip = app().Form26();
    if (index == kHideLevelTipJob || index == kHideLevelTipJob2) {
        tip.Hide();
        return;
    }
    if (index == kDictationLevelTipJob) {
        w.HintWordIndex = w.WriteWordIndex;
        w.WordTokenIndex = w.HintWordIndex;
        w.modes.TakeCurrentWordToken();
        FindCurrentWord();
        // The job started for the sentence's last word runs on after a held key completed the
        // sentence: with no word left to type, no tip.
        if (!w.WriteWordText.Visible()) {
            tip.Hide();
        } else if (w.TM50 == QStringLiteral("1")) {
            w.layout.PlaceLevelTipByTypingBox();
            tip.Show(platform::vbModeless, &w);
        }
    } else {
        // With 8 words in the sentence, index 9 is not fresh, nor is index 3 the second time
        // running. Such a call returns before the study count below, so a word is not counted
        // twice in a row.
        const bool fresh = w.BackWordIndex <= w.SenWordCount && w.BackWordIndex != w.LastLevelWord;
        w.LastLevelWord = w.BackWordIndex;
        if (!fresh)
            return;
        w.HintWordIndex = w.BackWordIndex;
        w.WordTokenIndex = w.HintWordIndex;
        w.modes.TakeCurrentWordToken();
        FindCurrentWord();
        if (w.TM51 == QStringLiteral("1"))
            tip.Show(platform::vbModeless, &w);
    }
    // Both dictation modes come here even when their setting keeps the tip from being shown, so
    // the word's study still counts.
    w.modes.SetFoc();
    SetWordLevel();
    w.words.WordStudyAdd();
    SetLevelPicture();
    if (index == kReverseLevelTipJob)
        w.dictation.SetBackXY();
    else if (w.WriteWordText.Visible())
        w.layout.PlaceLevelTipByTypingBox();
}
