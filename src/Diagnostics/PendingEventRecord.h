// One logged event as every outlet receives it: cleaned once, with its routing decided.
#pragma once

#include "Core/EventKind.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariantMap>

struct PendingEventRecord {
    // The door every logged event goes through: message and payload are cleaned here, once, and
    // no outlet (journal, store, live view, crash breadcrumbs) cleans them again. The event's
    // host, the applications its payload names and `applicationsInSight` are taken out wherever
    // they stand.
    [[nodiscard]] static PendingEventRecord cleaned(EventKind kind, const QDateTime &now, const QString &message,
                                                    const QString &host, const QVariantMap &payload,
                                                    const QStringList &applicationsInSight = {});

    [[nodiscard]] QString kindRaw() const { return EventKinds::rawValue(kind); }

    // When log was called: the row's createdAt and the journal line's "ts".
    QDateTime now;
    EventKind kind = EventKind::error;
    // Cleaned message and payload.
    QString message;
    // The application id the event concerns, unchanged (the journal hides it).
    QString host;
    QVariantMap payload;
    bool publishLive = false;
    bool persistInStore = false;
};
