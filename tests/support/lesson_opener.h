#pragma once

#include <QString>

class Form1;

namespace platform {
class TreeView;
}

// The node of a course in the course tree by its text, the first from the top; 0 when the tree
// shows none.
int CourseNodeOf(const Form1& w, const QString& course);

// A left click on the line of node index, as the learner clicks it: every closed node that holds
// it opened by a click on its arrow, the line scrolled into view. False, with a test failure, when
// the tree has no such node.
bool ClickNodeLine(platform::TreeView& tree, int index);

// Opens lesson n of a course as the learner does in the course tree: every closed node that holds
// the lesson opened by a click on its arrow, the lesson's line scrolled into view and clicked with
// the left button. False, with a test failure, when the tree has no such lesson to click.
bool ClickLessonNode(Form1& w, const QString& course, int lesson);
// Goes on from the open lesson's sentence to sentence f with the next-sentence key, as far as the
// lesson goes.
void GoOnToSentence(Form1& w, int f);

// Goes from the open lesson's sentence to sentence f with the next- or previous-sentence key, as
// far as the lesson goes; a test failure when the keys do not reach it.
void GoToSentence(Form1& w, int f);

// Enters a study mode as the learner does: its tab, for the two other dictation screens the
// dictation tab and the screen item of its settings menu, for the mini strip its toolbar label. A
// test failure when the screen is not that mode's then.
void EnterMode(Form1& w, int mode);

// Chooses the playback engine as the learner does: "选择发音引擎" in the full text's settings menu,
// then the backup or the default engine's option in the panel it shows, clicked with the mouse.
void ChooseEngine(Form1& w, bool backup);
