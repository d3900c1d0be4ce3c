#include "words/words.h"

#include "app/app.h"
#include "app/form1.h"
#include "common/paths.h"
#include "platform/sounds.h"

namespace {
constexpr int kEnterKey = 13, kSpaceKey = 32, kBackslashKey = 92;

bool EndsAWord(QChar c)
{
    return c == u' ' || c == u',' || c == u'.' || c == u'?' || c == u'!';
}

// The 1-based position of the first letter where typed and word differ, ignoring letter case; a
// position past either end differs.
int FirstWrongLetter(const QString& typed, const QString& word)
{
    int k = 0;
    while (k < typed.size() && k < word.size() && typed[k].toLower() == word[k].toLower())
        ++k;
    return k + 1;
}

void PlaySound(const char* file)
{
    platform::sndPlaySound(ProgramPath(QStringLiteral("\\SETTING\\Sound\\") + QLatin1String(file)));
}
}  // namespace

// The word-browse spelling box checks the typing as it changes: a word end after a wrong spelling
// selects the wrong part; the whole word shows the right panel and counts one spelled word.
void Words::SpellingBox_Change()
{
    platform::TextBox& box = w.Text1(kWordBrowseBox);
    const QString& word = w.Label1(kHeadword).Caption();
    const QString text = box.Text();
    if (text.size() - 1 >= word.size() && EndsAWord(text.back())) {
        SubmitSpelling(text.left(text.size() - 1));
        return;
    }
    platform::PictureBox& panel = w.Picture7(kWordBrowseSpellBanner);
    const bool wasRight = panel.Visible();
    panel.SetVisible(false);
    SizeSpellingBox();
    if (text.compare(word, Qt::CaseInsensitive) != 0)
        return;
    panel.SetVisible(true);
    if (!(wasRight && keepRightCount_))
        CountSpelledWord();
    ShowSpellingMessage();
}

// A word end typed after the text: the end goes; a wrong spelling is selected from its first wrong
// letter and sounds an error. The complete word followed by an end is a right answer that is not
// counted again.
void Words::SubmitSpelling(const QString& typed)
{
    platform::TextBox& box = w.Text1(kWordBrowseBox);
    const QString& word = w.Label1(kHeadword).Caption();
    keepRightCount_ = true;
    box.SetText(typed);
    keepRightCount_ = false;
    box.SetSelStart(int(typed.size()));
    if (typed.compare(word, Qt::CaseInsensitive) == 0)
        return;
    const int wrong = FirstWrongLetter(typed, word);
    box.SetSelStart(wrong - 1);
    box.SetSelLength(int(typed.size()) - wrong + 1);
    w.wnt = wrong - 1;
    PlaySound("Wrong.wav");
}

// The box grows with the text from its least width; the right panel, the rule and the clear button
// follow its right edge.
void Words::SizeSpellingBox()
{
    const double r = w.DpiRatio;
    platform::TextBox& box = w.Text1(kWordBrowseBox);
    platform::Label& measure = w.Label1(kWordBrowseFontLabel);
    measure.SetCaption(box.Text());
    box.SetWidth(qMax(1060 * r, measure.Width()));
    const double right = box.Left() + box.Width();
    w.Picture7(kWordBrowseSpellBanner).SetLeft(right + 250 * r);
    w.Picture7(kSpellingRule).SetWidth(box.Width());
    w.IconImage(kWordBrowseClear).SetLeft(right);
}

void Words::CountSpelledWord()
{
    ++w.WriteWordCount;
    ++w.CurrentWriteCount;
    ++w.TodayWordCount;
}

void Words::ShowSpellingMessage()
{
    const double r = w.DpiRatio;
    platform::Label& message = w.Label1(kSpellingMessage);
    message.SetCaption(w.WordCountLabel.Caption() != QStringLiteral("0")
                           ? QStringLiteral("拼写正确，请按空格继续，或按删除键重写")
                           : QStringLiteral("拼写正确，使用更多单词请在“全文浏览”界面Ctrl+鼠标右键点击设置生词"));
    platform::PictureBox& panel = w.Picture7(kWordBrowseSpellBanner);
    panel.SetWidth(message.Width() + 145 * r);
    w.ModeShape(kSpellingFrame).SetWidth(panel.Width());
}

// Enter goes back to the screen word browse was entered from; space after a right spelling and
// the backslash go on or reveal a letter; every other key clicks.
void Words::SpellingBox_KeyPress(int& KeyAscii)
{
    if (KeyAscii == kEnterKey) {
        KeyAscii = 0;
        w.ModeIndex = w.ReturnMode;
        w.modes.ModeSelect();
        w.modes.MoveTabMarker(w.ModeIndex);
        w.modes.SetFoc();
    }
    const bool right = w.Picture7(kWordBrowseSpellBanner).Visible();
    if (KeyAscii == kSpaceKey && right) {
        KeyAscii = 0;
        MoveOnFromSpelling();
    } else {
        PlaySound("type.wav");
    }
    if (KeyAscii == kBackslashKey) {
        KeyAscii = 0;
        RevealOrMoveOn();
    }
}

void Words::SpellingBox_MouseUp()
{
    RevealOrMoveOn();
}

// After a right spelling the box goes on to the next word; before it, one more letter of the word
// goes into the box.
void Words::RevealOrMoveOn()
{
    if (w.Picture7(kWordBrowseSpellBanner).Visible()) {
        MoveOnFromSpelling();
        return;
    }
    PlaySound("type.wav");
    ++w.RevealedLetterCount;
    platform::TextBox& box = w.Text1(kWordBrowseBox);
    box.SetText(w.Label1(kHeadword).Caption().left(w.RevealedLetterCount));
    box.SetSelStart(int(box.Text().size()));
}

void Words::MoveOnFromSpelling()
{
    StepToNextWord();
    PlaySound("WordRight.wav");
}
