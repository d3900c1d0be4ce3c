/*
 * Drives the main window the way a learner would. Tree clicks go to the viewport as press and
 * release events, sentence keys go through the form's KeyDown and KeyUp, and menu items are
 * clicked through Form2. A lesson is reached by finding its course node, adding the lesson number
 * to that index and clicking the resulting line. Most helpers check the outcome and report with
 * ADD_FAILURE, which does not stop the test.
 */
#include "support/lesson_opener.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include "app/app.h"
#include "app/form1.h"
#include "menus/menu_holder.h"
#include "platform/tree_view.h"
#include "playback/controls.h"
#include "platform/vb.h"
#include "support/course_fixture.h"
#include "support/tree_outline.h"

namespace {
void SendLeftClick(QWidget* viewport, QPoint p)
{
    const QPointF at(p), global(viewport->mapToGlobal(p));
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &press);
    // After a release the held buttons no longer include the one let go, hence NoButton where the
    // press names the left button.
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &release);
}

// The node's line in view: what holds it opened first, from the top down, each by its arrow.
QTreeWidgetItem* ShowLine(platform::TreeView& tree, platform::Node& node)
{
    if (platform::Node* parent = node.Parent()) {
        // Ancestors are opened first, because a nested node's arrow can be clicked only once what
        // holds it is open.
        if (!ShowLine(tree, *parent))
            return nullptr;
        // A click on the arrow toggles, so a node already open is left alone or it would close.
        if (!parent->Expanded()) {
            QTreeWidget* tw = TreeWidgetOf(tree);
            SendLeftClick(tw->viewport(), ArrowOf(tw, ShownItem(tree, parent->Index())));
        }
    }
    QTreeWidgetItem* item = ShownItem(tree, node.Index());
    if (item)
        TreeWidgetOf(tree)->scrollToItem(item);
    return item;
}
}  // namespace

int CourseNodeOf(const Form1& w, const QString& course)
{
    const platform::TreeNodes& nodes = w.TreeView1.Nodes;
    // Node indexes run from 1, which leaves 0 free to mean not found. A node with the same text
    // but no children is passed over.
    for (int i = 1; i <= nodes.Count(); ++i)
        if (nodes(i).Text() == course && nodes(i).Children() > 0)
            return i;
    return 0;
}

bool ClickNodeLine(platform::TreeView& tree, int index)
{
    if (index < 1 || index > tree.Nodes.Count()) {
        ADD_FAILURE() << "the course tree has no node " << index;
        return false;
    }
    QTreeWidgetItem* item = ShowLine(tree, tree.Nodes(index));
    if (!item) {
        ADD_FAILURE() << "node " << index << " has no line to click";
        return false;
    }
    QTreeWidget* tw = TreeWidgetOf(tree);
    SendLeftClick(tw->viewport(), tw->visualItemRect(item).center());
    return true;
}

bool ClickLessonNode(Form1& w, const QString& course, int lesson)
{
    const int at = CourseNodeOf(w, course);
    // The test for 0 comes first, so that Nodes is not asked for an index below its first.
    if (at == 0 || lesson < 1 || lesson > w.TreeView1.Nodes(at).Children()) {
        ADD_FAILURE() << "the course tree has no lesson " << lesson << " of " << course.toStdString();
        return false;
    }
    // Relies on the lesson nodes following their course node directly in index order: with the
    // course at node 5, lesson 2 is node 7.
    return ClickNodeLine(w.TreeView1, at + lesson);
}

void GoOnToSentence(Form1& w, int f)
{
    // Counting from the current sentence bounds the presses: from 1 to 3 there are at most two,
    // even if a press does not move. Falling short is not reported here, unlike in GoToSentence.
    for (int step = w.f; step < f && w.f < f && w.SenNextCommand.Enabled(); ++step) {
        int down = platform::vbKeyPageDown, up = platform::vbKeyPageDown;
        w.KeyDown(down, 0);
        w.KeyUp(up, 0);
    }
}

void GoToSentence(Form1& w, int f)
{
    const int count = w.AllSenCount;
    const bool on = f > w.f;
    const int key = on ? platform::vbKeyPageDown : platform::vbKeyPageUp;
    for (int step = 0; w.f != f && step <= count; ++step) {
        // The next-sentence key on the last sentence starts the lesson over: no key then.
        if (!(on ? w.SenNextCommand : w.SenBackCommand).Enabled())
            break;
        const int before = w.f;
        int down = key, up = key;
        w.KeyDown(down, 0);
        w.KeyUp(up, 0);
        // A press that leaves the sentence unchanged would do so again, so the loop ends here.
        if (w.f == before)
            break;
    }
    // Only a sentence the lesson has counts as missed; asking for 9 in a lesson of three just goes
    // as far as the keys lead.
    if (w.f != f && f >= 1 && f <= count)
        ADD_FAILURE() << "sentence " << f << " was not reached with the sentence keys: sentence " << w.f << " is current";
}

void EnterMode(Form1& w, int mode)
{
    if (mode == MiniMode) {
        ClickControl(w, w.MiniLabel);
        if (w.ModeIndex != MiniMode)
            ADD_FAILURE() << "the mini strip was not entered";
        return;
    }
    // These two modes have no tab of their own: the word dictation tab is clicked first, then the
    // menu item picks the screen.
    const bool otherDictation = mode == SentenceTypingMode || mode == ReverseDictationMode;
    ClickControl(w, w.TabImage(otherDictation ? int(WordDictationMode) : mode));
    // The dictation tab brings back the dictation screen last shown: word dictation by its item.
    if (mode == WordDictationMode && w.ModeIndex != mode)
        app().Form2().LookWriteModeSet(0).Click();
    if (mode == ReverseDictationMode)
        app().Form2().LookWriteModeSet(1).Click();
    if (mode == SentenceTypingMode)
        app().Form2().LookWriteModeSet(2).Click();
    if (w.ModeIndex != mode)
        ADD_FAILURE() << "mode " << mode << " was not entered: the screen is mode " << w.ModeIndex;
}

void ChooseEngine(Form1& w, bool backup)
{
    app().Form2().bjk(9).Click();
    if (!w.Picture7(kEngineChoice).Visible())
        ADD_FAILURE() << "the engine choice did not open";
    ClickControl(w, backup ? w.Option3 : w.Option4);
    // Checking Option3 alone covers both choices: it must be set for the backup engine and clear
    // for the default one.
    if (w.Option3.Value() != backup)
        ADD_FAILURE() << "the " << (backup ? "backup" : "default") << " engine was not chosen";
}
