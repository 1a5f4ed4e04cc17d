// Removing a folder with everything in it without ever reaching outside it: a symbolic link,
// wherever it stands, is removed itself and never descended through, and a file system mounted
// inside is never entered. An entry that cannot go stops nothing else from going.
#pragma once

#include <QString>

namespace TreeRemoval
{
// Removes `path`: a folder with all it holds, or a file, or a link (only the link). True when
// nothing is left there, a path that was missing from the start included.
bool removeTree(const QString &path);
}
