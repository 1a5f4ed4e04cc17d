// The applications installed through XDG `.desktop` files, read from the applications folders.
#pragma once

#include "Platform/Workspace/DesktopEntry.h"

#include <QList>
#include <QStringList>

namespace DesktopApplications
{
// The applications folders in precedence order: the user's own first, then $XDG_DATA_DIRS.
[[nodiscard]] QStringList folders();
enum class Listing { shownInMenus, everyApplication };
// The application entries directly inside `folders` (`shownInMenus` leaves out NoDisplay ones);
// for an id found in several folders the first folder wins (a Hidden entry there hides the
// others). Hidden files are skipped.
[[nodiscard]] QList<DesktopEntry> scan(const QStringList &folders, const QString &locale,
                                       Listing listing = Listing::shownInMenus);
// The application entry of one desktop-file id as `scan` would list it (NoDisplay ones included),
// reading only that id's file in each folder; none when no folder has it or the winner is Hidden.
[[nodiscard]] std::optional<DesktopEntry> find(const QStringList &folders, const QString &id, const QString &locale);
// The name, in the interface's locale, of the application installed under this id in the
// desktop's own folders; empty when none is.
[[nodiscard]] QString installedName(const QString &id);
}
