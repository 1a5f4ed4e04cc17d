// One application's row of the backend catalog.
#pragma once

#include "Apps/AppCategory.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

struct AppCatalogEntry {
    QString applicationID;
    AppCategory category = AppCategory::Generic;
    // A polish intensity's raw value.
    QString defaultIntensity;
    std::optional<QString> defaultToneKey;

    // Throws JsonDecodeError.
    [[nodiscard]] static AppCatalogEntry fromJson(const QJsonValue &value);
    // The same keys, an absent tone key left out.
    [[nodiscard]] QJsonObject toJson() const;
    friend bool operator==(const AppCatalogEntry &, const AppCatalogEntry &) = default;
};
