#include "textview/textview.h"

#include "app/app.h"
#include "app/form1.h"
#include "textview/text_rules.h"

using namespace textrules;
using platform::BottomOf;

namespace {
// A panel's Chinese line and the placeholder that stands for it while its Chinese is off.
void Reveal(platform::Label& chinese, platform::Label& placeholder)
{
    chinese.SetVisible(true);
    placeholder.SetVisible(false);
}
}  // namespace

// While the Chinese of the current sentence is read aloud it shows in every panel: a tip under
// the sentence in the full text (when its Chinese lines are off), the uncovered line on the text
// page, the Chinese labels of the practice panels, the grown mini strip.
void TextView::AutoShowChinese()
{
    const double r = w.DpiRatio;
    if (w.ModeIndex == FullTextMode) {
        if (w.AllChineseCheck == 0) {
            int i = w.AllWordTextLabel.UBound();
            while (i >= 1 && !w.AllWordLine(i).Visible())
                --i;
            if (i >= 1) {
                w.Label1(kTranslationText).SetCaption(w.ChineseTextLabel(w.f).Caption());
                const platform::Label& last = w.AllWordTextLabel(i);
                const bool prose = IsProseCourse();
                const double left = prose ? last.Left() : w.AllWordTextLabel(1).Left();
                const double top = (prose ? last.Top() : w.AllWordTextLabel(i - 1).Top()) + last.Height() + 30 * r;
                ShowTranslationAt(left, top);
            }
        }
        KeepPopupInView();
    }
    if (w.ModeIndex == TextRecallMode) {
        w.ChineseTextLabel(w.f).SetForeColor(w.ChineseTextLabel(0).ForeColor());
        w.ChineseTextLabel(w.f).SetBackStyle(platform::vbTransparent);
        w.ChinesePointLabel(w.f).SetBackStyle(platform::vbTransparent);
    }
    Reveal(w.ClickWordChineseLabel, w.Label1(kRecallChineseMask));
    Reveal(w.WriteWordChineseLabel, w.Label1(kDictationChineseMask));
    Reveal(w.SenChineseLabel, w.Label1(kSentenceChineseMask));
    w.SenNoteText.SetVisible(true);
    w.NoneNotePicture.SetVisible(w.SenNoteText.Text().isEmpty());
    Reveal(w.Label1(kFillInChineseLine), w.Label1(kFillInChineseMask));
    Reveal(w.Label1(kOrderingChineseLine), w.Label1(kOrderingChineseMask));
    Reveal(w.Label1(kReverseChineseLine), w.Label1(kReverseChineseMask));
    Reveal(w.VoiceChineseTextLabel, w.Label1(kWordBrowseChineseMask));
    w.WriteSenChineseLabel.SetCaption(w.SenChineseLabel.Caption());
    w.WriteSenChineseLabel.SetForeColor(platform::vbBlack);
    w.WriteSenChineseLabel.SetVisible(true);
    if (w.ModeIndex == MiniMode) {
        w.MiniModePicture.SetHeight(BottomOf(w.MiniChineseTextLabel) + 90 * r);
        w.MiniChineseTextLabel.SetVisible(true);
        w.SetHeight(w.MiniModePicture.Height());
    }
}
