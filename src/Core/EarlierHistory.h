// A settings file an earlier build took past even what the check allows its unbounded clipboard
// history (Core/SettingsFileCheck.h): rather than set every setting aside with a history that
// cannot be read whole, the file is written again without it, when what is left passes the
// check.
#pragma once

#include <QString>

namespace EarlierHistory
{
// Whether the file at `path` was such a file and now holds all it held but the history.
[[nodiscard]] bool leaveOut(const QString &path);
}
