// The backend's application catalog: its version, one row per application, one default per category.
#pragma once

#include "Apps/AppCatalogEntry.h"
#include "Apps/AppCategoryDefault.h"

#include <QList>

struct AppCatalogResponse {
    QString version;
    QList<AppCatalogEntry> entries;
    QList<AppCategoryDefault> categoryDefaults;

    // Throws JsonDecodeError; one bad row fails the whole catalog.
    [[nodiscard]] static AppCatalogResponse fromJson(const QJsonValue &value);
    friend bool operator==(const AppCatalogResponse &, const AppCatalogResponse &) = default;
};
