#include "dictation/dictation.h"

#include "app/app.h"
#include "app/form1.h"
#include "common/strings.h"
#include "dictation/word_box.h"
#include "menus/menu_holder.h"
#include "platform/msgbox.h"
#include "platform/vb.h"
#include "wordcard/level_tip.h"

using namespace wordbox;

namespace {
bool IsWordEnd(QChar c)
{
    return c == u' ' || c == u',' || c == u'.' || c == u'?' || c == u'!';
}

QString PointedWord(Form1& w)
{
    return w.BackLabel.Exists(w.BackWordIndex) ? w.BackLabel(w.BackWordIndex).Caption() : QString();
}

// The box grows with its text; its bar, rewrite icon and word-complete prompt follow it.
void FitBackBox(Form1& w)
{
    const double r = w.DpiRatio;
    platform::TextBox& box = w.BackText;
    platform::Label& measure = w.BackTextMeasure;
    measure.SetFont(box.Font());
    measure.SetCaption(box.Text());
    box.SetWidth(qMax(1245 * r, measure.Width()));
    w.Picture7(kReverseBoxBar).SetWidth(box.Width());
    platform::Image& icon = w.IconImage(kReverseRewrite);
    icon.SetLeft(box.Left() + box.Width() - 15 * r);
    w.Picture7(kReverseContinueBanner).SetLeft(icon.Left() + icon.Width() + 30 * r);
}

void SetContinueText(Form1& w, const QString& text)
{
    const double r = w.DpiRatio;
    w.Label1(kReverseContinueText).SetCaption(text);
    platform::PictureBox& prompt = w.Picture7(kReverseContinueBanner);
    prompt.SetWidth(w.Label1(kReverseContinueText).Width() + 145 * r);
    w.ModeShape(kReverseContinueFrame).SetWidth(prompt.Width());
}

// The pointed word spoken, its card under the input box, where it covers none of the slots.
void ReadBackTypedWord(Form1& w)
{
    const platform::PictureBox& area = w.Picture7(kReverseInputArea);
    ShowReadBackCard(w, w.BackWordIndex, w.Left() + w.BackModePicture.Left() + area.Left() + w.BackText.Left() - 15,
                     w.Top() + area.Top() + 2160 * w.DpiRatio);
}
}  // namespace

void Dictation::ConnectReverseBox()
{
    w.BackText.Change = [this] { BackText_Change(); };
    w.BackText.KeyPress = [this](int& KeyAscii) { BackText_KeyPress(KeyAscii); };
}

// Every change of the box, typed or set by the program (then run nested): a leading space goes,
// a word ended at full length is judged, the pointer follows the text in free input, and the
// pointed word typed whole waits for Space.
void Dictation::BackText_Change()
{
    platform::TextBox& box = w.BackText;
    if (box.Text().startsWith(u' ')) {
        box.SetText(QString());
        w.BackLetterCount = 0;
        w.Picture7(kReversePointer).SetVisible(false);
        SetBackNo();
    }
    const QString text = box.Text();
    const bool pointed = w.BackWordIndex >= 1 && w.BackWordIndex <= w.SenWordCount;
    if (pointed && !text.isEmpty() && Len(text) - 1 >= Len(PointedWord(w)) && IsWordEnd(text.back()))
        JudgeEndedWord();
    w.Picture7(kReverseContinueBanner).SetVisible(false);
    w.WordEditMode = false;
    FitBackBox(w);
    if (!w.BackPointMode)
        FollowTypedText();
    if (!box.Text().isEmpty() && SameText(box.Text(), PointedWord(w)))
        ShowTypedWordWaiting();
}

// A word ended by a separator: the pointed word itself then waits for Space; any other text is a
// wrong word, its wrong part selected so that typing on replaces it.
void Dictation::JudgeEndedWord()
{
    platform::TextBox& box = w.BackText;
    box.SetText(Left(box.Text(), Len(box.Text()) - 1));
    const QString typed = box.Text();            // as the nested change left it
    box.SetSelStart(Len(typed));
    const QString word = PointedWord(w);
    if (SameText(typed, word))
        return;
    int k = 1;
    while (k <= Len(typed) && k <= Len(word) && SameText(Mid(typed, k, 1), Mid(word, k, 1)))
        ++k;
    box.SetSelStart(k - 1);
    box.SetSelLength(Len(typed) - (k - 1));
    w.WrongCountLabel.SetCaption(CStr(Val(w.WrongCountLabel.Caption()) + 1));
    MarkPointedWordWrong();
    RecordPointedWordWrong();
    w.wnt = k - 1;
    PlaySound(QStringLiteral("Wrong.wav"));
    if (w.WriteTestMode == 1)
        ChargeScore(BandCharge(w, 10, 5, 3));
}

// One wrong attempt at the pointed slot, marked for rewriting.
void Dictation::MarkPointedWordWrong()
{
    platform::Label& marks = w.Label1(kReverseWrongWords);
    marks.SetCaption(marks.Caption() + CStr(w.BackWordIndex) + u'*');
}

// The pointed word, read from its own token at the moment of the error, counted in the
// lesson's wrong-word file.
void Dictation::RecordPointedWordWrong()
{
    if (w.BackWordIndex < 1 || w.BackWordIndex > w.SenWordCount)
        return;
    w.WordTokenIndex = w.BackWordIndex;
    w.words.GetWordToken();
    WrongWordList();
}

// In free input the pointer goes to the first hidden word the text begins, then to the first
// one it equals.
void Dictation::FollowTypedText()
{
    const QString typed = LCase(w.BackText.Text());
    for (bool whole : {false, true}) {
        for (int k = 1; k <= w.SenWordCount; ++k) {
            const QString word = LCase(w.BackLabel(k).Caption());
            if (IsHiddenSlot(k) && (whole ? word == typed : word.startsWith(typed))) {
                w.BackWordIndex = k;
                PlaceBackPointer();
                break;
            }
        }
    }
}

// The pointed word typed whole: the prompt asks for Space, and with read-back ticked the word is
// spoken and its card shown.
void Dictation::ShowTypedWordWaiting()
{
    platform::PictureBox& prompt = w.Picture7(kReverseContinueBanner);
    prompt.SetTop(w.BackText.Top() + 60 * w.DpiRatio);
    if (app().Form2().BackSetNum(1).Checked)
        ReadBackTypedWord(w);
    prompt.SetVisible(true);
    w.WordEditMode = true;
}

// Every key of the box before the box takes it: Space confirms a waiting word, "-" clears, "="
// and "\" fill, and "w" on a complete sentence rewrites its wrong words.
void Dictation::BackText_KeyPress(int& KeyAscii)
{
    SetContinueText(w, QStringLiteral("请按空格键继续，或按删除键重写"));
    w.FillActionCode = 2;
    w.BackCueAtBox = 1;
    w.wordcard.HideCard();
    w.Picture7(kReversePointer).SetVisible(true);
    SetBackLevel();
    if (KeyAscii == u' ' && w.Picture7(kReverseContinueBanner).Visible())
        ConfirmTypedWord();
    else
        PlaySound(QStringLiteral("type.wav"));
    if (KeyAscii == 8 && w.BackText.Text().isEmpty()) {
        w.Picture7(kReversePointer).SetVisible(w.BackPointMode);
        w.BackPointMode ? SetBackLevel() : SetBackNo();
    }
    const bool complete = w.Picture7(kReverseDoneBanner).Visible();
    if (complete)
        w.Picture7(kReversePointer).SetTop(-90 * w.DpiRatio);
    if (KeyAscii == u'-') {
        KeyAscii = 0;
        w.BackText.SetText(QString());
        w.BackLetterCount = 0;
    } else if (KeyAscii == u'=' || KeyAscii == u'\\') {
        FillFromKey(KeyAscii == u'=');
        KeyAscii = 0;
    } else if (KeyAscii == u'w' && complete) {
        KeyAscii = 0;
        RewriteReverseWrongWords();
    }
}

// Space on the pointed word typed whole: the word and, once every letter word is typed, the
// sentence count as typed, and the word fills its slot.
void Dictation::ConfirmTypedWord()
{
    app().Form26().SetVisible(false);
    CountTypedWord();
    w.BackLabel(w.BackWordIndex).SetMousePointer(platform::vbArrow);
    w.words.GetWord();
    AcceptReverseWord();
}

// "=" puts the pointed word into the box, "\" one more of its letters; once it stands whole the
// next one fills it, and on a complete sentence they go on. Test mode takes keys only.
void Dictation::FillFromKey(bool wholeWord)
{
    FillPointedWord(w, wholeWord, wholeWord ? 11 : 10);
}

void wordbox::BeginFill(Form1& w, int actionCode)
{
    SetContinueText(w, QStringLiteral("继续点击进入下一词，点击右侧图标可以重写"));
    w.wordcard.HideCard();
    w.FillActionCode = actionCode;
}

void wordbox::FillPointedWord(Form1& w, bool wholeWord, int actionCode)
{
    BeginFill(w, actionCode);
    if (w.WriteTestMode == 1) {
        TellUseKeyboard();
        return;
    }
    w.Picture7(kReversePointer).SetVisible(true);
    w.dictation.SetBackLevel();
    if (w.Picture7(kReverseDoneBanner).Visible()) {
        w.playback.NextSentenceOrEnd();
    } else if (w.Picture7(kReverseContinueBanner).Visible()) {
        w.BackLabel(w.BackWordIndex).SetMousePointer(platform::vbArrow);
        AcceptReverseWord(w);
    } else {
        const QString word = PointedWord(w);
        w.BackLetterCount = wholeWord ? Len(word) : qMin(w.BackLetterCount + 1, Len(word));
        w.BackText.SetText(Left(word, w.BackLetterCount));
        w.BackText.SetSelStart(Len(w.BackText.Text()));
    }
}

// "w" on a complete sentence: the words marked wrong are hidden again to be typed anew; the
// marks stay.
void Dictation::RewriteReverseWrongWords()
{
    const QString marks = w.Label1(kReverseWrongWords).Caption();
    if (marks == QStringLiteral("*")) {
        platform::MsgBox(QStringLiteral("本次拼写没有错词"), platform::vbInformation, QStringLiteral("提示"));
        return;
    }
    HideReverseWords();
    const platform::VbColor page = w.AllWordTextPicture.BackColor();
    for (int k = 1; k <= w.SenWordCount; ++k) {
        if (!IsLetterWord(w, k) || InStr(marks, u'*' + CStr(k) + u'*') > 0)
            continue;
        w.BackLabel(k).SetForeColor(platform::vbBlack);
        w.BackLabel(k).SetBackColor(page);
    }
    FindNextBack();
}

// A complete sentence of the test is scored once: a stored score stays, practice stores none.
void Dictation::BackResults()
{
    if (w.WriteTestMode == 1 && w.S4.isEmpty())
        ScoreWordSentence();
}
