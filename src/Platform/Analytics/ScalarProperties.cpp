/*
 * Filters property maps by the stored type of each value, not by its content: an empty QString
 * passes, an invalid QVariant does not.
 */
#include "Platform/Analytics/ScalarProperties.h"

bool ScalarProperties::isScalar(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::QString:
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

// Works on the top level only: a nested map is dropped whole, even if it holds scalars, and the
// input stays unchanged.
QVariantMap ScalarProperties::scalarsOf(const QVariantMap &properties)
{
    QVariantMap scalars;
    for (auto it = properties.cbegin(); it != properties.cend(); ++it) {
        if (isScalar(it.value()))
            scalars.insert(it.key(), it.value());
    }
    return scalars;
}
