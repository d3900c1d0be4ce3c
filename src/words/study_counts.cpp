#include "words/words.h"

#include "app/app.h"
#include "app/form1.h"
#include "common/strings.h"
#include "records/overview_panel.h"
#include "wordcard/level_tip.h"
#include "wordcard/word_card.h"

namespace {
// A record is the word, its study count, its new-word mark and an empty tail, each closed by "$"
// but the last: "word$3$◆$$$$$". A set is "*" followed by each record and "*".
QString NewStudyRecord(const QString& word, const QString& mark)
{
    return word + QStringLiteral("$1$") + mark + QStringLiteral("$$$$$");
}

void RaiseCounter(platform::Label& label)
{
    label.SetCaption(QString::number(qint64(Val(label.Caption())) + 1));
}

// A set read from a missing or empty file still needs its leading "*", or its first record could
// never be found again.
void OpenSet(QString& set)
{
    if (!set.startsWith(u'*'))
        set.prepend(u'*');
}
}  // namespace

// Counts one study of CurrentWord in the word sets and the overview, and shows the new count and
// the mastered tick wherever the word's count shows. The same word twice in a row counts once,
// however many look-ups, cards and sounds one action sets off.
void Words::WordStudyAdd()
{
    if (w.CurrentWord == w.LastCountedWord)
        return;
    OpenSet(w.WordStudyData);
    const QString key = u'*' + w.CurrentWord + u'$';
    const qsizetype at = w.WordStudyData.indexOf(key);
    if (at < 0)
        AddStudyRecord();
    else if (!RaiseStudyRecord(int(at) + 1))
        return;
    ShowMastered(Val(app().WordPictureForm().Label6.Caption()) >= w.WordPassNum);
    WordPictureForm& card = app().WordPictureForm();
    card.Label7.SetLeft(card.Label6.Left() + card.Label6.Width() + 15 * w.DpiRatio);
    OpenSet(w.WordStudyData2);
    if (!w.WordStudyData2.contains(u'*' + w.CurrentWord + u'*')) {
        w.WordStudyData2 += w.CurrentWord + u'*';
        RaiseCounter(w.Label1(overview::kWords.today));
        RaiseCounter(w.Label1(overview::kWords.total));
    }
    RaiseCounter(w.Label1(overview::kWordStudies.total));
    RaiseCounter(w.Label1(overview::kWordStudies.today));
    w.LastCountedWord = w.CurrentWord;
}

// The first study of a word: its record goes at the end of the set.
void Words::AddStudyRecord()
{
    w.WordStudyData += NewStudyRecord(w.CurrentWord, w.bmf) + u'*';
    ShowStudyCount(QStringLiteral("1"));
    RaiseCounter(w.Label1(overview::kNewWords.total));
    RaiseCounter(w.Label1(overview::kNewWords.today));
}

// A later study: the record at position at (its "*") gets the next count, and the new-word mark once
// the word was studied as a new word; its tail stays. False, nothing changed, for a record without
// its first three "$".
bool Words::RaiseStudyRecord(int at)
{
    const int end = InStr(at + 1, w.WordStudyData, QStringLiteral("*"));
    if (end == 0)
        return false;
    const QString old = Mid(w.WordStudyData, at + 1, end - at - 1);
    const int d1 = InStr(old, QStringLiteral("$"));
    const int d2 = d1 > 0 ? InStr(d1 + 1, old, QStringLiteral("$")) : 0;
    const int d3 = d2 > 0 ? InStr(d2 + 1, old, QStringLiteral("$")) : 0;
    if (d3 == 0)
        return false;
    const QString count = QString::number(qint64(Val(Mid(old, d1 + 1, d2 - d1 - 1))) + 1);
    const QString mark = Mid(old, d2 + 1, d3 - d2 - 1) == QStringLiteral("◆") ? QStringLiteral("◆") : w.bmf;
    const QString record = w.CurrentWord + u'$' + count + u'$' + mark + Mid(old, d3);
    w.WordStudyData.replace(u'*' + old + u'*', u'*' + record + u'*');
    WordPictureForm& card = app().WordPictureForm();
    ShowStudyCount(count);
    card.Image1.SetLeft(card.Label6.Left() + card.Label6.Width() + 60 * w.DpiRatio);
    ShowBadges(!w.bmf.isEmpty());
    return true;
}

// The count in every place that shows the current word's count, with the ticks placed after it.
void Words::ShowStudyCount(const QString& count)
{
    const double r = w.DpiRatio;
    app().WordPictureForm().Label6.SetCaption(count);
    for (int k : {kFillInStudyCount, kBrowseStudyCount, kLevelStudyCount, kListStudyCount})
        w.Label1(k).SetCaption(count);
    app().Form26().Label1(Form26::kStudyCount).SetCaption(count);
    const platform::Label& fillIn = w.Label1(kFillInStudyCount);
    w.Label1(kFillInMasteredTick).SetLeft(fillIn.Left() + fillIn.Width() + 30 * r);
    const platform::Label& list = w.Label1(kListStudyCount);
    w.Label1(kListMasteredTick).SetLeft(list.Left() + list.Width() + 30 * r);
}

void Words::ShowMastered(bool mastered)
{
    app().WordPictureForm().Image1.SetVisible(mastered);
    for (int k : {kFillInMasteredTick, kBrowseMasteredTick, kLevelMasteredTick, kListMasteredTick})
        w.Label1(k).SetVisible(mastered);
    app().Form26().Label1(Form26::kMasteredTick).SetVisible(mastered);
}

// Asks for the current word's sound; the sound job plays it once the calling handler is done. A
// press that may become a long press into a word screen keeps those screens silent.
void Words::ReadWord()
{
    if ((w.ModeIndex == WordBrowseMode || w.ModeIndex == WordFillInMode) && w.ski)
        return;
    w.Timer25(kPlayWordSoundJob).SetEnabled(true);
}
