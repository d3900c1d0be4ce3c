/*
 * These helpers carry the word dictation screen's shared steps, and they pass data through the
 * form's fields instead of keeping any of their own. WriteWordIndex picks the slot under the
 * typing box, and that slot's label supplies the expected word for the checks, the partial reveal
 * and the bubble's position. Base forms and cards go through WordTokenIndex, which must be set
 * before GetWordToken is called.
 */
#include "dictation/word_box.h"

#include "app/app.h"
#include "app/form1.h"
#include "common/paths.h"
#include "common/strings.h"
#include "platform/msgbox.h"
#include "platform/sounds.h"
#include "platform/vb.h"
#include "wordcard/level_tip.h"
#include "wordcard/word_card.h"

namespace wordbox {

void PlaySound(const QString& file)
{
    platform::sndPlaySound(ProgramPath(QStringLiteral("\\SETTING\\Sound\\") + file));
}

void TellUseKeyboard()
{
    platform::MsgBox(QStringLiteral("测试模式下请使用键盘进行输入"), platform::vbInformation, QStringLiteral("提示"));
}

bool SameText(const QString& a, const QString& b)
{
    return LCase(a) == LCase(b);
}

QString WordAtBox(Form1& w)
{
    return w.WriteWordLabel.Exists(w.WriteWordIndex) ? w.WriteWordLabel(w.WriteWordIndex).Caption() : QString();
}

QString BaseFormAtBox(Form1& w)
{
    // The token index stays on the box's word afterwards, so a caller working on another token
    // must set it again.
    w.WordTokenIndex = w.WriteWordIndex;
    w.words.GetWordToken();
    return w.WordTokenBase;
}

bool BoxIsRight(Form1& w)
{
    const QString text = w.WriteWordText.Text();
    // An empty box is ruled out first, because a slot without a label yields an empty word that
    // would match it. The base form is read only when the shown word differs.
    return !text.isEmpty() && (SameText(text, WordAtBox(w)) || SameText(text, BaseFormAtBox(w)));
}

bool IsLetterWord(Form1& w, int k)
{
    return w.SenWordLabel.Exists(k) && w.SenWordLabel(k).MousePointer() == platform::vbCustom;
}

double BandCharge(Form1& w, double few, double some, double many)
{
    const int n = w.SenWriteWordCount;
    // Both limits are inclusive: 5 words cost `few`, 6 and 10 cost `some`, 11 costs `many`.
    return n <= 5 ? few : n <= 10 ? some : many;
}

void PlaceLevelTip(Form1& w)
{
    w.layout.PlaceLevelTipByTypingBox();
    if (w.TM50 == QStringLiteral("1") && w.WriteWordText.Visible())
        app().Form26().SetVisible(true);
}

void SetBubbleText(Form1& w, const QString& text)
{
    platform::Label& label = w.Label1(kContinueBubbleText);
    label.SetCaption(text);
    w.Picture7(kDictationContinueTip).SetWidth(145 * w.DpiRatio + label.Width());
    w.ModeShape(kContinueBubbleFrame).SetWidth(w.Picture7(kDictationContinueTip).Width());
}

void PlaceBubble(Form1& w, bool inView)
{
    platform::PictureBox& bubble = w.Picture7(kDictationContinueTip);
    const platform::PictureBox& marker = w.Picture7(kDictationWordDone);
    bubble.SetLeft(marker.Left() + marker.Width() + 30 * w.DpiRatio);
    // Parking returns before the word label is looked up, so it needs no valid slot.
    if (!inView) {
        bubble.SetTop(-988);
        return;
    }
    const platform::Label& word = w.WriteWordLabel(w.WriteWordIndex);
    // Centres the bubble on the word, slightly raised: at ratio 1, top 1000, word height 400 and
    // bubble height 300 give 1000 + 200 - 150 - 15 = 1035.
    bubble.SetTop(word.Top() + word.Height() / 2 - bubble.Height() / 2 - 15 * w.DpiRatio);
}

void ShowLeadingLetters(Form1& w, int count)
{
    const QString word = WordAtBox(w);
    w.WriteWordText.SetText(Left(word, count));
    // The caret follows the text really shown, since `count` may exceed the word's length.
    w.WriteWordText.SetSelStart(Len(w.WriteWordText.Text()));
}

void TakeWordForCard(Form1& w, int k)
{
    w.words.MakePickedWordCurrent(k);
    w.words.ReadWord();
    w.wordcard.WordPictureSet();
}

void ShowReadBackCard(Form1& w, int k, double left, double top)
{
    w.SenCurrentWord = k;
    w.WordTokenIndex = k;
    w.words.GetWordToken();
    TakeWordForCard(w, k);
    app().WordPictureForm().Move(left, top);
    w.WordCuePicture.SetVisible(false);
    w.wordcard.ShowWordPicture();
    w.words.SetWordCommand();
}

void StartAtFirstBlank(Form1& w)
{
    w.CueStep = 0;
    // Zero lies before the first slot, so it must be set before WriteResults moves the box on.
    w.WriteWordIndex = 0;
    w.LastWord.clear();
    w.WriteWordText.SetVisible(true);
    PlaceLevelTip(w);
    w.modes.SetFoc();
    w.dictation.WriteResults();
    w.WordCuePicture.SetVisible(false);
    w.wordcard.HideCard();
    w.WriteWordText.SetText(QString());
    w.WriteLetterCount = 0;
    w.WriteCommand(5).SetEnabled(true);
    w.WriteCommand(6).SetEnabled(false);
    w.WriteCommand(4).SetVisible(false);
}

void ShowBannerText(Form1& w, const QString& text)
{
    w.Label1(kDictationDoneText).SetCaption(text);
    platform::PictureBox& banner = w.Picture7(kDictationDoneBanner);
    banner.SetWidth(180 * w.DpiRatio + w.Label1(kDictationDoneText).Width());
    w.ModeShape(kDictationBannerFrame).SetWidth(banner.Width());
}

}  // namespace wordbox
