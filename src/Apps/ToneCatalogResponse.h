// The backend's tone catalog for one locale.
#pragma once

#include "Apps/LocalizedTone.h"

#include <QJsonObject>
#include <QList>

struct ToneCatalogResponse {
    QString locale;
    // Whether the backend answered with another locale's tones.
    bool fallback = false;
    // In the backend's order.
    QList<LocalizedTone> tones;

    // Throws JsonDecodeError; one bad tone fails the whole catalog.
    [[nodiscard]] static ToneCatalogResponse fromJson(const QJsonValue &value);
    // The same keys, an absent tone key left out.
    [[nodiscard]] QJsonObject toJson() const;
    friend bool operator==(const ToneCatalogResponse &, const ToneCatalogResponse &) = default;
};
