// One relay of one sign-in callback to another running copy, from queueing to its finish.
#pragma once

#include <QString>
#include <QUrl>
#include <QUuid>

#include <optional>

struct PendingDuplicateCallbackDelivery {
    QUuid deliveryID;
    // The callback exactly as it was received.
    QUrl url;
    QString codeFingerprint;
    // The copy chosen to receive it; absent when none was found.
    std::optional<qint32> targetPID;
    // That copy's executable, when it could be read.
    std::optional<QString> targetLocation;

    friend bool operator==(const PendingDuplicateCallbackDelivery &, const PendingDuplicateCallbackDelivery &) = default;
};
