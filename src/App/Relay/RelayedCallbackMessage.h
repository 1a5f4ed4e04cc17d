// The message that carries a sign-in callback from the copy that received it to the copy that
// should exchange it: how the sender fills it and how the receiver checks it.
#pragma once

#include "App/Relay/DuplicateCallbackDeliveryKey.h"
#include "App/Relay/PendingDuplicateCallbackDelivery.h"
#include "Auth/WebAuthRecords.h"

#include <QVariantMap>

#include <optional>

namespace RelayedCallbackMessage
{
// What a receiver accepted from a message.
struct Accepted {
    DuplicateCallbackDeliveryKey key;
    QUrl url;
    WebAuthCallbackIdentity identity;
    qint32 sourcePID = 0;
    QString ackEndpoint;
};

// "url", "deliveryID" (upper case), "codeFingerprint", "sourcePID", "targetPID", and
// "ackEndpoint" only when the delivery has an acknowledgement socket.
[[nodiscard]] QVariantMap userInfo(const PendingDuplicateCallbackDelivery &delivery, qint32 sourcePID, qint32 targetPID,
                                   const std::optional<QString> &ackEndpoint);

// The message's fields when it is meant for `ownPID`, comes from another copy that is the bus's
// `senderPID`, names a valid endpoint in `directory` and carries a sign-in callback whose code
// has the named fingerprint. Whether the source still runs is the caller's question.
[[nodiscard]] std::optional<Accepted> read(const QVariantMap &userInfo, qint32 ownPID, qint32 senderPID,
                                           const QString &directory);
}
