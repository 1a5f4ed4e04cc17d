// The backend's error body {"code", "message"} and the text the user reads for it.
#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QString>

#include <optional>

struct APIError {
    QString code;
    QString message;

    // Both members must be strings; anything else is not an error body.
    [[nodiscard]] static std::optional<APIError> fromJson(const QJsonValue &value);
    // A bare {"code","message"} or one under "error"; none for anything else, a page
    // that is not JSON included.
    [[nodiscard]] static std::optional<APIError> decodeBody(const QByteArray &body);

    [[nodiscard]] QString localizedDescription() const;

    friend bool operator==(const APIError &, const APIError &) = default;
};
