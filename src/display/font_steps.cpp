/*
 * Makes fonts larger or smaller by one step and moves whatever depends on their size. The public
 * methods only choose the sign and scale of the step; the private Step functions do the work for
 * the full text, the sentence screens and the mini window. Some controls are stepped from their
 * own size and others copy a control already stepped, so the order of the calls matters. Each run
 * ends by laying out or showing the content again, when the new sizes are in place.
 */
#include "display/display_menus.h"

#include "app/form1.h"
#include "dictation/controls.h"
#include "display/font_appliers.h"
#include "layout/controls.h"
#include "sentence/controls.h"
#include "words/controls.h"

namespace {
using platform::Control;

// A step adds to the size the control reports now; a size it would take below the least one
// (or above the most) is not set, and the control keeps its size.
void Step(Control& c, double step)
{
    // An out-of-range result is dropped, not clamped: at 198 a step of 3 would give 201, so the
    // size stays 198, and the next step down gives 195. A larger and a smaller step therefore need
    // not cancel out near the limits.
    const double size = double(c.FontSize()) + step;
    if (size >= kLeastFontSize && size <= kMostFontSize)
        c.SetFontSize(float(size));
}

void StepAndFit(platform::Label& label, double step)
{
    // Autosize makes the label's height and width follow the new font; StepAllFonts reads both
    // afterwards.
    Step(label, step);
    label.SetAutoSize(true);
}

void CopySize(Control& to, const Control& from)
{
    // Copies the size alone, so the target keeps its own face. Copying also brings back into line
    // a control whose size had drifted from its source.
    to.SetFontSize(from.FontSize());
}

// The Chinese lines and masks that stand where a screen's Chinese line is, in their order.
constexpr int kChineseLines[] = {kSentenceChineseMask, kDictationChineseMask, kReverseChineseLine, kReverseChineseMask,
                                 kFillInChineseLine,   kFillInChineseMask,    kOrderingChineseLine, kOrderingChineseMask};
// The banners and tips of word fill-in and word dictation follow the stepped lines.
void PlaceWordScreenBanners(Form1& w)
{
    const double r = w.DpiRatio;
    platform::PictureBox& fillInDone = w.Picture7(kFillInDoneBanner);
    // The fill-in banner is the reference for the two lines below it, so it has to move first.
    fillInDone.SetLeft(w.CurrentWordTextLabel(1).Left() - 15 * r);
    w.Picture7(kFillInReturnTip).SetLeft(fillInDone.Left());
    w.Picture7(kDictationDoneBanner).SetLeft(fillInDone.Left());
    const platform::PictureBox& done = w.Picture7(kDictationWordDone);
    platform::PictureBox& next = w.Picture7(kDictationContinueTip);
    // The tip starts 30 scaled units past the right edge of the done mark; the hint tip below
    // copies this position and so must come later.
    next.SetLeft(done.Left() + done.Width() + 30 * r);
    // With the hint panel up, the spelling-error banner waits out of sight.
    w.Picture7(kDictationWrongTip).SetLeft(w.WordCuePicture.Visible() ? -8760 * r : w.Picture7(kDictationDoneBanner).Left());
    w.Picture7(kDictationHintTip).SetLeft(next.Left());
}

// Word browse: the headword steps, its icons centre on it, the phonetic and meaning stack under it.
void StepHeadwordBlock(Form1& w, double step)
{
    const double r = w.DpiRatio;
    platform::Label& head = w.Label1(kHeadword);
    platform::Label& pron = w.Label1(kHeadwordPhonetic);
    platform::Label& meaning = w.Label1(kHeadwordMeaning);
    Step(head, step);
    platform::Image& read = w.IconImage(kReadWordIcon);
    platform::Image& stars = w.IconImage(kBrowseStars);
    // Uses the headword's height after its step. With r = 1, a headword at 600 that is 500 high
    // and an icon 240 high, the icon's top is 600 + 250 - 120 + 30 = 760, so its centre sits 30
    // below the headword's.
    read.SetTop(head.Top() + head.Height() / 2 - read.Height() / 2 + 30 * r);
    stars.SetTop(read.Top() + 30 * r);
    platform::PictureBox& tip = w.Picture7(kBrowseReturnTip);
    tip.SetLeft(stars.Left() + stars.Width() + 90 * r);
    tip.SetTop(stars.Top() - 90 * r);
    // A visible new-word tag takes up room beside the stars, so the tip moves right by the tag's
    // width.
    if (w.Picture7(kWordBrowseNewWordTag).Visible())
        tip.SetLeft(tip.Left() + w.Picture7(kWordBrowseNewWordTag).Width());
    Step(pron, step);
    Step(meaning, step);
    // Stacked from the top down once all three labels have their new size, as the meaning's place
    // depends on the phonetic's new top and height.
    pron.SetTop(head.Top() + head.Height() + 90 * r);
    meaning.SetTop(pron.Top() + pron.Height() + 150 * r);
}
}  // namespace

void DisplayMenus::AllSetFontBig()
{
    // The steps grow with the screen scale: 3 and 2 at a ratio of 1, 4.5 and 3 at 1.5.
    StepAllFonts(3 * w.DpiRatio, 2 * w.DpiRatio);
}

void DisplayMenus::AllSetFontSmall()
{
    StepAllFonts(-3 * w.DpiRatio, -2 * w.DpiRatio);
}

void DisplayMenus::SenSetFontBig()
{
    StepSenFonts(3 * w.DpiRatio, 2 * w.DpiRatio);
}

void DisplayMenus::SenSetFontSmall()
{
    StepSenFonts(-3 * w.DpiRatio, -2 * w.DpiRatio);
}

void DisplayMenus::MiniSetFontBig()
{
    StepMiniFonts(3 * w.DpiRatio);
}

void DisplayMenus::MiniSetFontSmall()
{
    StepMiniFonts(-3 * w.DpiRatio);
}

// The full text, the sentence page and the new-word list; the sentence page's first sentence keeps
// its place, and the list is built again from its stepped row templates.
void DisplayMenus::StepAllFonts(double step, double phoneticStep)
{
    const double r = w.DpiRatio;
    platform::Label& anchor = w.ChineseTextLabel(0);
    // Must be read before the loops, because the sentence loop starts at 0 and so resizes the
    // anchor too.
    const double anchorHeight = anchor.Height();
    // Element 0 is the template, stepped along with the words on show.
    for (int i = 0; i <= w.AllWordCount; ++i)
        Step(w.AllWordTextLabel(i), step);
    for (int i = 0; i <= w.AllSenCount; ++i) {
        StepAndFit(w.AllChineseLabel(i), step);
        StepAndFit(w.ChineseTextLabel(i), step);
        StepAndFit(w.EnglishTextLabel(i), step);
    }
    Step(w.Text2(0), step);
    // Raises the anchor by exactly the height it gained, so its bottom edge stays put: from top
    // -135 and height 210 to height 270, the top becomes -195 and the bottom is still 75.
    anchor.SetTop(anchor.Top() - (anchor.Height() - anchorHeight));
    w.textview.ResetTextLayout();
    // The boxes take their height and width from the English labels, which the loop above has
    // already stepped and fitted.
    for (int i = 1; i <= w.AllSenCount; ++i) {
        const platform::Label& english = w.EnglishTextLabel(i);
        Step(w.Text2(i), step);
        w.Text2(i).SetHeight(english.Height());
        w.Text2(i).SetWidth(english.Width() + 30 * r);
    }
    Step(w.WordEnglishLabel(0), step);
    Step(w.WordChineseLabel(0), step);
    Step(w.WordPronLabel(0), phoneticStep);
    // Sets the label's bottom edge at the measuring label's height, whatever its own new height
    // is.
    w.WordEnglishLabel(0).SetTop(w.Label1(kWordListFontLabel).Height() - w.WordEnglishLabel(0).Height());
    w.words.LoadWordList();
    w.words.SetWordTop();
}

void DisplayMenus::StepSenFonts(double step, double infoStep)
{
    const double r = w.DpiRatio;
    platform::Label& english = w.SenWordLabel(0);
    platform::Label& browseWords = w.RecordWordLabel(0);
    platform::Label& chinese = w.SenChineseLabel;
    // Each first word steps and then moves, so that its right edge stays at fwl.
    for (platform::Label* first : {&english, &browseWords}) {
        Step(*first, step);
        first->SetLeft(w.fwl * r - first->Width());
    }
    // These step from their own sizes, which keeps their differences: a typing line at 15 goes to
    // 18 while words at 18 go to 21.
    for (Control* c : std::initializer_list<Control*>{&chinese, &w.Label1(kChineseFontLabel), &w.Label1(kEnglishFontLabel),
                                                      &w.Label1(kDictationFontLabel), &w.Label1(kDictationFontLabel2),
                                                      &w.WriteSenEnglishLabel, &w.RichTextBox2, &w.WriteText,
                                                      &w.SenEnglishTextLabel, &w.WriteSenChineseLabel})
        Step(*c, step);
    chinese.SetLeft(w.SenWordLabel(1).Left());
    w.SenNoteText.SetLeft(chinese.Left());
    // Fills the width from the Chinese line's left edge to 300 scaled units short of the panel's
    // right edge.
    w.SenNoteText.SetWidth(w.SenModePicture.Width() - chinese.Left() - 300 * r);
    w.NoneNotePicture.SetLeft(w.SenNoteText.Left());
    for (Control* c : std::initializer_list<Control*>{&w.CurrentWordSenLabel(0), &w.CurrentWordWriteText,
                                                      &w.WriteWordText, &w.ClickWordLabel(0), &w.WriteWordLabel(0)})
        CopySize(*c, english);
    // Follows the loop above, which has just given WriteWordText its new size.
    CopySize(w.Text1(kDictationAnswerBox), w.WriteWordText);
    CopySize(w.ClickWordChineseLabel, chinese);
    for (platform::Label* line : {&w.Label1(kChineseLines[0]), &w.Label1(kChineseLines[1]), &w.Label1(kChineseLines[2]),
                                  &w.Label1(kChineseLines[3]), &w.Label1(kChineseLines[4]), &w.Label1(kChineseLines[5]),
                                  &w.Label1(kChineseLines[6]), &w.Label1(kChineseLines[7]), &w.VoiceChineseTextLabel,
                                  &w.Label1(kWordBrowseChineseMask), &w.Label1(kRecallChineseMask),
                                  &w.ClickWordChineseLabel, &w.WriteWordChineseLabel}) {
        CopySize(*line, chinese);
        line->SetLeft(chinese.Left());
    }
    w.ShowClickLabel(0).SetLeft(english.Left());
    for (int k = 1; k <= w.SenWordLabel.UBound(); ++k) {
        for (auto* family : {&w.SenWordLabel, &w.CurrentWordSenLabel, &w.ClickWordLabel, &w.WriteWordLabel})
            CopySize((*family)(k), english);
        // Word browse has a size of its own, so its words copy their own template and not the
        // sentence word.
        CopySize(w.RecordWordLabel(k), browseWords);
    }
    PlaceWordScreenBanners(w);
    StepHeadwordBlock(w, step);
    // Placed after the headword block has been stepped, so that its current height counts; the gap
    // is 60 here, where ndm leaves 30.
    browseWords.SetTop(w.Picture7(kHeadwordBlock).Top() + w.Picture7(kHeadwordBlock).Height() + 60 * r);
    for (int k = 1; k <= w.SenWordLabel.UBound(); ++k)
        w.RecordWordLabel(k).SetTop(browseWords.Top());
    Step(w.CurrentWordTextLabel(0), infoStep);
    Step(w.CurrentWordTextLabel(1), infoStep);
    // Copied after label 0 has stepped, so the two stay equal in size.
    CopySize(w.CurrentWordTextLabel(2), w.CurrentWordTextLabel(0));
    Step(w.CurrentWordTextLabel(3), infoStep);
    w.sentence.ShowCurrentSen();
    w.words.GetWord();
}

// Steps the measuring labels themselves. SpreadMiniFonts fills the same labels from the mini text
// labels, so a later choice in the mini font menu replaces these steps.
void DisplayMenus::StepMiniFonts(double step)
{
    Step(w.Label1(kMiniEnglishFontLabel), step);
    Step(w.Label1(kMiniChineseFontLabel), step);
    w.sentence.ShowCurrentSen();
    w.words.GetWord();
}
