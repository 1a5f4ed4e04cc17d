// The property values a telemetry event may carry: text, integers, floats and Booleans. Lists,
// maps, dates and empty values are dropped without notice.
#pragma once

#include <QVariantMap>

namespace ScalarProperties
{
[[nodiscard]] bool isScalar(const QVariant &value);
[[nodiscard]] QVariantMap scalarsOf(const QVariantMap &properties);
}
