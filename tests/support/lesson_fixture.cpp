#include "support/lesson_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "app/app.h"
#include "app/form1.h"
#include "common/records.h"
#include "common/rtf.h"
#include "common/text_file.h"

void LessonTest::SetUp()
{
    AppTest::SetUp();
    UseProgramFolder(QStringLiteral("lesson"));
    platform::TreeNodes& nodes = w().TreeView1.Nodes;
    nodes.Clear();
    platform::Node& course = nodes.Add({}, platform::tvwLast, QStringLiteral("c"), QStringLiteral("课程甲"));
    for (const char* title : {"第一课", "第二课", "第三课"})
        nodes.Add(course, platform::tvwChild, QString(), QString::fromUtf8(title));
}

Form1& LessonTest::w()
{
    return a().Form1();
}

QString LessonTest::Markup(const QString& english)
{
    QString markup = QStringLiteral("^");
    qsizetype i = 0;
    while (i < english.size()) {
        const bool newWord = english.at(i) == u'*';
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
    QString record = Markup(english) + u'#' + chinese + u'#' + start + u'#' + end + QString(13, u'#');
    for (const auto& [k, value] : more)
        SetRecordField(record, k, u'#', value);
    return record;
}

QString LessonTest::LessonOf(const QStringList& records)
{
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
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << relative.toStdString();
    file.write(bytes);
}

QString LessonTest::ProgramText(const QString& relative) const
{
    return LoadRichTextFile(ProgramFolder() + u'/' + relative).text;
}

void LessonTest::Open(int n, int sentence, const QString& course)
{
    Form1& form = w();
    form.CurrentBook = course;
    form.LessonIndex = n;
    form.NodeIndex = n + 1;
    form.ShownSentenceNumber = sentence;
    form.lesson.LoadData();
}

void LessonTest::Show(int f)
{
    w().f = f;
    w().sentence.ShowCurrentSen();
}
