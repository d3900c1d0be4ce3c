#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

// Record strings are searched, never parsed: a field is the text before its closing separator,
// found by counting separators from the start. Positions and field numbers are 1-based. Every
// rewrite keeps every other character of the record as it was.

// 1-based position of the n-th sep at or after position start, 0 when there are fewer.
int NthSeparator(const QString& text, QChar sep, int n, int start = 1);
int SeparatorCount(const QString& text, QChar sep);

// Field k: the text after the (k-1)-th sep up to the k-th sep. Empty when the k-th sep is
// missing; ReadRecordField tells that case apart by returning false and leaving value as it was.
QString RecordField(const QString& record, int k, QChar sep = u'#');
bool ReadRecordField(const QString& record, int k, QChar sep, QString& value);
// Field k when the last field may be open: up to the k-th sep or the end of the text. Empty when
// fewer than k-1 separators exist.
QString OpenField(const QString& record, int k, QChar sep = u'#');

// Rewrites field k in place: the text through the (k-1)-th sep, the value, the text from the
// k-th sep on. False, record unchanged, when the k-th sep is missing.
bool SetRecordField(QString& record, int k, QChar sep, const QString& value);
// Rewrites fields k and k+1 at once (the note and score pair), a sep between the two values.
bool SetRecordFields(QString& record, int k, QChar sep, const QString& first,
                     const QString& second);
QString WithRecordField(const QString& record, int k, QChar sep, const QString& value);

// A list is sep, then each record followed by sep: "*r1*r2*". Record k lies between the k-th and
// the (k+1)-th sep; the count is the number of seps less one (0 for an empty text).
int ListRecordCount(const QString& list, QChar sep = u'*');
QString ListRecord(const QString& list, int k, QChar sep = u'*');
// Every record of the list in order, read in one pass (a list of a million records costs its
// length, where ListRecord for each k would cost its square); none without two seps.
QStringList ListRecords(const QString& list, QChar sep = u'*');
bool SetListRecord(QString& list, int k, const QString& record, QChar sep = u'*');

// Word markup: "^" t1 "^" t2 "^" ... "^". Token j is the text after the j-th "^" up to the next
// one; text after the last "^" is no token, so a field without a final "^" ends its scan there.
int TokenCount(const QString& markup);
QString Token(const QString& markup, int j);
// 1-based position of token j's first character and its length; false when it does not exist.
bool TokenSpan(const QString& markup, int j, int& start, int& length);
// A word token holds "$"-closed fields: shown text, base form, new-word mark, two results.
bool IsWordToken(const QString& token);
// The text a token shows: its text before the first "$", or the whole separator token.
QString TokenText(const QString& token);
QString TokenField(const QString& token, int k);
// Inserts value right after the n-th sep counted from position start. False when missing.
bool InsertAfterSeparator(QString& text, int start, QChar sep, int n, const QString& value);
// Stores a test result into token j of the markup (or of a whole record): right after the
// token's n-th "$", only while the field behind it is empty. False when nothing was stored.
bool StoreTokenResult(QString& markup, int j, int n, const QString& result);

// A key sentence's record ends with "@#".
bool IsKeySentence(const QString& record);
QString ToggleKeyMark(const QString& record);
// Completes a record to 16 "#"-closed fields: only the missing "#" are added, before a trailing
// "@#" key mark. A record with 16 or more fields comes back unchanged.
QString CompleteRecord(const QString& record);

// Learner text made safe for a record: the separators * # ^ $ ~ @ / become their full-width
// forms ＊ ＃ ＾ ＄ ～ ＠ ／.
QString ToRecordText(const QString& text);

// A titled record in a "*"-list ("*" title "#" fields "*"): found where "*", the whole title and
// "#" follow each other, so a title never matches inside another record. Returns the 1-based
// position of the title, 0 when absent.
int FindTitledRecord(const QString& list, const QString& title);
// The record from its title up to (not including) the next "*"; empty when absent.
QString TitledRecord(const QString& list, const QString& title);
// Replaces that record's text in place; false, list unchanged, when absent.
bool ReplaceTitledRecord(QString& list, const QString& title, const QString& record);
