// A test's way to wait for the keychain storage, which never waits itself: the event loop turns
// until every change reached the store, or until the store answered for an item.
#pragma once

#include "Keychain/KeychainStorage.h"

#include <QDeadlineTimer>
#include <QTest>

namespace SettledKeychain
{
// True once nothing is open and every change reached the store.
inline bool waitUntilSettled(KeychainStorage &keychain, int timeoutMs = 10'000)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!keychain.isSettled() && !deadline.hasExpired())
        QTest::qWait(5);
    return keychain.isSettled();
}

// The store's answer for `key`, once it gave one; none also when it gave none in time.
inline std::optional<QString> readAnswered(KeychainStorage &keychain, const QString &key, int timeoutMs = 10'000)
{
    QDeadlineTimer deadline(timeoutMs);
    std::optional<QString> value = keychain.read(key);
    while (!keychain.isKnown(key) && !deadline.hasExpired()) {
        QTest::qWait(5);
        value = keychain.read(key);
    }
    return value;
}
}
