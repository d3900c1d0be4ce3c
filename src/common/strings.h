#pragma once

#include <type_traits>

#include <QString>
#include <QStringList>

// String functions with the old 1-based positions. Out-of-range starts and lengths are clamped
// instead of failing, so a short or odd text never stops the caller.

// Binary compares character codes; Text compares without regard to case.
enum class Compare { Binary, Text };

int Len(const QString& text);
// Characters from position start (1-based) on; length < 0 takes the rest. start < 1 counts as 1.
QString Mid(const QString& text, int start, int length = -1);
QString Left(const QString& text, int length);
QString Right(const QString& text, int length);

// 1-based position of find in text at or after start, 0 when absent. An empty find gives start
// while start is at most Len + 1; an empty text gives 0.
int InStr(int start, const QString& text, const QString& find, Compare compare = Compare::Binary);
int InStr(const QString& text, const QString& find, Compare compare = Compare::Binary);
// Last position of find that ends at or before start (start < 0: the end of text); 0 when absent
// or when start lies past the end.
int InStrRev(const QString& text, const QString& find, int start = -1,
             Compare compare = Compare::Binary);
// Occurrences of find, counted left to right without overlap.
int CountOf(const QString& text, const QString& find);

// One left-to-right pass; replaced text is never searched again. An empty find changes nothing.
QString Replace(const QString& text, const QString& find, const QString& with,
                Compare compare = Compare::Binary);

// Only blanks (U+0020) are trimmed, as the old runtime did: tabs and full-width blanks stay.
QString Trim(const QString& text);
QString LTrim(const QString& text);
QString RTrim(const QString& text);
QString UCase(const QString& text);
QString LCase(const QString& text);
QString Space(int count);

// A letter a to z in either case, as the character reads lower-cased: the letters that make a word
// of the lesson text.
bool IsWordLetter(QChar c);
// A text that begins (ends) with such a letter; an empty text does neither.
bool BeginsWithLetter(const QString& text);
bool EndsWithLetter(const QString& text);

// An empty text gives an empty list; an empty delimiter gives the whole text as one item.
QStringList Split(const QString& text, const QString& delimiter);

// The number the text begins with: blanks, tabs and line feeds anywhere are skipped, "&H" and
// "&O" prefixes read hexadecimal and octal, reading stops at the first other character.
// 0 when the text does not begin with a number or the number is out of range.
double Val(const QString& text);
// True when the whole text (blanks around it allowed) is one number: sign, digits, one ".",
// exponent, or an "&H"/"&O" integer. Thousands separators are refused (Val would stop there).
bool IsNumeric(const QString& text);
// Strict conversion for timings and counts: true and out set when IsNumeric holds.
bool CDbl(const QString& text, double& out);

// A number as text in its shortest form within 15 significant digits, "." as decimal point,
// "E+nn"/"E-nn" for exponents: 3000 -> "3000", 200/3 -> "66.6666666666667", 1e-5 -> "1E-05".
QString CStr(double value);
template <typename T>
    requires std::is_integral_v<T> && (!std::is_same_v<T, bool>)
QString CStr(T value)
{
    return QString::number(static_cast<qint64>(value));
}
// As CStr with a leading blank for a value that is not negative and no "0" before the point.
QString Str(double value);

// A whole number padded with leading zeros to at least width digits: ZeroPad(85, 3) -> "085",
// ZeroPad(-5, 3) -> "-005", ZeroPad(1234, 3) -> "1234".
QString ZeroPad(qint64 value, int width);
// A number with exactly decimals places, halves rounded away from zero: FormatFixed(2.345, 2)
// -> "2.35".
QString FormatFixed(double value, int decimals);
// A ratio as a whole percent followed by "%": 0.756 -> "76%", halves away from zero.
QString FormatPercent(double ratio);
