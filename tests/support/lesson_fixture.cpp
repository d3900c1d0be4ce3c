/*
 * Composes sentence records in the program's separator format, stores them as lesson files and
 * steers the main window through them. Sentences become records, records are joined into a lesson,
 * and the lesson is written as RTF below the Book folder. Setting up fills the program folder
 * completely before the main window is first asked for; a later change to a title list is followed
 * by a restart.
 */
#include "support/lesson_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "app/app.h"
#include "app/form1.h"
#include "common/records.h"
#include "common/rtf.h"
#include "common/text_file.h"
#include "modes/state.h"
#include "support/catalogue_lists.h"
#include "support/lesson_opener.h"

void LessonTest::SetUp()
{
    AppTest::SetUp();
    UseProgramFolder(QStringLiteral("lesson"));
    AddToProgramFolder();
    // Existing lists are kept, so those from the fixture folder or from AddToProgramFolder win
    // over the generated ones. This is why it runs after both.
    WriteCatalogueTitleLists(3, 3, true);
    w();
}

Form1& LessonTest::w()
{
    return a().Form1();
}

QString LessonTest::Markup(const QString& english)
{
    QString markup = QStringLiteral("^");
    qsizetype i = 0;
    // Each pass takes one run of letters or one run of other characters. "Hi *you." gives
    // "^Hi$hi$$$$$^ ^you$you$◆$$$$^.^", and "don't" splits into three tokens at the apostrophe.
    while (i < english.size()) {
        const bool newWord = english.at(i) == u'*';
        // The asterisk is consumed here and never reaches the markup; before anything but a letter
        // it marks nothing.
        if (newWord)
            ++i;
        qsizetype j = i;
        const bool word = j < english.size() && english.at(j).isLetter();
        while (j < english.size() && english.at(j).isLetter() == word && english.at(j) != u'*')
            ++j;
        const QString piece = english.mid(i, j - i);
        markup += word ? piece + u'$' + piece.toLower() + u'$' + (newWord ? QStringLiteral("◆") : QString()) +
                             QStringLiteral("$$$$")
                       : piece;
        markup += u'^';
        i = j;
    }
    return markup;
}

QString LessonTest::Sen(const QString& english, const QString& chinese, const QString& start, const QString& end,
                        const std::map<int, QString>& more)
{
    // The first of the thirteen separators closes field 4 and the other twelve close the empty
    // fields 5 to 16, so every field ends in a separator.
    QString record = Markup(english) + u'#' + chinese + u'#' + start + u'#' + end + QString(13, u'#');
    for (const auto& [k, value] : more)
        SetRecordField(record, k, u'#', value);
    return record;
}

QString LessonTest::LessonOf(const QStringList& records)
{
    // Two records give "*a*b*". The empty list is handled apart, because joining it would give
    // "**" instead of a single asterisk.
    return records.isEmpty() ? QStringLiteral("*") : u'*' + records.join(u'*') + u'*';
}

QStringList LessonTest::Numbered(int count)
{
    QStringList records;
    for (int i = 1; i <= count; ++i)
        records << Sen(QStringLiteral("Line."), QStringLiteral("第%1句").arg(i));
    return records;
}

void LessonTest::WriteLesson(int n, const QStringList& records, const QString& course)
{
    QDir().mkpath(ProgramFolder() + QStringLiteral("/Book/") + course);
    WriteProgramFile(QStringLiteral("Book/%1/%2.dat").arg(course).arg(n), PlainTextToRtf(LessonOf(records)));
}

void LessonTest::WriteProgramFile(const QString& relative, const QByteArray& bytes)
{
    const QString path = ProgramFolder() + u'/' + relative;
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // A failure here leaves this method only; WriteLesson and the other callers carry on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << relative.toStdString();
    file.write(bytes);
}

QString LessonTest::ProgramText(const QString& relative) const
{
    return LoadRichTextFile(ProgramFolder() + u'/' + relative).text;
}

void LessonTest::AddLessonTitles(int lessons, const QString& course)
{
    const QString relative = QStringLiteral("SETTING/booklist/%1.dat").arg(course);
    QString titles = ProgramText(relative);
    if (titles.isEmpty())
        titles = QStringLiteral("^");
    // A list with n titles has n + 1 carets, so the count is the number of the next lesson: three
    // titles have four carets, and asking for 5 lessons adds 4 and 5. A list that is already long
    // enough gains nothing.
    for (int k = int(titles.count(u'^')); k <= lessons; ++k)
        titles += QStringLiteral("第%1课^").arg(k);
    WriteProgramFile(relative, PlainTextToRtf(titles));
    RestartApp();
    w();
}

void LessonTest::Open(int n, int sentence, const QString& course)
{
    // The step to the sentence is taken only if the click on the lesson's node reports success.
    if (ClickLessonNode(w(), course, n))
        GoOnToSentence(w(), sentence);
}

void LessonTest::Key(int code, int shift)
{
    // Each handler gets a variable of its own, so a change KeyDown might make to its argument
    // cannot reach KeyUp.
    int down = code, up = code;
    w().KeyDown(down, shift);
    w().KeyUp(up, shift);
}

void LessonTest::Show(int f)
{
    const int mode = w().ModeIndex;
    if (f == w().f || f < 1 || f > w().AllSenCount || mode == WordBrowseMode || mode == WordFillInMode) {
        // Showing the current sentence again, a sentence number outside the lesson (which no key
        // reaches, and the showing itself guards against) and a sentence of the word screens (whose
        // page keys step words) stay the sentence commands' own step.
        w().f = f;
        w().sentence.ShowCurrentSen();
        return;
    }
    // Only a different sentence between 1 and AllSenCount, outside the two word modes, gets here.
    GoToSentence(w(), f);
}
