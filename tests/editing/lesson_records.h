#pragma once

#include <QString>
#include <QStringList>

#include "common/records.h"

// The records of a lesson text "*r1*r2*", in order.
inline QStringList LessonRecords(const QString& text)
{
    QStringList records;
    for (int k = 1; k <= ListRecordCount(text); ++k)
        records << ListRecord(text, k);
    return records;
}
