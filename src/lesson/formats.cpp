/*
 * Reads and edits the text formats of lessons and study records, and works out which recording
 * belongs to a lesson. Records stand between "*" marks, their fields are parted by "#", and the
 * tokens of a marked-up line stand between "^" marks. The functions keep no state apart from
 * constant lists, and a malformed input gives an empty or unchanged result. The media part rests
 * on the title tests near the end: SourceMediaPath picks a file by them, and IsVideoLesson decides
 * whether a single lesson has a picture.
 */
#include "lesson/formats.h"

#include <QFileInfo>

#include "catalog/catalogue.h"
#include "catalog/title_list.h"

#include "common/numbers.h"
#include "common/paths.h"
#include "common/records.h"
#include "common/strings.h"
#include "notebook/notebook_course.h"

namespace {
const QString kReviewMarks = QStringLiteral("①②③④⑤⑥⑦");
const QString kFriendsPrefix = QStringLiteral("老友记");
const QString kDailyCourse = QStringLiteral("365天口语大全");
const QString kFilmMark = QStringLiteral("[电影]");

bool IsNamedVideoCourse(const QString& title)
{
    // The film in this list counts as a video course even when the film list passed in lacks it.
    static const QStringList names = {
        QStringLiteral("走遍美国"), QStringLiteral("纵横美国"), QStringLiteral("英语900句视频版"),
        QStringLiteral("[电影]阿甘正传"), QStringLiteral("傲慢与偏见"), QStringLiteral("实用英语情景会话")};
    return names.contains(title);
}

// The video volumes of the textbook series are the catalogue's courses whose names end in
// "册视频版", each compared by its whole name: a textbook of the learner's own so named is none.
bool IsVideoVolume(const QString& title)
{
    // The list is built at the first call and kept, so later calls don't walk the catalogue again.
    static const QStringList volumes = [] {
        QStringList names;
        for (const CatalogueEntry& e : BuiltInCatalogue())
            if (e.kind == CatalogueEntry::Course && Right(e.text, 4) == QStringLiteral("册视频版"))
                names << e.text;
        return names;
    }();
    return volumes.contains(title);
}

// Lessons 1-3 share file 1, 4-6 file 2, and so on.
int FriendsFileNumber(int n)
{
    return n % 3 == 0 ? n / 3 : n / 3 + 1;
}

// The path starts with a backslash and holds no program folder. The folder name goes through
// SafeName, so it can differ from the title.
QString SoundPath(const QString& title, int number, const QString& extension)
{
    return QStringLiteral("\\Sound\\") + SafeName(title) + u'\\' + CStr(number) + extension;
}
}  // namespace

// The 20 separators make 21 fields. The title is the first and the review marks are the twelfth,
// which StudyField reaches as k = 11.
QString DefaultStudyRecord(const QString& title)
{
    return title + QString(11, u'#') + kReviewMarks + QString(9, u'#');
}

// Neighbouring records share one "*", and the list both opens and closes with it. Without titles
// the result is a single "*".
QString BuildStudyList(const QString& titleList)
{
    QString list = QStringLiteral("*");
    QStringList titles;
    ReadLessonTitles(titleList, titles);
    for (const QString& title : titles)
        list += DefaultStudyRecord(title) + u'*';
    return list;
}

// k counts the fields after the title, so k = 1 is the record's second field and the title itself
// can't be reached.
QString StudyField(const QString& record, int k)
{
    return k < 1 ? QString() : OpenField(record, k + 1, u'#');
}

// A k below 1 gives false and leaves the record alone, which protects the title from being
// overwritten.
bool SetStudyField(QString& record, int k, const QString& value)
{
    return k >= 1 && SetRecordField(record, k + 1, u'#', value);
}

// Replaces the two fields after the title and keeps everything from the third "#" on: "A#1#2#x"
// with 3 and 4 becomes "A#3#4#x". A record with fewer than three separators comes back unchanged.
QString WithCompletion(const QString& record, const QString& f1, const QString& f2)
{
    const int third = NthSeparator(record, u'#', 3);
    if (third == 0)
        return record;
    // The separator's position counts from 1 and mid counts from 0, so third - 1 keeps the "#"
    // itself.
    return RecordField(record, 1, u'#') + u'#' + f1 + u'#' + f2 + record.mid(third - 1);
}

// The last character is left out of the count, so a closing "$" adds nothing: "a$b$" gives 1 and
// "a$" gives 0.
int ScoreHistoryPasses(const QString& field)
{
    return field.isEmpty() ? 0 : int(field.left(field.size() - 1).count(u'$'));
}

// The number is a percentage without its sign and is not rounded here: 1 of 4 gives "25". If the
// division can't be done the text is empty, not "0".
QString CompletionText(int studied, int count)
{
    double share = 0;
    if (!SafeDiv(studied, count, share))
        return {};
    return CStr(100 * share);
}

QString AverageCountText(double sum, int studied)
{
    double average = 0;
    if (studied == 0 || sum == 0 || !SafeDiv(sum, studied, average))
        return QStringLiteral("0");
    QString text = CStr(average);
    const qsizetype point = text.indexOf(u'.');
    // Keeps the point and one digit, cutting rather than rounding: 8 over 3 gives "2.6".
    if (point >= 0)
        text = text.left(point + 2);
    // The cut can leave a bare zero behind the point: 49 over 24 is 2.04..., cut to "2.0" and
    // shown as "2".
    return Replace(text, QStringLiteral(".0"), QString());
}

// The pairs run in order, each over the result of the one before. The last one matters for
// counting: CountLessonMarks counts "◆" one by one, so a doubled mark would count twice.
QString NormaliseLessonText(const QString& text)
{
    static const QString pairs[][2] = {
        {QStringLiteral("^？^"), QStringLiteral("^?^")},   {QStringLiteral("^。^"), QStringLiteral("^.^")},
        {QStringLiteral("￥"), QStringLiteral("＄")},      {QStringLiteral("^ $"), QStringLiteral("^＄")},
        {QStringLiteral("$ ^"), QStringLiteral("^＄")},    {QStringLiteral("^   ^"), QStringLiteral("^, ^")},
        {QStringLiteral("◆◆"), QStringLiteral("◆")}};
    QString out = text;
    for (const auto& pair : pairs)
        out = Replace(out, pair[0], pair[1]);
    return out;
}

// Text before the first "^" and after the last one is dropped: "^a^b^" gives a and b. An empty
// token between two marks is kept, so positions still match the markup.
QStringList MarkupTokens(const QString& markup)
{
    QStringList pieces = markup.split(u'^');
    // Without any "^" there is a single piece, and taking two away would reach into an empty list.
    if (pieces.size() < 2)
        return {};
    pieces.removeFirst();
    pieces.removeLast();
    return pieces;
}

// The search moves on by one character, so overlapping finds count too. An empty mark would match
// at every position and is answered with 0.
int CountMarks(const QString& text, const QString& mark)
{
    if (mark.isEmpty())
        return 0;
    int count = 0;
    for (qsizetype at = text.indexOf(mark); at >= 0; at = text.indexOf(mark, at + 1))
        ++count;
    return count;
}

// The result is as long as the input, with blanks and Latin letters masked as well: "你好，世界。"
// becomes "■■，■■。".
QString MaskedChinese(const QString& chinese)
{
    static const QString kept = QStringLiteral("。，！？");
    QString out(chinese.size(), u'■');
    for (qsizetype i = 0; i < chinese.size(); ++i)
        if (kept.contains(chinese.at(i)))
            out[i] = chinese.at(i);
    return out;
}

// The first matching test decides. Lesson 5 of a title with the first prefix gets 2.wmv, as three
// lessons share a file. In the daily course lesson 296 is .wmv, while 295, 297 and 298 are .mp3.
// IsVideoLesson repeats that even-and-below-297 rule, so the two must change together.
LessonMedia SourceMediaPath(const QString& title, int n, const QString& filmList)
{
    const QString wmv = QStringLiteral(".wmv"), mp3 = QStringLiteral(".mp3");
    if (title.startsWith(kFriendsPrefix))
        return {1, SoundPath(title, FriendsFileNumber(n), wmv)};
    if (IsVideoCourse(title, filmList))
        return {2, SoundPath(title, n, wmv)};
    if (title == kDailyCourse)
        return {3, SoundPath(title, n, n % 2 == 0 && n < 297 ? wmv : mp3)};
    return {5, SoundPath(title, n, mp3)};
}

// The notebook course has no recording under its own title, so it gets a default LessonMedia.
LessonMedia LessonMediaPath(const QString& title, int n, const QString& filmList)
{
    return title == NotebookCourse() ? LessonMedia{} : SourceMediaPath(title, n, filmList);
}

// Entries are compared whole, so a title that is only the beginning of a listed film doesn't
// match. The bare mark without a name is refused at once.
bool IsFilmCourse(const QString& title, const QString& filmList)
{
    if (!title.startsWith(kFilmMark) || title.size() == kFilmMark.size())
        return false;
    // Each entry runs from its "[电影]" to the next one, less the blank that closes it.
    for (qsizetype at = filmList.indexOf(kFilmMark); at >= 0;) {
        // For the last entry next is -1, which takes the rest of the list and then ends the loop.
        const qsizetype next = filmList.indexOf(kFilmMark, at + kFilmMark.size());
        QString entry = filmList.mid(at, next < 0 ? -1 : next - at);
        if (entry.endsWith(u' '))
            entry.chop(1);
        if (entry == title)
            return true;
        at = next;
    }
    return false;
}

// Here the ending alone is enough, while IsVideoLesson wants a volume named in the catalogue. The
// two can therefore differ for the same title.
bool IsVideoCourse(const QString& title, const QString& filmList)
{
    return IsNamedVideoCourse(title) || title.endsWith(QStringLiteral("册视频版")) || IsFilmCourse(title, filmList);
}

// RestoreWindowAndVideo keeps the chosen video size only when this is true, and otherwise uses
// size 1.
bool IsVideoLesson(const QString& title, int n, const QString& filmList)
{
    return title.startsWith(kFriendsPrefix) || IsNamedVideoCourse(title) || IsFilmCourse(title, filmList) ||
           IsVideoVolume(title) || (title == kDailyCourse && n % 2 == 0 && n < 297);
}

// The fields are compared as text, so an empty field or "0.0" doesn't count as untimed.
bool IsUntimedRecord(const QString& record)
{
    return RecordField(record, 3) == QStringLiteral("0") && RecordField(record, 4) == QStringLiteral("0");
}

// A folder or an empty path gives false. Only the file's presence is tested, not whether it can be
// played.
bool RecordingStands(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}
