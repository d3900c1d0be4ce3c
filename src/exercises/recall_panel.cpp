/*
 * Wires the recall panel's events to their handlers and runs its page clicks, its button bar and
 * the switch between the Chinese line and its placeholder. What is covered is not stored apart: a
 * word counts as hidden when its label's back colour equals the mask colour, so code that
 * recolours labels also changes what the tests here answer. Page clicks and "全显" both check that
 * state and, once nothing is left to uncover, go through MoveOn to the playback handlers. The
 * previous, next and last-sentence buttons reach playback directly, each guarded by its
 * counterpart on the main window.
 */
#include "exercises/recall_screen.h"

#include "app/app.h"
#include "app/form1.h"
#include "dictation/word_box.h"
#include "menus/menu_holder.h"
#include "platform/msgbox.h"
#include "platform/vb.h"
#include "wordcard/level_tip.h"

namespace {
// These numbers are the indexes DesignRecallBar loads into ClickWordModeCommand, so both places
// must change together.
constexpr int kPlayButton = 0;
constexpr int kFirstLookAlike = 1;
constexpr int kShowAllButton = 2;
constexpr int kChineseButton = 3;
constexpr int kResetButton = 4;

const QString kShowAllNextTip = QStringLiteral("继续点击“全显”按钮可以进入下一句");
}  // namespace

void RecallScreen::connect()
{
    // The lambdas capture the window through this local reference, not `this`: the handler object
    // may be gone by the time an event arrives, so each event builds its own.
    Form1& w = this->w;
    w.ClickWordLabel.MouseDown = [&w](int Index, int Button, int, double, double) {
        RecallScreen(w).ClickWordLabel_MouseDown(Index, Button);
    };
    w.ClickWordLabel.MouseUp = [&w](int Index, int Button, int, double, double) {
        RecallScreen(w).ClickWordLabel_MouseUp(Index, Button);
    };
    w.ClickWordLabel.DblClick = [&w](int Index) { RecallScreen(w).ClickWordLabel_DblClick(Index); };
    w.ClickWordLabel.MouseMove = [&w](int Index, int, int, double, double) {
        RecallScreen(w).ClickWordLabel_MouseMove(Index);
    };
    w.ClickWordModePicture.MouseDown = [&w](int Button, int, double, double) {
        RecallScreen(w).ClickWordModePicture_MouseDown(Button);
    };
    w.ClickWordModePicture.MouseMove = [&w](int, int, double, double) {
        RecallScreen(w).ClickWordModePicture_MouseMove();
    };
    w.ClickWordModePicture.Click = [&w] { RecallScreen(w).ClickWordModePicture_Click(); };
    w.ClickWordModeCommand.Click = [&w](int Index) { RecallScreen(w).ClickWordModeCommand_Click(Index); };
    w.ClickWordModeCommand.MouseDown = [&w](int Index, int Button, int, double, double) {
        RecallScreen(w).ClickWordModeCommand_MouseDown(Index, Button);
    };
    w.WordBackCommand.Click = [&w] { RecallScreen(w).WordBackCommand_Click(); };
    w.WordNextCommand.Click = [&w] { RecallScreen(w).WordNextCommand_Click(); };
    w.WordBegainCommand.Click = [&w] { RecallScreen(w).WordBegainCommand_Click(); };
    w.WordBegainCommand.MouseMove = [&w](int, int, double, double) { RecallScreen(w).WordBegainCommand_MouseMove(); };
    w.ClickWordChineseLabel.Click = [&w] { RecallScreen(w).ClickWordChineseLabel_Click(); };
}

void RecallScreen::ShowAllWords()
{
    const platform::VbColor page = w.AllWordTextPicture.BackColor();
    // Tokens count from 1 to SenWordCount. RecallAllShown is not touched here, so it keeps its
    // earlier answer until AllShownTest runs again.
    for (int i = 1; i <= w.SenWordCount; ++i) {
        w.ClickWordLabel(i).SetBackColor(page);
        w.ClickWordLabel(i).SetForeColor(platform::vbBlack);
        w.ClickWordLine(i).SetVisible(false);
    }
    w.ModeShape(kRecallWordFrame).SetVisible(false);
}

void RecallScreen::ShowTip(const QString& text)
{
    platform::PictureBox& tip = w.Picture7(kRecallTip);
    tip.SetVisible(true);
    w.Label1(kRecallTipText).SetCaption(text);
    // The text goes in before its width is read. The 150 is twice the label's left offset of 75
    // from DesignRecallTip, leaving equal margins: at ratio 1 a label 3000 wide gives a box 3150
    // wide.
    tip.SetWidth(w.Label1(kRecallTipText).Width() + 150 * w.DpiRatio);
    w.ModeShape(kRecallTipFrame).SetWidth(tip.Width());
}

bool RecallScreen::AllShownTest(const QString& tip)
{
    const platform::VbColor mask = w.Label1(kEnglishMask).BackColor();
    // The loop ends at the first masked word. Tokens that aren't letter words get the page colour
    // in ClickModeRest and so count as shown; a sentence without tokens counts as all shown.
    bool allShown = true;
    for (int i = 1; i <= w.SenWordCount && allShown; ++i)
        allShown = w.ClickWordLabel(i).BackColor() != mask;
    w.RecallAllShown = allShown;
    if (allShown)
        ShowTip(tip);
    else
        w.Picture7(kRecallTip).SetVisible(false);
    return allShown;
}

// A left press pauses the sentence, a right one opens "句子回想设置".
void RecallScreen::ClickWordModePicture_MouseDown(int Button)
{
    w.menus.PanelPress(Button, app().Form2().ClickSet);
}

// Off the words: the frame, the level popup and the word loop stop, and the card closes soon.
void RecallScreen::ClickWordModePicture_MouseMove()
{
    app().Form26().Hide();
    // While the hide timer runs, the tip raised by hovering over the last-sentence button stays
    // up; without this test the first move across the page would remove it.
    if (w.Picture7(kEndTip).Visible() && !w.Timer25(kHideHoverTipJob).Enabled())
        w.Picture7(kEndTip).SetVisible(false);
    w.ModeShape(kRecallWordFrame).SetVisible(false);
    // No word has index 0, so coming back to the same word counts as a new hover and it is framed
    // and looked up again.
    w.HoverWordIndex = 0;
    w.ClickWordRead = false;
    StopWordLoop();
    if (!w.WordEditMode)
        w.Timer25(kHideWordPopupJob).SetEnabled(true);
    w.exercises.SoundChineseModePicture_MouseMove();
}

// A click on the page moves on once the sentence is done (every word shown, or the translation
// answered) and neither the hint panel nor the card is up; a click that finds one up closes it.
void RecallScreen::ClickWordModePicture_Click()
{
    HideOtherScreenTips();
    // Taken before the lines at the end close both, so the click that closes a popup does not also
    // leave the sentence.
    const bool popupUp = w.WordCuePicture.Visible() || w.wordcard.CardShown();
    if (IsListenChoiceUp()) {
        // Any caption but "（未测试）" counts as an answer, whether right or wrong.
        if (!popupUp && w.Label1(kListenResult).Caption() != QStringLiteral("（未测试）"))
            MoveOn();
    } else if (!popupUp) {
        const platform::VbColor mask = w.Label1(kEnglishMask).BackColor();
        bool hidden = false;
        // With three letter words and the second masked, the loop stops at i = 2 and the page
        // stays.
        for (int i = 1; i <= w.SenWordCount && !hidden; ++i)
            hidden = IsLetterWord(i) && w.ClickWordLabel(i).BackColor() == mask;
        if (!hidden)
            MoveOn();
    }
    w.WordCuePicture.SetVisible(false);
    w.wordcard.HideCard();
    w.WordEditMode = false;
}

void RecallScreen::MoveOn()
{
    if (w.SenNextCommand.Enabled())
        w.playback.SenNextCommand_Click();
    else
        w.playback.SenBegainCommand_Click();
}

void RecallScreen::ClickWordModeCommand_Click(int Index)
{
    switch (Index) {
    case kPlayButton: w.playback.SenPlayCommand_Click(); break;
    case kFirstLookAlike: w.dictation.SetFristCue(); break;
    case kShowAllButton: ShowAll_Click(); break;
    case kChineseButton:
        // The line's visibility decides the direction, so the button toggles it.
        if (w.ClickWordChineseLabel.Visible())
            ClickWordChineseLabel_Click();
        else
            w.sentence.RevealChineseLine(kRecallChineseMask);
        break;
    case kResetButton: w.exercises.ClickModeRest(); break;
    default: break;
    }
}

// A right press on "朗读" offers normal and slow speed, which only the media-player engine has.
void RecallScreen::ClickWordModeCommand_MouseDown(int Index, int Button)
{
    if (Index == kPlayButton && Button == platform::vbRightButton && !w.Option3.Value())
        w.PopupMenu(app().Form2().RightMenu);
}

// "全显" uncovers the words, then the Chinese line, then moves on: three presses with the Chinese
// line off, two with it on.
void RecallScreen::ShowAll_Click()
{
    if (IsListenChoiceUp()) {
        platform::MsgBox(QStringLiteral("选择中文后会自动显示英文句子"), platform::vbInformation, QStringLiteral("提示"));
        return;
    }
    w.ModeShape(kRecallWordFrame).SetVisible(false);
    // Tested before anything is uncovered: the press that shows the words gets false here and ends
    // at ShowAllWords, and the next press gets true. The test also updates RecallAllShown and the
    // tip box.
    const bool allShown = AllShownTest(kShowAllNextTip);
    if (w.ModeIndex != SentenceRecallMode)
        return;
    if (allShown && w.ClickWordChineseLabel.Visible()) {
        MoveOn();
        return;
    }
    if (allShown) {
        w.sentence.RevealChineseLine(kRecallChineseMask);
        ShowTip(kShowAllNextTip);
        return;
    }
    ShowAllWords();
    ShowTip(w.ClickChineseCheck == 0 ? QStringLiteral("继续点击“全显”按钮可以显示中文") : kShowAllNextTip);
}

void RecallScreen::WordBackCommand_Click()
{
    // The main window's button decides whether a step back is possible; while it is disabled the
    // press does nothing.
    if (w.SenBackCommand.Enabled())
        w.playback.SenBackCommand_Click();
}

void RecallScreen::WordNextCommand_Click()
{
    if (w.SenNextCommand.Enabled())
        w.playback.SenNextCommand_Click();
}

void RecallScreen::WordBegainCommand_Click()
{
    if (w.SenBegainCommand.Enabled())
        w.playback.SenBegainCommand_Click();
}

void RecallScreen::WordBegainCommand_MouseMove()
{
    w.Picture7(kEndTip).SetVisible(true);
    // The running timer is what keeps both MouseMove handlers from hiding the tip at once.
    w.Timer25(kHideHoverTipJob).SetEnabled(true);
}

// The Chinese line hides behind its placeholder until the placeholder or "中文" brings it back.
void RecallScreen::ClickWordChineseLabel_Click()
{
    // Label and placeholder swap together, because "全显" and "中文" read the label's visibility to
    // choose their next step.
    w.ClickWordChineseLabel.SetVisible(false);
    w.Label1(kRecallChineseMask).SetVisible(true);
}
