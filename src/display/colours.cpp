#include "display/display_menus.h"

#include <iterator>

#include "app/app.h"
#include "app/form1.h"
#include "dictation/controls.h"
#include "display/colour_rules.h"
#include "lesson/controls.h"
#include "menus/menu_holder.h"
#include "menus/option_groups.h"
#include "modes/controls.h"
#include "platform/common_dialog.h"
#include "records/count_tag.h"
#include "sentence/controls.h"
#include "words/controls.h"

namespace {
// The panels, tags and strips of the study screens that stand on the text area's colour.
constexpr int kTextAreaPanels[] = {kWordListCountTip,  kWordListFrequencyTip, kWordListLevelTip, kDictationWordDone,
                                   kDictationContinueTip, kChoiceResults,    kDictionaryStrip,  kWordBrowseNewWordTag,
                                   kHeadwordBlock,     kBrowseLevelTagBox,    kFillInResults,    kFillInNewWordTag,
                                   kFillInLevelTagBox, kListenResults,        kOrderingPool,     kReverseInputArea,
                                   kReverseContinueBanner, kReverseScoreBadge, kDictationStrip,  kScoredMark};
// The bordered backings of the mode panels.
constexpr int kModeFrames[] = {kSentenceFrame, kDictationFrame, kWordBrowseFrame, kTypingFrame,
                               kRecallFrame,   kFillInFrame,    kOrderingFrame,   kReverseFrame};
}  // namespace

void Form2::dml()
{
    Form1& w = app().Form1();
    const platform::VbColor colour = w.AllWordTextPicture.BackColor();
    if (Form32* tag = app().Form32.IfLoaded())
        tag->SetBackColor(colour);
    for (int k : kTextAreaPanels)
        w.Picture7(k).SetBackColor(colour);
    for (int k : kModeFrames)
        w.ModeShape(k).SetFillColor(colour);
    for (platform::Control* c : std::initializer_list<platform::Control*>{
             &w.NoneNotePicture, &w.SenNoteText, &w.WriteWordText, &w.SelectModePicture, &w.RichTextBox5,
             &w.Text1(kWordBrowseBox), &w.RichTextBox2, &w.WriteText, &w.SoundChineseModePicture,
             &w.CurrentWordWriteText, &w.BackText})
        c->SetBackColor(colour);
}

namespace {
// A fixed theme: the text-area colour, the list header's, and the two mask colours.
struct Theme
{
    platform::VbColor text, bar, englishMask, chineseMask;
};
constexpr Theme kThemes[] = {
    {platform::RGB(255, 255, 255), platform::RGB(245, 245, 245), platform::RGB(240, 240, 240), platform::RGB(235, 235, 235)},
    {platform::RGB(241, 245, 251), platform::RGB(238, 238, 238), platform::RGB(230, 230, 230), platform::RGB(225, 225, 225)},
    {platform::RGB(199, 237, 204), platform::RGB(227, 227, 227), platform::RGB(220, 220, 220), platform::RGB(215, 215, 215)}};
constexpr int kCustomItem = 4;

// The colour dialog; false on Cancel.
bool ChooseColour(platform::VbColor& chosen)
{
    platform::CommonDialog dialog;
    if (!dialog.ShowColor())
        return false;
    chosen = platform::VbColor(dialog.Color) & 0xFFFFFF;
    return true;
}

// The text-area colour on the full text, its list and the sentence page; then the study screens.
void PaintTextArea(Form1& w, platform::VbColor colour)
{
    w.AllWordTextPicture.SetBackColor(colour);
    for (platform::Control* c : std::initializer_list<platform::Control*>{&w.AllWordMainPicture, &w.WordListPicture,
                                                                          &w.TextPicture, &w.MainPicture})
        c->SetBackColor(colour);
    app().Form2().dml();
}

// The English mask: its holder and the template of the sentence page's English lines.
void SetEnglishMask(Form1& w, platform::VbColor colour)
{
    w.Label1(kEnglishMask).SetBackColor(colour);
    w.EnglishTextLabel(0).SetBackColor(colour);
}

// The Chinese mask: its holder, the masked copies' text and the sentence page's Chinese covers.
void SetChineseMask(Form1& w, platform::VbColor colour)
{
    w.Label1(kChineseMask).SetBackColor(colour);
    for (int k : {kSentenceChineseMask, kWordBrowseChineseMask, kDictationChineseMask, kReverseChineseMask,
                  kFillInChineseMask, kOrderingChineseMask, kRecallChineseMask})
        w.Label1(k).SetForeColor(colour);
    for (int i = 0; i <= w.ChineseTextLabel.UBound(); ++i)
        for (platform::Label* line : {&w.ChinesePointLabel(i), &w.ChineseTextLabel(i)}) {
            line->SetBackStyle(platform::vbOpaque);
            line->SetBackColor(colour);
        }
}
}  // namespace

void DisplayMenus::BackColorSet_Click(int Index)
{
    Form2& m = app().Form2();
    if (Index == kCustomItem) {
        platform::VbColor chosen = 0;
        if (!ChooseColour(chosen))
            return;
        PaintTextArea(w, chosen);
        w.lesson.LoadData();
        for (int i : {1, 0, 2})
            m.BackColorSet(i).Checked = false;
        return;
    }
    if (Index < 0 || Index >= int(std::size(kThemes)))
        return;
    const Theme& theme = kThemes[Index];
    for (int i = 0; i < int(std::size(kThemes)); ++i)
        m.BackColorSet(i).Checked = i == Index;
    w.Label1(kWordListBar).SetBackColor(theme.bar);
    w.Picture7(kWordListResetBox).SetBackColor(theme.bar);
    PaintTextArea(w, theme.text);
    SetEnglishMask(w, theme.englishMask);
    SetChineseMask(w, theme.chineseMask);
    w.lesson.LoadData();
    m.RememberOption(m.BackColorSet, choice::BackColorSet, Index);
}

void DisplayMenus::FaceColor_Click(int Index)
{
    if (Index != 0 && Index != 1)
        return;
    platform::VbColor chosen = 0;
    if (!ChooseColour(chosen))
        return;
    if (Index == 0)
        SetEnglishMask(w, MaskColour(chosen));
    else
        SetChineseMask(w, MaskColour(chosen));
    w.lesson.LoadData();
}

// Key sentences' words are the opaque ones; the template carries the colour for words made later.
void DisplayMenus::SetSenColor_Click()
{
    platform::VbColor chosen = 0;
    if (!ChooseColour(chosen))
        return;
    for (int i = 1; i <= w.AllWordCount; ++i)
        if (w.AllWordTextLabel(i).BackStyle() == platform::vbOpaque)
            w.AllWordTextLabel(i).SetBackColor(chosen);
    w.SenColor = chosen;
    w.AllWordTextLabel(0).SetBackColor(chosen);
}

// Playback pauses before the dialog and stays paused after a Cancel.
void DisplayMenus::WordToolColor_Click()
{
    w.playback.VoicePause();
    platform::VbColor chosen = 0;
    if (!ChooseColour(chosen))
        return;
    w.ToolColor = QString::number(chosen);
    w.RecordWordLabel(w.CurrentWriteIndex).SetForeColor(chosen);
}
