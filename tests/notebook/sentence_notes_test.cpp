#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

#include "notebook_fixture.h"
#include "platform/keyboard.h"

using SentenceNotes = NotebookTest;

namespace {
// A key typed where the keyboard focus is, as the running program receives it.
void TypeKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = QString())
{
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr);
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(target, &release);
}

// A click into a typing box: the window system's click gives the box the focus, then the press and
// release place the caret.
void ClickInto(QPlainTextEdit* box)
{
    box->setFocus(Qt::MouseFocusReason);
    QWidget* w = box->viewport();
    const QPointF at(10, 10);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(type, at, w->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
}

QStringList Scored(int count)
{
    QStringList records;
    for (int i = 1; i <= count; ++i)
        records << LessonTest::Sen(QStringLiteral("Line."), QStringLiteral("第%1句").arg(i), QStringLiteral("0"),
                                   QStringLiteral("0"), {{6, QStringLiteral("80")}});
    return records;
}
}  // namespace

// A note leaves its box into field 5 of the current sentence with the score in field 6 and the
// record's separators in their full-width forms; the note icon follows the box.
TEST_F(SentenceNotes, LosingTheFocusWritesTheNote)
{
    const struct { const char* typed; const char* stored; bool icon; } cases[] = {
        {"plain words", "plain words", true},
        {"a#b*c~d@e", "a＃b＊c～d＠e", true},
        {"line one\nline two", "line one\nline two", true},
        {"", "", false},
    };
    for (const auto& c : cases) {
        OpenLesson(Scored(3), 2);
        w().SenNoteText.SetText(QString::fromUtf8(c.typed));
        w().SenNoteText.LostFocus();
        const QString record = Stored(2);
        EXPECT_EQ(RecordField(record, 5), QString::fromUtf8(c.stored)) << c.typed;
        EXPECT_EQ(RecordField(record, 6), QStringLiteral("80"));
        EXPECT_EQ(SeparatorCount(record, u'#'), 16);
        EXPECT_EQ(w().NoteImage(2).Visible(), c.icon) << c.typed;
    }
}

// Typing in one box shows the text in the other; the note panel's box writes the same way.
TEST_F(SentenceNotes, TheTwoBoxesMirrorEachOther)
{
    OpenLesson(Scored(2));
    int key = 'a';
    w().AllNoteText.SetText(QStringLiteral("from the panel"));
    w().AllNoteText.KeyUp(key, 0);
    EXPECT_EQ(w().SenNoteText.Text(), QStringLiteral("from the panel"));
    w().SenNoteText.SetText(QStringLiteral("from the sentence view"));
    w().SenNoteText.KeyUp(key, 0);
    EXPECT_EQ(w().AllNoteText.Text(), QStringLiteral("from the sentence view"));
    w().AllNoteText.LostFocus();
    EXPECT_EQ(RecordField(Stored(1), 5), QStringLiteral("from the sentence view"));
}

// A note typed while the reading loop moves on stays with the sentence it was typed for.
TEST_F(SentenceNotes, ANoteTypedDuringTheReadingLoopStaysWithItsSentence)
{
    OpenLesson(Scored(3), 1);
    w().SenNoteText.SetText(QStringLiteral("typed for one"));
    int key = 'e';
    w().SenNoteText.KeyUp(key, 0);
    Show(2);
    EXPECT_EQ(RecordField(Stored(1), 5), QStringLiteral("typed for one"));
    EXPECT_EQ(RecordField(Stored(2), 5), QString());
    EXPECT_EQ(w().SenNoteText.Text(), QString());
}

// The prompt "[点此添加注释]" lies over the first line of the sentence-study note box: a click into
// the box beside it takes the prompt away as a click on it does, so that what is typed shows.
TEST_F(SentenceNotes, AClickIntoTheBoxBesideThePromptTakesThePromptAway)
{
    OpenLesson(Scored(3), 2);
    platform::InstallKeyPreview();
    w().Show();
    QApplication::setActiveWindow(w().Window());
    EnterMode(w(), SentenceStudyMode);
    ASSERT_TRUE(w().NoneNotePicture.Visible());
    auto* box = qobject_cast<QPlainTextEdit*>(w().SenNoteText.Widget());
    ASSERT_NE(box, nullptr);
    ClickInto(box);
    for (const char c : {'a', 'b', 'c'})
        TypeKey(Qt::Key_A + (c - 'a'), Qt::NoModifier, QString(QLatin1Char(c)));
    EXPECT_EQ(w().SenNoteText.Text(), QStringLiteral("abc"));
    EXPECT_FALSE(w().NoneNotePicture.Visible()) << "the prompt still covers the typed note";
}

// In the key-sentence view the note reaches the sentence's own record of the whole lesson, also
// among untimed sentences that all read 0 and 0.
TEST_F(SentenceNotes, TheKeySentenceViewWritesTheSentencesOwnRecord)
{
    QStringList records = Scored(4);
    records[2] += QStringLiteral("@#");
    OpenLesson(records);
    Menus().ShowTextMode(1).Click();
    ASSERT_EQ(w().AllSenCount, 1);
    w().SenNoteText.SetText(QStringLiteral("key note"));
    w().SenNoteText.LostFocus();
    EXPECT_EQ(RecordField(Stored(3), 5), QStringLiteral("key note"));
    for (int k : {1, 2, 4})
        EXPECT_EQ(RecordField(Stored(k), 5), QString()) << k;
    Menus().ShowTextMode(0).Click();
    EXPECT_EQ(RecordField(w().BasicLabel(3).Caption(), 5), QStringLiteral("key note"));
}

// The word card's item centres the note panel inside the window.
TEST_F(SentenceNotes, TheWordCardItemCentresTheNotePanel)
{
    OpenLesson(Scored(2));
    w().Move(0, 0, 12000, 9000);
    Menus().WordSetAll.Click();
    const platform::PictureBox& panel = w().Picture7(kNotePanel);
    EXPECT_TRUE(panel.Visible());
    EXPECT_NEAR(panel.Left() + panel.Width() / 2, w().Width() / 2, 15);
    EXPECT_NEAR(panel.Top() + panel.Height() / 2, w().Height() / 2, 15);
}

// F3 opens the note panel; a paste into its box puts in the clipboard's plain text, or nothing when
// the clipboard offers none, and the note reaches the sentence as typed.
TEST_F(SentenceNotes, APasteIntoTheNotePanelTakesPlainTextOnly)
{
    OpenLesson(Scored(3), 2);
    platform::InstallKeyPreview();
    w().Show();
    QApplication::setActiveWindow(w().Window());
    TypeKey(Qt::Key_F3);
    ASSERT_TRUE(w().Picture7(kNotePanel).Visible());
    auto* box = qobject_cast<QPlainTextEdit*>(w().AllNoteText.Widget());
    ASSERT_NE(box, nullptr);
    ClickInto(box);
    ASSERT_EQ(QApplication::focusWidget(), box);
    for (const char c : {'a', 'b', 'c'})
        TypeKey(Qt::Key_A + (c - 'a'), Qt::NoModifier, QString(QLatin1Char(c)));
    QGuiApplication::clipboard()->setMimeData(new QMimeData);     // an owner that offers no data
    TypeKey(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(w().AllNoteText.Text(), QStringLiteral("abc"));
    auto* rich = new QMimeData;
    rich->setHtml(QStringLiteral("<b>x#y</b>"));
    rich->setText(QStringLiteral("x#y"));
    QGuiApplication::clipboard()->setMimeData(rich);
    TypeKey(Qt::Key_V, Qt::ControlModifier);
    QGuiApplication::clipboard()->clear();
    EXPECT_EQ(w().AllNoteText.Text(), QStringLiteral("abcx#y"));
    EXPECT_EQ(w().SenNoteText.Text(), QStringLiteral("abcx#y"));
    box->clearFocus();      // the learner leaves the box
    EXPECT_EQ(RecordField(Stored(2), 5), QStringLiteral("abcx＃y"));
}

// A note of 10 MB, in words or in one word of 100 KB and more, shows only its start in both
// boxes, locked; typing, a click, a loss of the focus and the next sentence leave it whole in
// its record. A note of the longest length shown whole stays writable.
TEST_F(SentenceNotes, AHugeNoteShowsCutAndStaysWhole)
{
    QString words;
    while (words.size() < 10 * 1024 * 1024)
        words += QStringLiteral("a note of many words ");
    for (const QString& note : {words, QString(200 * 1024, u'x')}) {
        QStringList records = Scored(2);
        SetRecordField(records[0], 5, u'#', note);
        OpenLesson(records, 1);
        for (platform::TextBox* box : {&w().SenNoteText, &w().AllNoteText}) {
            EXPECT_EQ(box->Text(), note.first(10'000) + QStringLiteral("……"));
            EXPECT_TRUE(box->Locked());
        }
        int key = 'a';
        w().SenNoteText.KeyUp(key, 0);
        w().SenNoteText.MouseDown(platform::vbLeftButton, 0, 0, 0);
        w().SenNoteText.LostFocus();
        w().AllNoteText.LostFocus();
        Show(2);
        EXPECT_EQ(RecordField(Stored(1), 5), note);
        EXPECT_FALSE(w().SenNoteText.Locked());
    }
    QStringList records = Scored(1);
    SetRecordField(records[0], 5, u'#', QString(10'000, u'y'));
    OpenLesson(records, 1);
    EXPECT_FALSE(w().SenNoteText.Locked());
    w().SenNoteText.SetText(QString(10'000, u'y') + u'z');
    w().SenNoteText.LostFocus();
    EXPECT_EQ(RecordField(Stored(1), 5), QString(10'000, u'y') + u'z');
}
