// What the on-device classifier made of a transcript: a capability command and its topic.
#pragma once

#include "Apps/CapabilityKind.h"

#include <QString>

struct CapabilityClassification {
    CapabilityKind kind = CapabilityKind::chatSwitch;
    QString payload;

    friend bool operator==(const CapabilityClassification &, const CapabilityClassification &) = default;
};
