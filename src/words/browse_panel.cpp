#include "words/words.h"

#include "app/app.h"
#include "app/form1.h"
#include "common/paths.h"
#include "common/strings.h"
#include "menus/menu_holder.h"
#include "wordcard/word_card.h"

// The next word: NextWord while there is one, else the first word or the next lesson.
void Words::StepToNextWord()
{
    if (w.Command1.Enabled())
        NextWord();
    else if (w.Command6.Enabled())
        FirstWordOrNextLesson();
}

void Words::ClearSpelling()
{
    if (!w.Picture7(kWordBrowseSpellBanner).Visible())
        return;
    w.Text1(kWordBrowseBox).SetText(QString());
    w.RevealedLetterCount = 0;
}

// In the view "点出词义" a click first shows the meaning; once it shows, the next click goes on.
bool Words::MeaningRevealed()
{
    return w.Label1(kHeadwordMeaning).Caption() == app().WordPictureForm().WordChineseTextLabel.Caption() &&
           app().Form2().WordLate(1).Checked;
}

// The word-browse result panel Picture7(kChoiceResults): a left press goes to the next word once the word was
// tested, a right press opens the mode's options.
void Words::ChoiceResult_Click()
{
    w.ski = false;
    GoAll();
}

// A press on the result panel is a press on the page.
void Words::ChoiceResult_MouseDown(int Button)
{
    VoiceModePicture_MouseDown(Button);
}

void Words::ChoiceResult_MouseMove()
{
    w.ski = false;
    w.sentence.HideEndTip();
    w.Picture7(kBrowseFrequencyTip).SetVisible(false);
    if (!w.WordEditMode) {
        w.wordcard.ArmHiding();
        w.modes.SetFoc();
    }
    w.Picture7(kBrowseLevelTip).SetVisible(false);
    w.Picture7(kBrowseNewWordTip).SetVisible(false);
}

// The meaning panel Picture7(kHeadwordBlock) of word browse.
void Words::HeadwordBlock_Click()
{
    w.modes.SetFoc();
    if (MeaningRevealed())
        StepToNextWord();
    GoAll();
}

void Words::HeadwordBlock_MouseDown(int Button)
{
    if (Button == platform::vbLeftButton)
        w.playback.VoicePause();
}

void Words::KeepFocusUnlessEditing()
{
    if (!w.WordEditMode)
        w.modes.SetFoc();
}

// A press on the current word of word browse looks it up and shows its card.
void Words::LookUpBrowseWord()
{
    w.Timer25(kHideWordPopupJob).SetEnabled(false);
    w.WordEditMode = false;
    w.wordcard.LookUpWord(w.WordTokenBase);
}

// The meaning line of word browse: revealed with its dictionary entry, or masked again.
void Words::ToggleMeaning()
{
    platform::Label& meaning = w.Label1(kHeadwordMeaning);
    if (meaning.ForeColor() == w.Label1(kChineseMask).BackColor()) {
        RevealMeaning();
        return;
    }
    meaning.SetForeColor(w.Label1(kChineseMask).BackColor());
    meaning.SetCaption(w.MeaningMask);
    w.RichTextBox5.SetVisible(false);
    w.Picture7(kDictionaryStrip).SetVisible(false);
}

// The level tag of a word screen explains its level.
void Words::ExplainWordLevel(const QString& level)
{
    w.CurrentWordLevel = level;
    msl();
}

// The level tag of a word screen names its list: "(初中)" gives "初中词汇".
void Words::ShowLevelTip(int index)
{
    const double r = w.DpiRatio;
    const bool browse = index == kBrowseLevelTag;
    platform::PictureBox& tag = w.Picture7(browse ? kBrowseLevelTagBox : kFillInLevelTagBox);
    platform::PictureBox& tip = w.Picture7(browse ? kBrowseLevelTip : kFillInLevelTip);
    platform::Label& text = w.Label1(browse ? kBrowseLevelTipText : kFillInLevelTipText);
    tip.SetLeft(tag.Left());
    tip.SetVisible(true);
    tip.SetTop(tag.Top() + tag.Height() + 30 * r);
    w.Picture7(browse ? kBrowseFrequencyTip : kFillInFrequencyTip).SetVisible(false);
    text.SetCaption(Mid(w.Label1(kBrowseLevelTag).Caption(), 2, 2) + QStringLiteral("词汇"));
    tip.SetWidth(text.Width() + 120 * r);
    w.Picture7(browse ? kBrowseNewWordTip : kFillInNewWordTip).SetVisible(false);
}

// The new-word tip of a word screen: 48 word browse, 47 word fill-in.
void Words::ShowNewWordTip(int index)
{
    const bool browse = index == kWordBrowseNewWordTag;
    platform::PictureBox& panel = w.Picture7(index);
    platform::PictureBox& tip = w.Picture7(browse ? kBrowseNewWordTip : kFillInNewWordTip);
    platform::Label& text = w.Label1(browse ? kBrowseNewWordTipText : kFillInNewWordTipText);
    tip.SetVisible(true);
    tip.SetLeft(panel.Left());
    tip.SetTop(panel.Top() + panel.Height());
    QString caption = QStringLiteral("当前单词为生词（已学习") +
                      w.Label1(browse ? kBrowseStudyCount : kFillInStudyCount).Caption() + QStringLiteral("次）");
    if (w.Label1(browse ? kBrowseMasteredTick : kFillInMasteredTick).Visible())
        caption += QStringLiteral("已掌握");
    text.SetCaption(caption);
    tip.SetWidth(text.Width() + 90 * w.DpiRatio);
    w.Picture7(browse ? kBrowseLevelTip : kFillInLevelTip).SetVisible(false);
}

// The speaker icon IconImage(kReadWordIcon) lights while pressed and reads the word on release.
void Words::Speaker_MouseDown()
{
    w.IconImage(kReadWordIcon).LoadPicture(ProgramPath(QStringLiteral("\\Bitmap\\Read_1.gif")));
}

void Words::Speaker_MouseUp()
{
    w.IconImage(kReadWordIcon).LoadPicture(ProgramPath(QStringLiteral("\\Bitmap\\Read_0.gif")));
    w.playback.VoicePause();
    ReadWord();
}

void Words::WordHelpIcon_MouseUp()
{
    w.playback.VoicePause();
    WordHelp();
}

void Words::ClearBrowseTyping()
{
    w.Text1(kWordBrowseBox).SetText(QString());
    w.RevealedLetterCount = 0;
}

// The new-word list's link to its columns for the current mode.
void Words::ListModeLink_Click()
{
    ListMode();
    w.LastHoverWordIndex = 0;
    w.ModeShape(kWordListRowMarker).SetVisible(false);
}

// The bar of the new-word list closes the word card and the word's popup panel.
void Words::ListBar_Click()
{
    w.wordcard.HideCard();
    w.Picture7(kWordSentencePanel).SetVisible(false);
}

void Words::ListBar_MouseMove()
{
    if (!w.MenuWordSen)
        w.Picture7(kWordSentencePanel).SetVisible(false);
}
