// The identity of one relayed sign-in callback: the relay's delivery identifier and the
// fingerprint of the callback's code.
#pragma once

#include <QHashFunctions>
#include <QString>
#include <QUuid>

struct DuplicateCallbackDeliveryKey {
    QUuid deliveryID;
    QString codeFingerprint;

    friend bool operator==(const DuplicateCallbackDeliveryKey &, const DuplicateCallbackDeliveryKey &) = default;
};

inline size_t qHash(const DuplicateCallbackDeliveryKey &key, size_t seed = 0) noexcept
{
    return qHashMulti(seed, key.deliveryID, key.codeFingerprint);
}
