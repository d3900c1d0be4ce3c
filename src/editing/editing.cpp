/*
 * Connects the editing menus to their handlers and holds the record layer they share. Sentences
 * have two numberings, the open view's and the whole lesson's; WholeIndex and ShownPlace translate
 * between them, and in a filtered view FilterIndex is the link. Edits start from WholeRecords,
 * which gathers the whole lesson even when the view shows part of it, and go to disk through
 * WriteLessonRecords. Memory is touched after the file is written, so a failed save leaves the
 * held records as they were.
 */
#include "editing/editing.h"

#include <QDir>

#include "app/app.h"
#include "app/form1.h"
#include "common/paths.h"
#include "common/records.h"
#include "common/rtf.h"
#include "common/strings.h"
#include "editing/markup_builder.h"
#include "editing/sentence_splitter.h"
#include "lesson/lesson_file.h"
#include "menus/menu_holder.h"
#include "platform/msgbox.h"
#include "platform/vb.h"

void Editing::connect()
{
    Form2& m = app().Form2();
    // Index 2 gets no handler here because "合并句子" is a submenu; its two entries are connected
    // through TwoSen below.
    for (int i : {0, 1, 3})
        m.SenEdit(i).Click = [this, i] { SenEdit_Click(i); };
    for (int i : {0, 1})
        m.TwoSen(i).Click = [this, i] { TwoSen_Click(i); };
    m.EditSet(5).Click = [this] { OpenPhraseAdder(); };
    m.CutThisWord.Click = [this] { CutWord(); };
    m.CutListWord.Click = [this] { CutListSet(); };
}

QString Editing::BuildSentenceMarkup(const QString& english, Phrases phrases)
{
    const LibraryText words{w.WordData, wordIndex_};
    const LibraryText phraseLibrary = phrases == Phrases::FromWordLibrary
                                          ? words
                                          : LibraryText{app().Form4().wbr, phraseIndex_};
    // The leading :: selects the free function; without it the name would resolve to this member.
    // Separators are converted first, so typed ones cannot break the record apart.
    return ::BuildSentenceMarkup(ToRecordText(english), words, phraseLibrary);
}

void Editing::SenEdit_Click(int Index)
{
    switch (Index) {
    case 0: OpenSentenceEditor(); break;
    case 1: app().Form12().Show(platform::vbModeless, &w); break;
    case 3: SenDel(); break;
    default: break;
    }
}

void Editing::TwoSen_Click(int Index)
{
    if (Index == 0)
        LastSaveAdd();
    else if (Index == 1)
        NextSaveAdd();
}

// Answers 0 for a number outside the view, which callers must treat as no sentence. With
// FilterIndex {2, 5, 9}, n = 2 gives 5 and n = 4 gives 0.
int Editing::WholeIndex(int n) const
{
    if (!w.FilteredView)
        return n >= 1 && n <= w.AllSenCount ? n : 0;
    return n >= 1 && n <= int(w.FilterIndex.size()) ? w.FilterIndex[size_t(n - 1)] : 0;
}

EditTarget Editing::CurrentTarget() const
{
    return {w.PrevBook, w.PrevLessonIndex, WholeIndex(w.f)};
}

int Editing::WholeCount() const
{
    return w.FilteredView ? w.FullSenCount : w.AllSenCount;
}

int Editing::ShownPlace(int whole) const
{
    if (!w.FilteredView)
        return whole >= 1 && whole <= w.AllSenCount ? whole : 0;
    for (size_t n = 0; n < w.FilterIndex.size(); ++n)
        if (w.FilterIndex[n] == whole)
            return int(n) + 1;
    return 0;
}

// A filtered view's shown records are the newer copies (a sentence shown gets its studied mark
// there first); the kept copies stand for the sentences not shown.
QString Editing::WholeRecord(int whole) const
{
    if (!w.FilteredView)
        return whole >= 1 && whole <= w.AllSenCount ? w.BasicLabel(whole).Caption() : QString();
    if (whole < 1 || whole > w.FullSenCount)
        return QString();
    // ShownPlace gives 0 for a hidden sentence, and then the kept copy in Label2 is read.
    const int shown = ShownPlace(whole);
    return shown > 0 ? w.BasicLabel(shown).Caption() : w.Label2(whole).Caption();
}

QStringList Editing::WholeRecords() const
{
    QStringList records;
    if (w.FilteredView) {
        for (int i = 1; i <= w.FullSenCount; ++i)
            records << w.Label2(i).Caption();
        // The kept copies are laid down first and the shown ones written over them. With
        // FilterIndex {2, 5}, shown record 2 replaces entry 5, at list position 4.
        for (int n = 1; n <= w.AllSenCount && n <= int(w.FilterIndex.size()); ++n)
            if (const int at = w.FilterIndex[size_t(n - 1)]; at >= 1 && at <= records.size())
                records[at - 1] = w.BasicLabel(n).Caption();
    } else {
        for (int i = 1; i <= w.AllSenCount; ++i)
            records << w.BasicLabel(i).Caption();
    }
    return records;
}

QString Editing::LessonFilePath() const
{
    if (w.PrevBook.isEmpty())
        return QString();
    return ::LessonFilePath(w.PrevBook, w.PrevLessonIndex);
}

bool Editing::WriteLessonRecords(const QStringList& records)
{
    // Each record stands between "*" marks: "a" and "b" give "*a*b*". An empty list is written as
    // a single "*", since joining nothing would give two.
    const QString text = records.isEmpty() ? QStringLiteral("*") : u'*' + records.join(u'*') + u'*';
    const QString path = LessonFilePath();
    if (!WriteLessonFile(path, text)) {
        platform::MsgBox(QStringLiteral("无法保存课文文件：\n%1\n\n修改没有保存，课文保持原样。请检查该文件夹是否可以写入，"
                                        "以及该文件是否被占用。")
                             .arg(QDir::toNativeSeparators(path.isEmpty() ? w.PrevBook : path)),
                         platform::vbExclamation, QStringLiteral("提示"));
        return false;
    }
    w.LessonData = text;
    return true;
}

void Editing::ReloadAt(int n)
{
    // Set before LoadData, so that the reload opens at this sentence.
    w.ShownSentenceNumber = n;
    w.lesson.LoadData();
}

bool Editing::TargetRecord(const EditTarget& target, QString& record)
{
    const QStringList records = WholeRecords();
    if (target.book != w.PrevBook || target.lesson != w.PrevLessonIndex || target.index < 1 ||
        target.index > records.size()) {
        platform::MsgBox(QStringLiteral("要修改的句子已不在当前打开的课文中，修改没有保存。"), platform::vbInformation,
                         QStringLiteral("提示"));
        return false;
    }
    record = records.at(target.index - 1);
    return true;
}

bool Editing::RebuiltRecord(const QString& record, const QString& englishField, const QString& chinese,
                            QString& out)
{
    // The position counts from 1 and 0 means not found. In "a#b#c" the second "#" is at 4, so Mid
    // returns "#c" with its separator and the later fields stay unchanged.
    const int second = NthSeparator(record, u'#', 2);
    if (second == 0)
        return false;
    out = englishField + u'#' + chinese + Mid(record, second);
    return true;
}

bool Editing::WriteReplacedRecords(int index, int count, const QStringList& with)
{
    QStringList records = WholeRecords();
    if (index < 1 || count < 0 || index - 1 + count > records.size())
        return false;
    // Removing first keeps the insert position valid: index 3, count 2 and one new record turn
    // five records into four, the new one in third place.
    records.remove(index - 1, count);
    for (qsizetype k = 0; k < with.size(); ++k)
        records.insert(index - 1 + k, with.at(k));
    return WriteLessonRecords(records);
}

// Uses only the target's index; TargetRecord is the check that the book and lesson still match, so
// it belongs before this call.
bool Editing::StoreTargetRecord(const EditTarget& target, const QString& record)
{
    if (!WriteReplacedRecords(target.index, 1, {record}))
        return false;
    if (!w.FilteredView) {
        w.BasicLabel(target.index).SetCaption(record);
    } else {
        w.Label2(target.index).SetCaption(record);
        for (size_t n = 0; n < w.FilterIndex.size(); ++n)
            if (w.FilterIndex[n] == target.index)
                w.BasicLabel(int(n) + 1).SetCaption(record);
    }
    // The times are taken again only if the stored sentence is the current one; storing another
    // leaves them alone.
    if (WholeIndex(w.f) == target.index)
        w.sentence.TakeSentenceTimes();
    return true;
}
