/*
 * Converts embeddings to JSON arrays of numbers and back, all or nothing when reading.
 */
#include "Voice/Speaker/EmbeddingJson.h"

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
        // One item that is not a number rejects the whole array, whereas an empty array gives an
        // empty vector.
        if (!item.isDouble())
            return std::nullopt;
        values.push_back(float(item.toDouble()));
    }
    return values;
}
