/*
 * Starts the program on a small made-up course with known sentence times and a fake media backend,
 * then lets tests open lessons and ask what the player did. SetUp writes every file before the
 * program is first asked for, then restarts it on prepared settings. Position and Playing look at
 * whichever engine is chosen, while Seeks reads the fake backend's log. Open clears that log as
 * its last step, so counts cover only what the test does afterwards.
 */
#include "support/playback_fixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>

#include "app/app.h"
#include "app/form1.h"
#include "common/rtf.h"
#include "menus/menu_holder.h"
#include "platform/fake_media_backend.h"
#include "platform/speech.h"
#include "support/catalogue_lists.h"
#include "support/course_fixture.h"
#include "support/lesson_opener.h"
#include "video/video_form.h"

QString PlaybackTest::Sen(const QString& english, const QString& chinese, const QString& start, const QString& end)
{
    QString markup = QStringLiteral("^");
    for (const QString& word : english.split(u' ', Qt::SkipEmptyParts))
        markup += word + u'$' + word.toLower() + QStringLiteral("$$$$$^ ^");
    // Each word leaves an opening mark for the next one, so the last blank and mark are cut. "See
    // you" becomes ^See$see$$$$$^ ^you$you$$$$$^ before the translation and times are added.
    markup.chop(2);
    return markup + u'#' + chinese + u'#' + start + u'#' + end + QString(13, u'#');
}

void PlaybackTest::SetUp()
{
    AppTest::SetUp();
    UseProgramFolder(QStringLiteral("playback"));
    // The fake player and the spoken log are static and outlive a test, so both are emptied before
    // the program starts.
    platform::FakeMedia::Reset();
    // Ten seconds, in milliseconds, so that the last sentence's end at 6.25 seconds still lies
    // within the sound.
    platform::FakeMedia::SetDefaultDuration(10000);
    platform::SpVoice::SpokenLog().clear();
    WriteLesson(1, {Sen(QStringLiteral("Good morning"), QStringLiteral("早上好"), QStringLiteral("0.5"), QStringLiteral("2.0")),
                    Sen(QStringLiteral("How are you"), QStringLiteral("你好吗"), QStringLiteral("2.5"), QStringLiteral("4.0")),
                    Sen(QStringLiteral("Fine thanks"), QStringLiteral("很好谢谢"), QStringLiteral("4.5"), QStringLiteral("6.25"))});
    WriteLesson(2, {Sen(QStringLiteral("See you"), QStringLiteral("再见"), QStringLiteral("1"), QStringLiteral("2")),
                    Sen(QStringLiteral("Bye now"), QStringLiteral("拜拜"), QStringLiteral("3"), QStringLiteral("4"))});
    // Runs after the standard lessons are written, so a derived fixture can replace them as well
    // as add files.
    AddToProgramFolder();
    WriteCatalogueTitleLists(3, 3, true);
    // Called for its effect alone: the program must have run once before it can be restarted with
    // settings.
    w();
    // The reading options are the learner's earlier choices: the program starts again on the
    // settings file its close button wrote, holding them.
    RestartWithSettings(ReadingSettings());
    // The start-up's last placements, which its window timer makes once 10 ms after the start.
    Advance(10);
    // These checks make a wrong field number in ReadingSettings fail here, rather than as odd
    // timing in some later test.
    const Form1& form = w();
    ASSERT_EQ(form.TM14, QStringLiteral("0")) << "the start-up read the Chinese reading";
    ASSERT_EQ(form.TM24, QStringLiteral("1")) << "the start-up read continuous play";
    ASSERT_EQ(form.TM15, QStringLiteral("0")) << "the start-up read the automatic volumes";
    for (double code : {form.Timer3Interval, form.Timer4Interval, form.Timer5Interval, form.Timer6Interval,
                        form.Timer7Interval, form.Timer9Interval, form.Timer10Interval, form.Timer12Interval,
                        form.RecordInterval})
        ASSERT_EQ(code, 1000) << "the start-up read every mode's gap";
}

std::map<int, QString> PlaybackTest::ReadingSettings()
{
    const QString second = QStringLiteral("1000");     // "1秒"
    std::map<int, QString> fields = {{kChineseReadingField, QStringLiteral("0")},
                                     {kContinuousPlayField, QStringLiteral("1")},
                                     {kVolumeModeField, QStringLiteral("0")}};
    for (int field : kGapFields)
        fields[field] = second;
    return fields;
}

Form1& PlaybackTest::w()
{
    return a().Form1();
}

Form2& PlaybackTest::m()
{
    return a().Form2();
}

void PlaybackTest::PauseBySentencePanel()
{
    // The point is worked out from the panel's present place, 60 in from its left edge and 60 up
    // from its bottom, so it follows the panel when that moves.
    const platform::PictureBox& panel = w().SenModePicture;
    ClickFormAt(w(), panel.Left() + 60, panel.Top() + panel.Height() - 60);
}

void PlaybackTest::PressKeys(platform::Windowed& control, int key, int times)
{
    for (int i = 0; i < times; ++i) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        // sendEvent delivers at once, so every press and release has been handled when this method
        // returns.
        QApplication::sendEvent(control.Widget(), &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
        QApplication::sendEvent(control.Widget(), &release);
    }
}

void PlaybackTest::WriteLesson(int n, const QStringList& records, const QString& course)
{
    // The mark stands before, between and after the records: two records A and B give *A*B*.
    WriteLessonText(n, u'*' + records.join(u'*') + u'*', course);
}

void PlaybackTest::WriteLessonText(int n, const QString& text, const QString& course)
{
    const QString path = ProgramFolder() + QStringLiteral("/Book/%1/%2.dat").arg(course).arg(n);
    // Opening a file for writing does not create its folder, so a new course needs this first.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // A failed assertion leaves only this function; the caller runs on, with the test already
    // marked as failed.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(PlainTextToRtf(text));
}

void PlaybackTest::Open(int n, int sentence, int mode, const QString& course)
{
    // The lesson, for its course to offer the mode; the mode; then the lesson opened in it. The
    // mini strip, which hides the tree, is entered last.
    if (w().ModeIndex != mode) {
        ClickLessonNode(w(), course, n);
        if (mode != MiniMode)
            EnterMode(w(), mode);
    }
    // Sentence keys are pressed only if the lesson was clicked; otherwise they would move through
    // whatever lesson was open before.
    if (ClickLessonNode(w(), course, n))
        GoOnToSentence(w(), sentence);
    if (mode == MiniMode && w().ModeIndex != MiniMode)
        EnterMode(w(), mode);
    // Last of all, so that seeks made while opening the lesson and stepping to the sentence are
    // not counted by Seeks.
    platform::FakeMedia::Log().clear();
}

double PlaybackTest::Position()
{
    Form1& form = w();
    // Option3 is the backup engine's option. Its player counts in milliseconds, so 2500 becomes
    // 2.5, while the other already answers in seconds.
    if (form.Option3.Value())
        return double(form.MMControl2.Position()) / 1000;
    return a().VideoForm().WindowsMediaPlayer1.controls.currentPosition();
}

bool PlaybackTest::Playing()
{
    Form1& form = w();
    const platform::MediaBackend& backend =
        form.Option3.Value() ? form.MMControl2.Backend() : a().VideoForm().WindowsMediaPlayer1.Backend();
    return backend.state() == platform::MediaBackend::State::Playing;
}

int PlaybackTest::Seeks(int ms) const
{
    // Counts log entries equal to the whole text, so a seek to 2499 does not count for 2500.
    return int(platform::FakeMedia::Log().count(QStringLiteral("seek %1").arg(ms)));
}

QString PlaybackTest::Lesson1Path()
{
    return QStringLiteral("Sound/日常英语口语句库/1.mp3");
}

void PlaybackTest::HoldTimerJobs()
{
    // UBound is itself a valid index, hence the <=. The interval is one hour in milliseconds; an
    // interval set on a timer after this call replaces it.
    for (int k = 0; k <= w().Timer25.UBound(); ++k)
        w().Timer25(k).SetInterval(3600 * 1000);
}
