// Puts a finished download into the user's folder under a name no file has yet.
#pragma once

#include <QString>

namespace DownloadPlacement
{
// How many numbered names ("Nolvar-1.5 (2).tar.gz" …) are tried after the plain one.
inline constexpr int kMaxNumberedNames = 99;

// The name with " (n)" before its archive suffix (".tar.gz" counts as one), for n ≥ 2.
[[nodiscard]] QString numberedName(const QString &name, int number);
// Moves `source` into `folder` under `name` or the first numbered name no entry has; never
// replaces a file, even one that appears meanwhile. The new path, or empty when none was free
// or the move failed (then `source` stays where it was).
[[nodiscard]] QString moveToFreshName(const QString &source, const QString &folder, const QString &name);
}
