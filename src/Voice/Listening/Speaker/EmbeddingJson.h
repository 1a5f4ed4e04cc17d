// Speaker embeddings in the stored statistics documents: JSON arrays of numbers.
#pragma once

#include <QJsonArray>

#include <optional>
#include <vector>

namespace EmbeddingJson
{
[[nodiscard]] QJsonArray toArray(const std::vector<float> &values);
// Nothing when the value is not an array of numbers that a float holds.
[[nodiscard]] std::optional<std::vector<float>> fromValue(const QJsonValue &value);
}
