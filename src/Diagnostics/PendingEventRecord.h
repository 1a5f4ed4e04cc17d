// One logged event as every outlet receives it: already cleaned, with its routing decided.
#pragma once

#include <QDateTime>
#include <QString>
#include <QVariantMap>

struct PendingEventRecord {
    // When log was called: the row's createdAt and the journal line's "ts".
    QDateTime now;
    QString kindRaw;
    // Cleaned message and payload.
    QString message;
    // The application id the event concerns, unchanged (the journal hides it).
    QString host;
    QVariantMap payload;
    bool publishLive = false;
    bool persistInStore = false;
};
