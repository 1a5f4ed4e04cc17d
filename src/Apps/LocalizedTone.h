// One built-in polish tone as the backend publishes it for a locale.
#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

struct LocalizedTone {
    QString key;
    QString display;
    QString description;
    QStringList defaultFor;

    // Throws JsonDecodeError.
    [[nodiscard]] static LocalizedTone fromJson(const QJsonValue &value);
    // The same keys, an absent tone key left out.
    [[nodiscard]] QJsonObject toJson() const;
    friend bool operator==(const LocalizedTone &, const LocalizedTone &) = default;
};
