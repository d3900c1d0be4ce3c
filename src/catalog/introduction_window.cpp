#include "catalog/introduction_window.h"

#include <QTextEdit>

#include "app/app.h"
#include "common/paths.h"
#include "common/rtf.h"
#include "platform/save_notice.h"
#include "platform/vb.h"

Form30::Form30()
{
    Design();
    RichTextBox1.LostFocus = [this] { RichTextBox1_LostFocus(); };
    ExitCommand.Click = [this] { ExitCommand_Click(); };
}

void Form30::Design()
{
    SetCaption(QStringLiteral("教材简介"));
    Move(0, 0, 5670, 7200);
    IconImage(Form30::kIconTemplate).SetContainer(this);
    IconImage(Form30::kIconTemplate).SetVisible(false);
    IconImage.Load(Form30::kFaceIcon);
    IconImage(Form30::kFaceIcon).Move(90, 120, 240, 240);
    IconImage(Form30::kFaceIcon).SetStretch(true);
    IconImage(Form30::kFaceIcon).SetVisible(true);
    Label1.SetContainer(this);
    Label1.SetBackStyle(platform::vbTransparent);
    Label1.SetAutoSize(true);
    Label1.SetFont({QStringLiteral("新宋体"), 9, true});
    Label1.SetForeColor(platform::vbWhite);
    Label1.SetCaption(QStringLiteral("教材简介"));
    Label1.Move(390, 135);
    ExitCommand.SetContainer(this);
    ExitCommand.Move(5025, 0, 645, 315);
    Shape1.SetContainer(this);
    Shape1.SetBorderColor(0x00D2BAA3);
    RichTextBox1.SetContainer(this);
    RichTextBox1.Move(75, 538, 5520, 6570);
    RichTextBox1.SetScrollBars(platform::vbVertical);
}

void Form30::Form_Load()
{
    IconImage(Form30::kFaceIcon).LoadPicture(ProgramPath(QStringLiteral("\\Bitmap\\SenRead.gif")));
    LoadFrame(QStringLiteral("face07.jpg"));
    CentreOnScreen();
    FrameEditor();
}

// The editor's outline lies 15 twips (scaled) outside it on every side.
void Form30::FrameEditor()
{
    const double r = Ratio();
    Shape1.Move(RichTextBox1.Left() - 15 * r, RichTextBox1.Top() - 15 * r, RichTextBox1.Width() + 30 * r,
                RichTextBox1.Height() + 30 * r);
}

QString Form30::IntroductionPath() const
{
    return ProgramPath(QStringLiteral("\\Book\\") + SafeName(course_) + QStringLiteral("\\Book.rtf"));
}

void Form30::OpenIntroduction(platform::Form* owner, const QString& course)
{
    if (!course_.isEmpty() && course != course_)
        SaveIntroduction();
    course_ = course;
    Show(platform::vbModeless, owner);
    const QString path = IntroductionPath();
    const FileBytes file = ReadFileBytes(path);
    if (file.status == ReadStatus::Missing && !path.isEmpty())
        SaveRichTextFile(path, QString());
    writable_ = !path.isEmpty() && file.status != ReadStatus::Failed;
    RichTextBox1.SetText(QString());
    if (writable_)
        RichTextBox1.LoadFile(path);
}

// The editor's document as the rich-text control writes it, formatting included.
void Form30::SaveIntroduction()
{
    const QString path = IntroductionPath();
    if (!writable_ || path.isEmpty())
        return;
    auto* edit = qobject_cast<QTextEdit*>(RichTextBox1.Widget());
    const bool saved = edit ? SaveRichDocument(path, *edit->document()) : RichTextBox1.SaveFile(path);
    platform::TellIfUnsaved(saved, path);
}

void Form30::RichTextBox1_LostFocus()
{
    SaveIntroduction();
}

void Form30::ExitCommand_Click()
{
    SaveIntroduction();
    app().Form30.Unload();
}
