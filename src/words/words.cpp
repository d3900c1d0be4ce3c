#include "words/words.h"

#include "app/app.h"
#include "app/form1.h"
#include "catalog/catalogue.h"
#include "platform/color.h"
#include "wordcard/word_card.h"

void Words::connect()
{
}

void Words::NextWord()
{
}

void Words::GetWord()
{
}

void Words::SetWordCommand()
{
}

void Words::SetCurrentNext()
{
}

void Words::LoadWordList()
{
}

void Words::ListMode()
{
}

void Words::GetWordToken()
{
}

void Words::SetSenKeyWord()
{
}

void Words::ReadWord()
{
}

void Words::SetCnTop()
{
}

void Words::GoAll()
{
}

// Places the new-word list under the full text and gives the full text its content height, which
// the view's scroll bar follows.
void Words::SetWordTop()
{
    const double r = w.DpiRatio;
    double bottom = 0;
    if (w.CurrentBook == ProseBook(1) || w.CurrentBook == ProseBook(2)) {
        const platform::Image& picture = w.LessonImage(w.LessonImageIndex);
        bottom = picture.Top() + picture.Height();
    } else if (w.AllChineseCheck == 1 && w.AllSenCount >= 1) {
        const platform::Label& chinese = w.AllChineseLabel(w.AllSenCount);
        bottom = chinese.Top() + chinese.Height();
    } else if (w.AllWordCount >= 1) {
        bottom = w.AllWordTextLabel(w.AllWordCount).Top() + w.AllWordTextLabel(1).Height();
    }
    if (w.CloseWord == 0) {
        w.WordListPicture.SetTop(bottom + 135 * r);
        w.AllWordMainPicture.SetHeight(bottom + 90 * r + w.WordListPicture.Height());
    } else {
        w.WordListPicture.SetVisible(false);
        w.AllWordMainPicture.SetHeight(bottom + 90 * r);
    }
    w.textview.SetVScroll();
}

void Words::FirstWordOrNextLesson()
{
}

void Words::WordView()
{
}

void Words::WordStudyAdd()
{
}

void Words::WordNextSen()
{
}

void Words::WordInLesson()
{
}

void Words::WordHelp()
{
}

void Words::SetCue()
{
}

void Words::SetAllKeyWord()
{
}

void Words::RevealMeaning()
{
    w.Label1(kHeadwordMeaning).SetForeColor(platform::RGB(0, 0, 0));
    w.Label1(kHeadwordMeaning).SetCaption(app().WordPictureForm().WordChineseTextLabel.Caption());
    w.RichTextBox5.SetVisible(true);
    w.Picture7(kDictionaryStrip).SetVisible(true);
}
