// Facts about this machine and build that every crash report carries.
#pragma once

#include <QString>

struct DeviceInfo {
    QString appVersion;
    QString appBuild;
    QString osVersion;
    QString deviceModel;
    QString locale;
    qint64 physicalMemoryMB = 0;
    int processorCount = 0;

    [[nodiscard]] static DeviceInfo current();
    // "<version>+<build>", each "0" when the build does not say.
    [[nodiscard]] static QString releaseString();
    // The machine's product name as the firmware reports it, or "unknown".
    [[nodiscard]] static QString hardwareModelIdentifier();
};
