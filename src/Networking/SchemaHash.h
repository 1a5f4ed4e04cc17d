// Hashing of optional members: an absent value hashes apart from every present one.
#pragma once

#include <QHash>

#include <optional>

namespace SchemaHash
{
template<typename T>
size_t optional(const std::optional<T> &value, size_t seed)
{
    if (!value)
        return qHashMulti(seed, false);
    return qHashMulti(seed, true, *value);
}
}
