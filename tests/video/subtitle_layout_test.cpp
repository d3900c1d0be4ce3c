#include "app/app.h"
#include "app/form1.h"
#include "menus/menu_holder.h"
#include "support/course_fixture.h"
#include "video/subtitle_bar.h"
#include "video/video_form.h"
#include "video_lesson_fixture.h"
#include "words/controls.h"

namespace {
const QString kLong = QStringLiteral("Well, I think we should all go home now before the rain starts again tonight");

class SubtitleLayout : public VideoLessonTest
{
protected:
    // Lesson 1 with one long sentence, opened in the video mode; the bar then gets a width.
    void OpenLong(const QString& chinese = QStringLiteral("我想我们应该回家了"))
    {
        WriteLesson(1, {Sen(kLong, chinese, QStringLiteral("0.5"), QStringLiteral("4"))}, Course());
        OpenVideo();
    }
    Form15& Bar() { return a().Form15(); }
    const platform::Label& Piece(int i) { return Bar().Label1(i); }
    void LayOutAtWidth(double width)
    {
        Bar().SetWidth(width);
        w().video.xdp();
    }
};
}  // namespace

TEST_F(SubtitleLayout, NarrowSentenceIsOneCentredLine)
{
    OpenLong();
    const double lineWidth = w().SubtitleWidth;
    LayOutAtWidth(lineWidth + 3000);
    EXPECT_NEAR(Piece(1).Left(), 1500, 0.01);
    for (int i = 2; i <= w().SenWordCount; ++i) {
        EXPECT_DOUBLE_EQ(Piece(i).Top(), Piece(1).Top()) << i;
        EXPECT_DOUBLE_EQ(Piece(i).Left(), Piece(i - 1).Left() + Piece(i - 1).Width()) << i;
        EXPECT_TRUE(Piece(i).Visible()) << i;
    }
}

// A wide sentence breaks into lines that all start at the first piece's left edge, and only
// before a piece that ends in a letter.
TEST_F(SubtitleLayout, WideSentenceWrapsBeforeWordsOnly)
{
    OpenLong();
    const double lineWidth = w().SubtitleWidth;
    for (const double share : {1.0, 0.6, 0.35}) {
        LayOutAtWidth(lineWidth * share);
        int lines = 1;
        for (int i = 2; i <= w().SenWordCount; ++i) {
            if (Piece(i).Top() == Piece(i - 1).Top()) {
                EXPECT_DOUBLE_EQ(Piece(i).Left(), Piece(i - 1).Left() + Piece(i - 1).Width()) << share << " " << i;
                continue;
            }
            ++lines;
            EXPECT_DOUBLE_EQ(Piece(i).Left(), Piece(1).Left()) << share << " " << i;
            EXPECT_TRUE(Piece(i).Caption().back().isLetter()) << Piece(i).Caption().toStdString();
        }
        EXPECT_GE(lines, 2) << share;
    }
}

// The bar's bottom stays on the video's bottom edge; its height follows the Chinese line, or the
// last line of pieces when the Chinese line is off.
TEST_F(SubtitleLayout, BarHeightFollowsTheChineseSwitch)
{
    OpenLong();
    const double r = w().DpiRatio;
    for (const int chinese : {1, 0}) {
        if (w().VideoChineseCheck != chinese)
            a().Form2().VideoSetChinese.Click();  // 关闭中文字幕
        ASSERT_EQ(w().VideoChineseCheck, chinese);
        LayOutAtWidth(w().SubtitleWidth + 3000);
        const platform::Label& last = Piece(w().SenWordCount);
        const double height =
            chinese ? Bar().Label2.Top() + Bar().Label2.Height() + 160 * r : last.Top() + last.Height() + 235 * r;
        EXPECT_DOUBLE_EQ(Bar().Height(), height) << chinese;
        const VideoForm& video = a().VideoForm();
        EXPECT_DOUBLE_EQ(Bar().Top() + Bar().Height(), video.Top() + video.Height()) << chinese;
        EXPECT_DOUBLE_EQ(Bar().Left(), video.Left()) << chinese;
    }
}

TEST_F(SubtitleLayout, LongChineseLineWrapsCentred)
{
    OpenLong(QString(60, QChar(0x4E2D)));
    LayOutAtWidth(12000);
    const platform::Label& line = Bar().Label2;
    EXPECT_FALSE(line.AutoSize());
    EXPECT_LE(line.Width(), Bar().Width());
    EXPECT_NEAR(line.Left() + line.Width() / 2, Bar().Width() / 2, 0.01);
    const platform::Label& measure = w().Label1(kSubtitleChineseFontLabel);
    ASSERT_TRUE(w().Label1.Exists(kSubtitleChineseFontLabel)) << "the label that measures a Chinese line";
    EXPECT_GT(measure.Height(), 100);
    EXPECT_EQ(measure.FontName(), Bar().Label2.FontName());
    EXPECT_GE(line.Height(), 2 * measure.Height());
}

// Each switch names its next effect; the English words never move the bar, the Chinese line
// changes its height with the bottom kept on the video's edge.
TEST_F(SubtitleLayout, SwitchesShowAndHideTheLines)
{
    OpenLong();
    LayOutAtWidth(w().SubtitleWidth + 3000);
    Form2& menus = a().Form2();
    const double bottom = Bar().Top() + Bar().Height();
    const double top = Bar().Top();
    ClickControl(w(), w().Image12);
    EXPECT_FALSE(Piece(1).Visible());
    EXPECT_EQ(menus.VideoSetEnglish.Caption, QStringLiteral("显示英文字幕"));
    EXPECT_DOUBLE_EQ(Bar().Top(), top);
    menus.VideoSetEnglish.Click();
    EXPECT_TRUE(Piece(1).Visible());
    EXPECT_EQ(menus.VideoSetEnglish.Caption, QStringLiteral("关闭英文字幕"));

    ClickControl(w(), w().Image13);
    EXPECT_FALSE(Bar().Label2.Visible());
    EXPECT_EQ(menus.VideoSetChinese.Caption, QStringLiteral("显示中文字幕"));
    EXPECT_DOUBLE_EQ(Bar().Top() + Bar().Height(), bottom);
    EXPECT_GT(Bar().Top(), top) << "without the Chinese line the bar is lower";
    menus.VideoSetChinese.Click();
    EXPECT_TRUE(Bar().Label2.Visible());
    EXPECT_DOUBLE_EQ(Bar().Top(), top);
}

