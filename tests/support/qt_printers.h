/*
 * Gives googletest PrintTo overloads for QString and QByteArray, placed in Qt's namespace so that
 * argument-dependent lookup finds them.
 */
#pragma once

#include <QByteArray>
#include <QString>

#include <ostream>

// Readable failure messages for Qt strings.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QByteArray& b, std::ostream* os)
{
    *os << '"' << b.toStdString() << '"';
}
QT_END_NAMESPACE
