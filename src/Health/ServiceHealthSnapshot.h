// One service's health as seen at one moment, for lists on screen.
#pragma once

#include "Health/ServiceHealth.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>

struct ServiceHealthSnapshot {
    QString serviceID;
    QString displayName;
    QString displayDescription;
    ServiceHealth health;
    QDateTime observedAt;

    [[nodiscard]] const QString &id() const { return serviceID; }
    friend bool operator==(const ServiceHealthSnapshot &, const ServiceHealthSnapshot &) = default;
};

Q_DECLARE_METATYPE(ServiceHealthSnapshot)
