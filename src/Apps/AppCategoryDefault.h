// The catalog's defaults for one application category.
#pragma once

#include "Apps/AppCategory.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

struct AppCategoryDefault {
    AppCategory key = AppCategory::Generic;
    // A polish intensity's raw value.
    QString defaultIntensity;
    std::optional<QString> defaultToneKey;

    // Throws JsonDecodeError.
    [[nodiscard]] static AppCategoryDefault fromJson(const QJsonValue &value);
    // The same keys, an absent tone key left out.
    [[nodiscard]] QJsonObject toJson() const;
    friend bool operator==(const AppCategoryDefault &, const AppCategoryDefault &) = default;
};
