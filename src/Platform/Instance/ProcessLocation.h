// Where a running process was started from, as another process of the same user can read it.
#pragma once

#include <QString>
#include <QtGlobal>

namespace ProcessLocation
{
// The process's executable, absolute with symbolic links resolved; empty when it cannot be read
// (gone, another user's). A binary replaced on disk since the start (a rebuild) still gives the
// path it was started from.
[[nodiscard]] QString executable(qint64 processID);
// This process's own executable.
[[nodiscard]] QString ownExecutable();
}
