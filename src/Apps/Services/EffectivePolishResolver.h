// Decides how strongly and in which tone a host application's dictation is polished.
#pragma once

#include "Apps/Services/EffectivePolishSettings.h"

#include <QCoro/QCoroTask>

#include <optional>

class AppCategorizationService;
class PerAppSettingsService;
class SettingsStore;
class VoiceProfileLoader;

class EffectivePolishResolver
{
public:
    EffectivePolishResolver(PerAppSettingsService &perAppSettings, AppCategorizationService &categorization,
                            VoiceProfileLoader &profileLoader, SettingsStore &settings);

    // The per-application override, then the catalog (and its classifier), then the user's
    // default, then the built-in fallback; for intensity and tone apart. Never fails.
    QCoro::Task<EffectivePolishSettings> resolve(QString applicationID, std::optional<QString> displayName);

    // The user-wide default intensity; unset or not exactly a raw value is none.
    [[nodiscard]] std::optional<PolishIntensity> readGlobalDefaultIntensity() const;

private:
    PerAppSettingsService &m_perAppSettings;
    AppCategorizationService &m_categorization;
    VoiceProfileLoader &m_profileLoader;
    SettingsStore &m_settings;
};
