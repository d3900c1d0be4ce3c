#include "exercises/exercises.h"

#include "app/app.h"
#include "app/form1.h"
#include "common/strings.h"
#include "dictation/word_box.h"
#include "menus/menu_holder.h"
#include "platform/vb.h"

namespace {
// The completion texts of word fill-in by the action that finished the word (FillActionCode):
// while more words follow, and the head and tail around the next step at the last new word.
struct FillMessage
{
    int action;
    const char16_t* more;
    const char16_t* head;
    const char16_t* tail;
};
constexpr FillMessage kFillMessages[] = {
    {1, u"填写完成，请继续点击“填写”按钮进入下一词，或点击“删除”按钮重写",
     u"填写完成，当前单词为最后一词，继续点击“填写”按钮将", u"，点击“删除”按钮可以重写"},
    {3, u"提示完成，请继续点击“提示”按钮进入下一词，或点击“删除”按钮重写",
     u"提示完成，当前单词为最后一词，继续点击“提示”按钮将", u"，点击“删除”按钮可以重写"},
    {4, u"填写完成，请继续按右方向键进入下一词，或按左方向键重写", u"填写完成，当前单词为最后一词，继续按右方向键将",
     u"，按左方向键可以重写"},
    {5, u"提示完成，请继续按F6键进入下一词，或按F7键重写", u"提示完成，当前单词为最后一词，继续按F6键将",
     u"，按F7键可以重写"},
    {6, u"填写完成，请继续点击当前单词进入下一词，或点击鼠标右键重写",
     u"填写完成，当前单词为最后一词，继续点击当前单词将", u"，点击鼠标右键可以重写"},
    {7, u"填写完成，请继续按F8键进入下一词，或按F7键重写", u"填写完成，当前单词为最后一词，继续按F8键将",
     u"，按F7键可以重写"},
    {8, u"填写完成，请继续按F5键进入下一词，或按F7键重写", u"填写完成，当前单词为最后一词，继续按F5键将",
     u"，按F7键可以重写"},
    {9, u"提示完成，请继续按F10键进入下一词，或按F7键重写", u"提示完成，当前单词为最后一词，继续按F10键将",
     u"，按F7键可以重写"},
    {10, u"填写完成，请继续按“\\”键进入下一词，或按删除键重写", u"填写完成，当前单词为最后一词，继续按“\\”键将",
     u"，按删除键可以重写"},
    {11, u"填写完成，请继续按“=”键进入下一词，或按删除键重写", u"填写完成，当前单词为最后一词，继续按“=”键将",
     u"，按删除键可以重写"},
    {0, u"拼写正确，请按空格键进入下一词，或按删除键重写", u"拼写正确，当前单词为最后一词，按空格键将",
     u"，按删除键可以重写"},
};

const FillMessage& MessageOf(int action)
{
    for (const FillMessage& m : kFillMessages)
        if (m.action == action)
            return m;
    return kFillMessages[std::size(kFillMessages) - 1];
}

// Keys whose finished word was filled rather than typed: Right, F5, F6, F8, F10, "\" and "=".
bool FilledByKey(int code)
{
    for (int filled : {39, 116, 117, 119, 121, 220, 187})
        if (code == filled)
            return true;
    return false;
}

// The first 1-based position at which typed differs from base, letter case aside; past the end of
// the text when the text begins the base form.
int FirstWrongPosition(const QString& typed, const QString& base)
{
    const QString a = LCase(typed), b = LCase(base);
    for (int i = 0; i < a.size(); ++i)
        if (i >= b.size() || a.at(i) != b.at(i))
            return i + 1;
    return int(a.size()) + 1;
}

bool IsPractice(const Form1& w)
{
    return w.TM48 == QStringLiteral("0");
}

// A finished word goes on to the next one, or the first word or next lesson at the last: true
// when it was finished.
bool GoOnFromFinishedWord(Form1& w)
{
    if (!w.Picture7(kFillInDoneBanner).Visible())
        return false;
    w.words.StepToNextWord();
    return true;
}

// After a fill: the delete button follows the box, which keeps the keys.
void AfterFill(Form1& w)
{
    w.Command7(kFillInDeleteButton).SetEnabled(!w.CurrentWordWriteText.Text().isEmpty());
    w.modes.SetFoc();
}
}  // namespace

// The word as the sentence shows it, which the box must not outgrow.
QString Exercises::ShownFillInWord() const
{
    return w.CurrentWordSenLabel.Exists(w.CurrentWriteIndex) ? w.CurrentWordSenLabel(w.CurrentWriteIndex).Caption()
                                                              : QString();
}

// The current word's token read again for its base form, keeping whether the word was helped:
// only a change of the current word clears that.
void Exercises::ReadFillInToken()
{
    const bool helped = w.FillHintUsed;
    w.WordTokenIndex = w.CurrentWriteIndex;
    w.words.GetWordToken();
    w.FillHintUsed = helped;
}

// The same with the word looked up, so that the card texts belong to the current word.
void Exercises::ReReadFillInWord()
{
    ReadFillInToken();
    w.CurrentWord = w.WordTokenBase;
    w.wordcard.FindCurrentWord();
}

// The check of the answer box, run on every change of its text: right finishes the word, a wrong
// text of full length shows its wrong part, and a text longer than the word loses its last letter.
void Exercises::CurrentWordWriteText_Change()
{
    w.NoteReadSen = false;
    platform::TextBox& box = w.CurrentWordWriteText;
    const QString text = box.Text();
    const QString shown = ShownFillInWord();
    ReadFillInToken();
    const QString base = w.WordTokenBase;
    FitFillInBox(text);
    const bool right = !text.isEmpty() && (LCase(text) == LCase(base) || LCase(text) == LCase(shown));
    if (right) {
        FinishFillInWord();
    } else {
        w.Picture7(kFillInDoneBanner).SetVisible(false);
        if (!text.isEmpty())
            wordbox::PlaySound(QStringLiteral("type.wav"));
    }
    if (!right && !text.isEmpty() && Len(text) >= Len(shown))
        ShowWrongPart(text, base);
    if (Len(text) > Len(shown)) {
        box.SetText(Left(text, Len(text) - 1));
        box.SetSelStart(Len(box.Text()));
    }
    w.Command7(kFillInDeleteButton).SetEnabled(!box.Text().isEmpty());
}

// The box is as wide as what it holds, else as its word, and never narrower than one letter.
void Exercises::FitFillInBox(const QString& text)
{
    if (text.isEmpty())
        return;
    platform::TextBox& box = w.CurrentWordWriteText;
    platform::Label& measure = w.FillInMeasureLabel;
    measure.SetFontName(box.FontName());
    measure.SetFontSize(box.FontSize());
    measure.SetCaption(text);
    const double blank = w.SenWordLabel(w.CurrentWriteIndex).Width();
    box.SetWidth(measure.Width() > box.Width() ? measure.Width() : blank);
    measure.SetCaption(QStringLiteral("A"));
    if (box.Width() < measure.Width())
        box.SetWidth(measure.Width());
}

void Exercises::ShowWrongPart(const QString& text, const QString& base)
{
    const int i = FirstWrongPosition(text, base);
    platform::TextBox& box = w.CurrentWordWriteText;
    box.SetSelStart(i - 1);
    box.SetSelLength(Len(text) - i + 1);
    w.wnp = i - 1;
    wordbox::PlaySound(QStringLiteral("wrong.wav"));
    w.FillHintUsed = true;
}

// A right answer: the banner with the message of the action that finished it, the stored result
// in test mode, the typing counters for a word typed to its end, and the word read when asked.
void Exercises::FinishFillInWord()
{
    const double r = w.DpiRatio;
    platform::PictureBox& banner = w.Picture7(kFillInDoneBanner);
    const platform::Label& meaning = w.CurrentWordTextLabel(kMeaningRow);
    banner.SetVisible(true);
    w.Picture7(kFillInResults).SetTop(meaning.Top() + meaning.Height() + 620 * r);
    if (w.TM48 == QStringLiteral("1"))
        CurrentWordSave();
    if (w.FillActionCode == 2 && !FilledByKey(w.LastKeyCode))
        CountTypedWord();
    if (app().Form2().ReadAfterWrite.Checked) {
        w.playback.VoicePause();
        w.words.ReadWord();
    }
    platform::Label& text = w.Label1(kFillInDoneText);
    text.SetCaption(FillInDoneMessage());
    banner.SetWidth(text.Width() + 180 * r);
    w.ModeShape(kFillInDoneFrame).SetWidth(banner.Width());
    bool anyRow = false;
    for (int k : {kWordRow, kMeaningRow, kPhoneticRow, kFirstLettersRow})
        anyRow = anyRow || !w.CurrentWordTextLabel(k).Caption().isEmpty();
    banner.SetTop(anyRow ? meaning.Top() + meaning.Height() + 132 * r : w.SenChineseLabel.Top());
    w.Picture7(kFillInReturnTip).SetTop(banner.Top());
    wordbox::PlaySound(QStringLiteral("WordRight.wav"));
}

void Exercises::CountTypedWord()
{
    if (w.FillInTypedCounted)
        return;
    w.FillInTypedCounted = true;
    w.KeyboardWordCount = w.KeyboardWordCount + 1;
    w.Label1(kFillInTypedWords).SetCaption(CStr(w.KeyboardWordCount));
    w.WriteWordCount = w.WriteWordCount + 1;
    w.TodayWordCount = w.TodayWordCount + 1;
}

// The banner's message: the action's text while more words follow; at the last new word it names
// what the next step does (the next lesson or the first word).
QString Exercises::FillInDoneMessage()
{
    const FillMessage& m = MessageOf(w.FillActionCode);
    if (w.Command1.Enabled())
        return QString::fromUtf16(m.more);
    if (w.WordCountLabel.Caption() == QStringLiteral("0"))
        return QStringLiteral("拼写正确，使用更多填空词请在“全文浏览”界面Ctrl+鼠标右键点击设置生词");
    w.LastWordAction = app().Form2().AutoNextLesson.Checked ? QStringLiteral("进入下一课") : QStringLiteral("返回首词");
    return QString::fromUtf16(m.head) + w.LastWordAction + QString::fromUtf16(m.tail);
}

// The whole word into the box, or on to the next word once it is finished.
void Exercises::hmk()
{
    if (!GoOnFromFinishedWord(w)) {
        platform::TextBox& box = w.CurrentWordWriteText;
        w.Command9.SetEnabled(true);
        box.SetText(ShownFillInWord());
        box.SetSelStart(Len(box.Text()));
    }
    AfterFill(w);
}

// One more letter of the word into the box (counting letters filled, not letters typed), or on
// to the next word once it is finished.
void Exercises::hmc()
{
    if (!GoOnFromFinishedWord(w)) {
        platform::TextBox& box = w.CurrentWordWriteText;
        w.Command9.SetEnabled(true);
        w.RevealedLetterCount = w.RevealedLetterCount + 1;
        const QString shown = ShownFillInWord();
        box.SetText(Left(shown, w.RevealedLetterCount));
        if (w.Picture7(kFillInDoneBanner).Visible())
            box.SetText(shown);
        box.SetSelStart(Len(box.Text()));
    }
    AfterFill(w);
}

void Exercises::sbl()
{
    w.NoteReadSen = false;
    w.FillActionCode = 6;
    w.wordcard.HideCard();
    hmc();
}

// The held answer button: a letter more on every repeat, never on past a finished word.
void Exercises::RevealNextLetter()
{
    w.NoteReadSen = false;
    w.FillActionCode = 6;
    w.wordcard.HideCard();
    if (w.Picture7(kFillInDoneBanner).Visible())
        AfterFill(w);
    else
        hmc();
}

// Keys typed into the answer box; the handled ones never reach it.
void Exercises::CurrentWordWriteText_KeyPress(int& KeyAscii)
{
    w.NoteReadSen = false;
    w.FillActionCode = 2;
    platform::TextBox& box = w.CurrentWordWriteText;
    switch (KeyAscii) {
    case ' ':
        if (!w.Picture7(kFillInDoneBanner).Visible())
            return;
        KeyAscii = 0;
        w.words.StepToNextWord();
        box.SetText(QString());
        w.RevealedLetterCount = 0;
        return;
    case '-':
        KeyAscii = 0;
        ClearFillInBox();
        return;
    case '=':
    case '\\':
        w.FillActionCode = KeyAscii == '=' ? 11 : 10;
        if (!IsPractice(w))
            wordbox::TellUseKeyboard();
        else if (KeyAscii == '=')
            hmk();
        else
            hmc();
        KeyAscii = 0;
        return;
    case platform::vbKeyReturn:
        KeyAscii = 0;
        ReturnFromFillIn();
        return;
    case platform::vbKeyBack:
        if (box.Width() > w.SenWordLabel(w.CurrentWriteIndex).Width())
            box.SetWidth(w.SenWordLabel(w.CurrentWriteIndex).Width());
        return;
    default: return;
    }
}

// A click on the answer box: left fills one letter in practice; right clears a finished word or
// offers the hints.
void Exercises::CurrentWordWriteText_MouseUp(int Button)
{
    w.NoteReadSen = false;
    w.FillActionCode = 6;
    w.wordcard.HideCard();
    if (Button == platform::vbLeftButton) {
        if (IsPractice(w))
            hmc();
        else
            wordbox::TellUseKeyboard();
        return;
    }
    if (Button != platform::vbRightButton)
        return;
    if (w.Picture7(kFillInDoneBanner).Visible()) {
        w.CurrentWordWriteText.SetText(QString());
        w.RevealedLetterCount = 0;
    } else {
        PopUpHintMenu();
    }
    w.modes.SetFoc();
}

// The fill button: held in letter mode it reveals letters from the hold job; released it fills the
// whole word (word mode) or one letter unless the hold already revealed some.
void Exercises::Command9_MouseDown()
{
    if (w.TheFillIndex == 0)
        w.Timer25(kRevealLettersHoldJob).SetEnabled(true);
}

void Exercises::Command9_MouseUp()
{
    w.Timer25(kRevealLettersHoldJob).SetEnabled(false);
    w.Timer25(kRevealLettersRepeatJob).SetEnabled(false);
    if (w.TheFillIndex == 1) {
        w.NoteReadSen = false;
        w.FillActionCode = 1;
        hmk();
        return;
    }
    if (!w.HoldRepeated)
        sbl();
    w.HoldRepeated = false;
}
