#include <QFile>

#include "app/app.h"
#include "app/form1.h"
#include "common/strings.h"
#include "menus/menu_holder.h"
#include "platform/fake_media_backend.h"
#include "platform/msgbox.h"
#include "video/subtitle_bar.h"
#include "video_lesson_fixture.h"

namespace {
// What lies at the lesson's video path: nothing, an empty file, the first bytes of a video, or text.
enum class VideoFile { Missing, Empty, Truncated, NotVideo };

class VideoBadInput : public VideoLessonTest
{
protected:
    QString VideoPath(int n = 1) const
    {
        return ProgramFolder() + QStringLiteral("/Sound/") + Course() + u'/' + QString::number(n) +
               QStringLiteral(".wmv");
    }
    // The real player fails on the empty and text files and finds the cut file ending early.
    void Spoil(VideoFile kind)
    {
        const QString path = VideoPath();
        QFile file(path);
        switch (kind) {
        case VideoFile::Missing: QFile::remove(path); break;
        case VideoFile::Empty:
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            platform::FakeMedia::FailOpen(path);
            break;
        case VideoFile::Truncated:
            ASSERT_TRUE(file.resize(2048));
            platform::FakeMedia::SetDuration(path, 1500);
            break;
        case VideoFile::NotVideo:
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write("<html>not a video</html>");
            platform::FakeMedia::FailOpen(path);
            break;
        }
    }
    // Plays on for a while from the first sentence, as the play button does.
    void PlayFor(int ms)
    {
        w().VideoReadCommand.Click();
        for (int t = 0; t < ms; t += 500)
            Advance(500);
    }
};
}  // namespace

// Each kind of file, with the next lesson asked for at the lesson's end or not.
class UnplayableVideo : public VideoBadInput, public testing::WithParamInterface<std::tuple<VideoFile, bool>>
{};

// A video that cannot be played opens the lesson all the same, with no message: its subtitles show,
// and continuous play stops with the play button offered, on this lesson, even with the next lesson
// asked for at the lesson's end; a cut file ends the lesson where it ends.
TEST_P(UnplayableVideo, LeavesTheLessonReadableAndPlayStops)
{
    const auto [kind, autoNext] = GetParam();
    Spoil(kind);
    platform::MsgBox::script().Clear();
    a().Form2().AutoNextLesson.Checked = autoNext;
    OpenVideo();
    EXPECT_EQ(w().GetCurrentPath, VideoPath()) << "the path is kept though the file is unusable";
    EXPECT_EQ(w().SenWordCount, 3) << "Good morning: the subtitle of sentence 1";
    EXPECT_EQ(a().Form15().Label1(Form15::kFirstWord).Caption(), QStringLiteral("Good"));
    platform::FakeMedia::Log().clear();
    PlayFor(3000);
    EXPECT_TRUE(platform::MsgBox::script().shown.empty());
    const QString asked = platform::FakeMedia::Log().join(u' ');
    if (kind == VideoFile::Truncated && autoNext) {
        EXPECT_TRUE(asked.contains(QStringLiteral("open"))) << "the end of the cut file is the lesson's end";
        return;
    }
    EXPECT_FALSE(w().VideoTimer.Enabled()) << "continuous play stopped";
    EXPECT_TRUE(w().VideoReadCommand.Visible()) << "the play button is offered again";
    EXPECT_EQ(w().LessonIndex, 1);
    EXPECT_FALSE(asked.contains(QStringLiteral("open"))) << "no lesson opened: " << asked.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Files, UnplayableVideo,
                         testing::Combine(testing::Values(VideoFile::Missing, VideoFile::Empty, VideoFile::Truncated,
                                                          VideoFile::NotVideo),
                                          testing::Bool()));

// A lesson file that is missing keeps the open lesson; one that is empty or cut short opens with the
// sentences it holds, and playing it neither crashes nor keeps polling.
TEST_F(VideoBadInput, AMissingEmptyOrCutLessonFileIsSurvived)
{
    a().Form2().AutoNextLesson.Checked = false;
    OpenVideo(2);
    ASSERT_EQ(w().LessonIndex, 2);
    const QString lesson1 = ProgramFolder() + QStringLiteral("/Book/") + Course() + QStringLiteral("/1.dat");
    QFile::remove(lesson1);
    OpenVideo(1);
    EXPECT_EQ(w().LessonIndex, 2) << "the missing lesson returns to the lesson open before";
    EXPECT_EQ(a().Form15().Label1(Form15::kFirstWord).Caption(), QStringLiteral("See"));

    const struct
    {
        const char* content;
        int sentences;
    } files[] = {{"", 0},
                 {"{\\rtf1\\ansi *^Good$good$$$$$^ ^morning$morning$$$$$^#早上好#0.5#2.0###", 0},
                 {"*^Good$good$$$$$^ ^morning$morning$$$$$^#早上好#0.5#2.0#############*^How", 1}};
    for (const auto& file : files) {
        SCOPED_TRACE(file.content);
        QFile f(lesson1);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(file.content);
        f.close();
        OpenVideo(1);
        EXPECT_EQ(w().LessonIndex, 1);
        EXPECT_LE(int(Val(w().SenCountLabel.Caption())), file.sentences + 1);
        PlayFor(10000);
        EXPECT_FALSE(w().VideoTimer.Enabled());
    }
}

// Times that are no numbers, reversed or past the video's end, a sentence of 200 pieces among them
// "<b>" and "&", and a lesson of a single sentence: each opens in the video mode, the pieces show
// their text as it stands, full screen goes in and out, and continuous play ends with the lesson
// (the fake video is ten seconds long), the play button offered and no timer left polling.
TEST_F(VideoBadInput, OddTimesAndPiecesPlayToTheLessonEnd)
{
    QString many = QStringLiteral("<b> & ");
    for (int i = 0; i < 98; ++i)
        many += QStringLiteral("w%1 ").arg(i);
    const QStringList lessons[] = {
        {Sen(QStringLiteral("No numbers"), QStringLiteral("非数"), QStringLiteral("abc"), QStringLiteral("x")),
         Sen(QStringLiteral("Reversed times"), QStringLiteral("倒"), QStringLiteral("5"), QStringLiteral("2")),
         Sen(many.trimmed(), QStringLiteral("长"), QStringLiteral("6"), QStringLiteral("7")),
         Sen(QStringLiteral("Past the end"), QStringLiteral("后"), QStringLiteral("100"), QStringLiteral("200"))},
        {Sen(QStringLiteral("Only one"), QStringLiteral("唯一"), QStringLiteral("1"), QStringLiteral("3"))}};
    a().Form2().AutoNextLesson.Checked = false;
    for (const QStringList& records : lessons) {
        SCOPED_TRACE(records.size());
        WriteLesson(1, records, Course());
        OpenVideo(1);
        ASSERT_EQ(w().AllSenCount, int(records.size()));
        for (int i = 1; i <= w().AllSenCount; ++i) {
            w().Label3(i).Click();
            const QString first = records.at(i - 1).mid(1, records.at(i - 1).indexOf(u'$') - 1);
            EXPECT_EQ(a().Form15().Label1(Form15::kFirstWord).Caption(), first) << i;
        }
        a().Form2().AllScreen.Click();
        a().Form2().AllScreen.Click();
        EXPECT_EQ(a().Form2().AllScreen.Caption, QStringLiteral("全屏播放"));
        w().Label3(1).Click();
        for (int t = 0; t < 12000; t += 500)
            Advance(500);
        EXPECT_FALSE(w().VideoTimer.Enabled());
        EXPECT_TRUE(w().VideoReadCommand.Visible());
    }
}
