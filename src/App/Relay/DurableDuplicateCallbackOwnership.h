// The durable record of the last relayed callback this copy exchanged and acknowledged: it lets
// a repeated delivery be acknowledged again after the in-memory state is gone.
#pragma once

#include "App/Relay/DuplicateCallbackDeliveryKey.h"

#include <QDateTime>

#include <optional>

struct DurableDuplicateCallbackOwnership {
    // How long a record answers for its callback.
    static constexpr qint64 kLifetimeSeconds = 300;

    DuplicateCallbackDeliveryKey key;
    QDateTime expiresAt;

    // {"deliveryID": upper-case UUID, "codeFingerprint", "expiresAt": seconds since 2001-01-01 UTC}.
    [[nodiscard]] QString toJson() const;
    // None unless all three members are present with the right JSON types.
    [[nodiscard]] static std::optional<DurableDuplicateCallbackOwnership> fromJson(const QString &text);
};
