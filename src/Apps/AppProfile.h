// An application the system can drive by voice, named by its identifier, with its capabilities.
#pragma once

#include "Apps/Capability.h"

#include <QList>
#include <QString>

struct AppProfile {
    QString applicationID;
    // The name the on-device classifier is told.
    QString displayName;
    QList<Capability> capabilities;

    [[nodiscard]] const QString &id() const { return applicationID; }

    // The desktop chat application whose chat switcher opens with Command+K.
    [[nodiscard]] static AppProfile claudeDesktop();

    friend bool operator==(const AppProfile &, const AppProfile &) = default;
};
