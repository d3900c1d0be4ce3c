/*
 * Finishes the word card, fills the wrong answers of the listening test, and runs the delayed test
 * banners, study counts and level tips. The card is done in two steps: FitBuiltPopup settles width
 * and height, then AddNewWordBar adds to that height, so their order matters. ListenChoiceJob
 * takes raw list lines from ListenChoiceEntries and cuts them down to plain text. The lookup and
 * level-tip jobs pass the word on through shared fields, which are set before the calls that
 * follow.
 */
#include "dispatch/dispatch.h"

#include "app/app.h"
#include "app/form1.h"
#include "common/strings.h"
#include "platform/msgbox.h"
#include "records/count_tag.h"
#include "wordcard/level_tip.h"
#include "wordcard/word_card.h"

namespace {
// A space or hyphen makes a headword a phrase: “look up” and “well-known” are phrases, “look” is
// not. The card spacing below differs between the two.
bool IsPhrase(const QString& headword)
{
    return headword.contains(QLatin1Char(' ')) || headword.contains(QLatin1Char('-'));
}

const QString kTestDone = QStringLiteral("恭喜您已完成本课单词测试，如需重新测试请点击“再次测试”或按Ctrl键");
}  // namespace

// Finishes the word card once its level icon and exam tag are known: wider when the tag does not
// fit, the meaning re-flowed, the final height and the new-word bar.
void Dispatch::BuildWordPopupJob()
{
    w.Timer25(33).SetEnabled(false);
    WordPictureForm& card = app().WordPictureForm();
    const double r = w.DpiRatio;
    // The right edge of icon 60, a gap and the tag's width. At ratio 1, an icon at 2000 that is
    // 300 wide and a tag of 800 need 3220: a card of 3000 is widened to that, while one of 3500
    // keeps its width.
    const double need = card.IconImage(60).Left() + card.IconImage(60).Width() + 120 * r + card.Picture7(64).Width();
    if (need > card.Width())
        FitBuiltPopup(need);
    AddNewWordBar();
}

void Dispatch::FitBuiltPopup(double need)
{
    WordPictureForm& card = app().WordPictureForm();
    const double r = w.DpiRatio;
    card.SetWidth(need);
    card.ModeShape(2).SetWidth(card.Width());
    // The limit has to follow the new width before bmr re-flows the meaning. The heights below are
    // read from the labels only after that.
    w.MeaningRightLimit = card.Width() - 90 * r;
    w.wordcard.bmr();
    platform::Label& last = card.Label5(w.MeaningLength);
    // Three layouts: a visible Picture7(47) goes under the meaning and closes the card; otherwise
    // a meaning of several lines, its last label lower than its first, ends the card; a single
    // word with a one-line meaning gets its lines spread out. A phrase with a one-line meaning
    // keeps its height.
    if (card.Picture7(47).Visible()) {
        card.Picture7(47).SetTop(last.Top() + last.Height() + 60 * r);
        card.SetHeight(card.Picture7(47).Top() + card.Picture7(47).Height() + 30 * r);
    } else if (last.Top() > card.Label5(1).Top()) {
        card.SetHeight(last.Top() + last.Height() + 120 * r);
    } else if (!IsPhrase(card.WordEnglishTextLabel.Caption())) {
        platform::Label& pron = card.WordPronTextLabel;
        pron.SetTop(pron.Top() + 30 * r);
        // Uses the Top that has just been raised, so these labels end up 60 below the old
        // position: at ratio 1, pron goes from 400 to 430 and they go to 460.
        card.Label1(89).SetTop(pron.Top() + 30 * r);
        card.Label1(90).SetTop(pron.Top() + 30 * r);
        card.Label1(89).SetLeft(card.WordEnglishTextLabel.Left());
        for (int k = 0; k <= card.Label5.UBound(); ++k)
            card.Label5(k).SetTop(card.Label5(k).Top() + 45);      // a fixed 45 twips at every density
        // last refers to one of the labels moved in the loop, so its Top already includes the 45.
        card.SetHeight(last.Top() + last.Height() + 180 * r);
        card.Text1(4).SetTop(pron.Top());
        card.Text1(6).SetTop(card.Label5(1).Top());
    }
    // Stands after the branches so that the frame matches the card whichever layout was taken.
    card.ModeShape(2).SetHeight(card.Height());
}

void Dispatch::AddNewWordBar()
{
    WordPictureForm& card = app().WordPictureForm();
    platform::PictureBox& bar = card.Picture1;
    // An empty bmf means no bar, and the card keeps the height it has.
    if (w.bmf.isEmpty()) {
        bar.SetVisible(false);
        return;
    }
    const double r = w.DpiRatio;
    bar.SetVisible(true);
    // Growth for a bar 400 high at ratio 1: 430 for a phrase, 400 for a word with Picture7(47)
    // visible, 340 for a word with several lines of meaning and 310 for one with a single line.
    double grow = bar.Height() + 30 * r;
    if (!IsPhrase(card.WordEnglishTextLabel.Caption())) {
        const bool manyLines = card.Label5(w.MeaningLength).Top() > card.Label5(1).Top();
        grow = card.Picture7(47).Visible() ? bar.Height() : bar.Height() - (manyLines ? 60 : 90) * r;
    }
    card.SetHeight(card.Height() + grow);
    // Counted up from the new bottom edge, so the card has to grow first; otherwise the bar would
    // lie over the meaning.
    bar.SetTop(card.Height() - bar.Height() - 30 * r);
    bar.SetWidth(card.Width() - 60 * r);
    card.ModeShape(2).SetHeight(card.Height());
}

void Dispatch::LookupWordJob()
{
    w.Timer25(38).SetEnabled(false);
    if (IsPhrase(w.Label1(142).Caption()))
        w.wordcard.WordPictureSet();
    w.CurrentDic = w.CurrentWord;
    w.wordcard.FindDic();
}

// The three wrong translations of listen-and-pick: the neighbours of the right one in the list
// of the lesson's Chinese lines sorted by length, so they are about as long as the right one.
void Dispatch::ListenChoiceJob()
{
    w.Timer25(52).SetEnabled(false);
    const QStringList choices = ListenChoiceEntries();
    // All three captions, Label8(2) to Label8(4), are written each time. A missing entry gives an
    // empty caption, so no answer from an earlier question stays.
    for (int k = 0; k < 3; ++k) {
        QString text = k < choices.size() ? choices[k] : QString();
        // InStr counts from 1 and gives 0 for no match, so a line without a bracket becomes empty.
        // For “012]天气*” close is 4, Mid leaves “天气*”, and removing the star gives “天气”.
        const int close = InStr(text, QStringLiteral("]"));
        text = close > 0 ? Mid(text, close + 1) : QString();
        w.Label8(k + 2).SetCaption(Replace(text, QStringLiteral("*"), QString()));
    }
}

QStringList Dispatch::ListenChoiceEntries()
{
    platform::ListBox& list = w.List5;
    const int count = list.ListCount();
    if (count == 0)
        return {};
    // The bracket and star pin down both ends of the text, so a short line can't match part of a
    // longer one: “]天*” isn't found in “]天气*”.
    const QString key = QStringLiteral("]") + w.ChineseTextLabel(w.f).Caption() + QStringLiteral("*");
    // Without a match the last entry stands in for the right one, and the three before it are
    // taken.
    int i = count - 1;
    for (int k = 0; k < count; ++k) {
        if (list.List(k).contains(key)) {
            i = k;
            break;
        }
    }
    // Entries from the match to the end, itself included. With 10 entries, a match at 4 gives c =
    // 6 and takes 5, 6 and 7; a match at 7 gives c = 3 and takes 6, 8 and 9; a match at 9 gives c
    // = 1 and takes 6, 7 and 8. Offset 0, the right answer, is never used.
    const int c = count - i;
    int offsets[3] = {1, 2, 3};
    if (c == 3)
        offsets[0] = -1, offsets[1] = 1, offsets[2] = 2;
    else if (c == 2)
        offsets[0] = -2, offsets[1] = -1, offsets[2] = 1;
    else if (c == 1)
        offsets[0] = -3, offsets[1] = -2, offsets[2] = -1;
    QStringList entries;
    for (int offset : offsets) {
        list.SetListIndex(i + offset);
        entries << list.List(i + offset);
    }
    return entries;
}

void Dispatch::WordTestDoneJob(int index)
{
    w.Timer25(index).SetEnabled(false);
    const double r = w.DpiRatio;
    const bool fillIn = index == 45;
    platform::Label& text = w.Label1(fillIn ? 46 : 321);
    platform::PictureBox& banner = w.Picture7(fillIn ? 0 : 81);
    text.SetCaption(kTestDone);
    // Read after the caption is set, so the banner fits the new text.
    banner.SetWidth(text.Width() + 180 * r);
    w.ModeShape(fillIn ? 11 : 42).SetWidth(banner.Width());
    // The fill-in banner gets only its text and width here; placing and showing are done for the
    // other banner alone.
    if (fillIn)
        return;
    banner.SetTop(w.Label1(330).Top() + w.Label1(330).Height() + 90 * r);
    banner.SetVisible(true);
}

void Dispatch::CountStudiedSentenceJob()
{
    w.Timer25(46).SetEnabled(false);
    w.records.SenStudyAdd();
}

void Dispatch::StudyCountBoxJob()
{
    // Stopped before MsgBox, which waits for the user: a timer still enabled could fire again
    // while the box is open.
    w.Timer25(47).SetEnabled(false);
    platform::MsgBox(app().Form32().Label2.Caption(), platform::vbOKOnly);
}

// The word-level tip beside the word being typed: 48 word dictation, 49 reverse dictation (once
// per chosen word), 50 and 53 hide it.
void Dispatch::WordLevelTipJob(int index)
{
    w.Timer25(index).SetEnabled(false);
    Form26& tip = app().Form26();
    if (index == 50 || index == 53) {
        tip.Hide();
        return;
    }
    if (index == 48) {
        w.HintWordIndex = w.WriteWordIndex;
        w.WordTokenIndex = w.HintWordIndex;
        w.modes.TakeCurrentWordToken();
        w.wordcard.FindCurrentWord();
        w.layout.PlaceLevelTipByTypingBox();
        // The setting decides only whether the tip window appears. The word lookup, study count
        // and level update run either way.
        if (w.TM50 == QStringLiteral("1"))
            tip.Show(platform::vbModeless, &w);
    } else {
        // With 8 words in the sentence, index 9 is refused, and so is index 3 when it comes a
        // second time in a row.
        const bool fresh = w.BackWordIndex <= w.SenWordCount && w.BackWordIndex != w.LastLevelWord;
        // Stored before the return, so an index past the end is remembered too: after 8, 9, 8 the
        // second 8 counts as fresh again.
        w.LastLevelWord = w.BackWordIndex;
        if (!fresh)
            return;
        w.HintWordIndex = w.BackWordIndex;
        w.WordTokenIndex = w.HintWordIndex;
        w.modes.TakeCurrentWordToken();
        w.wordcard.FindCurrentWord();
        if (w.TM51 == QStringLiteral("1"))
            tip.Show(platform::vbModeless, &w);
    }
    // Comes after Show, as the tip is a window of its own and may take the focus from the typing.
    w.modes.SetFoc();
    w.wordcard.SetWordLevel();
    w.words.WordStudyAdd();
    w.wordcard.SetLevelPicture();
    if (index == 49)
        w.dictation.SetBackXY();
}
