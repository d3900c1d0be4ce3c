/*
 * Sorts the open course's lessons into those due for review today and those already reviewed, and
 * opens a due one on a click. Loading the window fills both lists from the main window's study
 * list. A click finds the lesson again by its title, moves the main window to it, loads it,
 * records the review and closes this window, so the lists are built anew at the next load.
 */
#include "review/course_review.h"

#include "app/app.h"
#include "app/form1.h"
#include "common/dates.h"
#include "common/paths.h"
#include "common/records.h"
#include "common/strings.h"
#include "lesson/formats.h"
#include "platform/msgbox.h"
#include "platform/place_controls.h"
#include "review/review_progress.h"
#include "review/review_schedule.h"

Form24::Form24() : ToolWindow("Form24.IconImage")
{
    Design();
    List1.Click = [this] { List1_Click(); };
    IconImage.Click = [this](int i) { IconImage_Click(i); };
    Command1.Click = [this] { ExitCommand_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    ExitCommand.Click = [this] { ExitCommand_Click(); };
}

void Form24::Design()
{
    Move(0, 0, 12000, 9000);
    // The captions are copies of the array's template, loaded before the template becomes the title.
    for (int i : {kDueCaption, kDoneCaption, kTipLine})
        Label1.Load(i);
    DesignTitleBand(QStringLiteral("课程复习"), Label1(kTitle), {135, 135, 420, 165, 11355});
    ExitCommand.SetTabStop(false);
    IconImage.Load(kHelpIcon);
    IconImage(kHelpIcon).SetStretch(true);
    IconImage(kHelpIcon).SetVisible(true);
    IconImage(kHelpIcon).Move(11040, 8580, 240, 240);
    IconImage(kHelpIcon).SetMousePointer(platform::vbCustom);
    platform::PlaceLabel(Label1(kDueCaption), *this, QStringLiteral("本册今天需要复习的课程："), 105, 630);
    platform::PlaceLabel(Label1(kDoneCaption), *this, QStringLiteral("复习完成的课程："), 6030, 630);
    platform::PlaceLabel(Label1(kTipLine), *this,
                         QStringLiteral("需要复习的课程根据艾宾浩斯遗忘曲线设置，点击需要复习的课程列表即可进入该课进行复习"),
                         390, 8625);
    Image1.SetContainer(this);
    Image1.SetStretch(true);
    Image1.Move(75, 8580, 240, 240);
    DesignList(Picture1, List1, 105, 5840);
    DesignList(Picture2, List2, 6030, 5855);
    platform::PlaceButton(Command2, *this, QStringLiteral("复习进度"), 9120, 8550, 900, 330);
    platform::PlaceButton(Command1, *this, QStringLiteral("退出"), 10080, 8550, 900, 330);
}

// The list box stands 15 twips up and left in its box and overlaps it, so the box hides the
// list's own border; the shape draws a thin frame instead.
void Form24::DesignList(platform::PictureBox& box, platform::ListBox& list, double left, double width)
{
    box.SetContainer(this);
    box.SetBorderStyle(0);
    box.Move(left, 900, width, 7530);
    list.SetContainer(&box);
    list.SetFont({QStringLiteral("新宋体"), 9});
    // The list reaches past the box on all four sides. With a width of 5840 it is 5865 wide and
    // runs from -15 to 5850, 10 twips beyond the right edge; at the bottom it ends at 7555, 25
    // beyond.
    list.Move(-15, -15, width + 25, 7530 + 40);
    platform::Shape& frame = &box == &Picture1 ? Shape1 : Shape2;
    frame.SetContainer(this);
    frame.SetBorderColor(platform::RGB(174, 174, 174));
}

void Form24::Form_Load()
{
    IconImage(kHelpIcon).LoadPicture(ProgramPath(QStringLiteral("\\Bitmap\\Point.gif")));
    Image1.LoadPicture(ProgramPath(QStringLiteral("\\Bitmap\\Point.gif")));
    LoadFrame(QStringLiteral("face01.jpg"));
    CentreOver(app().Form1());
    // DesignList gives the frames only a container and a colour. Their place is taken from the
    // boxes here, once LoadFrame has run.
    PlaceOutline(Shape1, Picture1);
    PlaceOutline(Shape2, Picture2);
    BuildLists();
}

// Lessons whose review falls on today, in the order of the study list: under "复习完成的课程："
// once reviewed today ("^" in the record), else under the due ones.
void Form24::BuildLists()
{
    const Form1& w = app().Form1();
    const QString& list = w.StudyListData;
    const int records = ListRecordCount(list);
    for (int k = 1; k <= records; ++k) {
        const QString record = ListRecord(list, k);
        qint64 d = 0;
        // A record that yields no day count is left out of both lists, as is a day on which no
        // review falls.
        if (!DaysSinceFirstStudy(record, w.CurrentTime, d) || ReviewDueOn(d) == 0)
            continue;
        (record.contains(u'^') ? List2 : List1).AddItem(OpenField(record, 1));
    }
}

void Form24::List1_Click()
{
    if (List1.ListCount() == 0 || List1.ListIndex() < 0)
        return;
    Form1& w = app().Form1();
    const QString title = List1.List(List1.ListIndex());
    const int records = ListRecordCount(w.StudyListData);
    int k = 0;
    // The search stops at the first match, so of two lessons with the same title the earlier one
    // opens. k stays 0 when the title is no longer in the list.
    for (int i = 1; i <= records && k == 0; ++i)
        if (OpenField(ListRecord(w.StudyListData, i), 1) == title)
            k = i;
    if (k == 0)
        return;
    // The tree node moves as far as the lesson does, so this must come before LessonIndex is
    // overwritten. From lesson 3 at node 10, a click on lesson 5 leads to node 12.
    w.NodeIndex += k - w.LessonIndex;
    w.LessonIndex = k;
    if (!w.catalog.TreeToNum())
        return;
    w.TreeView1.Nodes(w.NodeIndex).SetSelected(true);
    // The lesson is loaded before the review is recorded, because RecordReview takes the title
    // from the main window's caption.
    w.catalog.IntoLoad();
    RecordReview();
    app().Form24.Unload();
}

// The opened lesson's record takes "^" in f4 and the done mark of the review that falls today.
void Form24::RecordReview()
{
    Form1& w = app().Form1();
    const QString title = w.Label1(kLessonTitle).Caption();
    QString record = TitledRecord(w.StudyListData, title);
    // record is a copy, so leaving here changes nothing in the study list.
    if (record.isEmpty() || !SetStudyField(record, 4, QStringLiteral("^")))
        return;
    qint64 d = 0;
    // Field 11 is changed only when a day count can be had; otherwise the record carries just the
    // new "^".
    if (DaysSinceFirstStudy(record, w.CurrentTime, d))
        SetStudyField(record, 11, MarkReviewDone(StudyField(record, 11), ReviewDueOn(d)));
    // SaveStudyList takes no argument, so the list in memory is changed first. If saving fails,
    // the earlier text is put back and the mark does not linger in memory alone.
    const QString before = w.StudyListData;
    ReplaceTitledRecord(w.StudyListData, title, record);
    if (!w.lesson.SaveStudyList())
        w.StudyListData = before;
}

void Form24::IconImage_Click(int Index)
{
    // The handler serves the whole icon array, so clicks on its other elements are dropped here.
    if (Index != kHelpIcon)
        return;
    platform::MsgBox(QStringLiteral("本模块根据艾宾浩斯遗忘曲线，能够在临界遗忘点及时提醒您复习所学过的课程，经过合理安排的7次复习，所学内容基本上就能牢记不忘。") +
                         QStringLiteral("\r\n\r\n") +
                         QStringLiteral("艾宾浩斯遗忘曲线原理：学习材料在初次记忆后的当天及第1天，第2天，第4天，第7天，第15天，第30天这7天中处于“遗忘临界日”，如果在这些天进行复习，则花较少时间就能很好巩固记忆效果。"),
                     platform::vbInformation, QStringLiteral("提示"));
}

void Form24::Command2_Click()
{
    app().Form33().Show(platform::vbModeless, this);
}

void Form24::ExitCommand_Click()
{
    app().Form24.Unload();
}
