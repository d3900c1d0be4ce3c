/*
 * Builds the program folder the self-built textbook tests run on and gives them short ways to open
 * lessons, click menu items and read back files and messages. The textbooks' Book folders start
 * empty, so a lesson file exists there only once a test writes it or the program adds a sentence.
 */
#include "selfbook_fixture.h"

#include <QDir>

#include "app/app.h"
#include "app/form1.h"
#include "catalog/catalogue.h"
#include "common/records.h"
#include "common/rtf.h"
#include "menus/menu_holder.h"
#include "platform/msgbox.h"
#include "support/lesson_opener.h"

const QString SelfBookTest::kCourse = QStringLiteral("日常英语口语句库");

void SelfBookTest::AddToProgramFolder()
{
    QString titles = QStringLiteral("^"), results = QStringLiteral("^");
    for (int n = 1; n <= 100; ++n) {
        titles += QStringLiteral("第%1课^").arg(n);
        results += QStringLiteral("☆第%1课^").arg(n);
    }
    for (int k = 1; k <= 5; ++k) {
        // The default name is used here because BookName reads the main window's fields.
        const QString book = DefaultSelfBuiltName(k);
        WriteProgramFile(QStringLiteral("SETTING/booklist/%1.dat").arg(book), PlainTextToRtf(titles));
        WriteProgramFile(QStringLiteral("SETTING/Results/%1.dat").arg(book), PlainTextToRtf(results));
        QDir().mkpath(ProgramFolder() + QStringLiteral("/Book/") + book);
        QDir().mkpath(ProgramFolder() + QStringLiteral("/Sound/") + book);
    }
    WriteProgramFile(QStringLiteral("SETTING/booklist/%1.dat").arg(kCourse), PlainTextToRtf(QStringLiteral("^第一课^第二课^")));
    WriteLesson(1, {Sen(QStringLiteral("Default."), QStringLiteral("默认"))}, kCourse);
}

void SelfBookTest::SetUp()
{
    LessonTest::SetUp();
    platform::MsgBox::script().Clear();
}

// Reads the name the main window holds now, so a renamed textbook is followed. k must be 1 to 5.
QString SelfBookTest::BookName(int k)
{
    const QString* names[] = {&w().NewBook1, &w().NewBook2, &w().NewBook3, &w().NewBook4, &w().NewBook5};
    return *names[k - 1];
}

void SelfBookTest::OpenBook(int k, int n)
{
    ClickLessonNode(w(), BookName(k), n);
}

void SelfBookTest::OpenCourse()
{
    Open(1, 1, kCourse);
    platform::MsgBox::script().Clear();
}

QStringList SelfBookTest::FileRecords(const QString& relative)
{
    const QString text = ProgramText(relative);
    QStringList records;
    for (int k = 1; k <= ListRecordCount(text); ++k)
        records << ListRecord(text, k);
    return records;
}

// Messages pile up until the script is cleared; reading them removes none.
QStringList SelfBookTest::Prompts()
{
    QStringList out;
    for (const auto& s : platform::MsgBox::script().shown)
        out << s.prompt;
    return out;
}

void SelfBookTest::ytm(int index)
{
    // The handler is called directly, so the state is checked first: a disabled item must not run.
    // A failed check leaves only this function, not the calling test.
    platform::Menu& item = a().Form2().ytm(index);
    ASSERT_TRUE(item.Enabled) << index;
    ASSERT_TRUE(item.Click) << index;
    item.Click();
}
