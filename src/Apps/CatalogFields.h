// The members the catalog records share: category, default intensity and default tone key.
#pragma once

#include "Apps/AppCategory.h"

#include <QJsonObject>
#include <QString>

#include <optional>

namespace CatalogFields
{
// Required; must be one of the polish intensities' raw values ("fast", "clean", "tidy",
// "rewrite"), else the whole record fails (JsonDecodeError).
[[nodiscard]] QString requireIntensity(const QJsonObject &object);
[[nodiscard]] AppCategory requireCategory(const QJsonObject &object, const QString &key);
[[nodiscard]] std::optional<QString> optionalToneKey(const QJsonObject &object);
// Writes the three shared members under their keys; no tone key leaves the member out.
void write(QJsonObject &object, const QString &categoryKey, AppCategory category, const QString &intensity,
           const std::optional<QString> &toneKey);
}
