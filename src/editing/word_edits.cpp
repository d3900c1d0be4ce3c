#include "editing/editing.h"

#include "app/app.h"
#include "app/form1.h"
#include "common/records.h"
#include "common/strings.h"
#include "platform/msgbox.h"
#include "platform/vb.h"
#include "wordcard/word_card.h"

namespace {
// The fresh word token of a part and its headword.
QString PartToken(const QString& part, const QString& head)
{
    return u'^' + part + u'$' + ToRecordText(head) + QStringLiteral("$$$$$^");
}
}  // namespace

bool Editing::RewriteCurrentRecord(const QString& record)
{
    const int here = WholeIndex(w.f);
    if (here < 1)
        return false;
    QStringList records = WholeRecords();
    records[here - 1] = record;
    if (!WriteLessonRecords(records))
        return false;
    ReloadAt(w.f);
    w.playback.VoicePause();
    return true;
}

// The current word's phrase token becomes two or three word tokens, cut at its hyphens (or, with
// none, its blanks), each with the headword the word card shows for that part; the mark and the
// results go. Every such token of the current sentence is split.
void Editing::CutWord()
{
    const QString c = w.SenWordLabel(w.CurrentWriteIndex).Caption();
    const QString sep = c.contains(u'-') ? QStringLiteral("-") : c.contains(u' ') ? QStringLiteral(" ") : QString();
    const int here = WholeIndex(w.f);
    if (here < 1)
        return;
    QString record = WholeRecords().at(here - 1);
    if (!sep.isEmpty()) {
        const int p = InStr(c, sep), q = InStr(p + 1, c, sep);
        const QString base = w.WordTokenBase;
        QString search = u'^' + c + u'$' + base + QStringLiteral("$$$$$^");
        if (!record.contains(search))
            search = u'^' + c + u'$' + base + QStringLiteral("$◆$$$$^");
        QString heads[3];
        if (WordPictureForm* card = app().WordPictureForm.IfLoaded()) {
            heads[0] = card->Label1(WordPictureForm::kFirstPhrasePart).Caption();
            heads[1] = card->Label1(WordPictureForm::kSecondPhrasePart).Caption();
            heads[2] = card->Label1(WordPictureForm::kThirdPhrasePart).Caption();
        }
        QString parts = PartToken(Left(c, p - 1), heads[0]) + sep +
                        PartToken(q > 0 ? Mid(c, p + 1, q - p - 1) : Mid(c, p + 1), heads[1]);
        if (q > 0)
            parts += sep + PartToken(Mid(c, q + 1), heads[2]);
        record = Replace(record, search, parts);
    }
    if (RewriteCurrentRecord(record))
        platform::MsgBox(QStringLiteral("词组拆分完毕"), platform::vbInformation, QStringLiteral("提示"));
}

// "拆分词组" of the new-word list: the row's word is looked up and shown on the card first, so
// that the card names the parts.
void Editing::CutListSet()
{
    w.CurrentWord = w.WordTokenBase;
    w.wordcard.FindCurrentWord();
    w.wordcard.WordPictureSet();
    w.words.SetWordCommand();
    CutWord();
}

// The card's headword box replaces the base form of every token of the current sentence that is
// spelled as the card's headword; the shown words and the library stay. An empty or unchanged
// box changes nothing.
void Editing::LostFocus5()
{
    WordPictureForm* card = app().WordPictureForm.IfLoaded();
    if (!card)
        return;
    const QString old = card->WordEnglishTextLabel.Caption();
    const QString typed = ToRecordText(card->Text1(WordPictureForm::kHeadwordBox).Text());
    const int here = WholeIndex(w.f);
    if (Trim(typed).isEmpty() || typed == old || here < 1)
        return;
    const QString record = Replace(WholeRecords().at(here - 1), u'$' + old + u'$', u'$' + typed + u'$');
    if (!RewriteCurrentRecord(record))
        return;
    if (!w.bmf.isEmpty() && w.EditEnglishRow >= 1 && w.EditEnglishRow <= w.WordListCount)
        w.WordEnglishLabel(w.EditEnglishRow).SetCaption(typed);
}
