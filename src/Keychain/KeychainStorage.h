// Small secret texts of this user (tokens, the signed-in user record, sign-in hand-off state)
// in the desktop's secret store, with a per-process cache of every definite answer.
#pragma once

#include "Platform/Secrets/SecretStore.h"

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>

#include <memory>
#include <optional>

class Clock;

class KeychainStorage : public QObject
{
    Q_OBJECT
    // True once the secret store was found missing: secrets then live in memory for this run.
    Q_PROPERTY(bool memoryOnly READ isMemoryOnly NOTIFY memoryOnlyChanged)

public:
    KeychainStorage(std::unique_ptr<SecretStore> store, Clock &clock, QObject *parent = nullptr);
    ~KeychainStorage() override;

    // Every item's service attribute: our bundle identifier.
    [[nodiscard]] static QString service();

    [[nodiscard]] std::optional<QString> read(const QString &key);
    // Forgets the cached answer first: another running copy may have changed the item.
    [[nodiscard]] std::optional<QString> readFresh(const QString &key);
    // As readFresh, but a read the store failed to answer comes back as none instead of
    // looking like a missing item (the inner none).
    [[nodiscard]] std::optional<std::optional<QString>> readFreshUnlessFailed(const QString &key);
    bool write(const QString &value, const QString &key);
    // False when the store failed to delete the item: it is then still stored and still read.
    bool remove(const QString &key);

    [[nodiscard]] std::optional<QString> backendAccessToken();
    void setBackendAccessToken(const std::optional<QString> &token);
    [[nodiscard]] std::optional<QString> backendRefreshToken();
    void setBackendRefreshToken(const std::optional<QString> &token);
    [[nodiscard]] std::optional<QDateTime> backendAccessTokenExpiresAt();
    void setBackendAccessTokenExpiresAt(const std::optional<QDateTime> &date);
    [[nodiscard]] std::optional<QDateTime> backendRefreshTokenExpiresAt();
    void setBackendRefreshTokenExpiresAt(const std::optional<QDateTime> &date);
    [[nodiscard]] std::optional<QString> userId();
    void setUserId(const std::optional<QString> &id);

    // The token first, then its expiry.
    void setBackendAccessToken(const std::optional<QString> &token, const std::optional<QDateTime> &expiresAt);
    void setBackendRefreshToken(const std::optional<QString> &token, const std::optional<QDateTime> &expiresAt);

    // An access token exists and its expiry lies more than `leewaySeconds` ahead.
    [[nodiscard]] bool hasValidBackendAccessToken(double leewaySeconds);
    [[nodiscard]] bool hasBackendRefreshToken();
    // Access token, its expiry, refresh token, its expiry: in that order. False when any of
    // them could not be deleted.
    bool clearBackendAuthTokens();

    // Names found in an older secret store and migrated; this desktop has none.
    [[nodiscard]] QSet<QString> legacyKeys() const { return m_legacyKeys; }
    [[nodiscard]] bool isMemoryOnly() const { return m_memoryOnly; }

Q_SIGNALS:
    // Emitted once, when the secret store is first found missing.
    void memoryOnlyChanged();

private:
    struct Fetched {
        SecretStore::Status status;
        std::optional<QString> value;
    };

    // Asks the store, bypassing the cache, and caches the answer when it is definite.
    Fetched fetch(const QString &key);
    [[nodiscard]] std::optional<QDateTime> readDate(const QString &key);
    bool writeOptional(const QString &key, const std::optional<QString> &value);
    void noteUnavailable();

    std::unique_ptr<SecretStore> m_store;
    Clock &m_clock;
    // A held text is a known value, a held nullopt a known absence; no entry is unknown.
    QHash<QString, std::optional<QString>> m_cache;
    QSet<QString> m_legacyKeys;
    bool m_memoryOnly = false;
};
