// A transcript recognised as a capability command: the capability and what followed its phrase.
#pragma once

#include "Apps/Capability.h"

struct CapabilityMatch {
    Capability capability;
    // The normalised transcript after the trigger phrase, trimmed; "" for the phrase alone. For a
    // match found by the on-device classifier, the classifier's payload.
    QString payload;

    friend bool operator==(const CapabilityMatch &, const CapabilityMatch &) = default;
};
