// The stored keys of the per-application settings, the catalogs' caches and the user-wide intensity.
#pragma once

#include "Core/Setting.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace AppsSettings
{
// JSON object: bundle identifier to per-application record.
inline const Setting<QByteArray> perAppSettings{"nolvar.perAppSettings.v1", {}};
// A stored map that could not be read whole, kept as it was so no save destroys it.
inline const Setting<QByteArray> perAppSettingsUnreadable{"nolvar.perAppSettings.v1.unreadable", {}};
// The user-wide default intensity (a raw value; anything else counts as unset).
inline const Setting<QString> defaultPolishIntensity{"nolvar.defaultPolishIntensity", {}};

inline const Setting<QByteArray> catalog{"nolvar.appCategorization.catalogV1", {}};
inline const Setting<QByteArray> catalogCategoryDefaults{"nolvar.appCategorization.catalogVersion.defaults", {}};
inline const Setting<QString> catalogVersion{"nolvar.appCategorization.catalogVersion", {}};
inline const Setting<QDateTime> catalogFetchedAt{"nolvar.appCategorization.catalogFetchedAt", {}};
inline const Setting<QByteArray> classifierCache{"nolvar.appCategorization.classifierCacheV1", {}};

inline const Setting<QByteArray> toneCatalog{"nolvar.toneCatalog.cacheV1", {}};
}
