#include "sentence/sentence.h"

#include "app/app.h"
#include "app/form1.h"
#include "lesson/formats.h"
#include "menus/menu_holder.h"

namespace {
const QString kShow = QStringLiteral("显示中文");
const QString kHide = QStringLiteral("隐藏中文");

// A mode whose Chinese is hidden shows the masked copy in its place; its menu item offers the
// opposite of the current state.
void ShowOneOf(int flag, platform::Control& plain, platform::Control& masked, platform::Menu& item)
{
    const bool shown = flag != 0;
    item.Caption = shown ? kHide : kShow;
    plain.SetVisible(shown);
    masked.SetVisible(!shown);
}
}  // namespace

// Every panel's Chinese line follows its own mode's option, whatever mode is active.
void Sentence::SetChineseLines()
{
    // The sentence-study label is the source for all the copies, so it must already hold the
    // current sentence.
    const QString chinese = w.SenChineseLabel.Caption();
    for (int i : {kReverseChineseLine, kFillInChineseLine, kOrderingChineseLine})
        w.Label1(i).SetCaption(chinese);
    // The mask is worked out once here, and the other modes copy this label's caption.
    w.Label1(kSentenceChineseMask).SetCaption(MaskedChinese(chinese));
    for (int i : {kDictationChineseMask, kReverseChineseMask, kFillInChineseMask, kOrderingChineseMask,
                  kWordBrowseChineseMask, kRecallChineseMask})
        w.Label1(i).SetCaption(w.Label1(kSentenceChineseMask).Caption());
    SetChineseLabel();
    // Placed after the captions are set, because the line's height can change with its text. The
    // gap grows with the scaling: at a ratio of 1.5 it is 67.5.
    w.Picture7(kReverseInputArea)
        .SetTop(w.Label1(kReverseChineseLine).Top() + w.Label1(kReverseChineseLine).Height() + 45 * w.DpiRatio);

    Form2& menus = app().Form2();
    ShowOneOf(w.ClickChineseCheck, w.ClickWordChineseLabel, w.Label1(kRecallChineseMask), menus.ClickSetChinese);
    ShowOneOf(w.WordChineseCheck, w.WriteWordChineseLabel, w.Label1(kDictationChineseMask), menus.SenSetChinese);
    ShowOneOf(w.SenChineseCheck, w.SenChineseLabel, w.Label1(kSentenceChineseMask), menus.SenModeChinese);
    // Hiding the sentence-study Chinese hides its note too.
    const bool senShown = w.SenChineseCheck != 0;
    w.SenNoteText.SetVisible(senShown);
    // The placeholder "[点此添加注释]" shows only over an empty note box, and goes when the box is
    // hidden.
    w.NoneNotePicture.SetVisible(senShown && w.SenNoteText.Text().isEmpty());
    // Sentence typing has one label for both states, so its text and colour change instead of its
    // visibility. Black is set again below because the masked state leaves the mask's colour
    // behind.
    if (w.WriteChineseCheck == 0) {
        w.WriteSenChineseLabel.SetCaption(w.Label1(kSentenceChineseMask).Caption());
        w.WriteSenChineseLabel.SetForeColor(w.Label1(kSentenceChineseMask).ForeColor());
        menus.SetChineseText.Caption = kShow;
    } else {
        w.WriteSenChineseLabel.SetCaption(chinese);
        w.WriteSenChineseLabel.SetForeColor(platform::vbBlack);
        menus.SetChineseText.Caption = kHide;
    }
    ShowOneOf(w.OrderChineseCheck, w.Label1(kOrderingChineseLine), w.Label1(kOrderingChineseMask),
              menus.OrderSetChinese);
    ShowOneOf(w.GetChineseCheck, w.Label1(kFillInChineseLine), w.Label1(kFillInChineseMask), menus.GetChinese);
    ShowOneOf(w.BackChineseCheck, w.Label1(kReverseChineseLine), w.Label1(kReverseChineseMask), menus.BackSetChinese);
}

// A placeholder gives way to its Chinese line; in fill-in, ordering and reverse dictation a click
// on the line puts the placeholder back.
void Sentence::RevealChineseLine(int index)
{
    struct Pair
    {
        int placeholder;
        platform::Label* line;
    };
    const Pair pairs[] = {{kSentenceChineseMask, &w.SenChineseLabel},
                          {kDictationChineseMask, &w.WriteWordChineseLabel},
                          {kWordBrowseChineseMask, &w.VoiceChineseTextLabel},
                          {kRecallChineseMask, &w.ClickWordChineseLabel},
                          {kFillInChineseMask, &w.Label1(kFillInChineseLine)},
                          {kOrderingChineseMask, &w.Label1(kOrderingChineseLine)},
                          {kReverseChineseMask, &w.Label1(kReverseChineseLine)}};
    for (const Pair& p : pairs) {
        if (index == p.placeholder) {
            w.Label1(index).SetVisible(false);
            p.line->SetVisible(true);
            if (index == kSentenceChineseMask) {
                // The note was hidden along with the Chinese, so it comes back with it, under the
                // same rule for the placeholder as in SetChineseLines.
                w.SenNoteText.SetVisible(true);
                w.NoneNotePicture.SetVisible(w.SenNoteText.Text().isEmpty());
            }
        } else if (index == p.placeholder - 1 && index >= kReverseChineseLine) {
            // Relies on a line's index being one below its mask's, as with 118 and 119 in fill-in.
            // The lower bound of 116 keeps the sentence-study mask, 114, from passing for the line
            // of the dictation mask, 115.
            w.Label1(index).SetVisible(false);
            w.Label1(p.placeholder).SetVisible(true);
        }
    }
}
