#include "selfbook_fixture.h"

#include <QDir>

#include "app/app.h"
#include "app/form1.h"
#include "common/records.h"
#include "common/rtf.h"
#include "menus/menu_holder.h"
#include "platform/msgbox.h"

const QString SelfBookTest::kCourse = QStringLiteral("日常英语口语句库");

void SelfBookTest::SetUp()
{
    LessonTest::SetUp();
    platform::TreeNodes& nodes = w().TreeView1.Nodes;
    nodes.Clear();
    platform::Node& course = nodes.Add({}, platform::tvwLast, QStringLiteral("c"), kCourse);
    nodes.Add(course, platform::tvwChild, QString(), QStringLiteral("第一课"));
    nodes.Add(course, platform::tvwChild, QString(), QStringLiteral("第二课"));
    platform::Node& category = nodes.Add({}, platform::tvwLast, QStringLiteral("自建课本"), QStringLiteral("自建课本"));
    QString titles = QStringLiteral("^"), results = QStringLiteral("^");
    for (int n = 1; n <= 100; ++n) {
        titles += QStringLiteral("第%1课^").arg(n);
        results += QStringLiteral("☆第%1课^").arg(n);
    }
    for (int k = 1; k <= 5; ++k) {
        platform::Node& book = nodes.Add(category, platform::tvwChild, BookName(k), BookName(k));
        for (int n = 1; n <= 100; ++n)
            nodes.Add(book, platform::tvwChild, QString(), QStringLiteral("第%1课").arg(n));
        WriteProgramFile(QStringLiteral("SETTING/booklist/%1.dat").arg(BookName(k)), PlainTextToRtf(titles));
        WriteProgramFile(QStringLiteral("SETTING/Results/%1.dat").arg(BookName(k)), PlainTextToRtf(results));
        QDir().mkpath(ProgramFolder() + QStringLiteral("/Book/") + BookName(k));
        QDir().mkpath(ProgramFolder() + QStringLiteral("/Sound/") + BookName(k));
    }
    WriteProgramFile(QStringLiteral("SETTING/booklist/%1.dat").arg(kCourse), PlainTextToRtf(QStringLiteral("^第一课^第二课^")));
    WriteLesson(1, {Sen(QStringLiteral("Default."), QStringLiteral("默认"))}, kCourse);
    w().catalog.LoadPickNode();
    platform::MsgBox::script().Clear();
}

QString SelfBookTest::BookName(int k)
{
    const QString* names[] = {&w().NewBook1, &w().NewBook2, &w().NewBook3, &w().NewBook4, &w().NewBook5};
    return *names[k - 1];
}

void SelfBookTest::OpenBook(int k, int n)
{
    w().catalog.LoadPickNode();
    const int nodes[] = {w().PickNode1, w().PickNode2, w().PickNode3, w().PickNode4, w().PickNode5};
    w().NodeIndex = nodes[k - 1] + n;
    w().catalog.TreeToNum();
    w().ShownSentenceNumber = 1;
    w().lesson.LoadData();
}

void SelfBookTest::OpenCourse()
{
    w().NodeIndex = 2;
    w().catalog.TreeToNum();
    w().ShownSentenceNumber = 1;
    w().lesson.LoadData();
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

QStringList SelfBookTest::Prompts()
{
    QStringList out;
    for (const auto& s : platform::MsgBox::script().shown)
        out << s.prompt;
    return out;
}

void SelfBookTest::ytm(int index)
{
    platform::Menu& item = a().Form2().ytm(index);
    ASSERT_TRUE(item.Enabled) << index;
    ASSERT_TRUE(item.Click) << index;
    item.Click();
}
