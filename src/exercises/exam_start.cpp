#include "exercises/exercises.h"

#include "app/app.h"
#include "app/form1.h"
#include "common/records.h"
#include "common/strings.h"
#include "lesson/formats.h"
#include "menus/menu_holder.h"
#include "platform/msgbox.h"
#include "platform/vb.h"

// The options an exam overrides, each followed by "^": sentence-recall sub-mode, word-browse
// view, fill-in practice or test, dictation practice or test.
QString Exercises::ExamMenuState() const
{
    const QString mark = QStringLiteral("^");
    return CStr(Val(w.TM27)) + mark + CStr(Val(w.ViewIndex)) + mark + CStr(Val(w.TM48)) + mark + CStr(w.WriteTestMode) +
           mark;
}

// "开始考试": keeps the options the exam will change, locks the menus and tabs, restarts every
// test pass of the lesson and opens meaning choice on its first new word. The lesson's new words
// are the rows its list holds now: the list keeps the rows of an earlier lesson loaded.
void Exercises::StartExam()
{
    if (w.WordListCount < 1) {
        if (w.ShowLessonMode == 0) {
            platform::MsgBox(QStringLiteral("当前课文中没有生词，请至少添加一个生词后再开始考试"),
                             platform::vbInformation, QStringLiteral("提示"));
            w.wordwindows.ShowWordSelector();
        } else {
            platform::MsgBox(QStringLiteral("当前课文中没有生词，请使用Ctrl+鼠标左键点击设置至少一个生词后再开始考试"),
                             platform::vbInformation, QStringLiteral("提示"));
        }
        return;
    }
    w.Label1(kExamMenuState).SetCaption(ExamMenuState());
    w.settings.SetDat();
    MenuTest();
    w.Image1.SetVisible(true);
    w.Picture7(kExamBanner).SetVisible(true);
    ChineseReturn();
    SelectReturn();
    WordReturn();
    WriteReturn();
    OrderToReturn();
    w.TestNum = 0;
    w.ExamMarkFinal = false;
    w.ModeIndex = WordBrowseMode;
    w.modes.ModeSelect();
    w.modes.MoveTabMarker(WordBrowseMode);
    w.lesson.LoadData();
    w.words.WordFrist();
    w.words.ShowWordView(2);
    w.words.ReadWord();
    w.Picture7(kExamCentre).SetVisible(false);
}

// "×" of the exam banner: after a Yes the exam ends unsaved and the options kept at its start
// come back.
void Exercises::LeaveExam()
{
    const int answer = platform::MsgBox(QStringLiteral("退出考试后，当前的成绩和进度将不被保存，确定要退出吗？"),
                                        platform::vbYesNo, QStringLiteral("提示"));
    if (answer != platform::vbYes)
        return;
    w.Picture7(kExamBanner).SetVisible(false);
    w.Image1.SetVisible(false);
    w.ModeIndex = FullTextMode;
    w.modes.ModeSelect();
    w.modes.MoveTabMarker(FullTextMode);
    MenuReturn();
}

// "保存" of the exam centre: the lesson's exam completion and score go into its own study-list
// record, found by its whole title.
void Exercises::SaveExamState()
{
    const QString title = w.Label1(kLessonTitle).Caption();
    QString record = TitledRecord(w.StudyListData, title);
    if (record.isEmpty())
        return;
    if (!SetStudyField(record, 15, w.Label1(kExamDone).Caption()) ||
        !SetStudyField(record, 16, w.Label1(kExamScore).Caption()))
        return;
    if (ReplaceTitledRecord(w.StudyListData, title, record))
        w.lesson.SaveStudyList();
}
