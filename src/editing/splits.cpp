#include "editing/editing.h"

#include "app/app.h"
#include "app/form1.h"
#include "common/records.h"
#include "common/strings.h"
#include "editing/phrase_adder.h"
#include "editing/sentence_splitter.h"
#include "platform/msgbox.h"
#include "platform/vb.h"
#include "video/video_form.h"
#include "wordcard/word_card.h"

namespace {
bool Tell(const QString& message)
{
    platform::MsgBox(message, platform::vbInformation, QStringLiteral("提示"));
    return false;
}

// The text before and after the first `mark`.
struct Halves
{
    QString before, after;
};
Halves CutAt(const QString& text, QChar mark)
{
    const qsizetype at = text.indexOf(mark);
    return {text.left(at), text.mid(at + 1)};
}

// A sentence without times holds "0" for both its start and its end.
bool Untimed(const QString& start, const QString& end)
{
    return start == QStringLiteral("0") && end == QStringLiteral("0");
}
}  // namespace

// The backup engine's whole milliseconds, or the media player's position.
double Editing::PlayerSeconds()
{
    if (w.Option3.Value())
        return double(w.MMControl2.Position()) / 1000.0;
    return app().VideoForm().WindowsMediaPlayer1.controls.currentPosition();
}

void Editing::TakeCutTime()
{
    if (Form12* splitter = app().Form12.IfLoaded())
        splitter->Text10.SetText(CStr(PlayerSeconds()));
}

// The sentence gives way to two: the English and the Chinese cut at their first "*", the first
// half from the old start to the cut time, the second from there to the old end, each with the
// rest of the old record. A timed sentence takes a cut time inside it; an untimed one keeps both
// halves untimed, and a cut time taken or typed for it is told unused.
void Editing::SplitSentence()
{
    Form12* splitter = app().Form12.IfLoaded();
    if (!splitter)
        return;
    const QString english = splitter->Text7.Text(), chinese = splitter->Text9.Text();
    if (!english.contains(u'*')) {
        Tell(QStringLiteral("请在英文句子中输入分隔符！"));
        return;
    }
    if (!chinese.contains(u'*')) {
        Tell(QStringLiteral("请在中文句子中输入分隔符！"));
        return;
    }
    QString record;
    if (!TargetRecord(splitter->Target(), record))
        return;
    const QString start = RecordField(record, 3), end = RecordField(record, 4);
    const int fourth = NthSeparator(record, u'#', 4);
    QString cut = start;
    const bool untimed = Untimed(start, end);
    if (!untimed && !CutTimeInside(splitter->Text10.Text(), start, end, cut))
        return;
    if (fourth == 0) {
        Tell(QStringLiteral("要修改的句子已不在当前打开的课文中，修改没有保存。"));
        return;
    }
    const QString rest = Mid(record, fourth);
    splitter->Label4.SetVisible(true);
    const Halves e = CutAt(english, u'*'), c = CutAt(chinese, u'*');
    const QString first = BuildSentenceMarkup(e.before) + u'#' + ToRecordText(c.before) + u'#' + start + u'#' + cut + rest;
    const QString second = BuildSentenceMarkup(e.after) + u'#' + ToRecordText(c.after) + u'#' + cut + u'#' + end + rest;
    if (!WriteReplacedRecords(splitter->Target().index, 1, {first, second})) {
        splitter->Label4.SetVisible(false);
        return;
    }
    const QString typedCut = Trim(splitter->Text10.Text());
    splitter->Hide();
    ReloadAt(w.FilteredView ? w.f : splitter->Target().index);
    if (untimed && !typedCut.isEmpty() && typedCut != QStringLiteral("0"))
        Tell(QStringLiteral("当前句子没有时间，无法按语音截取。"));
    Tell(QStringLiteral("句子修改完毕"));
    app().Form12.Unload();
}

// The cut time as a number strictly between the sentence's start and end.
bool Editing::CutTimeInside(const QString& typed, const QString& start, const QString& end, QString& cut)
{
    if (Trim(typed) == QStringLiteral("0"))
        return Tell(QStringLiteral("请点击朗读按钮，朗读至分隔符时点击“语音截取”按钮"));
    double seconds = 0;
    if (!CDbl(typed, seconds))
        return Tell(QStringLiteral("语音截取点必须是数字，请重新截取。"));
    if (seconds <= Val(start) || seconds >= Val(end))
        return Tell(QStringLiteral("语音截取点必须在当前句的开始点和结束点之间，请重新截取。"));
    cut = CStr(seconds);
    return true;
}

void Editing::OpenPhraseAdder()
{
    w.WordEditMode = true;
    app().Form13().Show(platform::vbModeless, &w);
    w.wordcard.HideCard();
}

// The bracketed words become one token whose shown text and base form are the words as typed; the
// text around them is built anew; the Chinese and every later field stay.
void Editing::AddPhrase()
{
    Form13* adder = app().Form13.IfLoaded();
    if (!adder)
        return;
    const QString text = adder->Text4.Text();
    const qsizetype open = text.indexOf(u'['), close = text.indexOf(u']');
    if (open < 0)
        return void(Tell(QStringLiteral("请在需要添加的词组前面输入“[”")));
    if (close < 0)
        return void(Tell(QStringLiteral("请在需要添加的词组后面输入“]”")));
    if (close < open)
        return void(Tell(QStringLiteral("“]”必须在“[”之后")));
    if (text.mid(open + 1, 1) == QStringLiteral(" "))
        return void(Tell(QStringLiteral("“[”之后不能有空格")));
    if (text.mid(close - 1, 1) == QStringLiteral(" "))
        return void(Tell(QStringLiteral("“]”之前不能有空格")));
    const QString phrase = ToRecordText(text.mid(open + 1, close - open - 1));
    if (phrase.count(u' ') > 2)
        return void(Tell(QStringLiteral("添加词组中的单词不能大于3个")));
    QString record;
    if (!TargetRecord(adder->Target(), record))
        return;
    adder->Label4.SetVisible(true);
    const QString field = BuildSentenceMarkup(text.left(open)) + phrase + u'$' + phrase + QStringLiteral("$$$$$") +
                          BuildSentenceMarkup(text.mid(close + 1));
    QString rebuilt;
    if (!RebuiltRecord(record, field, RecordField(record, 2), rebuilt) ||
        !WriteReplacedRecords(adder->Target().index, 1, {rebuilt})) {
        adder->Label4.SetVisible(false);
        return;
    }
    adder->Hide();
    ReloadAt(w.f);
    Tell(QStringLiteral("词组添加完毕，请右键点击句子中新添加的词组，在弹出的查词窗口中点击文本图标-“编辑单词”-“修改词义”为该词组释添加词义。"));
    app().Form13.Unload();
}
