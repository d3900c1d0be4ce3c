#include "platform/phonetic_font.h"

namespace platform {

bool IsPhoneticFont(const QString& family)
{
    return family.compare(QLatin1String("pron"), Qt::CaseInsensitive) == 0 ||
           family.compare(QLatin1String("Kingsoft Phonetic Plain"), Qt::CaseInsensitive) == 0;
}

QString PhoneticShown(const QString& text)
{
    static const char16_t kSymbols[10] = {u'ŋ', u'ˈ', u'ə', u'æ', u'ʌ', u'ɔ', u'θ', u'ð', u'ʃ', u'ʒ'};
    QString shown = text;
    for (QChar& c : shown)
        if (c >= u'0' && c <= u'9')
            c = QChar(kSymbols[c.unicode() - u'0']);
    return shown;
}

}  // namespace platform
