/*
 * Edits the typed answer of word fill-in; clearing resets the text and RevealedLetterCount
 * together.
 */
#include "exercises/exercises.h"

#include "app/form1.h"
#include "common/strings.h"
#include "platform/msgbox.h"

void Exercises::ClearFillInAnswer()
{
    w.CurrentWordWriteText.SetText(QString());
    w.RevealedLetterCount = 0;
}

void Exercises::ClearFillInBox()
{
    ClearFillInAnswer();
    w.Command7(kFillInDeleteButton).SetEnabled(!w.CurrentWordWriteText.Text().isEmpty());
}

// While the done banner shows, one erase empties the whole box; otherwise the count drops by one
// and stops at 0.
void Exercises::EraseFillInLetter()
{
    if (w.Picture7(kFillInDoneBanner).Visible())
        ClearFillInBox();
    else
        w.RevealedLetterCount = qMax(0, w.RevealedLetterCount - 1);
}

void Exercises::FillInWordOrRefuse()
{
    if (w.TM48 == QStringLiteral("0"))
        hmk();
    else
        platform::MsgBox(QStringLiteral("测试模式下请使用键盘进行输入"), platform::vbInformation, QStringLiteral("提示"));
}
