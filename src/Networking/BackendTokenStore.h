// What the backend client needs of the token keychain: the four token items and their expiry.
#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

class BackendTokenStore
{
public:
    static constexpr char accessTokenItem[] = "backend_access_token";
    static constexpr char accessTokenExpiryItem[] = "backend_access_token_expires_at";
    static constexpr char refreshTokenItem[] = "backend_refresh_token";
    static constexpr char refreshTokenExpiryItem[] = "backend_refresh_token_expires_at";

    virtual ~BackendTokenStore() = default;

    // The item's text, or none when it is not stored.
    [[nodiscard]] virtual std::optional<QString> read(const QString &item) = 0;
    // True only when an access token is stored and its expiry lies more than `leewaySeconds` ahead.
    [[nodiscard]] virtual bool hasValidBackendAccessToken(int leewaySeconds) = 0;
    // Without an expiry the expiry item is deleted.
    virtual void setBackendAccessToken(const QString &token, const std::optional<QDateTime> &expiresAt) = 0;
    virtual void setBackendRefreshToken(const QString &token, const std::optional<QDateTime> &expiresAt) = 0;
    // Deletes all four items.
    virtual void clearBackendAuthTokens() = 0;
};
