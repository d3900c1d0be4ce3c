#pragma once

#include <QString>
#include <QStringList>

// The lesson, study-list and title-list formats, and the rules that follow from a course title.

// A lesson's default study-list record: the title and 20 "#"-opened fields, all empty but the
// seven review marks of f11.
QString DefaultStudyRecord(const QString& title);
// "*", then the default record of each title of a title list, each followed by "*".
QString BuildStudyList(const QString& titleList);
// Field fk (1 to 20) of a study-list record "title#f1#...#f20".
QString StudyField(const QString& record, int k);
// Sets field fk of a study-list record; false, with the record unchanged, when it has no such field.
bool SetStudyField(QString& record, int k, const QString& value);
// The record with f1 and f2 replaced, every other character kept.
QString WithCompletion(const QString& record, const QString& f1, const QString& f2);
// Completed passes in a score history "$085$090$": the "$" in all but its last character.
int ScoreHistoryPasses(const QString& field);

// Completion: 100 x studied / count in the shortest form within 15 digits ("33.3333333333333").
QString CompletionText(int studied, int count);
// Average study count: one decimal cut, not rounded, and ".0" dropped (2.96 -> "2.9", 2.05 -> "2").
QString AverageCountText(double sum, int studied);

// A sentence without times: its start and its end (fields 3 and 4) both read "0", as a sentence
// added to a self-built textbook has them.
bool IsUntimedRecord(const QString& record);

// The seven replacements a lesson text goes through before it is used.
QString NormaliseLessonText(const QString& text);
// The tokens of word markup "^" t1 "^" t2 "^" ... "^": the texts between consecutive "^"; the
// text before the first and after the last "^" is no token.
QStringList MarkupTokens(const QString& markup);
// Occurrences of mark, counted from one character after each hit.
int CountMarks(const QString& text, const QString& mark);
// The Chinese line with every character but "。", "，", "！" and "？" replaced by "■".
QString MaskedChinese(const QString& chinese);

// The recording of lesson n of course title, by the course-title rules; rule 0 means none (the
// notebook course, whose entries bring their own recordings).
struct LessonMedia
{
    int rule = 0;
    QString oldPath;            // "\Sound\<title>\<n>.mp3" or ".wmv"
};
LessonMedia LessonMediaPath(const QString& title, int n, const QString& filmList);
// The same rules for a notebook entry's source, which the notebook's own rule takes no part in.
LessonMedia SourceMediaPath(const QString& title, int n, const QString& filmList);
// Whether a recording stands at the path: a regular file, or a link to one. A named pipe, a device
// or a folder in its place is no recording and counts as missing, as nothing there does.
bool RecordingStands(const QString& path);
// A film course: the title is one whole entry of the film list ("[电影]" title, one blank after
// each). An empty title, or a part of an entry, is none.
bool IsFilmCourse(const QString& title, const QString& filmList);
// A course whose lessons are all video files (rule 2 of the media rules).
bool IsVideoCourse(const QString& title, const QString& filmList);
// Whether lesson n of the course plays a video, counting of the titles ending in "册视频版" only
// the four volumes of the video textbook series, by their whole names.
bool IsVideoLesson(const QString& title, int n, const QString& filmList);
