// The stored settings of the permission watcher.
#pragma once

#include "Core/Setting.h"

#include <QByteArray>
#include <QString>

namespace PermissionSettings
{
// The last useful snapshot, as JSON, shown at the next launch before the first read.
inline const Setting<QByteArray> snapshot{"nolvar.permissions.snapshot.v1", {}};
// Seconds since 1970 of the last snapshot write; written, never read.
inline constexpr Setting<double> snapshotUpdatedAt{"nolvar.permissions.snapshot.updatedAt", 0.0};
// The permission identity of the last start (the key keeps the name it was first stored under).
inline const Setting<QString> lastPermissionIdentity{"nolvar.permissions.lastTCCIdentity.v3", {}};
// Set by onboarding when the grants must be reset by hand; the watcher only clears it.
inline constexpr Setting<bool> manualResetRequired{"nolvar.permissions.manualResetRequired", false};
}
