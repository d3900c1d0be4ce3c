#include "words/words.h"

#include "app/app.h"
#include "app/form1.h"
#include "common/paths.h"
#include "notebook/notebook_course.h"
#include "platform/msgbox.h"
#include "platform/vb.h"
#include "wordcard/word_card.h"

namespace {
// The exam-level tags and what each says about the word.
constexpr const char* kLevelMessages[][2] = {
    {"(初中)", "当前单词为初中英语词汇（词汇量1500左右）"},
    {"(高中)", "当前单词为高中英语词汇（词汇量3500左右）"},
    {"(四级)", "当前单词为大学英语四级词汇（词汇量4500左右）"},
    {"(六级)", "当前单词为大学英语六级词汇（词汇量6000左右）"},
    {"(雅思)", "当前单词为雅思词汇（词汇量7000-8000）"},
    {"(托福)", "当前单词为托福词汇（词汇量8000-10000）"},
    {"(GRE)", "当前单词为GRE(美国研究生入学考试)词汇（词汇量10000以上）"},
};

}  // namespace

void Words::msl()
{
    for (const auto& level : kLevelMessages) {
        if (w.CurrentWordLevel == QString::fromUtf8(level[0])) {
            platform::MsgBox(QString::fromUtf8(level[1]), platform::vbInformation, QStringLiteral("提示"));
            return;
        }
    }
}

// A word of the word-browse sentence becomes the current word; a right click also toggles its
// new-word mark (while marking is armed), a left click its sentence's key mark, and with Shift the
// sentence goes into the notebook. Punctuation only notes the place.
void Words::RecordWordLabel_MouseUp(int k, int Button)
{
    w.SenCurrentWord = k;
    if (w.SenWordLabel(k).MousePointer() != platform::vbCustom)
        return;
    w.WordTokenIndex = k;
    GetWordToken();
    if (Button == platform::vbRightButton) {
        w.CurrentWriteIndex = k;
        SetSenKeyWord();
    } else {
        w.notebook.SetAllKeySen();
        if (w.CurrentBook != NotebookCourse() && w.ShiftHeld)
            w.notebook.SetNote();
    }
    MakePickedWordCurrent(k);
    w.playback.VoicePause();
    ReadWord();
    SetWordCommand();
    SetCnTop();
}

void Words::ChooseSenWord(int k)
{
    w.ChosenWordIndex = k;
    GetWord();
    w.WordTokenIndex = k;
    GetWordToken();
}

void Words::MakePickedWordCurrent(int k)
{
    ChooseSenWord(k);
    w.CurrentWord = w.WordTokenBase;
    w.wordcard.FindCurrentWord();
}

// The dictionary entry of word browse is read, never typed in: under the pointer it takes the
// focus without showing a caret, and the card goes; a release after selecting keeps the screen, a
// plain click leaves it like the page.
void Words::RichTextBox5_MouseMove()
{
    if (!w.WordEditMode) {
        w.RichTextBox5.SetFocus();
        w.RichTextBox5.HideCaret();
    }
    w.wordcard.HideCard();
}

void Words::RichTextBox5_MouseUp()
{
    if (!w.RichTextBox5.SelText().isEmpty())
        w.Picture7(kBrowseReturnTip).SetVisible(false);
    GoAll();
}

// The pointer over the word-browse page or its choice panel tidies the tips and gives the options
// their plain colour back.
void Words::ChoicePanel_MouseMove()
{
    ChoiceResult_MouseMove();
    for (int k = 1; k <= 4; ++k)
        w.Label5(k).SetForeColor(platform::vbBlack);
}

// The phonetic cell of list row k: the row's word becomes current and the cell hides or shows.
void Words::WordPronLabel_Click(int k)
{
    w.ListRowIndex = k;
    WordInLesson();
    platform::Label& cell = w.WordPronLabel(k);
    const platform::VbColor shown = w.WordPronLabel(0).ForeColor();
    cell.SetForeColor(cell.ForeColor() == shown ? w.AllWordTextPicture.BackColor() : shown);
}

// The speaker of list row k lights while pressed and reads the row's word on release.
void Words::WordReadImage_MouseDown(int k)
{
    w.WordReadImage(k).LoadPicture(ProgramPath(QStringLiteral("\\Bitmap\\Read_1.gif")));
}

void Words::WordReadImage_MouseUp(int k)
{
    w.ViewMode = 2;
    w.SeeMode = 2;
    w.WordReadImage(k).LoadPicture(ProgramPath(QStringLiteral("\\Bitmap\\Read_0.gif")));
    w.ListRowIndex = k;
    WordInLesson();
    ReadWord();
}
