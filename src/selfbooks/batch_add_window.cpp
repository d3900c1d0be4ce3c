/*
 * Turns a pasted text into English and Chinese pairs and adds them with one call of
 * SelfBooks::AddSentences. BatchLines cuts the text into lines, and Command1_Click pairs
 * neighbours in the order of the chosen option and takes the target lesson from the add-sentence
 * window. The option lives on in TM5 between openings, and InputLoad is set on load and reset on
 * unload.
 */
#include "selfbooks/batch_add_window.h"


#include "app/app.h"
#include "app/form1.h"
#include "common/strings.h"
#include "platform/color.h"
#include "platform/msgbox.h"
#include "platform/place_controls.h"
#include "platform/vb.h"
#include "selfbooks/add_sentence_window.h"

namespace {
void Tell(const QString& message)
{
    platform::MsgBox(message, platform::vbInformation, QStringLiteral("提示"));
}

// The pasted lines: blanks trimmed from the text's two ends, every CR LF, lone LF and "*" a line
// break, blank lines dropped (a line of blanks or tabs stays a line).
QStringList BatchLines(const QString& text)
{
    // AddSentences ends each record with "*", so a "*" inside a line would split its sentence;
    // here it breaks the line instead. "Hi", CR LF, "你好" becomes "*Hi*你好*", which splits into four
    // parts, and the empty first and last are dropped below.
    QString t = u'*' + Trim(text) + u'*';
    // CR LF goes before the lone LF; the other way round, a CR would stay at the end of each line.
    t = Replace(t, QStringLiteral("\r\n"), QStringLiteral("*"));
    t = Replace(t, QStringLiteral("\n"), QStringLiteral("*"));
    QStringList lines = t.split(u'*');
    lines.removeAll(QString());
    return lines;
}
}  // namespace

Form10::Form10()
{
    Design();
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [] { app().Form10.Unload(); };
    ExitCommand.Click = [] { app().Form10.Unload(); };
    Option1.Click = [this] { Option_Click(true); };
    Option2.Click = [this] { Option_Click(false); };
    Label7.Click = [this] { Label7_Click(); };
}

void Form10::Design()
{
    DesignFrame(QStringLiteral("批量添加句子"), 12000, 9000, 90, 135, 390, 150);
    platform::PlaceLabel(Label2, *this, QString(), 180, 615);
    DesignLink(Label7, QStringLiteral("查看示例文本"), 10635, 600);
    DesignTextBox(Text1, QStringLiteral("新宋体"), 10.5f, 105, 930, 11775, 7485);
    Text1.SetBorderStyle(platform::vbFixedSingle);
    Text1.SetScrollBars(platform::vbVertical);
    platform::PlaceLabel(Label3, *this, QStringLiteral("格式选择："), 255, 8595);
    const struct
    {
        platform::OptionButton& option;
        const char* caption;
        double left, top, width, height;
    } options[] = {{Option1, "英上中下", 1320, 8505, 1170, 390}, {Option2, "中上英下", 2625, 8520, 1215, 345}};
    for (const auto& o : options) {
        o.option.SetContainer(this);
        o.option.SetCaption(QString::fromUtf8(o.caption));
        o.option.SetBackColor(platform::RGB(240, 247, 255));
        o.option.SetFont({QStringLiteral("新宋体"), 9});
        o.option.Move(o.left, o.top, o.width, o.height);
    }
    platform::PlaceButton(Command1, *this, QStringLiteral("确定"), 9075, 8505, 1365, 390);
    platform::PlaceButton(Command2, *this, QStringLiteral("取消"), 10485, 8505, 1380, 390);
}

void Form10::Form_Load()
{
    LoadEditorFrame(QStringLiteral("face01.jpg"));
    Form1& w = app().Form1();
    w.InputLoad = 1;
    // Any value other than "0", an empty one included, selects Chinese first.
    if (w.TM5 == QStringLiteral("0"))
        Option1.SetValue(true);
    else
        Option2.SetValue(true);
    // Called directly, so the format line and TM5 are right whether or not SetValue raised a
    // click.
    Option_Click(Option1.Value());
}

void Form10::Form_Unload(int&)
{
    // The main window may no longer be loaded when this one closes, so it is asked for without
    // being taken for granted.
    if (Form1* w = app().Form1.IfLoaded())
        w->InputLoad = 0;
}

void Form10::Option_Click(bool englishFirst)
{
    Label2.SetCaption(englishFirst ? QStringLiteral("文本格式：一行英文，一行中文，英文在上，中文在下")
                                   : QStringLiteral("文本格式：一行中文，一行英文，中文在上，英文在下"));
    app().Form1().TM5 = englishFirst ? QStringLiteral("0") : QStringLiteral("1");
}

void Form10::Label7_Click()
{
    // The sample follows the option now selected: 1.txt for English first, 2.txt for Chinese
    // first.
    app().Form1().reference.ShowInformation(QStringLiteral("示例文本"), Option1.Value()
                                                                     ? QStringLiteral("\\SETTING\\1.txt")
                                                                     : QStringLiteral("\\SETTING\\2.txt"));
}

// Complete pairs go into the add-sentence window's lesson in one save; a last line without its
// partner is told and left out. The main window is minimised meanwhile. A failed save keeps the
// pasted text and both windows.
void Form10::Command1_Click()
{
    // Checked before anything is minimised, so a refusal leaves the windows as they are.
    if (!Text1.Text().contains(QStringLiteral("\r\n"))) {
        Tell(QStringLiteral("格式不正确！"));
        return;
    }
    Tell(QStringLiteral("课文转换需要一定时间，请耐心等待，在此期间软件将会自动最小化，您可以进行其他工作，转换完成后自动恢复界面。"));
    Form1& w = app().Form1();
    w.layout.MiniCommand_Click();
    const QStringList lines = BatchLines(Text1.Text());
    const bool englishFirst = Option1.Value();
    std::vector<SelfBooks::Pair> pairs;
    for (qsizetype i = 0; i + 1 < lines.size(); i += 2)
        pairs.push_back(englishFirst ? SelfBooks::Pair{lines[i], lines[i + 1]} : SelfBooks::Pair{lines[i + 1], lines[i]});
    Form8& adder = app().Form8();
    // With no pairs AddSentences is not called, and added is false without a failure; the test
    // below therefore checks both.
    const bool added = !pairs.empty() && w.selfbooks.AddSentences(adder.Book(), adder.Lesson(), pairs);
    // Undoes the minimising on each way out, before the outcome is looked at.
    w.SetWindowState(platform::vbNormal);
    if (!pairs.empty() && !added) {
        w.layout.WinMax();
        return;
    }
    // From here on the pairs are saved or there were none, so the text can go. Both windows are
    // hidden before the messages appear.
    Text1.SetText(QString());
    Hide();
    adder.Hide();
    w.layout.WinMax();
    if (lines.size() % 2 == 1)
        Tell(QStringLiteral("最后一行没有与之配对的一行，没有添加：\n") + lines.last());
    // A failed save has returned above, so not added means no pairs. A single line has just been
    // reported as unpaired; only a text without lines gets the last message.
    if (added)
        Tell(QStringLiteral("批量添加句子完成！"));
    else if (lines.size() % 2 == 0)
        Tell(QStringLiteral("没有可以添加的句子。"));
    // Unloading comes last, after the final use of adder.
    app().Form8.Unload();
    app().Form10.Unload();
}
