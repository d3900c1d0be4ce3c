/*
 * Writes lesson 1 from record strings, opens it and drives the word screen by clicks and key
 * handlers. OpenLesson turns sentences into records for OpenRecords, which writes the lesson
 * before opening it, so a second call in one test replaces the first lesson. PressSentenceWord
 * brings up the sentence panel before it clicks.
 */
#include "words_fixture.h"

#include <QFile>

#include "platform/vb.h"
#include "support/course_fixture.h"
#include "support/lesson_opener.h"

void WordsTest::SetUp()
{
    LessonTest::SetUp();
    w().Label1(kFillInTested).SetCaption(QStringLiteral("0"));
}

QString WordsTest::RawSen(const QString& markup)
{
    return markup + QStringLiteral("#句#1#2") + QString(13, u'#');
}

void WordsTest::OpenLesson(const QStringList& english)
{
    QStringList records;
    for (const QString& e : english)
        records << Sen(e, QStringLiteral("句"));
    OpenRecords(records);
}

void WordsTest::OpenRecords(const QStringList& records)
{
    WriteLesson(1, records);
    Open(1);
}

void WordsTest::ShowSentencePanel()
{
    if (!w().SenModePicture.Visible())
        EnterMode(w(), SentenceStudyMode);
}

void WordsTest::PressSentenceWord(int k, int button)
{
    ShowSentencePanel();
    ClickControl(w(), w().SenWordLabel(k), button == platform::vbRightButton ? 2 : 1);
}

void WordsTest::HoldCtrl(bool held)
{
    // The second argument is the VB shift state: 2 is the Ctrl mask, 0 once the key is up.
    int key = kCtrlKey;
    if (held)
        w().KeyDown(key, 2);
    else
        w().KeyUp(key, 0);
}

QString WordsTest::Position()
{
    return w().Label1(kFillInProgress).Caption();
}

QString WordsTest::CurrentCaption()
{
    return w().SenWordLabel(w().CurrentWriteIndex).Caption();
}

void WordsTest::UseBundledPictures(std::initializer_list<const char*> names)
{
    for (const char* name : names) {
        QFile file(QStringLiteral(YV_DATA_DIR "/Bitmap/") + QLatin1String(name));
        // A failed assertion leaves only this helper: later names stay uncopied while the calling
        // test runs on.
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        WriteProgramFile(QStringLiteral("Bitmap/") + QLatin1String(name), file.readAll());
    }
}
