/*
 * These tests drive the four subtitle font items of the video menu and check which labels take the
 * new font. The fixture opens a video lesson, a test queues a scripted font dialog answer and
 * clicks an item, then reads fonts back from the subtitle bar and the main window. The script is
 * shared static state, so an answer has to be queued before the click that uses it, and leftovers
 * have to be cleared.
 */
#include "app/app.h"
#include "app/form1.h"
#include "menus/menu_holder.h"
#include "platform/common_dialog.h"
#include "video/subtitle_bar.h"
#include "video_lesson_fixture.h"
#include "words/controls.h"

namespace {
// The full screen item carries this caption while full screen is on, so the tests read the state
// from it.
const QString kLeave = QStringLiteral("退出全屏");

class SubtitleFonts : public VideoLessonTest
{
protected:
    void SetUp() override
    {
        // The base fixture comes first, and the script is emptied before the lesson opens, so a
        // test can count shown dialogs from zero.
        VideoLessonTest::SetUp();
        platform::CommonDialog::script().Clear();
        OpenVideo();
    }
    Form15& Bar() { return a().Form15(); }
    platform::Menu& Item(int i) { return a().Form2().VideoSize(i); }
    static void AnswerFont(const QString& name, float size, bool ok = true)
    {
        platform::FontSpec font;
        font.Name = name;
        font.Size = size;
        platform::CommonDialog::script().answers.push_back({ok, {}, font, 0});
    }
    void ExpectFont(const platform::Control& c, const QString& name, float size, const char* what)
    {
        EXPECT_EQ(c.FontName(), name) << what;
        EXPECT_FLOAT_EQ(c.FontSize(), size) << what;
    }
};
}  // namespace

// The items sit in "字体设置" of the video menu, in the order 英文, 中文, a separator, 恢复默认.
TEST_F(SubtitleFonts, ItemsStandInTheVideoMenu)
{
    platform::Menu* fonts = a().Form2().VideoModeSet.Find(QStringLiteral("VideoFont"));
    ASSERT_NE(fonts, nullptr);
    ASSERT_EQ(fonts->Items().size(), 4u);
    const char* captions[] = {"英文", "中文", "-", "恢复默认"};
    for (int i = 0; i < 4; ++i) {
        // Comparing addresses proves that the items found by menu name are the same objects the
        // other tests click through Item.
        EXPECT_EQ(fonts->Items()[size_t(i)], &Item(i)) << i;
        EXPECT_EQ(Item(i).Caption, QString::fromUtf8(captions[i])) << i;
    }
}

// The English choice reaches the template and every word, and the reopened lesson measures the
// sentence in it; the Chinese choice reaches the line and the label that measures its height.
TEST_F(SubtitleFonts, ChosenFontReachesTheWordsOrTheChineseLine)
{
    // Read before the click, because the reopened lesson overwrites the width with one measured in
    // the new font.
    const double narrowLine = w().SubtitleWidth;
    const QString chineseBefore = Bar().Label2.FontName();
    AnswerFont(QStringLiteral("DejaVu Sans"), 40);
    Item(0).Click();
    ASSERT_EQ(platform::CommonDialog::script().shown.size(), 1u);
    EXPECT_EQ(platform::CommonDialog::script().shown[0].kind, QStringLiteral("font"));
    ExpectFont(Bar().Label1(Form15::kWordTemplate), QStringLiteral("DejaVu Sans"), 40, "template");
    for (int i = Form15::kFirstWord; i <= Bar().Label1.UBound(); ++i)
        ExpectFont(Bar().Label1(i), QStringLiteral("DejaVu Sans"), 40, "word");
    EXPECT_GT(w().SubtitleWidth, narrowLine) << "the lesson was opened again in the larger font";
    EXPECT_EQ(Bar().Label2.FontName(), chineseBefore);

    AnswerFont(QStringLiteral("黑体"), 30);
    Item(1).Click();
    ExpectFont(Bar().Label2, QStringLiteral("黑体"), 30, "Chinese line");
    ExpectFont(w().Label1(kSubtitleChineseFontLabel), QStringLiteral("黑体"), 30, "measuring label");
    ExpectFont(Bar().Label1(Form15::kWordTemplate), QStringLiteral("DejaVu Sans"), 40, "words kept");

    // No answer is queued for this click: the defaults have to come back without one.
    Item(3).Click();
    ExpectFont(Bar().Label1(Form15::kWordTemplate), QStringLiteral("Arial"), 26.25f, "default words");
    ExpectFont(Bar().Label1(Form15::kFirstWord), QStringLiteral("Arial"), 26.25f, "default word 1");
    ExpectFont(Bar().Label2, QStringLiteral("新宋体"), 21.75f, "default Chinese");
    ExpectFont(w().Label1(kSubtitleChineseFontLabel), QStringLiteral("新宋体"), 21.75f, "default measure");
}

// Every item leaves full screen and pauses first; a cancelled dialog or the separator then change
// no font, and an answer without a face name changes the size only.
TEST_F(SubtitleFonts, FullScreenIsLeftAndAFaceOnlyComesWithAName)
{
    struct Case
    {
        int item;
        bool ok;
        QString name;
        // True when the size is expected to change, which also means the lesson is reopened and
        // plays.
        bool sized;
    };
    // The fourth row, for example, answers with two blanks as the name and size 44: the Chinese
    // line keeps its face and only grows to 44.
    const Case cases[] = {{0, false, QStringLiteral("Arial"), false},
                          {1, false, QStringLiteral("黑体"), false},
                          {0, true, QString(), true},
                          {1, true, QStringLiteral("  "), true},
                          {2, true, QStringLiteral("Arial"), false}};
    for (const Case& c : cases) {
        a().Form2().AllScreen.Click();
        ASSERT_EQ(a().Form2().AllScreen.Caption, kLeave);
        w().VideoReadCommand.Click();
        ASSERT_TRUE(w().VideoTimer.Enabled());
        // A reference, so the checks after the click see the live font, while the faces and sizes
        // below are copies from before it. They are taken anew in each round because a size of 44
        // set by one case stays for the next.
        const platform::Label& words = Bar().Label1(Form15::kWordTemplate);
        const QString wordsFace = words.FontName(), chineseFace = Bar().Label2.FontName();
        const float wordsSize = words.FontSize(), chineseSize = Bar().Label2.FontSize();
        AnswerFont(c.name, 44, c.ok);
        Item(c.item).Click();
        EXPECT_NE(a().Form2().AllScreen.Caption, kLeave) << c.item;
        EXPECT_EQ(w().VideoTimer.Enabled(), c.sized) << "a changed font reopens the lesson, which plays on " << c.item;
        const bool english = c.sized && c.item == 0, chinese = c.sized && c.item == 1;
        ExpectFont(words, wordsFace, english ? 44 : wordsSize, "words");
        ExpectFont(Bar().Label1(Form15::kFirstWord), wordsFace, english ? 44 : wordsSize, "first word");
        ExpectFont(Bar().Label2, chineseFace, chinese ? 44 : chineseSize, "Chinese line");
        if (chinese) {
            ExpectFont(w().Label1(kSubtitleChineseFontLabel), chineseFace, 44, "measuring label");
        }
        // Drops an answer that a case may have left unused, as the separator row can, so that it
        // cannot reach the next case.
        platform::CommonDialog::script().Clear();
    }
}
