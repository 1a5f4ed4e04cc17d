// The wrapper of the catalog answers: an optional `result` of the wrapped record.
#pragma once

#include "Core/JsonFields.h"

#include <optional>

template<typename T>
struct BackendEnvelope {
    std::optional<T> result;

    // A missing or null "result" gives no result; other members are ignored. Throws
    // JsonDecodeError when the answer is no object or its result does not decode.
    [[nodiscard]] static BackendEnvelope fromJson(const QJsonValue &value)
    {
        using namespace Qt::StringLiterals;
        const QJsonObject object = JsonFields::requireObject(value, u"the envelope"_s);
        if (JsonFields::isAbsent(object, u"result"_s))
            return {};
        return BackendEnvelope{T::fromJson(object.value(u"result"_s))};
    }
};
