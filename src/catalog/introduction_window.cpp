#include "catalog/introduction_window.h"

#include <QTextEdit>

#include <initializer_list>

#include "app/app.h"
#include "common/paths.h"
#include "common/rtf.h"
#include "platform/screen.h"
#include "platform/vb.h"

namespace {
// Away from 96 pixels per inch a tool window keeps its size in pixels: its place, size and font
// and every control's place, size and font are multiplied by 1440 / dpi / 15.
double DisplayRatio()
{
    const int dpi = platform::Screen::LogicalDpi();
    return dpi > 0 ? 1440.0 / dpi / 15.0 : 1.0;
}

void ScaleControl(platform::Control& c, double ratio)
{
    c.Move(c.Left() * ratio, c.Top() * ratio, c.Width() * ratio, c.Height() * ratio);
    c.SetFontSize(float(c.FontSize() * ratio));
}
}  // namespace

Form30::Form30()
{
    Design();
    RichTextBox1.LostFocus = [this] { RichTextBox1_LostFocus(); };
    ExitCommand.Click = [this] { ExitCommand_Click(); };
    MouseDown = [this](int, int, double x, double y) { pressX_ = x, pressY_ = y; };
    MouseMove = [this](int button, int, double x, double y) {
        if (button == platform::vbLeftButton)
            Move(Left() - pressX_ + x, Top() - pressY_ + y);
    };
}

void Form30::Design()
{
    SetBorderStyle(0);
    ShowInTaskbar = false;
    SetCaption(QStringLiteral("教材简介"));
    SetToolWindow(true);
    Move(0, 0, 5670, 7200);
    IconImage(0).SetContainer(this);
    IconImage(0).SetVisible(false);
    IconImage.Load(24);
    IconImage(24).Move(90, 120, 240, 240);
    IconImage(24).SetStretch(true);
    IconImage(24).SetVisible(true);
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
    LoadPicture(ProgramPath(QStringLiteral("\\Bitmap\\face07.jpg")));
    IconImage(24).LoadPicture(ProgramPath(QStringLiteral("\\Bitmap\\SenRead.gif")));
    ratio_ = DisplayRatio();
    if (platform::Screen::LogicalDpi() != 96)
        ScaleForDisplay();
    const QRectF screen(0, 0, platform::Screen::Width(), platform::Screen::Height());
    Move((screen.width() - Width()) / 2, (screen.height() - Height()) / 2);
    FrameEditor(ratio_);
}

void Form30::ScaleForDisplay()
{
    Move(Left() * ratio_, Top() * ratio_, Width() * ratio_, Height() * ratio_);
    SetFontSize(float(FontSize() * ratio_));
    for (platform::Control* c : std::initializer_list<platform::Control*>{
             &IconImage(24), &Label1, &ExitCommand, &RichTextBox1, &Shape1})
        ScaleControl(*c, ratio_);
}

void Form30::FrameEditor(double ratio)
{
    Shape1.Move(RichTextBox1.Left() - 15 * ratio, RichTextBox1.Top() - 15 * ratio,
                RichTextBox1.Width() + 30 * ratio, RichTextBox1.Height() + 30 * ratio);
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
    if (auto* edit = qobject_cast<QTextEdit*>(RichTextBox1.Widget()))
        SaveRichDocument(path, *edit->document());
    else
        RichTextBox1.SaveFile(path);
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
