#include "app/app.h"
#include "layout/window_fixture.h"

// The word-level tip is framed light grey in sentence recall and reverse dictation, and takes the
// page colour elsewhere; it is recoloured even while it is hidden or the window is minimised.
TEST_F(WindowTest, LevelTipColoursFollowTheMode)
{
    w().AllWordTextPicture.SetBackColor(platform::RGB(250, 240, 220));
    Form26& tip = a().Form26();
    for (int k : {274, 169, 168, 163})
        tip.Label1.Load(k);
    for (int k : {66, 58})
        tip.Picture7.Load(k);
    for (int mode : {SentenceRecallMode, ReverseDictationMode, WordDictationMode, FullTextMode, MiniMode}) {
        const bool framed = mode == SentenceRecallMode || mode == ReverseDictationMode;
        w().ModeIndex = mode;
        w().modes.SetFoc();
        EXPECT_EQ(tip.Shape1.Visible(), framed) << mode;
        EXPECT_EQ(tip.BackColor(), framed ? platform::RGB(245, 245, 245) : platform::RGB(250, 240, 220)) << mode;
        const platform::VbColor text = framed ? platform::RGB(60, 60, 60) : platform::RGB(110, 110, 110);
        EXPECT_EQ(tip.Label2.ForeColor(), text);
        for (int k : {274, 169, 168, 163})
            EXPECT_EQ(tip.Label1(k).ForeColor(), text) << k;
        for (int k : {66, 58})
            EXPECT_EQ(tip.Picture7(k).BackColor(), tip.BackColor()) << k;
    }
    w().SetWindowState(platform::vbMinimized);
    w().ModeIndex = ReverseDictationMode;
    w().modes.SetFoc();
    EXPECT_TRUE(tip.Shape1.Visible());
}
