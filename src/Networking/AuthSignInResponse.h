// A new token pair with the signed-in account: the answer of every sign-in and token refresh.
#pragma once

#include <QDateTime>
#include <QJsonValue>
#include <QString>

#include <optional>

struct AuthUserDTO {
    QString id;
    std::optional<QString> email;
    std::optional<QString> displayName;

    // Throws JsonDecodeError.
    [[nodiscard]] static AuthUserDTO fromJson(const QJsonValue &value);
    friend bool operator==(const AuthUserDTO &, const AuthUserDTO &) = default;
};

struct AuthSignInResponse {
    QString accessToken;
    QDateTime accessTokenExpiresAt;
    QString refreshToken;
    QDateTime refreshTokenExpiresAt;
    AuthUserDTO user;

    // Throws JsonDecodeError.
    [[nodiscard]] static AuthSignInResponse fromJson(const QJsonValue &value);
};
