// With YV_PROBE_MAPS=FILE, a start-up run copies its process's mappings as it ends
// (/proc/self/smaps) to FILE, to see where its memory is at that point.
#pragma once

#include <QFile>
#include <QString>

inline void CopyProcessMaps()
{
    const QString to = qEnvironmentVariable("YV_PROBE_MAPS");
    if (to.isEmpty())
        return;
    QFile from(QStringLiteral("/proc/self/smaps"));
    QFile out(to);
    if (from.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        out.write(from.readAll());
}
