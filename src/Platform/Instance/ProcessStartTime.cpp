#include "Platform/Instance/ProcessStartTime.h"

#include <QFile>

#include <algorithm>

namespace ProcessStartTime
{
namespace
{
// Fields counted after the command name: the state is field 3, the start time field 22.
constexpr int startTimeFieldAfterName = 22 - 3;
}

std::optional<quint64> fromStatLine(const QByteArray &line)
{
    // The command name sits in parentheses and may itself hold spaces and parentheses: the fields
    // begin after the last closing one.
    const qsizetype nameEnd = line.lastIndexOf(')');
    if (nameEnd < 0)
        return std::nullopt;
    const QList<QByteArray> fields = line.mid(nameEnd + 1).simplified().split(' ');
    if (fields.size() <= startTimeFieldAfterName)
        return std::nullopt;
    const QByteArray &field = fields.at(startTimeFieldAfterName);
    if (field.isEmpty() || !std::all_of(field.cbegin(), field.cend(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    bool ok = false;
    const quint64 ticks = field.toULongLong(&ok);
    return ok ? std::optional(ticks) : std::nullopt;
}

std::optional<quint64> ofProcess(qint64 processID)
{
    if (processID <= 0)
        return std::nullopt;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(processID));
    if (!stat.open(QIODevice::ReadOnly))
        return std::nullopt;
    return fromStatLine(stat.readAll());
}
}
