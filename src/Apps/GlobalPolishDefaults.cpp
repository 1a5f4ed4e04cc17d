#include "Apps/GlobalPolishDefaults.h"

#include "Apps/PolishSettings.h"
#include "Core/SettingsStore.h"

std::optional<PolishStyleSource> GlobalPolishDefaults::styleSource(const SettingsStore &settings)
{
    const QString raw = settings.get(PolishSettings::globalStyleSource);
    if (raw.isEmpty())
        return std::nullopt;
    return PolishStyleSources::fromRawValue(raw);
}

QString GlobalPolishDefaults::customPrompt(const SettingsStore &settings)
{
    return settings.get(PolishSettings::globalCustomPrompt);
}
