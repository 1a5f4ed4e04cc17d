// The autocomplete settings record: the master switch, each application's choice and name, and
// the tunables, with its stored JSON form and the bounds of the tunables.
#pragma once

#include "Autocomplete/Settings/AutocompletePerAppOverride.h"

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QMetaType>
#include <QString>

#include <optional>

struct AutocompleteSettings {
    struct Bounds {
        qint64 lowest;
        qint64 highest;
    };
    static constexpr Bounds alternativesCountBounds{1, 4};
    static constexpr Bounds debounceMsBounds{50, 2000};
    static constexpr Bounds minContextCharsBounds{1, 50};
    static constexpr Bounds maxContextCharsBounds{50, 2000};

    qint64 schemaVersion = 1;
    bool globalEnabled = false;
    // Application id to the user's choice.
    QHash<QString, AutocompletePerAppOverride> perAppOverrides;
    // Application id to the name shown beside it.
    QHash<QString, QString> perAppDisplayNames;
    qint64 alternativesCount = 3;
    qint64 debounceMs = 200;
    qint64 minContextChars = 3;
    qint64 maxContextChars = 200;
    bool verboseLogging = false;

    // The stored form: every key on its own, a missing, null or mistyped one leaving its field at
    // the default; a map with one bad member falls back to empty as a whole. No bound is applied.
    // None, with `error` set, only when `json` is not a JSON object.
    [[nodiscard]] static std::optional<AutocompleteSettings> decode(const QByteArray &json, QString *error = nullptr);
    [[nodiscard]] static AutocompleteSettings fromJson(const QJsonObject &object);
    // All nine keys, values as they stand.
    [[nodiscard]] QJsonObject toJson() const;
    [[nodiscard]] QByteArray encode() const;

    // Brings the four tunables into their bounds.
    void clampToBounds();
    [[nodiscard]] static qint64 clamped(qint64 value, Bounds bounds);

    friend bool operator==(const AutocompleteSettings &, const AutocompleteSettings &) = default;
};

Q_DECLARE_METATYPE(AutocompleteSettings)
