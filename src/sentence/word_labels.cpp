/*
 * Splits the current sentence's record into tokens and gives each one a label with the same index
 * in every practice panel. The sentence-study label is filled and placed first; the other panels
 * copy its caption, and several also its box, so their rows break at the same tokens. Index 0
 * holds the template that supplies colours, pointers and the starting position. Labels are reused
 * between sentences, so LoadSenWords hides the old ones first, and FinishSentenceWords derives the
 * counts and the positions that depend on the last token.
 */
#include "sentence/sentence.h"

#include "app/app.h"
#include "app/form1.h"
#include "common/records.h"
#include "common/strings.h"
#include "lesson/formats.h"
#include "sentence/word_layout.h"
#include "video/subtitle_bar.h"

namespace {
void CopyBox(platform::Label& to, const platform::Label& from)
{
    to.SetCaption(from.Caption());
    to.Move(from.Left(), from.Top(), from.Width(), from.Height());
}
}  // namespace

// n counts every token, while pool counts only those beginning with a letter. For "Yes", "," and
// "sir", n runs from 1 to 3, but the pool holds "Yes" at 1 and "sir" at 2.
void Sentence::LoadSenWords()
{
    Form15& bar = app().Form15();
    HideSentenceWords(bar);
    const double r = w.DpiRatio;
    const QStringList tokens = MarkupTokens(RecordField(CurrentRecord(), 1));
    std::vector<platform::Windowless*> raised;
    int pool = 0, n = 0;
    for (const QString& token : tokens) {
        ++n;
        FillSentenceWord(n, token);
        // The position must be final before FillPanelWords copies it. PlaceAfter reads label n -
        // 1, so the tokens have to be handled in order.
        PlaceAfter(w.SenWordLabel, n, w.SenModePicture.Width() - 300 * r, 60 * r);
        w.SenWordLabel(n).SetVisible(true);
        raised.push_back(&w.SenWordLabel(n));
        FillPanelWords(n, bar, raised);
        if (BeginsWithLetter(w.SenWordLabel(n).Caption()))
            w.ShowClickLabel(++pool).SetCaption(w.OrderLabel(n).Caption());
    }
    platform::RaiseInOrder(raised);
    FinishSentenceWords(n);
}

// Every label of the previous sentence is hidden; the sentence-study labels take their
// template's colour and size back.
void Sentence::HideSentenceWords(Form15& bar)
{
    const platform::Label& templ = w.SenWordLabel(0);
    // The loop covers the whole array, not just the new tokens, so that a shorter sentence leaves
    // no tail of a longer one. The bound of SenWordLabel serves all the arrays, which therefore
    // have to reach as far.
    for (int i = 1; i <= w.SenWordLabel.UBound(); ++i) {
        platform::Label& label = w.SenWordLabel(i);
        label.SetVisible(false);
        // FillSentenceWord sets a colour only for new words, so without this reset a plain word
        // would inherit the new-word colour of an earlier sentence.
        label.SetForeColor(templ.ForeColor());
        label.SetFontSize(templ.FontSize());
        label.SetMousePointer(platform::vbArrow);
        for (platform::Control* c : std::initializer_list<platform::Control*>{&w.RecordWordLabel(i), &w.ClickWordLabel(i),
                                     &w.ClickWordLine(i), &w.WriteWordLabel(i), &w.WriteWordLine(i), &bar.Label1(i),
                                     &w.CurrentWordSenLabel(i), &w.CurrentWordSenLine(i), &w.OrderLabel(i),
                                     &w.OrderLine(i), &w.BackLabel(i), &w.BackLine(i), &w.ShowClickLabel(i)})
            c->SetVisible(false);
    }
}

// Token n on the sentence-study panel: a new word in the new-word colour, a word token by the
// text before its first "$".
void Sentence::FillSentenceWord(int n, const QString& token)
{
    platform::Label& label = w.SenWordLabel(n);
    // The "◆" in the token marks a new word.
    if (IsWordToken(token) && token.contains(u'◆'))
        label.SetForeColor(w.WordColor);
    label.SetCaption(TokenText(token));
}

void Sentence::FillPanelWords(int n, Form15& bar, std::vector<platform::Windowless*>& raised)
{
    const double r = w.DpiRatio;
    const platform::Label& source = w.SenWordLabel(n);
    for (platform::Label* copy : {&w.ClickWordLabel(n), &w.CurrentWordSenLabel(n), &w.WriteWordLabel(n)}) {
        CopyBox(*copy, source);
        copy->SetVisible(true);
        raised.push_back(copy);
        copy->SetFontSize(source.FontSize());
    }
    // The subtitle words form a single row that never wraps, each starting where the one before it
    // ends. They are filled here but not made visible.
    platform::Label& subtitle = bar.Label1(n);
    subtitle.SetCaption(source.Caption());
    subtitle.Move(bar.Label1(n - 1).Left() + bar.Label1(n - 1).Width(), bar.Label1(n - 1).Top());
    raised.push_back(&subtitle);
    platform::Label& browse = w.RecordWordLabel(n);
    browse.SetCaption(source.Caption());
    browse.SetForeColor(source.ForeColor());
    // The browsing panel has its own width, so its rows are laid out separately rather than copied
    // from the sentence-study panel.
    PlaceAfter(w.RecordWordLabel, n, w.VoiceModePicture.Width() - 500 * r, 0);
    browse.SetVisible(true);
    raised.push_back(&browse);
    for (platform::Label* copy : {&w.OrderLabel(n), &w.BackLabel(n)}) {
        CopyBox(*copy, source);
        copy->SetVisible(true);
        raised.push_back(copy);
        copy->SetFontSize(source.FontSize());
    }
    // The lines need the finished box of the click label, and MarkWordOrSeparator comes last
    // because it overrides the visibility and colours set so far.
    FillPanelLines(n, raised);
    MarkWordOrSeparator(n);
}

// The click label's box serves all four lines, because the labels of the other three panels were
// given the same box.
void Sentence::FillPanelLines(int n, std::vector<platform::Windowless*>& raised)
{
    const platform::Label& click = w.ClickWordLabel(n);
    w.ClickWordLine(n).SetBorderColor(w.Label1(kEnglishMask).BackColor());
    for (platform::Line* line : {&w.ClickWordLine(n), &w.WriteWordLine(n), &w.CurrentWordSenLine(n), &w.OrderLine(n)}) {
        Underline(*line, click);
        raised.push_back(line);
    }
    w.ClickWordLine(n).SetVisible(true);
    w.WriteWordLine(n).SetVisible(true);
    w.OrderLine(n).SetVisible(true);
}

// Words are masked, invisible or turned into blanks to fill on the practice panels; separators
// stay plain and never take the word pointer.
void Sentence::MarkWordOrSeparator(int n)
{
    // LoadSenWords applies this same test to fill the ordering pool, so the blanks and the pool
    // tokens match in number.
    const bool word = BeginsWithLetter(w.SenWordLabel(n).Caption());
    const platform::VbColor mask = w.Label1(kEnglishMask).BackColor(), page = w.AllWordTextPicture.BackColor();
    const int arrow = platform::vbArrow;
    w.SenWordLabel(n).SetMousePointer(word ? w.SenWordLabel(0).MousePointer() : arrow);
    w.RecordWordLabel(n).SetMousePointer(word ? w.RecordWordLabel(0).MousePointer() : arrow);
    w.CurrentWordSenLabel(n).SetMousePointer(word ? w.CurrentWordSenLabel(0).MousePointer() : arrow);
    platform::Label& click = w.ClickWordLabel(n);
    click.SetMousePointer(word ? w.ClickWordLabel(0).MousePointer() : arrow);
    // Text and background in the same mask colour cover a word completely, while its box still
    // shows how long it is.
    click.SetForeColor(word ? mask : platform::vbBlack);
    click.SetBackColor(word ? mask : page);
    // These lines were switched on for every token and stay only under words. FinishSentenceWords
    // counts the visible writing lines, so this also decides the word count.
    for (platform::Line* line : {&w.ClickWordLine(n), &w.WriteWordLine(n), &w.OrderLine(n)})
        line->SetVisible(word);
    platform::Label& write = w.WriteWordLabel(n);
    write.SetMousePointer(word ? platform::vbCustom : arrow);
    // The word is drawn in the page colour, so only its underline can be seen.
    write.SetForeColor(word ? page : platform::vbBlack);
    platform::Label& order = w.OrderLabel(n);
    // A word's place in the ordering row starts as an underlined blank, while separators stay
    // readable between the blanks.
    order.SetVisible(!word);
    order.SetMousePointer(word ? w.OrderLabel(0).MousePointer() : arrow);
    if (!word)
        order.SetBackColor(page);
    platform::Label& back = w.BackLabel(n);
    back.SetMousePointer(word ? w.BackLabel(0).MousePointer() : arrow);
    back.SetForeColor(word ? mask : platform::vbBlack);
    back.SetBackColor(word ? mask : page);
}

// After the last token: the counts, the pool's first row, the badge and the key-sentence icon
// after the sentence, the subtitle row's width, then the pool's own layout.
void Sentence::FinishSentenceWords(int n)
{
    const double r = w.DpiRatio;
    Form15& bar = app().Form15();
    // With no tokens n is 0, and the positions below are taken from the template labels.
    w.SenWordCount = n;
    const platform::Label& lastOrder = w.OrderLabel(n);
    w.ShowClickLabel(0).SetTop(lastOrder.Top() + lastOrder.Height() + 140 * r);
    const platform::Label& last = w.SenWordLabel(n);
    platform::PictureBox& badge = w.Picture7(kReverseScoreBadge);
    // The badge moves first because the icon takes its left edge. The top of -800 is in twips and,
    // unlike the horizontal gap, not scaled.
    badge.Move(last.Left() + last.Width() + 30 * r, -800);
    platform::Image& icon = w.IconImage(kKeySentenceIcon);
    // The icon is centred on the last word and raised by 15: a word at 1000 with height 300 and an
    // icon 200 high give 1000 + 150 - 100 - 15 = 1035.
    icon.Move(badge.Left(), last.Top() + last.Height() / 2 - icon.Height() / 2 - 15);
    // HideSentenceWords cleared every line beforehand, so the visible ones belong to this
    // sentence's words. Separators are left out.
    int words = 0;
    for (int i = 1; i <= w.OrderLabel.UBound(); ++i)
        if (w.WriteWordLine(i).Visible())
            ++words;
    w.SenWriteWordCount = words;
    w.SubtitleWidth = float(bar.Label1(n).Left() + bar.Label1(n).Width() - bar.Label1(Form15::kFirstWord).Left());
    w.exercises.ShowClickSet();
}
