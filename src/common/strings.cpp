/*
 * Provides 1-based string functions and conversions between numbers and text, without shared
 * state. Searches shift positions to Qt's 0-based ones and back, so Qt's -1 for absent becomes 0.
 * Val removes blanks and lets LeadingNumber read as far as it can, while IsNumeric demands that
 * the whole text has a number's shape; CDbl runs IsNumeric first and Val after it. In the other
 * direction Str builds on CStr, and FormatPercent on FormatFixed.
 */
#include "common/strings.h"

#include <cmath>

namespace {
Qt::CaseSensitivity Sensitivity(Compare compare)
{
    return compare == Compare::Text ? Qt::CaseInsensitive : Qt::CaseSensitive;
}

// A carriage return is not in this set, so Val stops at it: "1\r\n2" gives 1, while "1\n2" gives
// 12.
bool IsValBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n';
}

bool IsDigitIn(QChar c, int base)
{
    const char16_t u = c.unicode();
    if (base == 8)
        return u >= u'0' && u <= u'7';
    if (base == 16)
        return (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F');
    return u >= u'0' && u <= u'9';
}

// "&H"/"&O" integers: up to four digits are a 16-bit value, up to eight a 32-bit one, as the
// old runtime typed them, so "&HFFFF" is -1.
double RadixValue(const QString& digits, int base)
{
    bool ok = false;
    const quint64 v = digits.left(16).toULongLong(&ok, base);
    if (!ok)
        return 0;
    const int bitsPerDigit = base == 16 ? 4 : 3;
    const int bits = int(digits.size()) * bitsPerDigit;
    // The width follows the digits written, not the value: "&HFFFF" has 16 bits and gives -1,
    // "&H0FFFF" has 20 and gives 65535. Octal stays 16-bit up to five digits.
    if (bits <= 16)
        return double(qint16(quint16(v)));
    if (bits <= 32 || v <= 0xFFFFFFFFu)
        return double(qint32(quint32(v)));
    return double(v);
}

// The number a text begins with, as Val reads it; blanks already removed from compact.
double LeadingNumber(const QString& compact)
{
    if (compact.startsWith(u'&') && compact.size() > 1) {
        const QChar kind = compact.at(1).toUpper();
        const int base = kind == u'H' ? 16 : kind == u'O' ? 8 : 0;
        if (base == 0)
            return 0;
        int n = 2;
        while (n < compact.size() && IsDigitIn(compact.at(n), base))
            ++n;
        return RadixValue(compact.mid(2, n - 2), base);
    }
    QByteArray ascii;
    int i = 0;
    if (i < compact.size() && (compact.at(i) == u'+' || compact.at(i) == u'-'))
        ascii += char(compact.at(i++).unicode());
    int digits = 0;
    bool point = false;
    for (; i < compact.size(); ++i) {
        const QChar c = compact.at(i);
        if (IsDigitIn(c, 10)) {
            ascii += char(c.unicode());
            ++digits;
        } else if (c == u'.' && !point) {
            ascii += '.';
            point = true;
        } else {
            break;
        }
    }
    if (digits == 0)
        return 0;
    if (i + 1 < compact.size() && QStringLiteral("eEdD").contains(compact.at(i))) {
        int j = i + 1;
        QByteArray exponent = "e";
        if (compact.at(j) == u'+' || compact.at(j) == u'-')
            exponent += char(compact.at(j++).unicode());
        int expDigits = 0;
        for (; j < compact.size() && IsDigitIn(compact.at(j), 10) && expDigits < 6; ++j, ++expDigits)
            exponent += char(compact.at(j).unicode());
        if (expDigits > 0)
            ascii += exponent;
    }
    bool ok = false;
    const double v = ascii.toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0;
}

bool MatchesRadix(const QString& t)
{
    if (t.size() < 3 || t.at(0) != u'&')
        return false;
    const QChar kind = t.at(1).toUpper();
    const int base = kind == u'H' ? 16 : kind == u'O' ? 8 : 0;
    if (base == 0)
        return false;
    for (int i = 2; i < t.size(); ++i)
        if (!IsDigitIn(t.at(i), base))
            return false;
    return true;
}

int SkipDigits(const QString& t, int i, int& count)
{
    count = 0;
    while (i < t.size() && IsDigitIn(t.at(i), 10)) {
        ++i;
        ++count;
    }
    return i;
}

bool MatchesDecimal(const QString& t)
{
    int i = 0, whole = 0, frac = 0;
    if (i < t.size() && (t.at(i) == u'+' || t.at(i) == u'-'))
        ++i;
    i = SkipDigits(t, i, whole);
    if (i < t.size() && t.at(i) == u'.')
        i = SkipDigits(t, i + 1, frac);
    // "5." and ".5" pass, since digits on one side are enough; "." alone fails.
    if (whole + frac == 0)
        return false;
    if (i < t.size() && QStringLiteral("eEdD").contains(t.at(i))) {
        ++i;
        if (i < t.size() && (t.at(i) == u'+' || t.at(i) == u'-'))
            ++i;
        int exp = 0;
        i = SkipDigits(t, i, exp);
        // Stricter than LeadingNumber: "1e" is refused here, though Val reads it as 1.
        if (exp == 0)
            return false;
    }
    return i == t.size();
}
}  // namespace

int Len(const QString& text)
{
    return int(text.size());
}

QString Mid(const QString& text, int start, int length)
{
    if (start < 1)
        start = 1;
    if (start > text.size())
        return {};
    return length < 0 ? text.mid(start - 1) : text.mid(start - 1, length);
}

QString Left(const QString& text, int length)
{
    return length <= 0 ? QString() : text.left(length);
}

QString Right(const QString& text, int length)
{
    return length <= 0 ? QString() : text.right(length);
}

int InStr(int start, const QString& text, const QString& find, Compare compare)
{
    if (start < 1)
        start = 1;
    // Tested before the empty find, so an empty text gives 0 even when find is empty too.
    if (text.isEmpty())
        return 0;
    if (find.isEmpty())
        return start <= text.size() + 1 ? start : 0;
    if (start > text.size())
        return 0;
    return int(text.indexOf(find, start - 1, Sensitivity(compare))) + 1;
}

int InStr(const QString& text, const QString& find, Compare compare)
{
    return InStr(1, text, find, compare);
}

int InStrRev(const QString& text, const QString& find, int start, Compare compare)
{
    if (start < 0)
        start = int(text.size());
    if (start > text.size() || start == 0)
        return 0;
    if (find.isEmpty())
        return start;
    // The last 0-based place where a match still ends by start: in "abcabc" with find "bc" and
    // start 5 it is 3, so the match at 1 is found and 2 returned. A negative place has to stop
    // here because Qt would count it from the end of the text.
    const qsizetype from = start - find.size();
    if (from < 0)
        return 0;
    return int(text.lastIndexOf(find, from, Sensitivity(compare))) + 1;
}

int CountOf(const QString& text, const QString& find)
{
    // An empty find would match without moving at forward, and the loop below would never end.
    if (find.isEmpty())
        return 0;
    int count = 0;
    for (qsizetype at = text.indexOf(find); at >= 0; at = text.indexOf(find, at + find.size()))
        ++count;
    return count;
}

QString Replace(const QString& text, const QString& find, const QString& with, Compare compare)
{
    if (find.isEmpty())
        return text;
    QString out = text;
    return out.replace(find, with, Sensitivity(compare));
}

QString LTrim(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i) == u' ')
        ++i;
    return text.mid(i);
}

QString RTrim(const QString& text)
{
    qsizetype n = text.size();
    while (n > 0 && text.at(n - 1) == u' ')
        --n;
    return text.left(n);
}

QString Trim(const QString& text)
{
    return LTrim(RTrim(text));
}

QString UCase(const QString& text)
{
    return text.toUpper();
}

QString LCase(const QString& text)
{
    return text.toLower();
}

QString Space(int count)
{
    return count > 0 ? QString(count, u' ') : QString();
}

bool IsWordLetter(QChar c)
{
    // Lower-casing first also admits the Kelvin sign U+212A, which becomes k; é and full-width
    // letters fall outside the range.
    const QChar low = c.toLower();
    return low >= u'a' && low <= u'z';
}

bool BeginsWithLetter(const QString& text)
{
    return !text.isEmpty() && IsWordLetter(text.front());
}

bool EndsWithLetter(const QString& text)
{
    return !text.isEmpty() && IsWordLetter(text.back());
}

QStringList Split(const QString& text, const QString& delimiter)
{
    // Qt's split would give one empty item here. In other texts empty parts are kept: "a,,b" split
    // at "," gives three items.
    if (text.isEmpty())
        return {};
    if (delimiter.isEmpty())
        return {text};
    return text.split(delimiter);
}

double Val(const QString& text)
{
    QString compact;
    compact.reserve(qMin<qsizetype>(text.size(), 64));
    for (const QChar c : text) {
        if (IsValBlank(c))
            continue;
        // Skipped blanks do not count; reading ends after 400 kept characters, and what follows is
        // ignored.
        if (compact.size() >= 400)
            break;
        compact += c;
    }
    return LeadingNumber(compact);
}

bool IsNumeric(const QString& text)
{
    const QString t = Trim(text);
    if (t.isEmpty())
        return false;
    if (MatchesRadix(t))
        return true;
    // The limit equals the one in Val, so a decimal text accepted here is not cut off there when
    // CDbl reads it.
    if (!MatchesDecimal(t) || t.size() > 400)
        return false;
    QByteArray ascii = t.toLatin1();
    for (char& c : ascii)
        if (c == 'd' || c == 'D')
            c = 'e';
    bool ok = false;
    const double v = ascii.toDouble(&ok);
    return ok && std::isfinite(v);
}

bool CDbl(const QString& text, double& out)
{
    if (!IsNumeric(text))
        return false;
    out = Val(text);
    return true;
}

QString CStr(double value)
{
    // Also turns negative zero, infinities and NaN into "0".
    if (!std::isfinite(value) || value == 0)
        return QStringLiteral("0");
    QString s = QString::number(value, 'g', 15);
    const qsizetype e = s.indexOf(u'e');
    if (e < 0)
        return s;
    QString exponent = s.mid(e + 1);
    QChar sign = u'+';
    if (exponent.startsWith(u'-') || exponent.startsWith(u'+')) {
        sign = exponent.at(0);
        exponent.remove(0, 1);
    }
    while (exponent.size() < 2)
        exponent.prepend(u'0');
    return s.left(e) + u'E' + sign + exponent;
}

QString Str(double value)
{
    // 0.5 gives " .5" and -0.5 gives "-.5"; a plain "0" has no point after it and keeps its digit.
    QString s = CStr(value);
    if (s.startsWith(QStringLiteral("0.")))
        s.remove(0, 1);
    else if (s.startsWith(QStringLiteral("-0.")))
        s.remove(1, 1);
    return value >= 0 ? u' ' + s : s;
}

QString ZeroPad(qint64 value, int width)
{
    // Adding 1 before negating keeps the lowest qint64 in range, as its plain negative does not
    // fit. For -5 this is 4 + 1. width counts digits only, so the sign comes on top.
    const QString digits = QString::number(value < 0 ? -(value + 1) + quint64(1) : quint64(value));
    const QString padded = digits.size() < width ? QString(width - digits.size(), u'0') + digits
                                                  : digits;
    return value < 0 ? u'-' + padded : padded;
}

QString FormatFixed(double value, int decimals)
{
    decimals = qBound(0, decimals, 15);
    if (!std::isfinite(value))
        return QString::number(0.0, 'f', decimals);
    const double scale = std::pow(10.0, decimals);
    // Round the 15-digit decimal form, not the binary value: 2.345 is stored just below 2.345.
    const double scaled = QString::number(value * scale, 'g', 15).toDouble();
    // For 1.005 with two places the product is 100.49999999999999, which reads as 100.5 at 15
    // digits; std::round makes that 101 and the result is "1.01". Rounding the product directly
    // would give "1.00".
    const double rounded = std::round(scaled) / scale;
    // Clears the sign of a negative zero: -0.004 with two places gives "0.00".
    return QString::number(rounded == 0 ? 0.0 : rounded, 'f', decimals);
}

QString FormatPercent(double ratio)
{
    return FormatFixed(ratio * 100, 0) + u'%';
}
