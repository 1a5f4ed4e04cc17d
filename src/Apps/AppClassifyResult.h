// The backend's classification of one application the catalog does not list.
#pragma once

#include "Apps/AppCategory.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

struct AppClassifyResult {
    AppCategory category = AppCategory::Generic;
    // A polish intensity's raw value.
    QString defaultIntensity;
    std::optional<QString> defaultToneKey;
    // Kept with the result, never consulted.
    double confidence = 0;

    // Throws JsonDecodeError.
    [[nodiscard]] static AppClassifyResult fromJson(const QJsonValue &value);
    // The same keys, an absent tone key left out.
    [[nodiscard]] QJsonObject toJson() const;
    friend bool operator==(const AppClassifyResult &, const AppClassifyResult &) = default;
};
