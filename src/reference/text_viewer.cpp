#include "reference/text_viewer.h"

#include "app/app.h"
#include "common/strings.h"
#include "platform/vb.h"
#include "reference/web_pages.h"

namespace {
// The two download lines of the voice-pack document, in the order of their pages.
const QString kDownloadLines[] = {QStringLiteral("离线语音包下载地址1（推荐）"),
                                  QStringLiteral("离线语音包下载地址2（备选）")};
}  // namespace

Form11::Form11() : ToolWindow("Form11.IconImage")
{
    Move(0, 0, 11985, 9000);
    DesignTitleBand(QStringLiteral("示例文本"), Label1, {90, 150, 420, 180, 11325});
    ExitCommand.Click = [] { app().Form11.Unload(); };
    RichTextBox1.SetContainer(this);
    RichTextBox1.Move(60, 510, 11880, 8430);
    RichTextBox1.SetScrollBars(platform::vbVertical);
    RichTextBox1.SetLocked(true);
    RichTextBox1.SetFont({QStringLiteral("新宋体"), 10.5f});
    // The box reports presses and releases only: a left-button release in it is its click.
    RichTextBox1.MouseUp = [this](int button, int, double, double) {
        if (button == platform::vbLeftButton)
            RichTextBox1_Click();
    };
}

void Form11::Form_Load()
{
    LoadFrame(QStringLiteral("face01.jpg"));
    CentreOnScreen();
}

void Form11::ShowDocument(platform::Form* owner, const QString& title, const QString& path)
{
    Label1.SetCaption(title);
    Show(platform::vbModeless, owner);
    if (!RichTextBox1.LoadFile(path))
        RichTextBox1.SetText(QStringLiteral("文件不存在"));
}

// A caret from just after a line's first character to just after its last opens that line's page;
// only the first occurrence of each line counts.
void Form11::RichTextBox1_Click()
{
    const QString text = RichTextBox1.Text();
    const int caret = RichTextBox1.SelStart();
    for (int page = 1; page <= 2; ++page) {
        const QString& line = kDownloadLines[page - 1];
        const int p = InStr(text, line);
        if (p > 0 && p - 1 < caret && caret < p + Len(line))
            OpenVoicePackPage(page);
    }
}
