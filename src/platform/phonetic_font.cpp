/*
 * Swaps digits and phonetic symbols one character at a time through a single table, so both
 * directions agree and the text keeps its length.
 */
#include "platform/phonetic_font.h"

namespace platform {

bool IsPhoneticFont(const QString& family)
{
    return family.compare(QLatin1String("pron"), Qt::CaseInsensitive) == 0 ||
           family.compare(QLatin1String("Kingsoft Phonetic Plain"), Qt::CaseInsensitive) == 0;
}

namespace {
constexpr char16_t kSymbols[10] = {u'ŋ', u'ˈ', u'ə', u'æ', u'ʌ', u'ɔ', u'θ', u'ð', u'ʃ', u'ʒ'};
}

QString PhoneticShown(const QString& text)
{
    QString shown = text;
    for (QChar& c : shown)
        if (c >= u'0' && c <= u'9')
            c = QChar(kSymbols[c.unicode() - u'0']);
    return shown;
}

QString PhoneticStored(const QString& shown)
{
    QString text = shown;
    for (QChar& c : text)
        for (int d = 0; d < 10; ++d)
            if (c == QChar(kSymbols[d])) {
                // The table index is the digit: ə, found at d = 2, becomes '2'. Characters outside
                // the table stay as they are.
                c = QChar(u'0' + d);
                break;
            }
    return text;
}

}  // namespace platform
