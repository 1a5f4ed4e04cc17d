#include "Apps/Services/ResolvedPolishStyle.h"

#include "Apps/Services/PerAppSettings.h"

ResolvedPolishStyle ResolvedPolishStyle::resolvedPayload(const PerAppSettings &record)
{
    const PolishStyleSource source = record.polishStyleSource.value_or(PolishStyleSource::Tone);
    PolishStyleWirePayload wire =
        PolishStyleSources::wirePayload(source, record.customPrompt, record.sampleMessages);
    const PolishStyleSource resolved = wire.polishStyleSource ? source : PolishStyleSource::Tone;
    return {resolved, std::move(wire)};
}
