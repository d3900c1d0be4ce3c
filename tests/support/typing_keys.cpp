#include "support/typing_keys.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QString>

#include "app/form1.h"
#include "common/rtf.h"
#include "platform/keyboard.h"
#include "support/lesson_opener.h"

namespace {
// The Qt key of a character typed into a box.
int QtKeyOf(QChar c)
{
    if (c.isLetter())
        return Qt::Key_A + (c.toUpper().unicode() - u'A');
    switch (c.unicode()) {
    case u' ': return Qt::Key_Space;
    case u'.': return Qt::Key_Period;
    case u',': return Qt::Key_Comma;
    case u'!': return Qt::Key_Exclam;
    case u'=': return Qt::Key_Equal;
    case u'\\': return Qt::Key_Backslash;
    case u'-': return Qt::Key_Minus;
    case u'\r': return Qt::Key_Return;
    default: return Qt::Key_unknown;
    }
}
}  // namespace

void TypeChar(QWidget* target, QChar c)
{
    if (!target)
        return;
    QKeyEvent press(QEvent::KeyPress, QtKeyOf(c), Qt::NoModifier, QString(c));
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, QtKeyOf(c), Qt::NoModifier, QString(c));
    QApplication::sendEvent(target, &release);
}

void PressMapKey(Form1& w, int code)
{
    int k = code;
    w.KeyDown(k, 0);
    k = code;
    w.KeyUp(k, 0);
}

void DictationTest::SetUp()
{
    CourseTest::SetUp();
    platform::InstallKeyPreview();
}

void DictationTest::OpenIn(int mode, const QStringList& records, int testMode)
{
    WriteLesson(1, records);
    QFile::remove(ProgramFolder() + QStringLiteral("/Book/英语口语句型速成/1.wro"));
    // Practice or test is a stored choice: the program starts again on the settings file that a
    // run with the other choice would have written.
    if (w().WriteTestMode != testMode)
        RestartWithSettings({{42, QString::number(testMode)}});
    Open(1);
    EnterMode(w(), mode);
    ASSERT_EQ(w().ModeIndex, mode);
    ASSERT_EQ(w().WriteTestMode, testMode);
}
