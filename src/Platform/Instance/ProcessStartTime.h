// When a running process was started, as another process of the same user can read it: the order
// in which two copies came up, which process numbers stop telling once they wrap.
#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <optional>

namespace ProcessStartTime
{
// The start of the process, in clock ticks since the machine booted (the 22nd field of
// "/proc/<pid>/stat"); none when it cannot be read (gone, unreadable).
[[nodiscard]] std::optional<quint64> ofProcess(qint64 processID);
// The same field read from one "/proc/<pid>/stat" line; none when the line is malformed.
[[nodiscard]] std::optional<quint64> fromStatLine(const QByteArray &line);
}
