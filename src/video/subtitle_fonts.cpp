#include "video/subtitle_switches.h"

#include "app/app.h"
#include "app/form1.h"
#include "display/font_appliers.h"
#include "menus/menu_holder.h"
#include "platform/common_dialog.h"
#include "video/subtitle_bar.h"
#include "words/controls.h"

namespace {
constexpr int kEnglishItem = 0, kChineseItem = 1, kSeparatorItem = 2, kDefaultsItem = 3;

// Size and face only: bold and the other attributes stay as the bar was designed. An empty face
// name is no face: the label keeps its own.
void SetFont(platform::Control& c, const QString& name, float size)
{
    c.SetFontSize(size);
    if (!name.trimmed().isEmpty())
        c.SetFontName(name);
}

// The font dialog preset with the target's size and face; the choice goes to the target, a choice
// without a face name as its size only. Cancel leaves the target as it was and gives false.
bool ChooseInto(platform::Control& target)
{
    platform::CommonDialog dialog;
    dialog.Font.Size = target.FontSize();
    dialog.Font.Name = target.FontName();
    const bool chosen = dialog.ShowFont();
    if (chosen)
        SetFont(target, dialog.Font.Name, dialog.Font.Size);
    return chosen;
}

// Every loaded subtitle word takes the template's size and the given face.
void SpreadToWords(Form15& bar, const QString& name)
{
    const float size = bar.Label1(Form15::kWordTemplate).FontSize();
    for (int i = Form15::kFirstWord; i <= bar.Label1.UBound(); ++i)
        SetFont(bar.Label1(i), name, size);
}

// The main window's label that measures one line of the Chinese subtitle.
void CopyToMeasuringLabel(Form1& w, const Form15& bar)
{
    platform::Label& measure = w.Label1(kSubtitleChineseFontLabel);
    CopyFontSize(measure, bar.Label2);
    CopyFontName(measure, bar.Label2);
}

// "字体设置" of the video menu: 0 the English words, 1 the Chinese line, 3 the defaults. Full screen
// is left and playback paused first, also when the dialog is then cancelled; a change reopens the
// lesson, which rebuilds the words and lays the bar out again.
void VideoFont_Click(Form1& w, int index)
{
    w.video.LeaveFullScreen();
    w.video.VideoPauseCommand_Click();
    Form15& bar = app().Form15();
    platform::Label& words = bar.Label1(Form15::kWordTemplate);
    if (index == kEnglishItem) {
        if (!ChooseInto(words))
            return;
        SpreadToWords(bar, words.FontName());
    } else if (index == kChineseItem) {
        if (!ChooseInto(bar.Label2))
            return;
        CopyToMeasuringLabel(w, bar);
    } else if (index == kDefaultsItem) {
        SetFont(words, QStringLiteral("Arial"), 26.25f);
        SetFont(bar.Label2, QStringLiteral("新宋体"), 21.75f);
        SpreadToWords(bar, QStringLiteral("Arial"));
        CopyToMeasuringLabel(w, bar);
    } else {
        return;
    }
    w.lesson.LoadData();
}
}  // namespace

void ConnectSubtitleFonts(Form1& w)
{
    Form2& menus = app().Form2();
    for (int i : {kEnglishItem, kChineseItem, kSeparatorItem, kDefaultsItem})
        menus.VideoSize(i).Click = [&w, i] { VideoFont_Click(w, i); };
}
