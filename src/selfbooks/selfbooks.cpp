/*
 * Connects the self-built textbook menu to its windows, names the textbooks' files and appends new
 * sentences to a lesson. AddSentences builds one record per pair, joins them to the lesson text
 * read from disk and writes the whole back. It then stores the target in PickBook and PickIndex,
 * from which OpenPick finds the tree node and shows the lesson.
 */
#include "selfbooks/selfbooks.h"

#include <QDir>
#include <QFileInfo>

#include "app/app.h"
#include "app/form1.h"
#include "common/paths.h"
#include "common/records.h"
#include "common/rtf.h"
#include "common/strings.h"
#include "lesson/lesson_file.h"
#include "menus/menu_holder.h"
#include "platform/msgbox.h"
#include "platform/screen.h"
#include "platform/vb.h"
#include "playback/speech_windows.h"
#include "selfbooks/add_sentence_window.h"
#include "selfbooks/batch_add_window.h"
#include "selfbooks/course_edit_window.h"
#include "selfbooks/voice_maker.h"

namespace {
void Tell(const QString& message)
{
    platform::MsgBox(message, platform::vbInformation, QStringLiteral("提示"));
}
}  // namespace

void SelfBooks::connect()
{
    Form2& m = app().Form2();
    // These indexes must match the cases of ytm_Click: an entry missing here does nothing when
    // clicked, and one missing there falls to the default. i is captured by value because it
    // changes with each round.
    for (int i : {6, 7, 8, 10, 11})
        m.ytm(i).Click = [this, i] { ytm_Click(i); };
}

bool SelfBooks::IsSelfBuilt(const QString& course)
{
    // The two characters count anywhere in the name, with or without the brackets of the "[自建]"
    // mark.
    return course.contains(QStringLiteral("自建"));
}

QString SelfBooks::LessonPath(const QString& book, int lesson)
{
    return LessonFilePath(book, lesson);
}

QString SelfBooks::ListPath(const QString& folder, const QString& book)
{
    return ProgramPath(QStringLiteral("\\SETTING\\") + folder + u'\\' + SafeName(book) + QStringLiteral(".dat"));
}

void SelfBooks::ytm_Click(int Index)
{
    switch (Index) {
    case 6: app().Form8().Show(platform::vbModeless, &w); break;
    case 7: ShowSpeechSettings(); break;
    case 8: ShowVoiceMaker(); break;
    case 10: ShowCourseEdit(); break;
    case 11: PickDel(); break;
    default: break;
    }
}

void SelfBooks::ShowBatchWindow()
{
    app().Form10().Show(platform::vbModeless, &w);
}

void SelfBooks::ShowVoiceMaker()
{
    app().Form9().Show(platform::vbModeless, &w);
}

void SelfBooks::ShowCourseEdit()
{
    app().Form14().Show(platform::vbModeless, &w);
}

void SelfBooks::ShowSpeechSettings()
{
    Form7& english = app().Form7();
    // Centred before it is shown, so the window does not jump on screen.
    english.Move((platform::Screen::Width() - english.Width()) / 2, (platform::Screen::Height() - english.Height()) / 2);
    english.Show(platform::vbModeless, &w);
}

void SelfBooks::OpenPick()
{
    // Comes first, because the PickNode numbers are copied into nodes below.
    w.catalog.LoadPickNode();
    w.NoteReadSen = true;
    w.textview.ShowWholeTextMenus();
    w.Picture7(kNotebookTip).SetVisible(false);
    w.playback.VoicePause();
    const QString* books[] = {&w.NewBook1, &w.NewBook2, &w.NewBook3, &w.NewBook4, &w.NewBook5};
    const int nodes[] = {w.PickNode1, w.PickNode2, w.PickNode3, w.PickNode4, w.PickNode5};
    // A textbook's lessons follow its own node in the tree: with the textbook at node 40, lesson 3
    // is node 43. When PickBook matches no slot, NodeIndex keeps its value and the lesson already
    // open is loaded again.
    for (int k = 0; k < 5; ++k)
        if (w.PickBook == *books[k])
            w.NodeIndex = w.PickIndex + nodes[k];
    w.ShownSentenceNumber = 1;
    w.catalog.TreeToNum();
    w.ModeIndex = FullTextMode;
    // The computed number may have no node in the tree, so it is checked before use.
    if (w.TreeView1.Nodes.Exists(w.NodeIndex))
        w.TreeView1.Nodes(w.NodeIndex).SetSelected(true);
    // Set only around the load, so that loading does not start speech; it must be 0 again before
    // the playback below.
    w.InputLoad = 1;
    w.lesson.LoadData();
    w.InputLoad = 0;
    w.f = int(Val(w.SenCountLabel.Caption()));
    w.sentence.ShowCurrentSen();
    w.playback.SenPlayCommand_Click();
    w.modes.SetFoc();
    w.settings.SetDat();
    w.modes.MoveTabMarker(FullTextMode);
    w.textview.CenterTextSen();
    w.textview.AllSen();
}

void SelfBooks::PickDel()
{
    w.editing.DeleteCurrentSentence(QStringLiteral("已将当前句从自建课本中删除"));
}

QString SelfBooks::NewSentenceRecord(const Pair& pair)
{
    const QString english = Replace(pair.first, QStringLiteral("\r\n"), QString());
    QString chinese = Replace(pair.second, QStringLiteral("\r\n"), QString());
    // An empty translation gets a placeholder, so the Chinese field of the record is never blank.
    if (chinese.isEmpty())
        chinese = QStringLiteral("暂无中文");
    // "#" separates the fields, English markup first and Chinese second; the tail supplies the
    // remaining fields with their starting values.
    return w.editing.BuildSentenceMarkup(english, Editing::Phrases::FromPhraseLibrary) + u'#' + ToRecordText(chinese) +
           QStringLiteral("#0#0#############");
}

// The lesson file is read again before the sentences go in, so nothing written meanwhile is lost;
// a file that exists but cannot be read is never written over.
bool SelfBooks::AddSentences(const QString& book, int lesson, const std::vector<Pair>& pairs)
{
    QString added;
    // A pair without English is reported and skipped, while the others still go in.
    for (const Pair& pair : pairs) {
        if (pair.first.isEmpty())
            Tell(QStringLiteral("请输入英文！"));
        else
            added += NewSentenceRecord(pair) + u'*';
    }
    // Nothing usable was given, so the file is not touched.
    if (added.isEmpty())
        return false;
    const QString path = LessonPath(book, lesson);
    // An empty path counts as a failed read and takes the same way out; the message then names the
    // textbook, as there is no path to show.
    const FileText file = path.isEmpty() ? FileText{ReadStatus::Failed, {}, true} : LoadRichTextFile(path);
    if (file.status == ReadStatus::Failed || !file.clean) {
        Tell(QStringLiteral("无法读取课文文件，句子没有添加：\n") + QDir::toNativeSeparators(path.isEmpty() ? book : path));
        return false;
    }
    // A lesson file that does not exist yet starts as an empty text.
    QString text = file.status == ReadStatus::Ok ? file.text : QString();
    // The text must begin and end with one "*" before the records join it. An empty text becomes
    // "*", which already serves as its end, so adding "A*" gives "*A*"; "*X*" becomes "*X*A*".
    if (!text.startsWith(u'*'))
        text.prepend(u'*');
    if (!text.endsWith(u'*'))
        text += u'*';
    if (!WriteLessonFile(path, text + added)) {
        Tell(QStringLiteral("无法保存课文文件，句子没有添加：\n") + QDir::toNativeSeparators(path));
        return false;
    }
    // Changed only after the save, so a failure leaves the main window's choice alone; OpenPick
    // reads both.
    w.PickBook = book;
    w.PickIndex = lesson;
    OpenPick();
    return true;
}
