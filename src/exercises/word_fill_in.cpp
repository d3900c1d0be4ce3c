#include "exercises/exercises.h"

#include "app/form1.h"
#include "common/strings.h"
#include "platform/msgbox.h"

void Exercises::RevealNextLetter()
{
    w.NoteReadSen = false;
    w.FillActionCode = 6;
    w.wordcard.HideCard();
    platform::TextBox& box = w.CurrentWordWriteText;
    if (!w.Picture7(kFillInDoneBanner).Visible()) {
        w.Command9.SetEnabled(true);
        w.RevealedLetterCount = w.RevealedLetterCount + 1;
        const QString word = w.CurrentWordSenLabel(w.CurrentWriteIndex).Caption();
        box.SetText(Left(word, w.RevealedLetterCount));
        if (w.Picture7(kFillInDoneBanner).Visible())
            box.SetText(word);
        box.SetSelStart(Len(box.Text()));
    }
    w.Command7(kFillInDeleteButton).SetEnabled(!box.Text().isEmpty());
    w.modes.SetFoc();
}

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
