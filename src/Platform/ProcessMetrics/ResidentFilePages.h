// Hands the kernel back the pages of this process's read-only file mappings (the code and data of
// its libraries, fonts and other mapped files) that it holds resident. A window's code, its fonts
// and a video's decoders stay resident after the window has gone, though nothing at rest runs
// them; handed back, they leave the resident size, and what the idle application still runs is
// read again from the page cache as it runs. Writable mappings, and pages another process maps
// too, are left as they are.
#pragma once

#include <QString>

namespace ResidentFilePages
{
// Returns how many bytes of mappings were handed back (their pages, not all of them resident);
// 0 where the kernel cannot (older than Linux 5.4) or `mapsPath` cannot be read.
qint64 handBack(const QString &mapsPath = QStringLiteral("/proc/self/maps"));
}
