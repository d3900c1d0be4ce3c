#include <QDir>

#include <gtest/gtest.h>

#include "app/app.h"
#include "app/form1.h"
#include "menus/menu_holder.h"
#include "common/records.h"
#include "common/text_file.h"
#include "platform/msgbox.h"
#include "platform/tree_view.h"
#include "records/count_tag.h"
#include "records/counting_fixture.h"
#include "records/overview_panel.h"
#include "support/lesson_opener.h"

namespace {
QString Sets(const Form1& w)
{
    return w.SenStudyData + u' ' + w.SenStudyData2;
}
}  // namespace

// The key count of a set is its "*" less one; a file that is missing or empty reads as the empty
// set, and a file that lost its frame gets it back, so adding a key keeps the keys apart. Each set
// is read by a start on the same day as the run that ended before it.
TEST_F(CountingTest, OpenDataReadsEachSetAndCountsItsKeys)
{
    const struct {
        const char* stored;     // nullptr: no file
        const char* set;
        const char* count;
    } cases[] = {{nullptr, "*", "0"}, {"", "*", "0"},          {"*", "*", "0"},
                 {"*712*", "*712*", "1"}, {"*712*35*", "*712*35*", "2"}, {"712*35", "*712*35*", "2"}};
    const QString names[] = {QStringLiteral("StudyData.dat"), QStringLiteral("StudyData2.dat"),
                             QStringLiteral("WordData.dat"), QStringLiteral("WordData2.dat")};
    for (const auto& c : cases) {
        EndTheRun();
        for (const QString& name : names) {
            QFile::remove(ProgramFolder() + QStringLiteral("/SETTING/") + name);
            if (c.stored)
                WriteSetting(name, c.stored);
        }
        RestartApp();
        const QString set = QString::fromUtf8(c.set), count = QString::fromUtf8(c.count);
        for (const QString* read : {&w().SenStudyData, &w().SenStudyData2, &w().WordStudyData, &w().WordStudyData2})
            EXPECT_EQ(*read, set) << (c.stored ? c.stored : "(missing)");
        for (int k : {overview::kNewSentences.total, overview::kSentences.today, 171, 286})
            EXPECT_EQ(Figure(k), count) << "Label1(" << k << ") " << (c.stored ? c.stored : "(missing)");
    }
}

// The files are in the code page of the plain-text files: "◆" is the two bytes A1 F4 there. The
// new word pear, clicked in sentence study, joins the set read with its mark.
TEST_F(CountingTest, KeySetsAreReadAndWrittenInTheCodePageWithoutByteOrderMark)
{
    const QByteArray word = QByteArray("*apple$2$") + "\xA1\xF4" + "$$$$$*";
    WriteSetting(QStringLiteral("WordData.dat"), word);
    RestartApp();
    EXPECT_EQ(w().WordStudyData, QStringLiteral("*apple$2$◆$$$$$*"));
    EXPECT_EQ(Figure(overview::kNewWords.total), QStringLiteral("1"));
    WriteLesson(2, {Sen(QStringLiteral("A *pear."), QStringLiteral("梨"))});
    OpenInSentenceStudy(2);
    ASSERT_EQ(w().SenWordLabel(3).Caption(), QStringLiteral("pear"));
    ClickSentenceWord(3);
    EndTheRun();
    EXPECT_EQ(Setting(QStringLiteral("WordData.dat")), word + "pear$1$\xA1\xF4$$$$$*");
}

// A file that exists but cannot be read (a folder in its place) leaves its own set empty, the
// other sets as read; at exit it is left alone while the others are written with what was
// studied since.
TEST_F(CountingTest, AnUnreadableKeySetIsNotWrittenBackAndSparesTheOthers)
{
    EndTheRun();
    QFile::remove(ProgramFolder() + QStringLiteral("/SETTING/StudyData.dat"));
    QDir().mkpath(ProgramFolder() + QStringLiteral("/SETTING/StudyData.dat"));
    WriteSetting(QStringLiteral("StudyData2.dat"), "*31*");
    WriteSetting(QStringLiteral("WordData.dat"), "*go$1$$$$$$*");
    WriteSetting(QStringLiteral("WordData2.dat"), "*go*");
    const QString dailyPoints = ProgramFolder() + QStringLiteral("/SETTING/DateStudy.dat");
    ASSERT_TRUE(QFile::remove(dailyPoints)) << "the daily points the run before recorded";
    RestartApp();
    EXPECT_EQ(w().SenStudyData, QStringLiteral("*"));
    EXPECT_EQ(w().SenStudyData2, QStringLiteral("*31*"));
    EXPECT_EQ(w().WordStudyData, QStringLiteral("*go$1$$$$$$*"));
    EXPECT_EQ(w().WordStudyData2, QStringLiteral("*go*"));

    WriteLesson(2, Numbered(3));
    OpenAndCount(2);
    ASSERT_EQ(w().SenStudyData, KeysOf(2, {1}));
    EndTheRun();
    EXPECT_TRUE(QFileInfo(ProgramFolder() + QStringLiteral("/SETTING/StudyData.dat")).isDir());
    EXPECT_EQ(Setting(QStringLiteral("StudyData2.dat")), QByteArray("*31") + KeysOf(2, {1}).toLatin1());
    EXPECT_EQ(Setting(QStringLiteral("WordData2.dat")), QByteArray("*go*"));
    EXPECT_TRUE(QFile::exists(dailyPoints)) << "today's points recorded after the sets";
}

// A key set whose bytes are not in the code page (Latin-1, UTF-16 without a byte-order mark) is
// used as read but kept byte for byte at exit, which is told, though a word was studied into it;
// the other sets are written.
TEST_F(CountingTest, AKeySetThatDoesNotDecodeKeepsItsBytesAtExit)
{
    const QByteArray cases[] = {QByteArray("*caf\xE9*"), QByteArray("*\0c\0a\0f\0\xE9\0*\0", 12)};
    WriteLesson(2, {Sen(QStringLiteral("A *pear."), QStringLiteral("梨"))});
    for (const QByteArray& stored : cases) {
        WriteSetting(QStringLiteral("WordData.dat"), stored);
        WriteSetting(QStringLiteral("StudyData.dat"), "*31*");
        RestartApp();
        EXPECT_EQ(w().SenStudyData, QStringLiteral("*31*"));
        OpenInSentenceStudy(2);
        ClickSentenceWord(3);
        ASSERT_TRUE(w().WordStudyData.endsWith(QStringLiteral("pear$1$◆$$$$$*")));
        platform::MsgBox::script().Clear();
        EndTheRun();
        EXPECT_EQ(Setting(QStringLiteral("WordData.dat")), stored) << stored.toHex().constData();
        ASSERT_EQ(platform::MsgBox::script().shown.size(), 1u);
        const QString told = platform::MsgBox::script().shown[0].prompt;
        EXPECT_TRUE(told.contains(QStringLiteral("WordData.dat"))) << told.toStdString();
        EXPECT_TRUE(told.contains(QStringLiteral("该文件的内容无法完整读取"))) << told.toStdString();
        EXPECT_FALSE(told.contains(QStringLiteral("请检查该文件夹"))) << "the folder is writable: " << told.toStdString();
        EXPECT_EQ(Setting(QStringLiteral("StudyData.dat")), QByteArray("*31") + KeysOf(2, {1}).toLatin1());
    }
}

// The exit button writes the four sets whole, each with what was studied since the start: the
// first sentence of a lesson and its new word pear; a missing file is created.
TEST_F(CountingTest, TheExitButtonWritesTheFourSets)
{
    EndTheRun();
    WriteSetting(QStringLiteral("StudyData.dat"), "*31*712*");
    WriteSetting(QStringLiteral("StudyData2.dat"), "*712*");
    WriteSetting(QStringLiteral("WordData.dat"), "*go$3$$$$$$*");
    QFile::remove(ProgramFolder() + QStringLiteral("/SETTING/WordData2.dat"));
    RestartApp();
    WriteLesson(2, {Sen(QStringLiteral("A *pear."), QStringLiteral("梨"))});
    OpenInSentenceStudy(2);
    ClickSentenceWord(3);
    EndTheRun();
    const QByteArray sentence = KeysOf(2, {1}).mid(1).toLatin1();
    EXPECT_EQ(Setting(QStringLiteral("StudyData.dat")), "*31*712*" + sentence);
    EXPECT_EQ(Setting(QStringLiteral("StudyData2.dat")), "*712*" + sentence);
    EXPECT_EQ(Setting(QStringLiteral("WordData.dat")), QByteArray("*go$3$$$$$$*pear$1$\xA1\xF4$$$$$*"));
    EXPECT_EQ(Setting(QStringLiteral("WordData2.dat")), QByteArray("*pear*"));
}

// Leaving a lesson for another writes the sets as they stand, so a crash after it loses none of
// that lesson's studies; reopening the lesson that is open (a new font or view of it) leaves the
// files alone. The exit writes what was studied since.
TEST_F(CountingTest, LeavingALessonForAnotherWritesTheSets)
{
    WriteLesson(1, Numbered(3));
    WriteLesson(2, Numbered(3));
    OpenAndCount(1);
    Study(2);
    OpenAndCount(1);
    EXPECT_FALSE(QFileInfo::exists(ProgramFolder() + QStringLiteral("/SETTING/StudyData.dat")));
    const QString names[] = {QStringLiteral("StudyData.dat"), QStringLiteral("StudyData2.dat"),
                             QStringLiteral("WordData.dat"), QStringLiteral("WordData2.dat")};
    const QString left[] = {w().SenStudyData, w().SenStudyData2, w().WordStudyData, w().WordStudyData2};
    ASSERT_EQ(left[0], KeysOf(1, {1, 2}));
    ASSERT_NE(left[3], QStringLiteral("*")) << "the lesson's word was studied too";
    OpenAndCount(2);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Setting(names[i]), EncodeText(left[i])) << names[i].toStdString();
    Study(2);
    w().layout.ExitCommand_Click();
    EXPECT_EQ(Setting(QStringLiteral("StudyData.dat")), EncodeText(KeysOf(1, {1, 2}) + KeysOf(2, {1, 2}).mid(1)));
}

// Start-up reads the sets before the settings file; a new day then empties today's set and figure
// although the file still holds yesterday's keys.
TEST_F(CountingTest, ANewDayStartsWithTodaysSetEmpty)
{
    WriteSetting(QStringLiteral("StudyData.dat"), "*31*32*");
    WriteSetting(QStringLiteral("StudyData2.dat"), "*31*");
    RestartApp();
    EXPECT_EQ(w().SenStudyData, QStringLiteral("*31*32*"));
    EXPECT_EQ(Figure(overview::kNewSentences.total), QStringLiteral("2"));
    EXPECT_EQ(w().SenStudyData2, QStringLiteral("*"));
    EXPECT_EQ(Figure(overview::kSentences.today), QStringLiteral("0"));
}

// The key is the lesson's node followed by the sentence number.
TEST_F(CountingTest, TheFirstStudyOfASentenceRaisesEveryFigureAndItsCount)
{
    WriteLesson(2, Numbered(3));
    OpenAndCount(2);
    EXPECT_EQ(Sets(w()), KeysOf(2, {1}) + u' ' + KeysOf(2, {1}));
    for (int k : {overview::kNewSentences.today, overview::kNewSentences.total, overview::kSentences.today,
                  overview::kSentences.total, overview::kSentenceStudies.today, overview::kSentenceStudies.total})
        EXPECT_EQ(Figure(k), QStringLiteral("1")) << "Label1(" << k << ")";
    EXPECT_EQ(w().SpokenNum, 1);
    EXPECT_EQ(RecordField(StoredRecord(2, 1), 14), QStringLiteral("1"));
    EXPECT_EQ(RecordField(StoredRecord(2, 2), 14), QString());
    EXPECT_EQ(a().Form32().Label2.Caption(), QStringLiteral("1"));
    EXPECT_EQ(w().SenStudyNum, 1);
}

// Opening the same lesson again at the same sentence is the same showing: the sentence's count
// stays, as do the figures. Another sentence in between makes the next showing count.
TEST_F(CountingTest, ReopeningTheLessonCountsTheShowingOnce)
{
    WriteLesson(2, Numbered(3));
    OpenAndCount(2);
    OpenAndCount(2);
    OpenAndCount(2);
    EXPECT_EQ(RecordField(StoredRecord(2, 1), 14), QStringLiteral("1"));
    EXPECT_EQ(Figure(overview::kSentenceStudies.today), QStringLiteral("1"));
    Study(2);
    OpenAndCount(2);
    EXPECT_EQ(RecordField(StoredRecord(2, 1), 14), QStringLiteral("2"));
}

// The sentence was studied on an earlier day: the set of every sentence studied holds its key,
// read at a start on a new day.
TEST_F(CountingTest, AFirstStudyOnALaterDayIsNotNew)
{
    WriteLesson(2, Numbered(3));
    WriteSetting(QStringLiteral("StudyData.dat"), KeysOf(2, {1}).toLatin1());
    RestartApp();
    OpenAndCount(2);
    EXPECT_EQ(Sets(w()), KeysOf(2, {1}) + u' ' + KeysOf(2, {1}));
    EXPECT_EQ(Figure(overview::kNewSentences.today), QStringLiteral("0"));
    EXPECT_EQ(Figure(overview::kNewSentences.total), QStringLiteral("1")) << "the key read at the start";
    EXPECT_EQ(Figure(overview::kSentences.today), QStringLiteral("1"));
    EXPECT_EQ(Figure(overview::kSentences.total), QStringLiteral("1"));
    EXPECT_EQ(Figure(overview::kSentenceStudies.today), QStringLiteral("1"));
}

// Showing the same key again counts nothing: a click on a word of the current sentence in the
// full text (which starts the count as every showing does), twice, entering sentence study and
// replaying the sentence with 朗读.
TEST_F(CountingTest, ShowingTheSameSentenceAgainCountsNothing)
{
    WriteLesson(2, Numbered(3));
    OpenAndCount(2);
    EnterMode(w(), FullTextMode);
    ASSERT_EQ(w().AllWordTextLabel(1).Caption(), QStringLiteral("Line"));
    for (int click = 0; click < 2; ++click) {
        ClickControl(w(), w().AllWordTextLabel(1));
        ASSERT_EQ(w().f, 1);
        ASSERT_TRUE(w().Timer25(kCountStudiedSentenceJob).Enabled()) << "the release starts the count";
        Advance(10);
    }
    EnterMode(w(), SentenceStudyMode);
    Advance(10);
    ClickControl(w(), w().SenPlayCommand);
    Advance(10);
    EXPECT_EQ(Figure(overview::kSentenceStudies.today), QStringLiteral("1"));
    EXPECT_EQ(w().SpokenNum, 1);
    EXPECT_EQ(RecordField(StoredRecord(2, 1), 14), QStringLiteral("1"));
}

// Sentences 3, 4, 3: sentence 3 counts twice, the sets gain two keys each.
TEST_F(CountingTest, ComingBackAfterAnotherSentenceCountsAgain)
{
    WriteLesson(2, Numbered(5));
    OpenAndCount(2, 3);
    Study(4);
    Study(3);
    EXPECT_EQ(RecordField(StoredRecord(2, 3), 14), QStringLiteral("2"));
    EXPECT_EQ(RecordField(StoredRecord(2, 4), 14), QStringLiteral("1"));
    EXPECT_EQ(Figure(overview::kSentenceStudies.today), QStringLiteral("3"));
    EXPECT_EQ(Figure(overview::kSentenceStudies.total), QStringLiteral("3"));
    EXPECT_EQ(Sets(w()), KeysOf(2, {3, 4}) + u' ' + KeysOf(2, {3, 4}));
    EXPECT_EQ(Figure(overview::kSentences.today), QStringLiteral("2"));
    EXPECT_EQ(a().Form32().Label2.Caption(), QStringLiteral("2"));
}

// Node a sentence 12 and node 10a + 1 sentence 2 share the key: with another sentence shown in
// between, the second only raises the study counts. The two lessons are the first pair of lesson
// nodes of the course tree so numbered.
TEST_F(CountingTest, SentencesSharingAKeyCountAsOne)
{
    const platform::TreeNodes& nodes = w().TreeView1.Nodes;
    const auto isLesson = [&nodes](int k) { return k <= nodes.Count() && nodes(k).Parent() && nodes(k).Children() == 0; };
    int a = 1;
    while (a * 10 + 1 <= nodes.Count() && !(isLesson(a) && isLesson(a * 10 + 1)))
        ++a;
    ASSERT_TRUE(isLesson(a) && isLesson(a * 10 + 1)) << "a pair of lesson nodes";
    struct Lesson { QString course; int n; };
    const auto lessonOf = [&nodes](int k) { return Lesson{nodes(k).Parent()->Text(), k - nodes(k).Parent()->Index()}; };
    const Lesson first = lessonOf(a), second = lessonOf(a * 10 + 1);
    WriteLesson(first.n, Numbered(12), first.course);
    WriteLesson(second.n, Numbered(3), second.course);
    Open(second.n, 2, second.course);
    Advance(10);
    ASSERT_EQ(w().NodeIndex, a * 10 + 1);
    Open(first.n, 3, first.course);
    Advance(10);
    ASSERT_EQ(w().NodeIndex, a);
    Study(12);
    const QString shared = QString::number(a) + QStringLiteral("12"), third = QString::number(a) + u'3';
    ASSERT_EQ(shared, QString::number(a * 10 + 1) + u'2');
    const QString set = u'*' + shared + u'*' + third + u'*';
    EXPECT_EQ(Sets(w()), set + u' ' + set);
    EXPECT_EQ(Figure(overview::kNewSentences.total), QStringLiteral("2"));
    EXPECT_EQ(Figure(overview::kSentences.today), QStringLiteral("2"));
    EXPECT_EQ(Figure(overview::kSentenceStudies.today), QStringLiteral("3"));
    EXPECT_EQ(RecordField(StoredRecord(first.n, 12, first.course), 14), QStringLiteral("1"));
    EXPECT_EQ(RecordField(StoredRecord(second.n, 2, second.course), 14), QStringLiteral("1"));
}

// In the full text, a sentence shown while the learner works in the new-word list counts only
// when the word-sentence tip is open: a double click on the row of dog opens the tip over its
// sentence, which counts it; a click on the row of cat then shows its sentence with the tip gone,
// uncounted, and that showing is not counted later either, by a click on the sentence's word in
// the full text itself.
TEST_F(CountingTest, TheNewWordListCountsOnlyThroughItsSentenceTip)
{
    WriteLesson(2, {Sen(QStringLiteral("The *cat sat."), QStringLiteral("猫")),
                    Sen(QStringLiteral("A *dog ran."), QStringLiteral("狗"))});
    OpenAndCount(2);
    EnterMode(w(), FullTextMode);
    ASSERT_EQ(w().WordEnglishLabel(1).Caption(), QStringLiteral("cat"));
    ASSERT_EQ(w().WordEnglishLabel(2).Caption(), QStringLiteral("dog"));
    ASSERT_EQ(Figure(overview::kSentenceStudies.today), QStringLiteral("1"));
    DoubleClickControl(w(), w().EnglishClickLabel(2));
    ASSERT_EQ(w().f, 2);
    ASSERT_TRUE(w().Picture7(kWordSentencePanel).Visible());
    Advance(10);
    EXPECT_EQ(Figure(overview::kSentenceStudies.today), QStringLiteral("2")) << "shown with the tip";
    EXPECT_EQ(RecordField(StoredRecord(2, 2), 14), QStringLiteral("1"));
    ClickControl(w(), w().EnglishClickLabel(1));
    ASSERT_EQ(w().f, 1);
    ASSERT_FALSE(w().Picture7(kWordSentencePanel).Visible());
    Advance(10);
    EXPECT_EQ(Figure(overview::kSentenceStudies.today), QStringLiteral("2")) << "shown by the list";
    ASSERT_EQ(w().AllWordTextLabel(1).Caption(), QStringLiteral("The"));
    ClickControl(w(), w().AllWordTextLabel(1));
    ASSERT_EQ(w().f, 1);
    Advance(10);
    EXPECT_EQ(Figure(overview::kSentenceStudies.today), QStringLiteral("2")) << "the same showing";
    EXPECT_EQ(RecordField(StoredRecord(2, 1), 14), QStringLiteral("1"));
}

// Untimed sentences all read 0 and 0: the count reaches the shown key sentence's own record of
// the whole lesson, and the file keeps all ten records.
TEST_F(CountingTest, TheKeySentenceViewCountsIntoTheSentencesOwnRecord)
{
    WriteLesson(2, UntimedWithKeys({4, 7}));
    Open(2);
    a().Form2().ShowTextMode(1).Click();    // 只显示重点句
    ASSERT_EQ(w().AllSenCount, 2);
    Advance(10);
    Study(2);
    ASSERT_EQ(StoredRecordCount(2), 10);
    for (int k = 1; k <= 10; ++k) {
        const QString expected = k == 4 || k == 7 ? QStringLiteral("1") : QString();
        EXPECT_EQ(RecordField(StoredRecord(2, k), 14), expected) << "record " << k;
    }
    EXPECT_TRUE(IsKeySentence(StoredRecord(2, 7)));
    EXPECT_EQ(RecordField(w().BasicLabel(2).Caption(), 14), QStringLiteral("1"));
}
