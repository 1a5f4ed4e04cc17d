// The applications the user dictated into, as the dictation records name them: the picker offers
// them beside the installed ones, since a window without a desktop entry is recorded by its own
// class and would otherwise never be offered.
#pragma once

#include "TextDelivery/InstalledAppsScanner.h"

#include <QList>

class ModelContainer;

namespace AppPickerRecordedApps
{
// How many of the newest dictations are read: enough to hold every application in regular use
// without reading a long history each time the picker opens.
inline constexpr int recordsRead = 1000;

// The hosts of the newest dictations, newest first and each once, that are not among `installed`
// (compared without case: a window class that differs from its entry's id only in case is the same
// application); voice commands, records without a host and this application itself are left out. Each is named as the history
// names it. A store that cannot be read gives none.
[[nodiscard]] QList<InstalledAppsScanner::InstalledApp> notInstalled(
    ModelContainer &store, const QList<InstalledAppsScanner::InstalledApp> &installed);
}
