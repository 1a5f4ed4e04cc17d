// The style source a per-application record settles on, with the payload a polish request sends.
#pragma once

#include "Core/PolishStyleSource.h"
#include "Core/PolishStyleWirePayload.h"

struct PerAppSettings;

struct ResolvedPolishStyle {
    PolishStyleSource resolvedSource = PolishStyleSource::Tone;
    PolishStyleWirePayload wire;

    // `record` normally has the user-wide style applied already. A source without usable
    // content resolves to the tone with nothing sent.
    [[nodiscard]] static ResolvedPolishStyle resolvedPayload(const PerAppSettings &record);
};
