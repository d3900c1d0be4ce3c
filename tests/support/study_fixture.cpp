/*
 * Starts the program on a lesson of five known sentences and drives its screens through input: tab
 * clicks, right clicks, key events and popup menu items. The menu helpers share one path: they
 * take the last popup, flatten it to the items that can be clicked, and after each click advance
 * the clock and process events, so that the next step meets a settled screen. A press that opens a
 * popup therefore has to come before them. InertWritesBut then reports the writes to missing
 * elements that a test did not allow.
 */
#include "support/study_fixture.h"

#include <QApplication>
#include <QKeyEvent>

#include "app/app.h"
#include "app/form1.h"
#include "common/records.h"
#include "platform/inert_writes.h"
#include "platform/menu.h"
#include "platform/windowed.h"

namespace {
// Five sentences of the course's first lesson: new words in each, the first and third key
// sentences, the first with a note; the last's new word has a meaning longer than a line of the
// word screen.
QStringList StudyRecords()
{
    const auto sen = [](const char* english, const char* chinese, const char* start, const char* end,
                        const char* note = "") {
        // The note goes in as field 5; a sentence given without one gets an empty text there.
        return LessonTest::Sen(QString::fromUtf8(english), QString::fromUtf8(chinese), QString::fromUtf8(start),
                               QString::fromUtf8(end), {{5, QString::fromUtf8(note)}});
    };
    return {ToggleKeyMark(sen("Good *morning, Amy.", "早上好，艾米。", "0.35", "1.71", "问候语")),
            sen("I am *fine, *thanks.", "我很好，谢谢。", "2.31", "5.15"),
            ToggleKeyMark(sen("How is your *family?", "你的家人好吗？", "5.6", "7.2")),
            sen("We are going to the *station.", "我们要去车站。", "7.5", "9.8"),
            sen("Not bad. I just got *back from a trip.", "还不错。我刚旅行回来。", "10.2", "12.6")};
}

void CollectItems(platform::Menu& menu, const QStringList& skip, std::vector<platform::Menu*>& items)
{
    // Walks depth first, so items come out in menu order. An item with a sub-menu is only a way to
    // its children and is not collected itself; skipping its caption leaves out the whole branch.
    // Separators and items without a click handler are dropped.
    for (platform::Menu* item : menu.Items()) {
        if (!item->Visible || !item->Enabled || item->Caption == QStringLiteral("-") ||
            skip.contains(StudyTest::ShownCaption(*item)))
            continue;
        if (!item->Items().empty())
            CollectItems(*item, skip, items);
        else if (item->Click)
            items.push_back(item);
    }
}
}  // namespace

void StudyTest::SetUp()
{
    AppTest::SetUp();
    UseBundledProgramFolder();
    // The lesson is written before the first call of w(), so that the program finds these records
    // when it opens the lesson.
    WriteLesson(1, StudyRecords(), StudyCourse());
    w();
    Advance(3000);
    ProcessEvents();
}

QString StudyTest::ShownCaption(const platform::Menu& item)
{
    return item.ShownCaption.isEmpty() ? item.Caption : item.ShownCaption;
}

QString StudyTest::StudyCourse()
{
    return QStringLiteral("日常英语口语句库");
}

void StudyTest::ClickTab(int mode)
{
    Click(w(), w().TabImage(mode));
}

void StudyTest::RightClick(platform::Form& form, const platform::Control& c)
{
    // Starts from the control's centre within its own container, then adds the offset of each
    // container around it. A control at Left 10, 40 wide, in a frame at Left 100 gives x = 10 + 20
    // + 100 = 130. The walk stops at the form, whose own position must not be added because the
    // point is relative to it.
    double x = c.Left() + c.Width() / 2, y = c.Top() + c.Height() / 2;
    for (const platform::Container* in = c.Parent(); in;) {
        const auto* box = dynamic_cast<const platform::Control*>(in);
        if (!box || dynamic_cast<const platform::Form*>(box))
            break;
        x += box->Left();
        y += box->Top();
        in = box->Parent();
    }
    Press(form, x, y, 2);
    Release(form, x, y, 2);
}

void StudyTest::Type(platform::Windowed& box, const QString& text)
{
    QWidget* target = box.Widget();
    if (!target)
        return;
    // A compound widget may hand its focus to an inner one; the keys have to go to the widget that
    // would really receive them.
    if (QWidget* inner = target->focusProxy())
        target = inner;
    for (const QChar c : text) {
        // Letters map by their distance from A, so "c" gives Key_A + 2, which is Key_C; this holds
        // for the letters A to Z. Other characters use their own code, which equals the Qt key for
        // digits, space and ASCII punctuation.
        const int key = c.isLetter() ? Qt::Key_A + (c.toUpper().unicode() - u'A') : c.unicode();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &release);
    }
}

QStringList StudyTest::RunPopupItems(const QStringList& skip)
{
    platform::Menu* popup = platform::Menu::LastPopup();
    if (!popup)
        return {};
    std::vector<platform::Menu*> items;
    CollectItems(*popup, skip, items);
    QStringList run;
    for (platform::Menu* item : items) {
        // The list was made before the first click, and an earlier item may have hidden or
        // disabled this one since; such an item is neither run nor named in the result.
        if (!item->Visible || !item->Enabled)
            continue;
        run << ShownCaption(*item);
        item->Click();
        Advance(500);
        ProcessEvents();
    }
    return run;
}

bool StudyTest::RunPopupItem(const QString& caption)
{
    platform::Menu* popup = platform::Menu::LastPopup();
    if (!popup)
        return false;
    std::vector<platform::Menu*> items;
    CollectItems(*popup, {}, items);
    for (platform::Menu* item : items) {
        // Only the first item with this caption runs, even if a sub-menu holds another.
        if (ShownCaption(*item) != caption)
            continue;
        item->Click();
        Advance(500);
        ProcessEvents();
        return true;
    }
    return false;
}

QStringList StudyTest::InertWritesBut(const std::vector<AllowedWrite>& allowed)
{
    QStringList found;
    for (const platform::InertWrite& write : platform::InertWrites()) {
        bool ok = false;
        // Array and index must both match, while the count plays no part: allowing Label1(320)
        // excuses any number of writes to it, but none to Label1(321).
        for (const AllowedWrite& a : allowed)
            ok = ok || (write.array == QLatin1String(a.array) && write.index == a.index);
        if (!ok)
            found << QStringLiteral("%1(%2) x%3").arg(write.array).arg(write.index).arg(write.count);
    }
    return found;
}
