// A wake phrase found in a text: the phrase as the searched list holds it, and where it stands.
#pragma once

#include "Voice/Listening/WakeWord/WakeWordRange.h"

#include <QString>

struct WakeWordMatch {
    QString word;
    WakeWordRange range;

    bool operator==(const WakeWordMatch &) const = default;
};
