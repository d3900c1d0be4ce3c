#include "lesson/lesson.h"

#include "app/app.h"
#include "app/form1.h"
#include "common/records.h"
#include "menus/menu_holder.h"
#include "video/subtitle_bar.h"

namespace {
// New words are marked by colour alone; with highlighting off they take a near-black that is
// still not the template's colour.
constexpr platform::VbColor kPlainNewWord = platform::RGB(2, 2, 2);
}  // namespace

// The labels of sentence n's tokens, then its end token, whose caption is the record from its
// first "#" on; k counts the labels of the lesson.
void Lesson::BuildTokens(int n, const QStringList& tokens, int& k)
{
    Form2& menus = app().Form2();
    for (const QString& token : tokens) {
        ++k;
        if (k > w.LastWordCount) {
            w.AllWordTextLabel.Load(k);
            w.AllWordLine.Load(k);
        }
        const bool newWord = IsWordToken(token) && token.contains(u'◆');
        if (newWord)
            menus.nlf(4).Visible = menus.nlf(3).Checked;
        // Past the full text's last label a token has no label to write to.
        if (!w.AllWordTextLabel.Exists(k))
            continue;
        platform::Label& label = w.AllWordTextLabel(k);
        label.SetAutoSize(true);
        label.SetCaption(TokenText(token));
        if (newWord)
            label.SetForeColor(menus.nlf(3).Checked ? w.WordColor : kPlainNewWord);
        raised_.push_back(&label);
    }
    ++k;
    if (k > w.LastWordCount) {
        w.AllWordTextLabel.Load(k);
        w.AllWordLine.Load(k);
    }
    const QString& record = w.BasicLabel(n).Caption();
    if (w.AllWordTextLabel.Exists(k)) {
        platform::Label& end = w.AllWordTextLabel(k);
        end.SetAutoSize(false);
        const qsizetype hash = record.indexOf(u'#');
        end.SetCaption(hash < 0 ? QString() : record.mid(hash));
        end.SetWidth(15 * w.DpiRatio);
    }
    if (w.ShowLessonMode == 0 && IsKeySentence(record))
        MarkKeySentence(k);
    w.AllWordCount = k;
}

// A key sentence's labels, and the end token before them, are opaque: on the key-sentence
// colour while highlighting is on, on the page colour (plain, but still marked) while it is off.
// AllWordCount still holds the previous sentence's end token (0 before the first sentence), where
// the walk back stops: past the last label the array holds there are no captions to stop at, and
// a walk looking for one crossed every missing label back into the labels of a sentence before.
void Lesson::MarkKeySentence(int endToken)
{
    const bool plain = w.TM25 == QStringLiteral("0");
    const platform::VbColor page = w.AllWordTextPicture.BackColor();
    platform::Label& templ = w.AllWordTextLabel(0);
    templ.SetBackColor(plain ? page : w.SenColor);
    templ.SetBackStyle(platform::vbTransparent);
    const int last = qMin(endToken - 1, w.AllWordTextLabel.UBound());
    for (int j = last; j >= qMax(w.AllWordCount, 1); --j) {
        platform::Label& label = w.AllWordTextLabel(j);
        label.SetBackStyle(platform::vbOpaque);
        if (plain)
            label.SetBackColor(page);
    }
}

// The word arrays of the practice panels and the subtitle bar reach the longest sentence.
void Lesson::GrowPanelWordArrays()
{
    if (w.SenWordLabel.UBound() >= w.LongestSenSize)
        return;
    Form15& subtitles = app().Form15();
    for (int j = 1; j <= w.LongestSenSize; ++j) {
        w.SenWordLabel.Load(j);
        w.RecordWordLabel.Load(j);
        w.ClickWordLabel.Load(j);
        w.ClickWordLine.Load(j);
        w.WriteWordLabel.Load(j);
        w.WriteWordLine.Load(j);
        subtitles.Label1.Load(j);
        w.CurrentWordSenLabel.Load(j);
        w.CurrentWordSenLine.Load(j);
        w.OrderLabel.Load(j);
        w.OrderLine.Load(j);
        w.BackLabel.Load(j);
        w.BackLine.Load(j);
        w.ShowClickLabel.Load(j);
    }
}
