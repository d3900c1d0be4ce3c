#include "dispatch/design.h"

#include "app/form1.h"
#include "lesson/panel_elements.h"

namespace {
// Design intervals of Timer25(0) to Timer25(53), milliseconds.
constexpr int kIntervals[54] = {300, 200, 100, 300, 1000, 2000, 10, 1500, 150, 300, 250, 2000, 2000, 150,
                                250, 30, 30, 300, 300, 50, 1000, 1000, 300, 850, 500, 1000, 200, 500,
                                400, 300, 1000, 300, 50, 1, 300, 1000, 300, 300, 10, 300, 300, 300,
                                300, 300, 50, 100, 10, 150, 50, 10, 30, 100, 100, 300};
}  // namespace

// The timer array at design: every element stopped but the study-time and reading-time tickers.
// Element 0 of the shared arrays starts hidden until its panel's design places and shows it.
void Form1::DesignDispatchControls()
{
    Label1(0).SetVisible(false);
    Picture7(0).SetVisible(false);
    IconImage(0).SetVisible(false);
    Image10(0).SetVisible(false);
    ModeShape(0).SetVisible(false);
    Command12(0).SetVisible(false);
    Text1(0).SetVisible(false);
    Timer25(0).SetEnabled(false);
    Timer25(0).SetInterval(kIntervals[0]);
    for (int k = 1; k < 54; ++k) {
        Timer25.Load(k);
        Timer25(k).SetInterval(kIntervals[k]);
    }
    Timer25(20).SetEnabled(true);
    Timer25(21).SetEnabled(true);
}

// Blue links with the hand pointer on their hint line's row; a click shows the panel's key help.
void DesignKeyHelpLinks(Form1& f)
{
    const struct { platform::PictureBox& panel; int link, hint; } links[] = {
        {f.AllWordModePicture, kFullTextKeyHelp, kFullTextHint},
        {f.WriteWordModePicture, kDictationKeyHelp, kDictationKeysHint},
        {f.CurrentWordModePicture, kFillInKeyHelp, kFillInKeysHint},
        {f.BackModePicture, kReverseKeyHelp, kReverseHint},
        {f.WriteModePicture, kTypingKeyHelp, kTypingHint}};
    for (const auto& l : links) {
        LoadOnPanel(f.Label1, {l.link}, l.panel, true);
        platform::Label& link = f.Label1(l.link);
        link.SetFont(platform::FontSpec{QStringLiteral("宋体"), 9});
        link.SetForeColor(platform::RGB(0, 0, 255));
        link.SetMousePointer(platform::vbCustom);
        link.SetCaption(QStringLiteral("更多"));
        // The link follows its hint line, whose width is measured when the panel first shows.
        platform::Label* hint = &f.Label1(l.hint);
        platform::Control::ArrangeWhenNeeded({&link, hint}, [&link, hint] {
            link.Move(hint->Left() + hint->Width() + 30, hint->Top());
        });
    }
}
