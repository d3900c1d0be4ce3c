#pragma once

#include <QTranslator>

namespace platform {

// Qt's own Simplified Chinese texts, for what Qt itself shows in the program: the font and colour
// dialogs, the standard dialog buttons, a typing box's edit menu. They come from the system's Qt
// translations and stand while the object lives; without the translation file Qt's English stays.
// Make it once the application object stands: the program's App holds one.
class QtChineseTexts
{
public:
    QtChineseTexts();
    ~QtChineseTexts();
    QtChineseTexts(const QtChineseTexts&) = delete;
    QtChineseTexts& operator=(const QtChineseTexts&) = delete;
    bool Loaded() const { return loaded_; }

private:
    QTranslator translator_;
    bool loaded_ = false;
};

}  // namespace platform
