#include "lesson/lesson.h"

#include "app/app.h"
#include "app/form1.h"
#include "common/records.h"
#include "common/strings.h"

// The sets of the previous lesson are hidden, not destroyed; their captions stay.
void Lesson::ResetSentenceSets()
{
    for (int k = 1; k <= w.BasicLabel.UBound(); ++k) {
        w.BasicLabel(k).SetVisible(false);
        w.EnglishTextLabel(k).SetVisible(false);
        w.Text2(k).SetVisible(false);
        w.ChineseTextLabel(k).SetVisible(false);
        w.ChinesePointLabel(k).SetVisible(false);
        w.SenLine(k).SetVisible(false);
        w.HornImage(k).SetVisible(false);
        w.NoteImage(k).SetVisible(false);
        w.KeyImage(k).SetVisible(false);
        w.SenNumLabel(k).SetVisible(false);
        w.AllVoiceImage(k).SetVisible(false);
        w.Label3(k).SetVisible(false);
        w.AllChineseLabel(k).SetVisible(false);
        w.EnglishTextLabel(k).SetFontSize(w.EnglishTextLabel(0).FontSize());
        w.Text2(k).SetFontSize(w.Text2(0).FontSize());
        w.ChineseTextLabel(k).SetFontSize(w.ChineseTextLabel(0).FontSize());
        w.ChinesePointLabel(k).SetFontSize(w.ChinesePointLabel(0).FontSize());
    }
}

void Lesson::ResetWordLabels()
{
    const platform::Label& templ = w.AllWordTextLabel(0);
    for (int j = 1; j <= w.AllWordTextLabel.UBound(); ++j) {
        platform::Label& label = w.AllWordTextLabel(j);
        label.SetVisible(false);
        label.SetForeColor(templ.ForeColor());
        label.SetFontSize(templ.FontSize());
        w.AllWordLine(j).SetVisible(false);
        label.SetBackColor(w.SenColor);
        label.SetBackStyle(platform::vbTransparent);
    }
}

// One pass over the records: the set of each sentence, its tokens in the full text.
void Lesson::BuildSentences()
{
    w.WriteTotal = 0;
    w.AllSenCount = 0;
    w.AllWordCount = 0;
    raised_.clear();
    const int count = int(Val(w.SenCountLabel.Caption()));
    qsizetype cursor = 0;
    int k = 0;
    for (int n = 1; n <= count; ++n) {
        const qsizetype next = w.LessonData.indexOf(u'*', cursor + 1);
        if (next < 0)
            break;
        const QString record = w.LessonData.mid(cursor + 1, next - cursor - 1);
        cursor = next;
        if (n > w.LastSenCount)
            CreateSentenceSet(n);
        FillSentenceSet(n, CompleteRecord(record), k);
    }
    platform::RaiseInOrder(raised_);
    raised_.clear();
    MapFilteredView();
}

void Lesson::CreateSentenceSet(int n)
{
    w.BasicLabel.Load(n);
    w.EnglishTextLabel.Load(n);
    if (w.Text2.Load(n))
        w.Text2(n).SetNoContextMenu(true);
    w.ChineseTextLabel.Load(n);
    w.ChinesePointLabel.Load(n);
    w.SenLine.Load(n);
    w.HornImage.Load(n);
    w.NoteImage.Load(n);
    w.KeyImage.Load(n);
    w.SenNumLabel.Load(n);
    w.AllVoiceImage.Load(n);
    w.Label3.Load(n);
    w.AllChineseLabel.Load(n);
}

void Lesson::FillSentenceSet(int n, const QString& record, int& k)
{
    w.BasicLabel(n).SetCaption(record);
    const QString english = RecordField(record, 1), chinese = RecordField(record, 2);
    const QString score = RecordField(record, 6), speaker = RecordField(record, 12);
    if (!score.isEmpty()) {
        w.WriteCountLabel.SetCaption(CStr(qint64(Val(w.WriteCountLabel.Caption())) + 1));
        w.WriteTotal += Val(score);
    }
    platform::Label& line = w.EnglishTextLabel(n);
    line.SetAutoSize(true);
    line.SetBackStyle(platform::vbTransparent);
    w.CharLabel.Load(n);
    w.CharLabel(n).SetCaption(speaker.isEmpty() ? QString() : speaker + u':');
    w.MaxCharWidth = qMax(w.MaxCharWidth, w.CharLabel(n).Width());

    const QStringList tokens = MarkupTokens(english);
    QString shown;
    for (const QString& token : tokens)
        shown += TokenText(token);
    w.Text2(n).SetBackColor(w.AllWordTextPicture.BackColor());
    line.SetCaption(shown);
    w.Text2(n).SetText(shown);
    BuildTokens(n, tokens, k);
    // The text page places a sentence at its end token in the full text: a sentence past the full
    // text's last label has no place there and stays off the page, where it lay at the page's top
    // with every other such sentence, over its first lines, and made every paint of it slow.
    const bool placed = w.AllWordTextLabel.Exists(k);
    line.SetVisible(placed);
    w.Text2(n).SetVisible(placed);

    w.ChineseTextLabel(n).SetCaption(chinese);
    w.ChineseTextLabel(n).SetVisible(placed);
    w.AllChineseLabel(n).SetCaption(chinese);
    w.HornImage(n).SetVisible(placed);
    line.SetLeft(w.EnglishTextLabel(0).Left());
    w.Text2(n).SetLeft(w.Text2(0).Left());
    raised_.push_back(&w.NoteImage(n));
    w.NoteImage(n).SetVisible(!Trim(RecordField(record, 5)).isEmpty());
    w.AllSenCount = n;
    raised_.push_back(&w.KeyImage(n));
    w.KeyImage(n).SetVisible(w.ShowLessonMode == 0 && IsKeySentence(record));
}

// A filtered view keeps the whole lesson's records in Label2 and maps each shown record to its
// place there, so that saving changes the right sentence of the whole lesson.
void Lesson::KeepWholeLesson()
{
    for (int i = 1; i <= w.AllSenCount; ++i) {
        w.Label2.Load(i);
        w.Label2(i).SetCaption(w.BasicLabel(i).Caption());
    }
    w.FullSenCount = w.AllSenCount;
}

void Lesson::MapFilteredView()
{
    w.FilterIndex.clear();
    w.FilteredView = w.CurrentKeyMode;
    if (!w.CurrentKeyMode)
        return;
    int j = 1;
    for (int n = 1; n <= w.AllSenCount; ++n) {
        const QString& record = w.BasicLabel(n).Caption();
        int at = j;
        while (at <= w.FullSenCount && w.Label2(at).Caption() != record)
            ++at;
        if (at <= w.FullSenCount) {
            w.FilterIndex.push_back(at);
            j = at + 1;
        } else {
            w.FilterIndex.push_back(0);
        }
    }
}
