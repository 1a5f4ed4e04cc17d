// One input device the user may choose: its UID, name and whether it is the system default.
#pragma once

#include <QString>

struct AudioInputDevice {
    QString id; // the sound server's name of the source
    QString name;
    bool isSystemDefault = false;

    friend bool operator==(const AudioInputDevice &, const AudioInputDevice &) = default;
};
