#include "dictation/dictation.h"

#include "app/app.h"
#include "app/form1.h"
#include "common/strings.h"
#include "dictation/word_box.h"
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
    wordbox::StartAtFirstBlank(w);
    w.Text1(kDictationAnswerBox).SetVisible(false);
}
