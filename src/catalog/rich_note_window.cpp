/*
 * Shows one rich-text file at a time in a tool window and writes it back without a save button.
 * OpenNote loads a path and decides whether it may be written; SaveNote runs when the editor loses
 * focus, on exit and before a different path is opened. Both rely on path_ and writable_.
 */
#include "catalog/rich_note_window.h"

#include <QDir>
#include <QTextEdit>

#include "common/rtf.h"
#include "common/text_file.h"
#include "platform/msgbox.h"
#include "platform/save_notice.h"
#include "platform/vb.h"

RichNoteWindow::RichNoteWindow(const Design& d) : ToolWindow("RichNoteWindow.IconImage")
{
    Move(0, 0, d.width, d.height);
    DesignTitleBand(d.title, Label1, {d.iconLeft, d.iconTop, d.titleLeft, d.titleTop, d.width - 645});
    Shape1.SetContainer(this);
    Shape1.SetBorderColor(0x00D2BAA3);
    RichTextBox1.SetContainer(this);
    RichTextBox1.Move(d.editLeft, d.editTop, d.editWidth, d.editHeight);
    RichTextBox1.SetScrollBars(platform::vbVertical);
    RichTextBox1.LostFocus = [this] { RichTextBox1_LostFocus(); };
    ExitCommand.Click = [this] { ExitCommand_Click(); };
}

void RichNoteWindow::LoadNoteFrame(const QString& face)
{
    LoadFrame(face);
    CentreOnScreen();
    PlaceOutline(Shape1, RichTextBox1);
}

void RichNoteWindow::OpenNote(platform::Form* owner, const QString& path)
{
    // The editor still holds the text of the old path_, so it is written before path_ changes.
    if (!path_.isEmpty() && path != path_)
        SaveNote();
    path_ = path;
    const FileText file = LoadRichTextFile(path, RichFileType::Rtf, kMaxShownFileBytes);
    // Only a read that did not fail and came back clean may be written back; otherwise a partly
    // loaded text could replace the full file.
    writable_ = !path.isEmpty() && file.status != ReadStatus::Failed && file.clean;
    if (file.tooLarge) {
        platform::TellTooLarge(path);
        return;
    }
    Show(platform::vbModeless, owner);
    // The empty file is created before LoadFile reads the same path below.
    if (file.status == ReadStatus::Missing && !path.isEmpty())
        platform::TellIfUnsaved(SaveRichTextFile(path, QString()), path);
    RichTextBox1.SetText(QString());
    if (file.status != ReadStatus::Failed)
        RichTextBox1.LoadFile(path);
    RichTextBox1.SetLocked(!writable_);
    if (!writable_ && !path.isEmpty())
        platform::MsgBox(QStringLiteral("文件无法完整读取，为免覆盖该文件，这里不能修改：\n%1").arg(QDir::toNativeSeparators(path)),
                         platform::vbExclamation, QStringLiteral("提示"));
}

// The editor's document as the rich-text control writes it, formatting included.
void RichNoteWindow::SaveNote()
{
    if (!writable_ || path_.isEmpty())
        return;
    auto* edit = qobject_cast<QTextEdit*>(RichTextBox1.Widget());
    const bool saved = edit ? SaveRichDocument(path_, *edit->document()) : RichTextBox1.SaveFile(path_);
    platform::TellIfUnsaved(saved, path_);
}

void RichNoteWindow::RichTextBox1_LostFocus()
{
    SaveNote();
}

void RichNoteWindow::ExitCommand_Click()
{
    // Saving comes first because UnloadWindow, supplied by the derived class, ends the window.
    SaveNote();
    UnloadWindow();
}
