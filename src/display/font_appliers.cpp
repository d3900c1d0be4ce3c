/*
 * Copies the fonts of a few reference labels onto the labels and boxes that must match them. A
 * caller sets the reference label first and then calls its spread function; nothing is remembered,
 * so a later change to a reference shows only after another spread. The sentence English spread
 * also aligns the templates of the word rows, and it leaves the word-browse sizes to ndm, which
 * SenSize_Click runs afterwards.
 */
#include "display/font_appliers.h"

#include <array>

#include "app/form1.h"
#include "layout/controls.h"
#include "sentence/controls.h"
#include "words/controls.h"

void CopyFontSize(platform::Control& to, const platform::Control& from, double factor)
{
    to.SetFontSize(float(double(from.FontSize()) * factor));
}

void CopyFontName(platform::Control& to, const platform::Control& from)
{
    to.SetFontName(from.FontName());
}

namespace {
using platform::Control;

void CopyFont(Control& to, const Control& from)
{
    CopyFontSize(to, from);
    CopyFontName(to, from);
}

// The masked copies and stand-in lines that take a screen's Chinese line's place.
constexpr int kChineseLines[] = {kSentenceChineseMask, kDictationChineseMask, kReverseChineseLine, kReverseChineseMask,
                                 kFillInChineseLine,   kFillInChineseMask,    kOrderingChineseLine, kOrderingChineseMask,
                                 kWordBrowseChineseMask, kRecallChineseMask};

// The word-label families whose element 0 carries the sentence word font; word browse's own
// family is sized by ndm.
std::vector<platform::ControlArray<platform::Label>*> WordFamilies(Form1& w)
{
    return {&w.SenWordLabel, &w.BackLabel, &w.ShowClickLabel, &w.WriteWordLabel, &w.OrderLabel, &w.ClickWordLabel,
            &w.CurrentWordSenLabel};
}
}  // namespace

void SpreadSentenceEnglishFont(Form1& w, WordRows rows)
{
    const platform::Label& english = w.SenWordLabel(0);
    // The measures of the word-dictation box take the box's font, so that the box grows with what
    // is typed into it.
    for (Control* c : std::initializer_list<Control*>{&w.CurrentWordWriteText, &w.WriteWordText,
                                                      &w.Label1(kDictationFontLabel), &w.Label1(kDictationFontLabel2),
                                                      &w.Label1(kEnglishFontLabel), &w.WriteSenEnglishLabel,
                                                      &w.RichTextBox2, &w.WriteText})
        CopyFont(*c, english);
    for (auto* family : WordFamilies(w))
        CopyFont((*family)(0), english);
    // Comes after the templates have their new font, because the left edge is worked out from the
    // first label's width.
    AnchorWordRows(w, rows);
    // Only the face is copied: word browse uses 0.79 of the sentence size, which ndm sets.
    w.RecordWordLabel(0).SetFontName(english.FontName());
    // SenWordLabel sets the upper bound for all the families, so each of them must have elements
    // up to the same index.
    for (int i = 1; i < w.SenWordLabel.UBound() + 1; ++i) {
        for (auto* family : WordFamilies(w))
            CopyFont((*family)(i), english);
        w.RecordWordLabel(i).SetFontName(english.FontName());
    }
}

void AnchorWordRows(Form1& w, WordRows rows)
{
    platform::Label& first = w.SenWordLabel(0);
    const double edge = w.fwl * w.DpiRatio;
    if (rows == WordRows::Kept) {
        // Keeps the right edge fixed while the width changes: with edge 3000, a label 450 wide
        // starts at 2550 and one 600 wide at 2400.
        Control::ArrangeWhenNeeded({&first}, [&first, edge] { first.SetLeft(edge - first.Width()); });
        return;
    }
    const std::array<platform::Label*, 6> others{&w.BackLabel(0),  &w.ShowClickLabel(0), &w.WriteWordLabel(0),
                                                 &w.OrderLabel(0), &w.ClickWordLabel(0), &w.CurrentWordSenLabel(0)};
    // All seven templates are named, so that needing any one of them places them all. The array is
    // captured by value because the step may run after this function has returned.
    Control::ArrangeWhenNeeded({&first, others[0], others[1], others[2], others[3], others[4], others[5]},
                               [&first, others, edge] {
                                   // The first label must move before the loop, since the others
                                   // copy its new Left.
                                   first.SetLeft(edge - first.Width());
                                   for (platform::Label* row : others)
                                       row->SetLeft(first.Left());
                               });
}

void SpreadSentenceChineseFont(Form1& w)
{
    const platform::Label& chinese = w.SenChineseLabel;
    // SpreadSentenceEnglishFont also writes kDictationFontLabel2, so the spread that runs last
    // decides its font.
    for (int k : {kChineseFontLabel, kDictationFontLabel2})
        CopyFont(w.Label1(k), chinese);
    for (Control* c : std::initializer_list<Control*>{&w.WriteSenChineseLabel, &w.ClickWordChineseLabel,
                                                      &w.VoiceChineseTextLabel, &w.WriteWordChineseLabel})
        CopyFont(*c, chinese);
    for (int k : kChineseLines)
        CopyFont(w.Label1(k), chinese);
    CopyFont(w.Label1(kHeadwordMeaning), chinese);
    for (int i : {1, 3, 0})
        CopyFont(w.CurrentWordTextLabel(i), chinese);
    // Label 2 takes the size only and keeps its own face.
    CopyFontSize(w.CurrentWordTextLabel(2), chinese);
    CopyFontSize(w.SenNoteText, chinese, 0.857);
}

void SpreadMiniFonts(Form1& w)
{
    CopyFont(w.Label1(kMiniEnglishFontLabel), w.MiniEnglishTextLabel(0));
    CopyFont(w.Label1(kMiniChineseFontLabel), w.MiniChineseTextLabel);
}

void SpreadFullTextFonts(Form1& w)
{
    const platform::Label& english = w.AllWordTextLabel(0);
    const platform::Label& chinese = w.AllChineseLabel(0);
    for (Control* c : std::initializer_list<Control*>{&w.EnglishTextLabel(0), &w.Text2(0), &w.WordEnglishLabel(0)})
        CopyFont(*c, english);
    // An English size of 14.25 gives about 9.75 here and 10.55 for the Chinese column, whose face
    // comes from the Chinese reference.
    CopyFontSize(w.WordPronLabel(0), english, 0.684);
    CopyFontSize(w.WordChineseLabel(0), english, 0.74);
    w.WordChineseLabel(0).SetFontName(chinese.FontName());
    CopyFont(w.ChineseTextLabel(0), chinese);
}
