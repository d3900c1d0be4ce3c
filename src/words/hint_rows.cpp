#include "words/words.h"

#include "app/app.h"
#include "app/form1.h"
#include "common/strings.h"
#include "menus/menu_holder.h"
#include "wordcard/word_card.h"

namespace {
// An emptied row keeps a sliver of width so that the rows after it still line up.
constexpr double kEmptyRowWidth = 15;

void FillRow(platform::Label& row, bool ticked, const QString& text)
{
    row.SetCaption(ticked ? text : QString());
    if (!ticked)
        row.SetWidth(kEmptyRowWidth);
}

// Half a height in whole twips, as the rows are centred on one line.
int HalfHeight(const platform::Label& row)
{
    return int(qRound(row.Height())) / 2;
}
}  // namespace

// The hint rows of word fill-in for a new current word, as the hint options ask: the meaning,
// the phonetic, the first letter and the word (practice only), and "复读".
void Words::FillHintRows()
{
    Form2& menus = app().Form2();
    const WordPictureForm& card = app().WordPictureForm();
    FillRow(w.CurrentWordTextLabel(kMeaningRow), menus.CurrentWordChinese.Checked,
            card.WordChineseTextLabel.Caption() + Space(2));
    FillRow(w.CurrentWordTextLabel(kPhoneticRow), menus.CurrentWordPron.Checked,
            card.WordPronTextLabel.Caption() + Space(3));
    FillRow(w.CurrentWordTextLabel(kFirstLettersRow), menus.CurrentWordFrist.Checked,
            Left(w.WordTokenBase, 1) + Space(3));
    w.wnp = menus.CurrentWordFrist.Checked ? 1 : 0;
    const bool practice = w.TM48 == QStringLiteral("0");
    w.CurrentWordTextLabel(kWordRow).SetCaption(menus.CurrentWordEnglish.Checked && practice
                                                    ? w.WordTokenBase + Space(2) : QString());
    w.CurrentWordTextLabel(kReadAgainRow).SetCaption(menus.CurrentWordRead.Checked ? QStringLiteral("复读") : QString());
    SetCue();
}

// Lays the hint rows out on one line under the Chinese sentence and lines the fill-in screen's
// stars, level tag, badge, statistics and banners up with them; the dictation and ordering
// banners take the same left edge. Positions only: captions and visibility stay.
void Words::SetCue()
{
    const double r = w.DpiRatio;
    platform::Label& meaning = w.CurrentWordTextLabel(kMeaningRow);
    platform::Label& letters = w.CurrentWordTextLabel(kFirstLettersRow);
    platform::Label& phonetic = w.CurrentWordTextLabel(kPhoneticRow);
    platform::Label& word = w.CurrentWordTextLabel(kWordRow);
    meaning.SetLeft(w.SenWordLabel(1).Left() + 30 * r);
    w.Picture7(kFillInResults).SetLeft(meaning.Left());
    for (int k : {kFillInDoneBanner, kFillInReturnTip, kOrderingDoneBanner, kDictationDoneBanner})
        w.Picture7(k).SetLeft(meaning.Left() - 15);
    platform::PictureBox& mark = w.Picture7(kDictationWordDone);
    w.Picture7(kDictationContinueTip).SetLeft(mark.Left() + mark.Width() + 30 * r);
    w.Picture7(kDictationWrongTip).SetLeft(w.WordCuePicture.Visible() ? -8760 * r
                                                                      : w.Picture7(kDictationDoneBanner).Left());
    w.Picture7(kDictationHintTip).SetLeft(w.Picture7(kDictationContinueTip).Left());

    meaning.SetTop(w.SenChineseLabel.Top() + w.SenChineseLabel.Height() + 165 * r);
    letters.Move(meaning.Left() + meaning.Width() + 60 * r, meaning.Top() + (HalfHeight(meaning) - HalfHeight(letters)));
    phonetic.Move(letters.Left() + letters.Width(), letters.Top() + (HalfHeight(letters) - HalfHeight(phonetic)));
    word.Move(phonetic.Left() + phonetic.Width(), letters.Top());
    PlaceHintLineMarks();
}

// The stars, the exam tag, the badge and the banners after the hint line.
void Words::PlaceHintLineMarks()
{
    const double r = w.DpiRatio;
    const platform::Label& meaning = w.CurrentWordTextLabel(kMeaningRow);
    const platform::Label& word = w.CurrentWordTextLabel(kWordRow);
    platform::Image& stars = w.IconImage(kFillInStars);
    platform::PictureBox& tag = w.Picture7(kFillInLevelTagBox);
    platform::PictureBox& done = w.Picture7(kFillInDoneBanner);
    stars.SetTop(meaning.Top() + meaning.Height() / 2 - stars.Height() / 2);
    tag.SetTop(stars.Top());
    const bool banner = done.Visible() || w.Picture7(kFillInReturnTip).Visible();
    w.Picture7(kFillInResults).SetTop(meaning.Top() + meaning.Height() + (banner ? 620 : 180) * r);
    bool anyRow = false;
    for (int k : {kMeaningRow, kFirstLettersRow, kPhoneticRow, kWordRow})
        anyRow = anyRow || !w.CurrentWordTextLabel(k).Caption().isEmpty();
    done.SetTop(anyRow ? meaning.Top() + meaning.Height() + 132 * r : w.SenChineseLabel.Top());
    w.Picture7(kFillInReturnTip).SetTop(done.Top());
    stars.SetLeft(anyRow ? word.Left() + word.Width() + 30 * r : w.Label1(kFillInChineseLine).Left());
    tag.SetLeft(stars.Visible() ? stars.Left() + stars.Width() + 60 * r : stars.Left() + stars.Width() - 90 * r);
    platform::PictureBox& badge = w.Picture7(kFillInNewWordTag);
    platform::Label& tick = w.Label1(kFillInMasteredTick);
    const platform::Label& count = w.Label1(kFillInStudyCount);
    badge.SetLeft(tag.Left() + tag.Width());
    badge.SetWidth(tick.Left() + tick.Width() + 90 * r);
    badge.SetTop(tag.Top() - 15 * r);
    tick.SetLeft(count.Left() + count.Width() + 30 * r);
}
