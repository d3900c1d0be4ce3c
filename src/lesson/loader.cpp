#include "lesson/lesson.h"

#include <QDir>
#include <QFileInfo>

#include "app/app.h"
#include "app/form1.h"
#include "common/rtf.h"
#include "common/strings.h"
#include "common/text_file.h"
#include "menus/menu_holder.h"
#include "notebook/notebook_course.h"
#include "platform/control_array.h"
#include "platform/msgbox.h"
#include "selfbooks/add_sentence_window.h"

namespace {
const QString kSelfBuilt = QStringLiteral("自建");
// The most sentences a lesson opens with: each takes an element of every per-sentence array.
constexpr int kMaxLessonSentences = platform::ControlArray<platform::Label>::kMaxIndex;
}  // namespace

void Lesson::msx()
{
    EntrySteps();
    QString fileText;
    const FileState state = FindLessonFile(fileText);
    if (state == FileState::Found)
        LoadingSteps(fileText);
    else
        MissingLesson(state);
    ClosingSteps();
}

void Lesson::EntrySteps()
{
    w.SeeMode = 1;
    if (platform::Menu* item = app().Form4().MoreSoftware.Find(QStringLiteral("DownLoadLesson")))
        item->Visible = false;
    if (w.CurrentBook.contains(kSelfBuilt)) {
        w.PickBook = w.CurrentBook;
        w.PickIndex = w.LessonIndex;
    }
    w.LastSen.clear();
    w.MaxCharWidth = 0;
    w.Picture7(kTranslationTip).SetVisible(false);
    // New full-text labels copy the template's back colour: the key-sentence colour, or the page
    // colour while key sentences are not highlighted.
    platform::Label& templ = w.AllWordTextLabel(0);
    templ.SetBackStyle(platform::vbOpaque);
    templ.SetBackColor(w.TM25 == QStringLiteral("0") ? w.AllWordTextPicture.BackColor() : w.SenColor);
    templ.SetBackStyle(platform::vbTransparent);
    w.VideoReadCommand.SetVisible(false);
    w.VideoPauseCommand.SetVisible(true);
}

// The lesson file is tested also for a filtered view; only a full load reads it.
Lesson::FileState Lesson::FindLessonFile(QString& text)
{
    const QString path = LessonPath(w.CurrentBook, w.LessonIndex, QStringLiteral(".dat"));
    if (path.isEmpty() || !QFileInfo::exists(path))
        return FileState::Missing;
    if (w.CurrentKeyMode)
        return FileState::Found;
    const FileBytes read = ReadFileBytes(path);
    if (read.status == ReadStatus::Failed)
        return FileState::Unreadable;
    // A document cut short, or bytes that no encoding of a plain-text lesson explains, is not a
    // lesson: saving over it would lose whatever it holds.
    bool clean = true;
    text = RichFileText(read.bytes, RichFileType::Rtf, &clean);
    if (!clean)
        return FileState::Unreadable;
    // A lesson with more sentences than the arrays hold is refused whole rather than opened and
    // saved without its last ones.
    return CountMarks(text, QStringLiteral("*")) - 1 > kMaxLessonSentences ? FileState::TooLong : FileState::Found;
}

// The previous lesson stays open, with its tree node selected again.
void Lesson::MissingLesson(FileState state)
{
    if (state == FileState::Unreadable || state == FileState::TooLong)
        TellLessonRefused(state);
    else
        ShowWhyTheLessonIsMissing();
    w.NodeIndex = w.PrevNodeIndex;
    w.LessonIndex = w.PrevLessonIndex;
    w.CurrentBook = w.PrevBook;
    w.TreeView1.Nodes(w.NodeIndex).SetSelected(true);
}

// The box names the file it refuses, which stays as it is.
void Lesson::TellLessonRefused(FileState state)
{
    const QString path = QDir::toNativeSeparators(LessonPath(w.CurrentBook, w.LessonIndex, QStringLiteral(".dat")));
    const QString prompt =
        state == FileState::TooLong
            ? QStringLiteral("课文句子过多，无法打开：\n%1\n\n一课最多可以有%2句。该文件保持原样，没有被修改。").arg(path).arg(kMaxLessonSentences)
            : QStringLiteral("课文文件无法读取：\n%1\n\n该文件保持原样，没有被修改。").arg(path);
    platform::MsgBox(prompt, platform::vbExclamation, QStringLiteral("提示"));
}

void Lesson::ShowWhyTheLessonIsMissing()
{
    if (w.CurrentBook == NotebookCourse()) {
        platform::MsgBox(QStringLiteral("当前笔记本中没有内容，请在“全文浏览”界面右键点击需要导入的句子，在弹出的查词窗口中"
                                        "点击文本图标并选择“将当前句导入笔记本”（快捷键：Shift+鼠标点击句子）。"),
                         platform::vbInformation, QStringLiteral("提示"));
        return;
    }
    if (!w.CurrentBook.contains(kSelfBuilt)) {
        // A course of the catalogue lists its lesson titles whether its lessons are installed or
        // not; the learner who chose one is told why the lesson open until now stays.
        if (!w.PrevBook.isEmpty())
            platform::MsgBox(QStringLiteral("该课程的课文尚未安装，无法打开本课。"), platform::vbInformation,
                             QStringLiteral("提示"));
        return;
    }
    platform::MsgBox(QStringLiteral("当前“自建课本”中没有内容，请在弹出的窗口中输入英文和中文句子（可以从网页或文档中复制并"
                                    "粘贴），然后点击确定按钮。"),
                     platform::vbInformation, QStringLiteral("提示"));
    Form8& adder = app().Form8();
    adder.Show(platform::vbModeless, &w);
    adder.Combo1.SetListIndex(w.PickIndex - 1);
    adder.Combo2.SetText(w.PickBook);
    adder.Timer1.SetEnabled(false);
    adder.Timer1.SetEnabled(true);
}

void Lesson::LoadingSteps(const QString& fileText)
{
    w.PrevNodeIndex = w.NodeIndex;
    w.PrevLessonIndex = w.LessonIndex;
    w.PrevBook = w.CurrentBook;
    ResetTextPages();
    ReadLessonText(fileText);
    OpenRecording();
    FillTitleLabels();
    ReadResultsList();
    CountLessonMarks();
    if (w.CurrentKeyMode && !w.FilteredView)
        KeepWholeLesson();
    ResetSentenceSets();
    ResetWordLabels();
    BuildSentences();
    w.textview.SetVScroll();
    w.f = w.ShownSentenceNumber;
    InitialNavigation();
    w.textview.GetLonggestSen();
    GrowPanelWordArrays();
    w.sentence.ShowCurrentSen();
    w.playback.SenPlaySound();
    w.modes.ModeSelect();
    FillDictationStrip();
}

void Lesson::ResetTextPages()
{
    const double r = w.DpiRatio;
    w.MoveImage.SetTop(255 * r);
    w.MainPicture.Move(0, 0, w.TextPicture.Width() - 300 * r);
    w.AllWordMainPicture.Move(0, 0, w.AllWordTextPicture.Width() - 300 * r);
    w.AllWordMoveImage.SetTop(255 * r);
    w.TextLineWidth = float(w.MainPicture.Width() - w.EnglishTextLabel(0).Left() - 60 * r);
}

// Every next button is enabled; the first sentence disables the back buttons and the last the
// next buttons. The presentation sets all of them again.
void Lesson::InitialNavigation()
{
    w.sentence.EnableStepButtons(Sentence::Step::Next, w.f != int(Val(w.SenCountLabel.Caption())));
    if (w.f == 1)
        w.sentence.EnableStepButtons(Sentence::Step::Back, false);
}
