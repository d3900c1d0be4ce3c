#include "app/startup.h"

#include "app/app.h"
#include "app/form1.h"
#include "common/numbers.h"
#include "common/strings.h"
#include "display/colour_rules.h"
#include "display/font_appliers.h"
#include "menus/menu_holder.h"
#include "video/subtitle_bar.h"

namespace {
using platform::Control;

// A saved size or colour must be a number as a whole; it is brought into the sizes and colours
// the views take, and anything else keeps the control's own, as an empty face name does.
bool ReadSize(const QString& text, float& size)
{
    return ReadStoredFontSize(text, size);
}

bool ReadColour(const QString& text, platform::VbColor& colour)
{
    return ReadStoredColour(text, colour);
}
}  // namespace

// Fields 93 and 94: the English sentence font of sentence study, the source of the English family.
void StartUp::SentenceFont()
{
    QString text;
    float size = 0;
    if (Field(93, text) && ReadStoredFontName(text))
        w.SenWordLabel(0).SetFontName(text);
    if (Field(94, text) && ReadSize(text, size))
        w.SenWordLabel(0).SetFontSize(size);
    w.fwl = 390;
}

void StartUp::SavedFonts()
{
    QString text;
    float size = 0;
    if (Field(95, text) && ReadSize(text, size))
        w.SenChineseLabel.SetFontSize(size);
    if (Field(96, text) && ReadStoredFontName(text))
        w.SenChineseLabel.SetFontName(text);
    SubtitleAndMiniFonts();
    if (Field(105, text))
        w.ToolColor = text;
    FontCopyLabels();
    CoverColours();
    DictionaryAndGrammar();
    FixedFontsAndEnglishFamily();
    // The same steps as the font menus, so that the fonts they chose come back as they were.
    SpreadSentenceEnglishFont(w);
    SpreadSentenceChineseFont(w);
    SpreadMiniFonts(w);
    app().Form15().SetVisible(false);
}

void StartUp::SubtitleAndMiniFonts()
{
    struct SavedFont
    {
        int sizeField, nameField;
        Control* target;
    };
    Form15& bar = app().Form15();
    QString text;
    float size = 0;
    auto apply = [&](const SavedFont& f) {
        if (Field(f.sizeField, text) && ReadSize(text, size))
            f.target->SetFontSize(size);
        if (Field(f.nameField, text) && ReadStoredFontName(text))
            f.target->SetFontName(text);
    };
    apply({97, 98, &bar.Label1(Form15::kWordTemplate)});
    apply({99, 100, &bar.Label2});
    WordRowAnchors();
    const Control& chinese = w.SenChineseLabel;
    w.CurrentWordTextLabel(1).SetFontName(QStringLiteral("Arial"));
    CopyFontSize(w.CurrentWordTextLabel(1), chinese);
    CopyFontSize(w.CurrentWordTextLabel(2), chinese);
    for (int i : {3, 0}) {
        CopyFontName(w.CurrentWordTextLabel(i), chinese);
        CopyFontSize(w.CurrentWordTextLabel(i), chinese);
    }
    apply({101, 102, &w.MiniEnglishTextLabel(0)});
    apply({103, 104, &w.MiniChineseTextLabel});
    CopyFontSize(w.Label1(kMiniEnglishFontLabel), w.MiniEnglishTextLabel(0));
    CopyFontName(w.Label1(kMiniEnglishFontLabel), w.MiniEnglishTextLabel(0));
}

void StartUp::WordRowAnchors()
{
    AnchorWordRows(w);
}

// Labels that only carry a font, so that other steps can measure text in it, and the Chinese
// lines of the practice screens.
void StartUp::FontCopyLabels()
{
    const Control& english = w.SenWordLabel(0);
    const Control& chinese = w.SenChineseLabel;
    const std::pair<Control*, const Control*> copies[] = {
        {&w.Label1(kSubtitleChineseFontLabel), &app().Form15().Label2},
        {&w.Label1(kChineseFontLabel), &chinese},
        {&w.Label1(kEnglishFontLabel), &english},
        {&w.Label1(kDictationFontLabel), &chinese},
        {&w.Label1(kDictationFontLabel2), &chinese},
        {&w.Label1(kMiniChineseFontLabel), &w.MiniChineseTextLabel}};
    for (const auto& [to, from] : copies)
        CopyFontSize(*to, *from);
    for (const auto& [to, from] : copies)
        CopyFontName(*to, *from);
    for (Control* line : {static_cast<Control*>(&w.WriteSenChineseLabel), static_cast<Control*>(&w.ClickWordChineseLabel)}) {
        CopyFontSize(*line, chinese);
        CopyFontName(*line, chinese);
    }
    setfonts();
    CopyFontName(w.VoiceChineseTextLabel, chinese);
    CopyFontSize(w.VoiceChineseTextLabel, chinese);
    CopyFontSize(w.WriteWordChineseLabel, chinese);
    CopyFontName(w.WriteWordChineseLabel, chinese);
}

void StartUp::setfonts()
{
    static const int kChineseLines[] = {kSentenceChineseMask,  kDictationChineseMask, kReverseChineseLine,
                                        kReverseChineseMask,   kFillInChineseLine,    kFillInChineseMask,
                                        kOrderingChineseLine,  kOrderingChineseMask,  kWordBrowseChineseMask,
                                        kRecallChineseMask};
    const Control& chinese = w.SenChineseLabel;
    for (int k : kChineseLines)
        CopyFontSize(w.Label1(k), chinese);
    for (int k : kChineseLines)
        CopyFontName(w.Label1(k), chinese);
    CopyFontName(w.Label1(kHeadwordMeaning), chinese);
    CopyFontSize(w.Label1(kHeadwordMeaning), chinese);
}

// Fields 107 and 108 into the two colour holders, and each cover colour to the views that draw
// covers in it; field 108's covers keep their own text colour where they alternate with a line.
void StartUp::CoverColours()
{
    QString text;
    platform::VbColor colour = 0;
    if (Field(107, text) && ReadColour(text, colour))
        w.Label1(kEnglishMask).SetBackColor(MaskColour(colour));
    w.EnglishTextLabel(0).SetBackColor(w.Label1(kEnglishMask).BackColor());
    if (Field(108, text) && ReadColour(text, colour))
        w.Label1(kChineseMask).SetBackColor(MaskColour(colour));
}

void StartUp::DictionaryAndGrammar()
{
    QString text;
    if (Field(109, text)) {
        w.DicIndex = text;
        double index = 0;
        if (CDbl(text, index) && CInt(index) >= 0 && CInt(index) <= 3)
            app().Form2().WordDic(CInt(index)).Checked = true;
    }
    if (Field(110, text))
        w.GraLesson = text;
}

void StartUp::FixedFontsAndEnglishFamily()
{
    const platform::VbColor cover = w.Label1(kChineseMask).BackColor();
    w.ChinesePointLabel(0).SetBackColor(cover);
    w.ChineseTextLabel(0).SetBackColor(cover);
    for (int k : {kSentenceChineseMask, kWordBrowseChineseMask, kDictationChineseMask, kReverseChineseMask,
                  kFillInChineseMask, kOrderingChineseMask, kRecallChineseMask})
        w.Label1(k).SetForeColor(cover);
    const Control& english = w.SenWordLabel(0);
    CopyFontName(w.Label1(kWordListFontLabel), english);
    CopyFontName(w.RecordWordLabel(0), english);
    w.Label1(kVideoHoverText).SetFontName(QStringLiteral("Times New Roman"));
    CopyFontName(w.Label1(kHeadword), english);
    CopyFontSize(w.Label1(kHeadword), english, 1.458);
    CopyFontSize(w.Label1(kHeadwordPhonetic), english, 0.55);
    CopyFontName(w.CueWordTextLabel, english);
    CopyFontName(w.Text2(0), w.AllWordTextLabel(0));
    w.SenNumLabel(0).SetFontName(QStringLiteral("Arial"));
    w.SenNumLabel(0).SetFontSize(float(11 * w.DpiRatio));
    for (Control* c : {static_cast<Control*>(&w.CurrentWordTextLabel(0)), static_cast<Control*>(&w.CurrentWordTextLabel(3)),
                       static_cast<Control*>(&w.ClickWordLabel(0)), static_cast<Control*>(&w.WriteWordLabel(0))})
        CopyFontName(*c, english);
    CopyFontName(w.WriteWordText, english);
    CopyFontSize(w.WriteWordText, english);
    CopyFontName(w.Text1(kDictationAnswerBox), w.WriteWordText);
    CopyFontName(w.Text1(kWordBrowseBox), w.WriteWordText);
    WordBlock();
    platform::Label& browse = w.RecordWordLabel(0);
    CopyFontSize(browse, english, 0.79);
    const double edge = w.fwl * w.DpiRatio;
    Control::ArrangeWhenNeeded({&browse}, [&browse, edge] { browse.SetLeft(edge - browse.Width()); });
    EnglishTypingBoxes();
    w.SenNoteText.SetFontSize(w.SenChineseLabel.FontSize());
}

// Headword, phonetic, meaning and the meaning-choice panel of word browse, top to bottom.
void StartUp::WordBlock()
{
    const double r = w.DpiRatio;
    platform::Label& head = w.Label1(kHeadword);
    platform::Label& pron = w.Label1(kHeadwordPhonetic);
    platform::Label& meaning = w.Label1(kHeadwordMeaning);
    platform::PictureBox& choice = w.SelectModePicture;
    Control::ArrangeWhenNeeded({&head, &pron, &meaning, &choice}, [&head, &pron, &meaning, &choice, r] {
        pron.SetTop(head.Top() + head.Height() + 90 * r);
        meaning.SetTop(pron.Top() + pron.Height() + 150 * r);
        choice.SetTop(meaning.Top());
    });
    w.words.SetCnTopWhenNeeded();
}

void StartUp::EnglishTypingBoxes()
{
    const Control& english = w.SenWordLabel(0);
    CopyFontName(w.CurrentWordSenLabel(0), english);
    CopyFontName(w.CurrentWordWriteText, english);
    CopyFontSize(w.CurrentWordWriteText, english);
    for (Control* c : {static_cast<Control*>(&w.OrderLabel(0)), static_cast<Control*>(&w.ShowClickLabel(0)),
                       static_cast<Control*>(&w.BackLabel(0)), static_cast<Control*>(&w.BackText),
                       static_cast<Control*>(&w.WriteSenEnglishLabel), static_cast<Control*>(&w.RichTextBox2)})
        CopyFontName(*c, english);
    CopyFontName(w.WriteText, english);
    CopyFontSize(w.WriteText, english);
    CopyFontName(w.Label1(kWordBrowseFontLabel), english);
    CopyFontName(w.Label1(kEnglishFontLabel), english);
    for (int k : {kDictationFontLabel, kDictationFontLabel2}) {
        CopyFontSize(w.Label1(k), w.WriteWordText);
        CopyFontName(w.Label1(k), w.WriteWordText);
    }
}

// Field 88: the text-area colour, recognised as one of the three fixed themes, which gives the
// new-word list's bar its colour.
void StartUp::ColourTheme()
{
    struct Theme
    {
        platform::VbColor text;
        int item;
        platform::VbColor bar;
    };
    static const Theme kThemes[] = {{platform::RGB(241, 245, 251), 1, platform::RGB(237, 237, 237)},
                                    {platform::RGB(255, 255, 255), 0, platform::RGB(245, 245, 245)},
                                    {platform::RGB(199, 237, 204), 2, platform::RGB(227, 227, 227)}};
    QString text;
    platform::VbColor stored = 0;
    if (Field(88, text) && ReadColour(text, stored))
        w.AllWordTextPicture.SetBackColor(stored);
    const platform::VbColor colour = w.AllWordTextPicture.BackColor();
    for (int k : {kDictationWordDone, kScoredMark, kReverseScoreBadge, kWordListFrequencyTip})
        w.Picture7(k).SetBackColor(colour);
    Form2& m = app().Form2();
    bool known = false;
    for (const Theme& t : kThemes) {
        if (t.text != colour)
            continue;
        m.BackColorSet(t.item).Checked = true;
        w.Label1(kWordListBar).SetBackColor(t.bar);
        known = true;
        break;
    }
    w.Picture7(kWordListResetBox).SetBackColor(w.Label1(kWordListBar).BackColor());
    if (!known)
        for (int i : {1, 0, 2})
            m.BackColorSet(i).Checked = false;
    m.dml();
    for (platform::Control* panel : {static_cast<Control*>(&w.AllWordMainPicture), static_cast<Control*>(&w.WordListPicture),
                                     static_cast<Control*>(&w.TextPicture), static_cast<Control*>(&w.MainPicture)})
        panel->SetBackColor(colour);
}

// Fields 89 to 92: the full-text fonts, and the labels that follow them.
void StartUp::FullTextFonts()
{
    platform::Label& english = w.AllWordTextLabel(0);
    platform::Label& chinese = w.AllChineseLabel(0);
    QString text;
    float size = 0;
    if (Field(89, text) && ReadSize(text, size))
        english.SetFontSize(size);
    LayOutWordCard();
    if (Field(90, text) && ReadStoredFontName(text))
        english.SetFontName(text);
    if (Field(91, text) && ReadSize(text, size))
        chinese.SetFontSize(size);
    if (Field(92, text) && ReadStoredFontName(text))
        chinese.SetFontName(text);
    SpreadFullTextFonts(w);
    const Control& sentence = w.SenWordLabel(0);
    CopyFontName(w.WriteSenEnglishLabel, sentence);
    CopyFontSize(w.WriteSenEnglishLabel, sentence);
    CopyFontName(w.RichTextBox2, sentence);
    CopyFontSize(w.RichTextBox2, sentence);
    // The Chinese lines' template stands higher by what its font is taller than 210 twips, when
    // its place or size is first needed.
    platform::Label& line = w.ChineseTextLabel(0);
    const double r = w.DpiRatio;
    Control::ArrangeWhenNeeded({&line}, [&line, r] { line.SetTop(line.Top() - (line.Height() - 210 * r)); });
}

// The word card's layout follows the full-text size. The card is a window of its own that the
// first paint does not show: when it is not loaded yet, it loads and takes its layout when the
// last lesson opens, after the paint.
void StartUp::LayOutWordCard()
{
    if (app().WordPictureForm.Loaded())
        w.wordcard.stb();
    else
        cardLayoutHeld_ = true;
}
