#include "display/display_menus.h"

#include <QString>

#include "app/form1.h"
#include "display/font_appliers.h"
#include "platform/common_dialog.h"
#include "sentence/controls.h"
#include "words/controls.h"

namespace {
using platform::Control;

constexpr int kEnglishItem = 0, kChineseItem = 1, kDefaultsItem = 3;

// The font dialog opened on a reference control's font. Cancel gives false and nothing is to
// change; a result without a face name changes the sizes only.
bool ChooseFont(const Control& reference, platform::FontSpec& chosen)
{
    platform::CommonDialog dialog;
    dialog.Font.Name = reference.FontName();
    dialog.Font.Size = reference.FontSize();
    if (!dialog.ShowFont())
        return false;
    chosen = dialog.Font;
    return true;
}

// An empty face name is no face: the control keeps its own.
void SetFont(Control& c, const QString& name, float size)
{
    c.SetFontSize(size);
    if (!name.trimmed().isEmpty())
        c.SetFontName(name);
}

void SetFont(Control& c, const platform::FontSpec& font)
{
    SetFont(c, font.Name, font.Size);
}

// The sentence page stacks sentence 1 under ChineseTextLabel(0): with a taller font the anchor
// rises by the excess over one default line, always from its default place.
void PlaceSentencePageAnchor(Form1& w)
{
    platform::Label& anchor = w.ChineseTextLabel(0);
    anchor.SetTop(-135 * w.DpiRatio - (anchor.Height() - 210 * w.DpiRatio));
}

const QString kEnglishFace = QStringLiteral("Times New Roman"), kChineseFace = QStringLiteral("新宋体");
}  // namespace

void DisplayMenus::AllFontSize_Click(int Index)
{
    platform::FontSpec font;
    if (Index == kEnglishItem) {
        if (!ChooseFont(w.AllWordTextLabel(0), font))
            return;
        SetFont(w.AllWordTextLabel(0), font);
        SpreadFullTextFonts(w);
        for (int i = 1; i <= w.AllWordTextLabel.UBound(); ++i)
            SetFont(w.AllWordTextLabel(i), font);
        for (int i = 1; i <= w.AllChineseLabel.UBound(); ++i) {
            SetFont(w.EnglishTextLabel(i), font);
            SetFont(w.Text2(i), font);
        }
    } else if (Index == kChineseItem) {
        if (!ChooseFont(w.AllChineseLabel(0), font))
            return;
        SetFont(w.AllChineseLabel(0), font);
        SpreadFullTextFonts(w);
        for (int i = 1; i <= w.AllChineseLabel.UBound(); ++i) {
            SetFont(w.AllChineseLabel(i), font);
            SetFont(w.ChineseTextLabel(i), font);
        }
        PlaceSentencePageAnchor(w);
    } else if (Index == kDefaultsItem) {
        SetFont(w.AllWordTextLabel(0), kEnglishFace, 14.25f);
        SetFont(w.AllChineseLabel(0), kChineseFace, 10.5f);
        SpreadFullTextFonts(w);
        w.WordChineseLabel(0).SetFontSize(10.5f);
        w.WordPronLabel(0).SetFontSize(9.75f);
        for (int i = 1; i <= w.AllWordTextLabel.UBound(); ++i)
            SetFont(w.AllWordTextLabel(i), kEnglishFace, 14.25f);
        for (int i = 1; i <= w.AllChineseLabel.UBound(); ++i) {
            SetFont(w.AllChineseLabel(i), kChineseFace, 10.5f);
            SetFont(w.ChineseTextLabel(i), kChineseFace, 10.5f);
            SetFont(w.EnglishTextLabel(i), kEnglishFace, 14.25f);
            SetFont(w.Text2(i), kEnglishFace, 14.25f);
        }
        w.ChineseTextLabel(0).SetTop(-135 * w.DpiRatio);
    } else {
        return;
    }
    w.lesson.LoadData();
}

void DisplayMenus::SenSize_Click(int Index)
{
    platform::FontSpec font;
    if (Index == kEnglishItem) {
        if (!ChooseFont(w.SenWordLabel(0), font))
            return;
        SetFont(w.SenWordLabel(0), font);
        SpreadSentenceEnglishFont(w);
        ndm();
    } else if (Index == kChineseItem) {
        if (!ChooseFont(w.SenChineseLabel, font))
            return;
        SetFont(w.SenChineseLabel, font);
        SpreadSentenceChineseFont(w);
        ndm();
    } else if (Index == kDefaultsItem) {
        SetFont(w.SenWordLabel(0), QStringLiteral("Arial"), 18);
        SetFont(w.SenChineseLabel, kChineseFace, 10.5f);
        // Only the sentence-study row moves to end at fwl; the fill-in row follows it in ndm.
        SpreadSentenceEnglishFont(w, WordRows::Kept);
        SpreadSentenceChineseFont(w);
        ndm();
        // The free-typing box and line restore to 15, not the 18 of the word labels.
        for (Control* c : std::initializer_list<Control*>{&w.WriteSenEnglishLabel, &w.RichTextBox2, &w.WriteText})
            SetFont(*c, QStringLiteral("Arial"), 15);
    } else {
        return;
    }
    w.lesson.LoadData();
    if (Index == kDefaultsItem)
        w.EnglishCheckImage.SetTop(735 * w.DpiRatio);
}

void DisplayMenus::MiniSize_Click(int Index)
{
    platform::FontSpec font;
    if (Index == kEnglishItem) {
        if (!ChooseFont(w.MiniEnglishTextLabel(0), font))
            return;
        SetFont(w.MiniEnglishTextLabel(0), font);
    } else if (Index == kChineseItem) {
        if (!ChooseFont(w.MiniChineseTextLabel, font))
            return;
        SetFont(w.MiniChineseTextLabel, font);
    } else if (Index == kDefaultsItem) {
        SetFont(w.MiniEnglishTextLabel(0), kEnglishFace, 14.25f);
        SetFont(w.MiniChineseTextLabel, kChineseFace, 10.5f);
    } else {
        return;
    }
    SpreadMiniFonts(w);
    w.lesson.LoadData();
    w.layout.SetMiniMode();
}

// Word browse: the headword at 1.458 of the sentence word size, its phonetic at 0.55 and the
// meaning under them; the sentence's words at 0.79 under the spelling block, its Chinese line
// under the words.
void DisplayMenus::ndm()
{
    const double r = w.DpiRatio;
    const platform::Label& english = w.SenWordLabel(0);
    const platform::Label& chinese = w.SenChineseLabel;
    platform::Label& head = w.Label1(kHeadword);
    platform::Label& pron = w.Label1(kHeadwordPhonetic);
    platform::Label& meaning = w.Label1(kHeadwordMeaning);
    SetFont(head, english.FontName(), float(double(english.FontSize()) * 1.458));
    pron.SetFontSize(float(double(english.FontSize()) * 0.55));
    pron.SetTop(head.Top() + head.Height() + 90 * r);
    meaning.SetTop(pron.Top() + pron.Height() + 150 * r);
    w.SelectModePicture.SetTop(meaning.Top());
    SetFont(meaning, chinese.Font());
    platform::Label& words = w.RecordWordLabel(0);
    const platform::PictureBox& block = w.Picture7(kHeadwordBlock);
    words.SetTop(block.Top() + block.Height() + 30 * r);
    words.SetFontSize(float(double(english.FontSize()) * 0.79));
    words.SetLeft(w.fwl * r - words.Width());
    for (int i = 1; i <= w.SenWordLabel.UBound(); ++i) {
        w.RecordWordLabel(i).SetTop(words.Top());
        SetFont(w.RecordWordLabel(i), words.Font());
    }
    if (w.SenWordLabel.UBound() >= 1) {
        const platform::Label& last = w.RecordWordLabel(w.SenWordCount);
        w.VoiceChineseTextLabel.SetTop(last.Top() + last.Height() + 90 * r);
        w.VoiceChineseTextLabel.SetFontSize(chinese.FontSize());
    }
    w.CurrentWordSenLabel(0).SetLeft(english.Left());
}
