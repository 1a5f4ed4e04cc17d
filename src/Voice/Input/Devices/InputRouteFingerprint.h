// What identifies the current input route: its device, nominal rate and Bluetooth character.
#pragma once

#include <QString>

struct InputRouteFingerprint {
    QString uid;
    double nominalSampleRate = 0; // 0 when it cannot be read
    bool isBluetooth = false;

    // Plain double comparison: a NaN rate never compares equal.
    friend bool operator==(const InputRouteFingerprint &a, const InputRouteFingerprint &b)
    {
        return a.uid == b.uid && a.nominalSampleRate == b.nominalSampleRate && a.isBluetooth == b.isBluetooth;
    }
};
