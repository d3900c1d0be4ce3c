// libFuzzer target: record, token and string helpers on any text with any indices.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include <QString>

#include "common/dates.h"
#include "common/records.h"
#include "common/strings.h"

namespace {
void Check(bool condition)
{
    // abort ends the process even in a build with NDEBUG, where an assert would vanish, so
    // libFuzzer records the input as a crash.
    if (!condition)
        abort();
}

void ExerciseRecord(const QString& record, int k, int j, QChar sep, const QString& value)
{
    const QString before = record;
    QString edited = record;
    // Keeps both neighbours valid: f - 1 is at least 1 and f + 1 cannot overflow. k = -5 or
    // 1000001 gives 2, k = 7 stays 7.
    const int f = k < 2 || k > 1000000 ? 2 : k;
    // A value holding the separator would itself split into fields and shift the later ones, so
    // the call still runs but nothing is compared.
    if (SetRecordField(edited, f, sep, value) && !value.contains(sep)) {
        Check(RecordField(edited, f, sep) == value);
        Check(RecordField(edited, f + 1, sep) == RecordField(before, f + 1, sep));
        Check(RecordField(edited, f - 1, sep) == RecordField(before, f - 1, sep));
    } else if (!value.contains(sep)) {
        // Reached only when the call returned false, which must leave the record untouched.
        Check(edited == before);
    }
    QString pair = record;
    // From here k and j go in unclamped, negative and huge values included.
    SetRecordFields(pair, k, sep, value, value);
    QString markup = record;
    StoreTokenResult(markup, j, k, value);
    InsertAfterSeparator(markup, j, sep, k, value);
    // Toggling twice restores the record, unless the mark stood twice ("@#@#").
    if (!record.endsWith(QStringLiteral("@#@#")))
        Check(ToggleKeyMark(ToggleKeyMark(record)) == record);
    const QString complete = CompleteRecord(record);
    // A record whose last field ends in "@" reads as a key sentence once that field is closed.
    if (!record.endsWith(u'@'))
        Check(CompleteRecord(complete) == complete);
    Check(ToRecordText(value).indexOf(u'#') < 0);
    QString list = record;
    ReplaceTitledRecord(list, value, value);
    TitledRecord(record, value);
    OpenField(record, k, sep);
    Token(record, j);
    TokenField(Token(record, j), k);
    ListRecord(record, k, sep);
}

void ExerciseStrings(const QString& text, const QString& find, int a, int b)
{
    Mid(text, a, b);
    Left(text, a);
    Right(text, b);
    const int at = InStr(a, text, find, (b & 1) ? Compare::Text : Compare::Binary);
    // Positions count from 1 and 0 means not found; size + 1 leaves room for a match just past the
    // end.
    Check(at == 0 || (at >= 1 && at <= text.size() + 1));
    const int back = InStrRev(text, find, b, Compare::Binary);
    Check(back == 0 || (back >= 1 && back <= text.size()));
    Replace(text, find, text);
    CountOf(text, find);
    Split(text, find);
    Trim(text);
    Val(text);
    double v = 0;
    // Only NaN differs from itself, so a successful conversion must never yield one.
    if (CDbl(text, v))
        Check(v == v);
    CStr(Val(text));
    Str(Val(text));
    // The remainders keep their sign but bound the width to -39..39 and the digits below to
    // -19..19, so outputs stay small.
    ZeroPad(a, b % 40);
    FormatFixed(Val(text), a % 20);
    ParseDate(text);
    ToSettingsDate(text);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Four bytes each for a and b, one for the separator, and at least one of text.
    if (size < 10)
        return 0;
    int32_t a = 0, b = 0;
    std::memcpy(&a, data, 4);
    std::memcpy(&b, data + 4, 4);
    const QChar sep = QLatin1Char("#*^$/@~"[data[8] % 7]);
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 9), qsizetype(size - 9));
    // The first bar splits the text: "x#y|p|q" gives record "x#y" and value "p|q".
    const qsizetype cut = text.indexOf(u'|');
    const QString record = cut < 0 ? text : text.left(cut);
    const QString value = cut < 0 ? QString() : text.mid(cut + 1);
    // Indices within -63..63 often hit real fields; the second call takes the raw 32-bit extremes.
    ExerciseRecord(record, a % 64, b % 64, sep, value);
    ExerciseRecord(record, a, b, sep, value);
    ListRecord(record, a, sep);
    Token(record, b);
    int start = 0, length = 0;
    TokenSpan(record, a, start, length);
    QString list = record;
    SetListRecord(list, b, value, sep);
    ExerciseStrings(record, value, a, b);
    return 0;
}
