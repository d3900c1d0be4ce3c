#include "lesson/lesson.h"

#include "app/app.h"
#include "app/form1.h"
#include "common/records.h"
#include "common/strings.h"
#include "menus/menu_holder.h"
#include "notebook/notebook_course.h"

// Run after the loading steps and after a missing lesson alike: the view of every mode is put
// back for the lesson that is now open.
void Lesson::ClosingSteps()
{
    FixLessonEnd();
    RestoreModeViews();
    SetNumbersOrIcons();
    w.RegLabel.SetCaption(QStringLiteral("更多"));
    w.words.SetCurrentNext();
    w.video.SetNoteVideo();
    SetCourseMenus();
    w.LastWordCount = qMax(w.LastWordCount, w.AllWordCount);
    w.LastSenCount = qMax(w.LastSenCount, w.AllSenCount);
    w.Timer25(kPlaceVideoJob).SetEnabled(true);
    if (w.ModeIndex == WordDictationMode)
        w.Timer18.SetEnabled(true);
    PlaceFirstRow();
    w.words.LoadWordList();
    w.words.ListMode();
    if (w.ModeIndex == WordBrowseMode) {
        // The recording stands at the sentence without being heard.
        w.Text1(kWordBrowseBox).SetText(QString());
        w.RevealedLetterCount = 0;
        w.modes.SetFoc();
        w.playback.CloseTimer();
        w.NoteReadSen = false;
        w.playback.VoicePause();
        w.Timer19.SetEnabled(true);
    }
    w.ListHoverWord = 0;
    RestoreWindowAndVideo();
    w.Timer25(kFullScreenBarJob).SetEnabled(true);
    w.Picture7(kOrderingPool)
        .SetTop(w.Label1(kOrderingChineseLine).Top() + w.Label1(kOrderingChineseLine).Height() + 135 * w.DpiRatio);
    w.exercises.ClickText();
    // The underlines stand above the words and lines they underline.
    w.AllWordLine.ZOrder(0);
    w.SenLine.ZOrder(0);
    FillDictationAverages();
    FillListenChoiceList();
}

// Where the lesson ends in its recording, from the last record's end time; an end time that is
// not a number keeps the previous span.
void Lesson::FixLessonEnd()
{
    const QString& text = w.LessonData;
    const int last = InStrRev(text, QStringLiteral("*"), Len(text) - 1);
    const int third = NthSeparator(text, u'#', 3, last + 1);
    const int fourth = third ? NthSeparator(text, u'#', 1, third + 1) : 0;
    w.LastRecordHash3 = third;
    w.LastRecordHash4 = fourth;
    // S1 is in the engine's unit; base and span add up to the end time in that unit.
    const double scale = BackupEngine() ? 1000 : 1;
    const double start = Val(w.S1) / scale;
    w.LessonEndBase = start * scale;
    double end = 0;
    if (fourth > third && CDbl(Mid(text, third + 1, fourth - third - 1), end))
        w.LessonEndSpan = (end - start) * scale;
}

void Lesson::RestoreModeViews()
{
    if (w.ClickMode == 1)
        w.textview.PointChinese();
    if (w.ClickMode == 2)
        w.textview.PointEnglish();
    if (w.ClickMode == 3)
        w.textview.PointEnglishChinese();
    w.WriteText.SetText(QString());
    if (w.ModeIndex == VideoMode) {
        w.ReadTimer.SetEnabled(false);
        w.VideoTimer.SetEnabled(true);
        w.VideoReadCommand.SetVisible(true);
        w.VideoPauseCommand.SetVisible(false);
        w.playback.VoiceSetPosition();
        w.video.VideoReadCommand_Click();
    }
    w.video.SetPos();
    w.words.GetWord();
    w.words.SetWordCommand();
    w.layout.SetAllSetIconLeft();
    w.Picture13.Move(w.Width() - w.Picture13.Width() - 700 * w.DpiRatio, 2175 * w.DpiRatio);
}

// Sentence numbers or speaker icons in the full text, while the switch between them is offered.
void Lesson::SetNumbersOrIcons()
{
    const platform::Menu& item = app().Form2().ShowIndex;
    if (!item.Enabled)
        return;
    const bool numbers = item.Caption == QStringLiteral("隐藏句子序号");
    for (int i = 1; i <= w.AllSenCount; ++i) {
        w.SenNumLabel(i).SetVisible(numbers);
        w.AllVoiceImage(i).SetVisible(!numbers);
    }
}

void Lesson::SetCourseMenus()
{
    Form2& menus = app().Form2();
    const bool notebook = w.CurrentBook == NotebookCourse();
    const QString caption = notebook ? QStringLiteral("将当前句从笔记本中删除") : QStringLiteral("将当前句导入笔记本");
    menus.ToNote.Caption = caption;
    menus.WordSetNote.Caption = caption;
    menus.SelectNote.Visible = !notebook;
    menus.irk(0).Visible = notebook;
    const bool selfBuilt = w.CurrentBook.contains(QStringLiteral("自建"));
    for (int i : {8, 10, 11})
        menus.ytm(i).Enabled = selfBuilt;
}

void Lesson::PlaceFirstRow()
{
    const double r = w.DpiRatio;
    platform::Label& first = w.AllWordTextLabel(1);
    platform::Image& icon = w.AllVoiceImage(1);
    icon.SetTop(first.Top() + first.Height() / 2 - icon.Height() / 2 - 15 * r);
    w.HornImage(1).SetTop(icon.Top() - 15 * r);
    w.SenNumLabel(1).SetTop(icon.Top() - 15 * r);
    w.SenNumLabel(1).SetLeft(w.SenNumLabel(0).Left() - 75 * r);
}

void Lesson::RestoreWindowAndVideo()
{
    const bool notebook = w.CurrentBook == NotebookCourse();
    w.VideoSizeIndex = IsVideoLesson(w.CurrentBook, w.LessonIndex) ? w.CurrentVideoSize : 1;
    auto resize = [this] {
        if (w.WindowsMode == QStringLiteral("1"))
            w.layout.MaxCommand_Click();
        else
            w.layout.WinSize();
    };
    if (w.ModeIndex != MiniMode)
        resize();
    // Both steps are offered again first: an audio course's preset 1 left "缩小视频" off.
    Form4& more = app().Form4();
    more.VideoSize(0).Enabled = true;
    more.VideoSize(1).Enabled = true;
    if (w.VideoSizeIndex == 1)
        more.VideoSize(1).Enabled = false;
    if (w.VideoSizeIndex == 4)
        more.VideoSize(0).Enabled = false;
    if (notebook) {
        w.video.SetNoteTreeView();
        resize();
    } else {
        w.video.SetBookTreeView();
    }
    w.layout.SetOptionPicture();
    w.video.SetMovieSize();
    if (w.ModeIndex == VideoMode && app().Form2().AllScreen.Caption == QStringLiteral("退出全屏")) {
        app().Form2().AllScr();
        w.video.xdp();
    }
    w.video.SetMovieSize();
    if (notebook)
        w.video.SetNoteTreeView();
}

// The listen-and-pick list: each sentence's Chinese keyed by its length in three digits, sorted
// by the list; a lesson of fewer than four sentences is filled up to four.
void Lesson::FillListenChoiceList()
{
    // Built in one piece: a sentence's Chinese can be megabytes long, and the fill-up entries
    // share the last one's text rather than copying it.
    auto entryOf = [this](int n) {
        const QString& chinese = w.ChineseTextLabel(n).Caption();
        const QString length = ZeroPad(Len(chinese), 3);
        QString entry;
        entry.reserve(length.size() + chinese.size() + 3);
        entry.append(u'[').append(length).append(u']').append(chinese).append(u'*');
        return entry;
    };
    w.List5.Clear();
    QString last;
    for (int n = 1; n <= w.AllSenCount; ++n) {
        last = entryOf(n);
        w.List5.AddItem(last);
    }
    for (int count = w.List5.ListCount(); count >= 1 && count < 4; ++count)
        w.List5.AddItem(last);
}

bool Lesson::BackupEngine() const
{
    return w.Option3.Value();
}
