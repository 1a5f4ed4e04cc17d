#include "Voice/Listening/Speaker/EmbeddingJson.h"

#include <cmath>
#include <limits>

QJsonArray EmbeddingJson::toArray(const std::vector<float> &values)
{
    QJsonArray array;
    for (float v : values)
        array.append(double(v));
    return array;
}

std::optional<std::vector<float>> EmbeddingJson::fromValue(const QJsonValue &value)
{
    if (!value.isArray())
        return std::nullopt;
    std::vector<float> values;
    for (const QJsonValue &item : value.toArray()) {
        // A number beyond a float's range would turn into infinity, and every score against the
        // embedding into no number at all.
        if (!item.isDouble() || !(std::abs(item.toDouble()) <= std::numeric_limits<float>::max()))
            return std::nullopt;
        values.push_back(float(item.toDouble()));
    }
    return values;
}
