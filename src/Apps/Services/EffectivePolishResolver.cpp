#include "Apps/Services/EffectivePolishResolver.h"

#include "Apps/Services/AppCategorizationService.h"
#include "Apps/Services/AppsSettings.h"
#include "Apps/Services/PerAppSettingsService.h"
#include "Apps/Services/VoiceProfileLoader.h"
#include "Core/SettingsStore.h"

using namespace Qt::StringLiterals;
using Source = EffectivePolishSettings::ResolutionSource;

QString EffectivePolishSettings::rawValue(ResolutionSource source)
{
    switch (source) {
    case Source::perAppOverride:
        return u"perAppOverride"_s;
    case Source::appCatalog:
        return u"appCatalog"_s;
    case Source::classifier:
        return u"classifier"_s;
    case Source::userGlobalDefault:
        return u"userGlobalDefault"_s;
    case Source::fallback:
        break;
    }
    return u"fallback"_s;
}

EffectivePolishResolver::EffectivePolishResolver(PerAppSettingsService &perAppSettings,
                                                 AppCategorizationService &categorization,
                                                 VoiceProfileLoader &profileLoader, SettingsStore &settings)
    : m_perAppSettings(perAppSettings)
    , m_categorization(categorization)
    , m_profileLoader(profileLoader)
    , m_settings(settings)
{
}

std::optional<PolishIntensity> EffectivePolishResolver::readGlobalDefaultIntensity() const
{
    const QString raw = m_settings.get(AppsSettings::defaultPolishIntensity);
    if (raw.isEmpty())
        return std::nullopt;
    return PolishIntensities::fromRawValue(raw);
}

QCoro::Task<EffectivePolishSettings> EffectivePolishResolver::resolve(QString applicationID,
                                                                      std::optional<QString> displayName)
{
    const PerAppSettings record = m_perAppSettings.settings(applicationID);
    const std::optional<QString> perAppTone =
        record.tonePresetOverride.isEmpty() ? std::nullopt : std::optional<QString>(record.tonePresetOverride);
    if (record.polishIntensity && perAppTone)
        co_return EffectivePolishSettings{*record.polishIntensity, *perAppTone, Source::perAppOverride,
                                          Source::perAppOverride};

    const std::optional<AppCatalogEntry> entry = co_await m_categorization.entry(applicationID, displayName);
    EffectivePolishSettings result;
    const std::optional<PolishIntensity> catalogIntensity =
        entry ? PolishIntensities::fromRawValue(entry->defaultIntensity) : std::nullopt;
    if (record.polishIntensity) {
        result.intensity = *record.polishIntensity;
        result.intensitySource = Source::perAppOverride;
    } else if (catalogIntensity) {
        result.intensity = *catalogIntensity;
        result.intensitySource = Source::appCatalog;
    } else if (const auto global = readGlobalDefaultIntensity()) {
        result.intensity = *global;
        result.intensitySource = Source::userGlobalDefault;
    } else {
        result.intensity = PolishIntensity::Tidy;
        result.intensitySource = Source::fallback;
    }

    if (perAppTone) {
        result.toneKey = *perAppTone;
        result.toneSource = Source::perAppOverride;
    } else if (entry && entry->defaultToneKey) {
        result.toneKey = *entry->defaultToneKey;
        result.toneSource = Source::appCatalog;
    } else if (const QString selected = m_profileLoader.currentTone(); !selected.isEmpty()) {
        result.toneKey = selected;
        result.toneSource = Source::userGlobalDefault;
    } else {
        result.toneSource = Source::fallback;
    }
    co_return result;
}
