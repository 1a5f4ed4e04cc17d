// The bodies and answers of the account endpoints: the token pair with its signed-in account
// (the answer of every sign-in and token refresh), the browser sign-in hand-off, sign-out and
// the account query.
#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

// Answers are read with fromJson (throws JsonDecodeError); bodies are written with toJson and
// sent through AccountJson::encode.

struct AuthUserDTO {
    QString id;
    std::optional<QString> email;
    std::optional<QString> displayName;

    [[nodiscard]] static AuthUserDTO fromJson(const QJsonValue &value);
    friend bool operator==(const AuthUserDTO &, const AuthUserDTO &) = default;
};

struct AuthSignInResponse {
    QString accessToken;
    QDateTime accessTokenExpiresAt;
    QString refreshToken;
    QDateTime refreshTokenExpiresAt;
    AuthUserDTO user;

    [[nodiscard]] static AuthSignInResponse fromJson(const QJsonValue &value);
    friend bool operator==(const AuthSignInResponse &, const AuthSignInResponse &) = default;
};

struct AuthMeResponse {
    AuthUserDTO user;

    [[nodiscard]] static AuthMeResponse fromJson(const QJsonValue &value);
    friend bool operator==(const AuthMeResponse &, const AuthMeResponse &) = default;
};

struct AuthRefreshBody {
    QString refreshToken;

    [[nodiscard]] QJsonObject toJson() const;
};

struct AuthLogoutBody {
    std::optional<QString> refreshToken;
    // Whether every session of the account ends, not only this one.
    std::optional<bool> all;

    [[nodiscard]] QJsonObject toJson() const;
};

struct AppAuthStartBody {
    QString codeChallenge;
    // Made for this one sign-in attempt; every poll and the exchange of the attempt repeat it.
    QString deviceSecret;

    [[nodiscard]] QJsonObject toJson() const;
};

struct AppAuthStartResponse {
    QString handoffId;
    // Seconds from receipt; zero or less means the hand-off has already expired.
    qint64 expiresIn = 0;

    [[nodiscard]] static AppAuthStartResponse fromJson(const QJsonValue &value);
    friend bool operator==(const AppAuthStartResponse &, const AppAuthStartResponse &) = default;
};

struct AppAuthPollBody {
    QString handoffId;
    QString codeVerifier;
    QString deviceSecret;

    [[nodiscard]] QJsonObject toJson() const;
};

struct AppAuthPollResponse {
    // Written as "pending" / "complete", matched exactly.
    enum class Status { Pending, Complete };

    Status status = Status::Pending;
    // Carried once the user approved.
    std::optional<AuthSignInResponse> session;

    [[nodiscard]] static AppAuthPollResponse fromJson(const QJsonValue &value);
    friend bool operator==(const AppAuthPollResponse &, const AppAuthPollResponse &) = default;
};

struct AppAuthExchangeBody {
    // The one-time code of the sign-in callback.
    QString authCode;
    QString codeVerifier;
    QString deviceSecret;

    [[nodiscard]] QJsonObject toJson() const;
};
