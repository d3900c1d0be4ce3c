/*
 * Drives three edits of a lesson's sentence through their windows: cutting it in two, joining
 * bracketed words into one token, and taking a phrase token apart or correcting a base form. The
 * fixture writes a three-sentence lesson and shows the second. A test then fills the boxes, clicks
 * the command, and compares the lesson file and the scripted message boxes with what it expects.
 * The message script is cleared just before the click, so that only the prompts of that command
 * are judged.
 */
#include "app/app.h"
#include "app/form1.h"
#include "common/records.h"
#include "lesson_records.h"
#include "common/strings.h"
#include "editing/phrase_adder.h"
#include "editing/sentence_splitter.h"
#include "menus/menu_holder.h"
#include "platform/msgbox.h"
#include "support/lesson_fixture.h"
#include "video/video_form.h"
#include "wordcard/word_card.h"

using platform::MsgBox;

namespace {
const QString kLessonFile = QStringLiteral("Book/英语口语句型速成/2.dat");
}

// A lesson of three sentences; the second is a key sentence with a note and a study count.
class SplitTest : public LessonTest
{
protected:
    void AddToProgramFolder() override
    {
        // These headwords decide the base forms expected below: "Hello" becomes "hello" and
        // "looked" becomes "look", while an unlisted word keeps its own text.
        WriteProgramFile(QStringLiteral("SETTING/lib.dll"), "$hello[]x$world[]x$look[]x$after[]x$");
    }
    void SetUp() override
    {
        LessonTest::SetUp();
        // The sentence runs from 2 to 6, the range that the cut times below are measured against.
        second = ToggleKeyMark(Sen(QStringLiteral("Hello world."), QStringLiteral("你好世界。"), QStringLiteral("2"),
                                   QStringLiteral("6"), {{5, QStringLiteral("note")}, {14, QStringLiteral("3")}}));
        WriteLesson(2, {Sen(QStringLiteral("One."), QStringLiteral("一")), second, Sen(QStringLiteral("Three."), QStringLiteral("三"))});
        Open(2);
        Show(2);
        second = w().BasicLabel(2).Caption();   // as held once shown, studied mark included
        MsgBox::script().Clear();
    }
    // Read back from the file, so the tests see what was saved and not just what the window holds.
    // The list counts from 0: the second sentence is at index 1.
    QStringList FileRecords() { return LessonRecords(ProgramText(kLessonFile)); }
    // With no box shown this gives an empty string, so a missing prompt fails the comparison
    // instead of reading the end of an empty list.
    QString LastPrompt() { return MsgBox::script().shown.empty() ? QString() : MsgBox::script().shown.back().prompt; }
    Form12& Splitter()
    {
        a().Form2().SenEdit(1).Click();
        return a().Form12();
    }
    QString second;
};

// The sentence becomes two at the marks and the cut time; both halves keep the rest of the record.
TEST_F(SplitTest, SplitsAtTheMarksAndTheCutTime)
{
    Form12& splitter = Splitter();
    EXPECT_EQ(splitter.Text7.Text(), QStringLiteral("Hello world."));
    splitter.Text7.SetText(QStringLiteral("Hello *world."));
    splitter.Text9.SetText(QStringLiteral("你好*世界。"));
    splitter.Text10.SetText(QStringLiteral("3.5"));
    splitter.Command3.Click();
    // Everything from the fourth "#" on, that sign included: the note, the study count and the
    // other later fields. Only English, Chinese, start and end differ between the halves, so 2 to
    // 6 cut at 3.5 gives 2 to 3.5 and 3.5 to 6.
    const QString rest = Mid(second, NthSeparator(second, u'#', 4));
    const QStringList records = FileRecords();
    ASSERT_EQ(records.size(), 4);
    EXPECT_EQ(records[1], QStringLiteral("^Hello$hello$$$$$^ ^#你好#2#3.5") + rest);
    EXPECT_EQ(records[2], QStringLiteral("^world$world$$$$$^.^#世界。#3.5#6") + rest);
    EXPECT_EQ(w().f, 2);
    EXPECT_EQ(LastPrompt(), QStringLiteral("句子修改完毕"));
    EXPECT_FALSE(a().Form12.Loaded());
}

// The checks in their order; a cut time must be a number inside the sentence.
TEST_F(SplitTest, RefusesMissingMarksAndBadCutTimes)
{
    const QByteArray before = ReadProgramFile(kLessonFile);
    // The first two rows use 3, a good time between 2 and 6, so only the missing mark can be at
    // fault. "1e400" is too large for a double, and -1 and 7 lie outside the sentence. A null
    // message means that one box must appear, whatever its wording.
    const struct
    {
        const char* english;
        const char* chinese;
        const char* cut;
        const char* message;
    } cases[] = {
        {"Hello world.", "你好*世界。", "3", "请在英文句子中输入分隔符！"},
        {"Hello *world.", "你好世界。", "3", "请在中文句子中输入分隔符！"},
        {"Hello *world.", "你好*世界。", "0", "请点击朗读按钮，朗读至分隔符时点击“语音截取”按钮"},
        {"Hello *world.", "你好*世界。", "abc", nullptr},
        {"Hello *world.", "你好*世界。", "", nullptr},
        {"Hello *world.", "你好*世界。", "2,5", nullptr},
        {"Hello *world.", "你好*世界。", "1e400", nullptr},
        {"Hello *world.", "你好*世界。", "-1", nullptr},
        {"Hello *world.", "你好*世界。", "7", nullptr},
    };
    Form12& splitter = Splitter();
    for (const auto& c : cases) {
        MsgBox::script().Clear();
        splitter.Text7.SetText(QString::fromUtf8(c.english));
        splitter.Text9.SetText(QString::fromUtf8(c.chinese));
        splitter.Text10.SetText(QString::fromUtf8(c.cut));
        splitter.Command3.Click();
        ASSERT_EQ(MsgBox::script().shown.size(), 1u) << c.cut;
        if (c.message) {
            EXPECT_EQ(LastPrompt(), QString::fromUtf8(c.message));
        }
        EXPECT_TRUE(a().Form12.Loaded());
    }
    EXPECT_EQ(ReadProgramFile(kLessonFile), before);
}

// An untimed sentence (start and end "0") splits into two untimed halves; a cut time taken for
// it cannot be used, and the learner is told so before the split is confirmed.
TEST_F(SplitTest, AnUntimedSentenceSplitsUntimedAndSaysACutTimeIsUnused)
{
    const struct
    {
        const char* cut;
        QStringList prompts;
    } cases[] = {
        {"0", {QStringLiteral("句子修改完毕")}},
        {"3.25", {QStringLiteral("当前句子没有时间，无法按语音截取。"), QStringLiteral("句子修改完毕")}},
    };
    for (const auto& c : cases) {
        // The lesson is written anew for each case, because the split before it has changed the
        // file. Two sentences with one split make the three records expected below, the halves at
        // 1 and 2.
        WriteLesson(2, {Sen(QStringLiteral("One."), QStringLiteral("一")),
                        Sen(QStringLiteral("Hello world."), QStringLiteral("你好世界。"), QStringLiteral("0"), QStringLiteral("0"))});
        Open(2);
        Show(2);
        Form12& splitter = Splitter();
        splitter.Text7.SetText(QStringLiteral("Hello *world."));
        splitter.Text9.SetText(QStringLiteral("你好*世界。"));
        // The box already holds "0" when the splitter opens, so only the other case takes a time
        // from the player.
        if (QString::fromUtf8(c.cut) != QStringLiteral("0")) {
            a().VideoForm().WindowsMediaPlayer1.controls.SetCurrentPosition(3.25);
            splitter.Command5.Click();
        }
        ASSERT_EQ(splitter.Text10.Text(), QString::fromUtf8(c.cut));
        MsgBox::script().Clear();
        splitter.Command3.Click();
        QStringList prompts;
        for (const auto& shown : MsgBox::script().shown)
            prompts << shown.prompt;
        EXPECT_EQ(prompts, c.prompts) << c.cut;
        const QStringList records = FileRecords();
        ASSERT_EQ(records.size(), 3) << c.cut;
        for (int k : {1, 2}) {
            EXPECT_EQ(RecordField(records[k], 3), QStringLiteral("0")) << c.cut << k;
            EXPECT_EQ(RecordField(records[k], 4), QStringLiteral("0")) << c.cut << k;
        }
    }
}

// "语音截取" takes the player's position.
TEST_F(SplitTest, CutTimeComesFromThePlayer)
{
    Form12& splitter = Splitter();
    a().VideoForm().WindowsMediaPlayer1.controls.SetCurrentPosition(3.25);
    splitter.Command5.Click();
    EXPECT_EQ(splitter.Text10.Text(), QStringLiteral("3.25"));
}

// The bracketed words become one token as typed; the rest of the sentence is built anew and
// every later field stays.
TEST_F(SplitTest, PhraseAdderJoinsTheBracketedWords)
{
    // The joined token has the typed words as its base form, capital included, while a word
    // outside the brackets is looked up. Empty brackets give a token with no text.
    const struct
    {
        const char* text;
        const char* field;
    } cases[] = {
        {"[Hello world].", "^Hello world$Hello world$$$$$^.^"},
        {"Hello [world]", "^Hello$hello$$$$$^ ^world$world$$$$$^"},
        {"[] world", "^$$$$$$^ ^world$world$$$$$^"},
    };
    for (const auto& c : cases) {
        // The adder is opened again for each case, since a successful join unloads it.
        a().Form2().EditSet(5).Click();
        Form13& adder = a().Form13();
        adder.Text4.SetText(QString::fromUtf8(c.text));
        MsgBox::script().Clear();
        adder.Command3.Click();
        const QString record = FileRecords().value(1);
        EXPECT_EQ(RecordField(record, 1), QString::fromUtf8(c.field)) << c.text;
        // Field 1 changes from case to case, so the comparison starts at the first "#".
        EXPECT_EQ(Mid(record, NthSeparator(record, u'#', 1)), Mid(second, NthSeparator(second, u'#', 1))) << c.text;
        EXPECT_FALSE(a().Form13.Loaded());
    }
}

TEST_F(SplitTest, PhraseAdderRefusesBadBrackets)
{
    const QByteArray before = ReadProgramFile(kLessonFile);
    // Each text breaks one rule. "[a  b c]" holds three words, yet its double blank makes it count
    // as more than three.
    const struct
    {
        const char* text;
        const char* message;
    } cases[] = {
        {"Hello world]", "请在需要添加的词组前面输入“[”"},
        {"[Hello world", "请在需要添加的词组后面输入“]”"},
        {"] Hello [world", nullptr},
        {"[ Hello]", "“[”之后不能有空格"},
        {"[Hello ]", "“]”之前不能有空格"},
        {"[a b c d]", "添加词组中的单词不能大于3个"},
        {"[a  b c]", "添加词组中的单词不能大于3个"},
    };
    a().Form2().EditSet(5).Click();
    Form13& adder = a().Form13();
    for (const auto& c : cases) {
        MsgBox::script().Clear();
        adder.Text4.SetText(QString::fromUtf8(c.text));
        adder.Command3.Click();
        ASSERT_EQ(MsgBox::script().shown.size(), 1u) << c.text;
        if (c.message) {
            EXPECT_EQ(LastPrompt(), QString::fromUtf8(c.message)) << c.text;
        }
    }
    EXPECT_EQ(ReadProgramFile(kLessonFile), before);
}

// A phrase token splits at its blank into the words the card names; a base form typed on the
// card replaces that base form in the sentence only.
TEST_F(SplitTest, PhraseSplitAndBaseFormCorrection)
{
    WriteLesson(2, {Sen(QStringLiteral("One."), QStringLiteral("一")),
                    QStringLiteral("^looked after$look after$◆$$$$^ ^it$it$$$$$^#二#1#2#############"),
                    Sen(QStringLiteral("it"), QStringLiteral("三"))});
    Open(2);
    Show(2);
    // The card and the current token are set by hand, as no word is clicked here. The labels name
    // the base forms of the two parts.
    WordPictureForm& card = a().WordPictureForm();
    card.Label1(WordPictureForm::kFirstPhrasePart).SetCaption(QStringLiteral("look"));
    card.Label1(WordPictureForm::kSecondPhrasePart).SetCaption(QStringLiteral("after"));
    w().CurrentWriteIndex = 1;
    w().WordTokenBase = QStringLiteral("look after");
    ASSERT_EQ(w().SenWordLabel(1).Caption(), QStringLiteral("looked after"));
    MsgBox::script().Clear();
    a().Form2().CutThisWord.Click();
    // "looked after" is cut at its blank into "looked" and "after", each with its own base form;
    // the "◆" of the phrase token is not carried over.
    EXPECT_EQ(RecordField(FileRecords().value(1), 1), QStringLiteral("^looked$look$$$$$^ ^after$after$$$$$^ ^it$it$$$$$^"));
    EXPECT_EQ(LastPrompt(), QStringLiteral("词组拆分完毕"));

    card.WordEnglishTextLabel.SetCaption(QStringLiteral("it"));
    card.Text1(WordPictureForm::kHeadwordBox).SetText(QStringLiteral("its"));
    // Leaving the box is what stores the correction. The token still reads "it" and only its base
    // form becomes "its"; the third sentence has the same word, to show that the change stays in
    // this one.
    w().editing.LostFocus5();
    EXPECT_EQ(RecordField(FileRecords().value(1), 1), QStringLiteral("^looked$look$$$$$^ ^after$after$$$$$^ ^it$its$$$$$^"));
    EXPECT_EQ(RecordField(FileRecords().value(2), 1), QStringLiteral("^it$it$$$$$^")) << "another sentence keeps its word";
}
