#pragma once

#include <QString>

namespace platform {

// The phonetic fonts the data name ("pron", and "Kingsoft Phonetic Plain" of the dictionary)
// store the ten symbols ASCII lacks as digits: 0 ŋ, 1 ˈ, 2 ə, 3 æ, 4 ʌ, 5 ɔ, 6 θ, 7 ð, 8 ʃ, 9 ʒ.
// These fonts are not installed, so whatever shows text in one of them shows the symbols instead
// of the digits; the text itself keeps its digits.
bool IsPhoneticFont(const QString& family);
QString PhoneticShown(const QString& text);
// The stored form of a shown text: the symbols back to their digits.
QString PhoneticStored(const QString& shown);

}  // namespace platform
