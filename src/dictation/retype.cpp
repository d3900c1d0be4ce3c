#include "dictation/dictation.h"

#include "app/app.h"
#include "app/form1.h"
#include "common/strings.h"
#include "platform/color.h"
#include "platform/msgbox.h"
#include "platform/vb.h"
#include "wordcard/level_tip.h"

// W retypes the wrongly typed words of a finished word-dictation sentence: those words are
// hidden again, the others stand in black, and the box goes to the first of them.
void Dictation::RetypeWrongWords()
{
    if (w.ModeIndex != WordDictationMode || !w.Picture7(kDictationDoneBanner).Visible())
        return;
    const QString wrong = w.Label1(kDictationWrongWords).Caption();
    if (wrong == QStringLiteral("*")) {
        platform::MsgBox(QStringLiteral("本次拼写没有错词"), platform::vbInformation, QStringLiteral("提示"));
        return;
    }
    for (int i = 1; i <= w.SenWordCount; ++i) {
        platform::Label& word = w.WriteWordLabel(i);
        if (word.MousePointer() != platform::vbCustom)
            continue;                // not a typing slot
        const bool again = InStr(wrong, u'*' + CStr(i) + u'*') > 0;
        word.SetForeColor(again ? w.AllWordTextPicture.BackColor() : platform::vbBlack);
        w.WriteWordLine(i).SetVisible(again);
    }
    w.CueStep = 0;
    w.WriteWordIndex = 0;
    w.LastWord.clear();
    w.WriteWordText.SetVisible(true);
    PlaceWordLevelPopup();
    w.modes.SetFoc();
    WriteResults();
    w.WordCuePicture.SetVisible(false);
    w.wordcard.HideCard();
    w.WriteWordText.SetText(QString());
    w.WriteLetterCount = 0;
    w.WriteCommand(5).SetEnabled(true);
    w.WriteCommand(6).SetEnabled(false);
    w.WriteCommand(4).SetVisible(false);
    w.Text1(kDictationAnswerBox).SetVisible(false);
}

// The word-level popup beside the dictation box, shown while "提示单词级别" is ticked.
void Dictation::PlaceWordLevelPopup()
{
    Form26& popup = app().Form26();
    const platform::TextBox& box = w.WriteWordText;
    popup.SetLeft(w.Left() + w.SenModePicture.Left() + box.Left() + 30 * w.DpiRatio);
    popup.SetTop(w.Top() + w.SenModePicture.Top() + box.Top() + box.Height() / 2 - popup.Height() / 2);
    if (w.TM50 == QStringLiteral("1"))
        popup.Show(0, &w);
}
