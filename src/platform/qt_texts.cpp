/*
 * Loads and installs a Qt translator; loaded_ records that both steps succeeded, so the destructor
 * removes only what was installed.
 */
#include "platform/qt_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace platform {

QtChineseTexts::QtChineseTexts()
{
    loaded_ = translator_.load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
              QCoreApplication::installTranslator(&translator_);
}

QtChineseTexts::~QtChineseTexts()
{
    if (loaded_)
        QCoreApplication::removeTranslator(&translator_);
}

}  // namespace platform
