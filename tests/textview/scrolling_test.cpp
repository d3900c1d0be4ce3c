#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPointF>

#include <algorithm>

#include "app/app.h"
#include "app/form1.h"
#include "common/numbers.h"
#include "support/course_fixture.h"
#include "support/lesson_opener.h"

// Lesson 1 of the course, forty sentences, taller than the full text's view and the text page's,
// opened from the course tree and shown in the full text or in text recall entered by its tab;
// the pages scrolled with their buttons, their thumbs, the arrow keys and the sentence keys.
// Lesson 2 holds two sentences, which both pages show whole.
class Scrolling : public CourseTest
{
protected:
    void SetUp() override
    {
        CourseTest::SetUp();
        QStringList records;
        for (int n = 1; n <= 40; ++n)
            records << Sen(QStringLiteral("Sentence number %1 of the lesson.").arg(n), QStringLiteral("第%1句").arg(n));
        WriteCourse(2, records);
        WriteLesson(2, Numbered(2), Course());
        OpenCourseLessonIn(1, FullTextMode);
    }
    // One of the two pages: content, view, buttons and thumb.
    struct Page
    {
        platform::PictureBox &content, &view;
        platform::CommandButton &up, &down;
        platform::Image& thumb;
    };
    Page FullText() { return {w().AllWordMainPicture, w().AllWordTextPicture, w().AllWordUpCommand, w().AllWordDownCommand, w().AllWordMoveImage}; }
    Page TextPage() { return {w().MainPicture, w().TextPicture, w().UpCommand, w().DownCommand, w().MoveImage}; }
    double r() { return w().DpiRatio; }
    double Range(const Page& p) { return p.content.Height() - p.view.Height(); }
    double TrackStart() { return 255 * r(); }
    double Track(const Page& p) { return p.down.Top() - p.up.Top() - p.thumb.Height() - 255 * r(); }
    // Where the thumb stands for the content's place: the whole percent scrolled along its track.
    double ThumbFor(const Page& p) { return Int(-p.content.Top() / Range(p) * 100) * Track(p) / 100 + TrackStart(); }
};

// Each step of a button moves the content 500 twips (scaled), the last step down only as far as
// the content's end and the last step up to its top; the thumb follows in steps of 1 % of its track.
TEST_F(Scrolling, TheButtonsStepBy500AndStopAtTheEnds)
{
    for (int mode : {FullTextMode, TextRecallMode}) {
        EnterMode(w(), mode);
        const Page p = mode == FullTextMode ? FullText() : TextPage();
        ASSERT_TRUE(p.down.Visible()) << mode << " scrolls";
        ASSERT_GT(Range(p), 1000 * r()) << mode;
        Click(w(), p.up);
        EXPECT_EQ(p.content.Top(), 0);
        EXPECT_DOUBLE_EQ(p.thumb.Top(), TrackStart());
        double expected = 0;
        for (int k = 0; expected > -Range(p); ++k) {
            Click(w(), p.down);
            expected = std::max(expected - 500 * r(), -Range(p));
            EXPECT_DOUBLE_EQ(p.content.Top(), expected) << mode << " down " << k;
            EXPECT_DOUBLE_EQ(p.thumb.Top(), ThumbFor(p)) << mode << " down " << k;
        }
        Click(w(), p.down);
        EXPECT_DOUBLE_EQ(p.content.Top(), -Range(p)) << mode << " stays at the end";
        EXPECT_DOUBLE_EQ(p.thumb.Top(), TrackStart() + Track(p)) << mode;
        while (expected < 0) {
            Click(w(), p.up);
            expected = expected <= -500 * r() ? expected + 500 * r() : 0;
            EXPECT_DOUBLE_EQ(p.content.Top(), expected) << mode << " up";
        }
        EXPECT_DOUBLE_EQ(p.thumb.Top(), TrackStart());
    }
}

// The arrow keys, at the page's focus box, scroll by the buttons' step while the page's bar is
// shown, and not on a page that shows its whole text.
TEST_F(Scrolling, TheArrowKeysScrollOnlyWhileTheBarIsShown)
{
    const auto arrow = [this](int mode, int qtKey) {
        QWidget* box = (mode == FullTextMode ? w().Combo2 : w().Combo1).Widget();
        QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier);
        QApplication::sendEvent(box, &press);
        QKeyEvent release(QEvent::KeyRelease, qtKey, Qt::NoModifier);
        QApplication::sendEvent(box, &release);
    };
    for (int mode : {FullTextMode, TextRecallMode}) {
        EnterMode(w(), mode);
        const Page p = mode == FullTextMode ? FullText() : TextPage();
        arrow(mode, Qt::Key_Down);
        EXPECT_DOUBLE_EQ(p.content.Top(), -500 * r()) << mode;
        EXPECT_DOUBLE_EQ(p.thumb.Top(), ThumbFor(p)) << mode;
        arrow(mode, Qt::Key_Up);
        EXPECT_DOUBLE_EQ(p.content.Top(), 0) << mode;
    }
    OpenCourseLesson(2);
    for (int mode : {FullTextMode, TextRecallMode}) {
        EnterMode(w(), mode);
        const Page p = mode == FullTextMode ? FullText() : TextPage();
        ASSERT_FALSE(p.thumb.Visible()) << mode;
        arrow(mode, Qt::Key_Down);
        EXPECT_DOUBLE_EQ(p.content.Top(), 0) << mode;
    }
}

// A sentence made current in another mode brings its first line to the middle of both pages,
// within their content: a sentence near the top leaves a page at its top, one near the end at its
// end; the full text shows sentence 1 always from the top.
TEST_F(Scrolling, CentringKeepsTheContentInTheView)
{
    EnterMode(w(), SentenceStudyMode);
    for (int f : {2, 20, 40, 1}) {
        GoToSentence(w(), f);
        const Page full = FullText(), page = TextPage();
        const double fullLine = w().AllWordTextLabel(w().SenTokenBase).Top(), pageLine = w().EnglishTextLabel(f).Top();
        const double fullTop = std::clamp(full.view.Height() / 2 - fullLine, -Range(full), 0.0);
        EXPECT_DOUBLE_EQ(full.content.Top(), f == 1 ? 0 : fullTop) << "sentence " << f;
        EXPECT_DOUBLE_EQ(page.content.Top(), std::clamp(page.view.Height() / 2 - pageLine, -Range(page), 0.0)) << f;
        EXPECT_DOUBLE_EQ(page.thumb.Top(), ThumbFor(page)) << "sentence " << f;
        if (f == 20) {
            EXPECT_LT(full.content.Top(), 0) << "the middle of the lesson scrolls";
            EXPECT_GT(full.content.Top(), -Range(full));
        }
    }
}

// The thumb follows a drag with the left button within its track, the content in steps of 1 %
// of its range; the right button drags nothing. The moves go to the thumb that took the press,
// wherever the pointer goes.
TEST_F(Scrolling, DraggingTheThumbStaysOnItsTrack)
{
    const Page p = FullText();
    const double track = Track(p);
    const struct { int button; double by; double thumb; } cases[] = {
        {1, 1000, TrackStart() + 1000}, {1, -500, TrackStart()}, {1, 90000, TrackStart() + track}, {2, 1000, TrackStart()}};
    for (const auto& c : cases) {
        while (p.content.Top() < 0)
            Click(w(), p.up);
        ASSERT_DOUBLE_EQ(p.thumb.Top(), TrackStart());
        const QPointF at = CentreOf(p.thumb);
        if (c.button == 1) {
            DragFast(w(), at, QPointF(0, c.by), 1, false);
        } else {
            Press(w(), at.x(), at.y(), c.button);
            MoveTo(w(), at.x(), at.y() + c.by, c.button);
            Release(w(), at.x(), at.y() + c.by, c.button);
        }
        EXPECT_NEAR(p.thumb.Top(), c.thumb, 15) << c.by << " button " << c.button;
        const double share = (p.thumb.Top() - TrackStart()) / track;
        EXPECT_DOUBLE_EQ(p.content.Top(), p.thumb.Top() == TrackStart() ? 0 : Int(share * 100) * -Range(p) / 100) << c.by;
    }
}

// The bar shows only for content taller than its view; a page that shows its whole text shows
// the track's placeholders instead.
TEST_F(Scrolling, TheBarShowsOnlyForContentTallerThanItsView)
{
    for (int lesson : {1, 2}) {
        OpenCourseLesson(lesson);
        for (int mode : {FullTextMode, TextRecallMode}) {
            EnterMode(w(), mode);
            const Page p = mode == FullTextMode ? FullText() : TextPage();
            const bool bar = lesson == 1;
            EXPECT_EQ(p.content.Height() > p.view.Height(), bar) << lesson << " " << mode;
            for (platform::Control* c : std::initializer_list<platform::Control*>{&p.up, &p.down, &p.thumb})
                EXPECT_EQ(c->Visible(), bar) << lesson << " " << mode;
            const int placeholders[2][2] = {{kFullTextTrack, kFullTextTrackEnd}, {kTextPageTrackEnd, kTextPageTrack}};
            for (int placeholder : placeholders[mode == FullTextMode ? 0 : 1])
                EXPECT_EQ(w().IconImage(placeholder).Visible(), !bar) << lesson << " " << mode;
        }
    }
}
