#include "Keychain/KeychainStorage.h"

#include "Core/AppIdentity.h"
#include "Core/Clock.h"
#include "Keychain/KeychainItem.h"
#include "Keychain/KeychainLogging.h"
#include "Core/NetworkConfig.h"
#include "Platform/Secrets/SecretStore.h"

using namespace Qt::StringLiterals;

namespace
{
QString itemName(const char *name)
{
    return QString::fromLatin1(name);
}
}

KeychainStorage::KeychainStorage(std::unique_ptr<SecretStore> store, Clock &clock, QObject *parent)
    : QObject(parent)
    , m_store(std::move(store))
    , m_clock(clock)
{
}

KeychainStorage::~KeychainStorage() = default;

QString KeychainStorage::service()
{
    static const QString value = QString::fromLatin1(AppIdentity::bundleIdentifier);
    return value;
}

std::optional<QString> KeychainStorage::read(const QString &key)
{
    if (const auto cached = m_cache.constFind(key); cached != m_cache.constEnd())
        return *cached;
    return fetch(key).value;
}

KeychainStorage::Fetched KeychainStorage::fetch(const QString &key)
{
    const SecretStore::ReadResult result = m_store->read(service(), key);
    switch (result.status) {
    case SecretStore::Status::Ok:
        m_cache.insert(key, result.value);
        return {result.status, result.value};
    case SecretStore::Status::NotFound:
        m_cache.insert(key, std::nullopt);
        return {result.status, std::nullopt};
    case SecretStore::Status::Unavailable:
        noteUnavailable();
        return {result.status, std::nullopt};
    case SecretStore::Status::Failed:
        // A store still locked at login must not make the session vanish for the whole run:
        // only a definite "no such item" is remembered.
        qCDebug(lcKeychain) << "read of" << key << "failed; will ask again";
        return {result.status, std::nullopt};
    }
    return {SecretStore::Status::Failed, std::nullopt};
}

std::optional<QString> KeychainStorage::readFresh(const QString &key)
{
    return readFreshUnlessFailed(key).value_or(std::nullopt);
}

std::optional<std::optional<QString>> KeychainStorage::readFreshUnlessFailed(const QString &key)
{
    const auto cached = m_cache.constFind(key);
    const bool wasCached = cached != m_cache.constEnd();
    const std::optional<QString> previous = wasCached ? *cached : std::nullopt;
    if (wasCached)
        m_cache.erase(cached);
    const Fetched fetched = fetch(key);
    switch (fetched.status) {
    case SecretStore::Status::Unavailable:
        // Without a secret store the cached answer is the only copy there is: keep it.
        if (wasCached)
            m_cache.insert(key, previous);
        return previous;
    case SecretStore::Status::Failed:
        return std::nullopt;
    case SecretStore::Status::Ok:
    case SecretStore::Status::NotFound:
        break;
    }
    return fetched.value;
}

bool KeychainStorage::write(const QString &value, const QString &key)
{
    const SecretStore::Status status = m_store->write(service(), key, value);
    if (status == SecretStore::Status::Unavailable) {
        // Without a secret store the value lives in this process only, never in a file.
        noteUnavailable();
        m_cache.insert(key, value);
        return true;
    }
    if (status != SecretStore::Status::Ok) {
        qCDebug(lcKeychain) << "write of" << key << "failed";
        return false;
    }
    m_cache.insert(key, value);
    return true;
}

bool KeychainStorage::remove(const QString &key)
{
    const SecretStore::Status status = m_store->remove(service(), key);
    if (status == SecretStore::Status::Failed) {
        // The item is still in the store (a keyring locked at sign-out): believing it gone
        // would bring the session back at the next launch while the app shows it signed out.
        qCWarning(lcKeychain) << "deleting" << key << "failed; the item is still stored";
        return false;
    }
    if (status == SecretStore::Status::Unavailable)
        noteUnavailable();
    m_legacyKeys.remove(key);
    m_cache.insert(key, std::nullopt);
    return true;
}

void KeychainStorage::noteUnavailable()
{
    if (m_memoryOnly)
        return;
    m_memoryOnly = true;
    qCWarning(lcKeychain) << "no secret service on this session: sign-in is kept in memory for this run only";
    Q_EMIT memoryOnlyChanged();
}

bool KeychainStorage::writeOptional(const QString &key, const std::optional<QString> &value)
{
    return value ? write(*value, key) : remove(key);
}

std::optional<QDateTime> KeychainStorage::readDate(const QString &key)
{
    const std::optional<QString> text = read(key);
    if (!text || text->isEmpty())
        return std::nullopt;
    return NetworkConfig::parseIso8601(*text);
}

std::optional<QString> KeychainStorage::backendAccessToken()
{
    return read(itemName(KeychainItem::backendAccessToken));
}

void KeychainStorage::setBackendAccessToken(const std::optional<QString> &token)
{
    writeOptional(itemName(KeychainItem::backendAccessToken), token);
}

std::optional<QString> KeychainStorage::backendRefreshToken()
{
    return read(itemName(KeychainItem::backendRefreshToken));
}

void KeychainStorage::setBackendRefreshToken(const std::optional<QString> &token)
{
    writeOptional(itemName(KeychainItem::backendRefreshToken), token);
}

std::optional<QDateTime> KeychainStorage::backendAccessTokenExpiresAt()
{
    return readDate(itemName(KeychainItem::backendAccessTokenExpiresAt));
}

void KeychainStorage::setBackendAccessTokenExpiresAt(const std::optional<QDateTime> &date)
{
    writeOptional(itemName(KeychainItem::backendAccessTokenExpiresAt),
                  date ? std::optional(NetworkConfig::formatIso8601Fractional(*date)) : std::nullopt);
}

std::optional<QDateTime> KeychainStorage::backendRefreshTokenExpiresAt()
{
    return readDate(itemName(KeychainItem::backendRefreshTokenExpiresAt));
}

void KeychainStorage::setBackendRefreshTokenExpiresAt(const std::optional<QDateTime> &date)
{
    writeOptional(itemName(KeychainItem::backendRefreshTokenExpiresAt),
                  date ? std::optional(NetworkConfig::formatIso8601Fractional(*date)) : std::nullopt);
}

std::optional<QString> KeychainStorage::userId()
{
    return read(itemName(KeychainItem::userId));
}

void KeychainStorage::setUserId(const std::optional<QString> &id)
{
    writeOptional(itemName(KeychainItem::userId), id);
}

void KeychainStorage::setBackendAccessToken(const std::optional<QString> &token, const std::optional<QDateTime> &expiresAt)
{
    setBackendAccessToken(token);
    setBackendAccessTokenExpiresAt(expiresAt);
}

void KeychainStorage::setBackendRefreshToken(const std::optional<QString> &token, const std::optional<QDateTime> &expiresAt)
{
    setBackendRefreshToken(token);
    setBackendRefreshTokenExpiresAt(expiresAt);
}

bool KeychainStorage::hasValidBackendAccessToken(double leewaySeconds)
{
    if (!backendAccessToken())
        return false;
    const std::optional<QDateTime> expiresAt = backendAccessTokenExpiresAt();
    if (!expiresAt)
        return false;
    const double secondsLeft = double(m_clock.now().msecsTo(*expiresAt)) / 1000.0;
    return secondsLeft > leewaySeconds;
}

bool KeychainStorage::hasBackendRefreshToken()
{
    const std::optional<QString> token = backendRefreshToken();
    return token && !token->isEmpty();
}

bool KeychainStorage::clearBackendAuthTokens()
{
    // Every item is attempted even after one fails, so as little as possible stays behind.
    bool allRemoved = true;
    for (const char *item : {KeychainItem::backendAccessToken, KeychainItem::backendAccessTokenExpiresAt,
                             KeychainItem::backendRefreshToken, KeychainItem::backendRefreshTokenExpiresAt})
        allRemoved = remove(itemName(item)) && allRemoved;
    return allRemoved;
}
