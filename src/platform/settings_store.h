#pragma once

#include <QString>

namespace platform {

// The per-user settings store the old registry functions kept: text values by application,
// section and key, in the user's configuration (QSettings). Under tests, or after
// UseSettingsFile, everything goes to that one file instead.
QString GetSetting(const QString& app, const QString& section, const QString& key,
                   const QString& defaultValue = QString());
void SaveSetting(const QString& app, const QString& section, const QString& key, const QString& value);
// Deletes one key, or the whole section when key is empty.
void DeleteSetting(const QString& app, const QString& section, const QString& key = QString());
// An ini file to hold every value from now on; an empty path returns to the user's store.
void UseSettingsFile(const QString& path);

}  // namespace platform
