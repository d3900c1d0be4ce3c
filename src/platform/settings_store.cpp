#include "platform/settings_store.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>

#include <memory>

#include "platform/form.h"
#include "platform/save_notice.h"

namespace platform {

namespace {
QString& SettingsFile()
{
    static QString path;
    return path;
}

// Tests that name no file share one in the temporary folder, never the user's own settings; the
// file goes when the test process ends.
const QString& TestSettingsFile()
{
    static const struct Owned {
        QString path = QDir::temp().filePath(
            QStringLiteral("yarvenly-test-settings-%1.ini").arg(QCoreApplication::applicationPid()));
        ~Owned() { QFile::remove(path); }
    } file;
    return file.path;
}

std::unique_ptr<QSettings> Open()
{
    QString file = SettingsFile();
    if (file.isEmpty() && TestMode())
        file = TestSettingsFile();
    if (!file.isEmpty())
        return std::make_unique<QSettings>(file, QSettings::IniFormat);
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Yarvenly"),
                                       QStringLiteral("ProgramSettings"));
}

// Names are kept apart from the ini syntax: "/" and "\" would open groups.
QString Part(const QString& s)
{
    QString p = s;
    return p.replace(QLatin1Char('/'), QLatin1Char('_')).replace(QLatin1Char('\\'), QLatin1Char('_'));
}

QString KeyOf(const QString& app, const QString& section, const QString& key)
{
    return Part(app) + QLatin1Char('/') + Part(section) + QLatin1Char('/') + Part(key);
}

// The change is written out at once; a store that cannot be written is told.
void Written(QSettings& s)
{
    s.sync();
    TellIfUnsaved(s.status() == QSettings::NoError, s.fileName());
}
}  // namespace

QString GetSetting(const QString& app, const QString& section, const QString& key, const QString& defaultValue)
{
    const QVariant v = Open()->value(KeyOf(app, section, key));
    return v.isValid() ? v.toString() : defaultValue;
}

void SaveSetting(const QString& app, const QString& section, const QString& key, const QString& value)
{
    auto s = Open();
    s->setValue(KeyOf(app, section, key), value);
    Written(*s);
}

void DeleteSetting(const QString& app, const QString& section, const QString& key)
{
    auto s = Open();
    if (key.isEmpty())
        s->remove(Part(app) + QLatin1Char('/') + Part(section));
    else
        s->remove(KeyOf(app, section, key));
    Written(*s);
}

void UseSettingsFile(const QString& path) { SettingsFile() = path; }

}  // namespace platform
