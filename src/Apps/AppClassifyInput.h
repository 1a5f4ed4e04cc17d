// The body of the request that asks the backend to classify one application.
#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <optional>

struct AppClassifyInput {
    QString applicationID;
    std::optional<QString> displayName;
    std::optional<QStringList> accessibilityHints;

    // An empty display name or hint list is left out, like an absent one.
    [[nodiscard]] QJsonObject toJson() const;
};
