#include "textview/textview.h"

#include "app/app.h"
#include "app/form1.h"
#include "common/records.h"
#include "menus/menu_holder.h"
#include "platform/msgbox.h"

// The key-sentence items of the popup menus: hidden (or disabled) while a filter is on.
void TextView::SetFilterMenus(bool filtered)
{
    Form2& menus = app().Form2();
    if (filtered) {
        menus.ShowTextMode(0).Checked = false;
        menus.ShowTextMode(1).Checked = true;
    }
    for (platform::Menu* item : {&menus.ShowTextMode(3), &menus.SetKeySen, &menus.ymk(0), &menus.ymk(1), &menus.ymk(2),
                                 &menus.ymk(3), &menus.ymk(4), &menus.ymk(7), &menus.SetSenColor})
        item->Visible = !filtered;
    menus.WordSetSen.Enabled = !filtered;
    menus.WebListWord(4).Enabled = !filtered;
}

void TextView::ShowWholeTextMenus()
{
    Form2& menus = app().Form2();
    w.ShowLessonMode = 0;
    menus.ShowTextMode(0).Checked = true;
    menus.ShowTextMode(1).Checked = false;
    SetFilterMenus(false);
    menus.ShowKeySen.Visible = true;
}

// The refused filter's menus go back to the whole text; the colour and word items stay as they are.
void TextView::RestoreKeySenMenuJob()
{
    w.Timer25(kRestoreKeySenMenuJob).SetEnabled(false);
    w.ShowLessonMode = 0;
    Form2& menus = app().Form2();
    menus.ShowTextMode(0).Checked = true;
    menus.ShowTextMode(1).Checked = false;
    menus.ShowKeySen.Visible = true;
    menus.SetKeySen.Visible = true;
    for (int k : {0, 1, 2, 3, 4, 7})
        menus.ymk(k).Visible = true;
    menus.ShowTextMode(3).Visible = true;
}

// The filtered lesson text: "*", then every kept record of the whole lesson followed by "*". The
// whole lesson is the shown text, or the kept copies while a filter is already on, so choosing a
// filter again never loses a sentence. False, with nothing built, when no record is kept.
bool TextView::BuildFilteredText(const QString& mark, bool keyOnly)
{
    QStringList records;
    if (w.FilteredView) {
        for (int i = 1; i <= w.FullSenCount; ++i)
            records << w.Label2(i).Caption();
    } else {
        for (int i = 1; i <= ListRecordCount(w.LessonData); ++i)
            records << ListRecord(w.LessonData, i);
    }
    QString text = QStringLiteral("*");
    bool any = false;
    for (const QString& record : records)
        if (keyOnly ? IsKeySentence(record) : record.contains(mark)) {
            text += record + u'*';
            any = true;
        }
    if (any)
        w.PointSenText = text;
    return any;
}

void TextView::RunLoaderOnFilteredText()
{
    SetFilterMenus(true);
    w.ShowLessonMode = 1;
    w.CurrentKeyMode = true;
    w.lesson.msx();
    w.CurrentKeyMode = false;
}

// Key sentences are the records that end with "@#". A lesson without one never enters the
// filter: the learner is told, the key-sentence selector opens, and the menus return to the
// whole text 300 ms later.
void TextView::ShowKeySen()
{
    if (!BuildFilteredText(QString(), true)) {
        platform::MsgBox(QStringLiteral("当前课文中没有重点句，只能使用“显示全文”模式，请添加重点句后选择“只显示重点句”模式。"),
                         platform::vbInformation, QStringLiteral("提示"));
        w.notebook.ShowKeySenSelector();
        w.Timer25(kRestoreKeySenMenuJob).SetEnabled(true);
        app().Form2().WordSetSen.Enabled = true;
        return;
    }
    w.LessonData = w.PointSenText;
    RunLoaderOnFilteredText();
}

void TextView::ShowWordSen()
{
    if (!BuildFilteredText(QStringLiteral("◆"), false)) {
        platform::MsgBox(QStringLiteral("当前课文中没有生词，系统将自动切换回“显示全文”模式，请用Crtl+鼠标点击设置重点句，然后再选择“只显示重点句”模式"),
                         platform::vbInformation, QStringLiteral("提示"));
        w.Timer25(kRestoreKeySenMenuJob).SetEnabled(true);
        return;
    }
    w.LessonData = w.PointSenText;
    RunLoaderOnFilteredText();
}

void TextView::wsd()
{
    RunLoaderOnFilteredText();
}

// Back to the whole text: the lesson is read again from its file, which the filtered view kept
// whole; with key-sentence highlighting off no word keeps a highlight.
void TextView::ShowAllSen()
{
    SetFilterMenus(false);
    w.LessonData = w.LastData;
    w.lesson.LoadData();
    if (w.TM25 != QStringLiteral("0"))
        return;
    const platform::VbColor page = w.AllWordTextPicture.BackColor();
    platform::Label& templ = w.AllWordTextLabel(0);
    templ.SetBackStyle(platform::vbOpaque);
    templ.SetBackColor(page);
    templ.SetBackStyle(platform::vbTransparent);
    for (int k = 1; k <= w.AllWordCount; ++k)
        if (w.AllWordTextLabel(k).BackStyle() == platform::vbOpaque)
            w.AllWordTextLabel(k).SetBackColor(page);
}
