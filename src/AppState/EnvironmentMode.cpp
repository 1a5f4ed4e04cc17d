/*
 * Converts the mode to and from its text and keeps it in the settings as that text. Reading passes
 * through the lenient parse, so an unknown stored text gives home and nothing has to handle a
 * failure.
 */
#include "AppState/EnvironmentMode.h"

#include "AppState/EnvironmentSettings.h"
#include "Core/SettingsStore.h"

using namespace Qt::StringLiterals;

namespace EnvironmentModes
{
QList<EnvironmentMode> all()
{
    return {EnvironmentMode::home, EnvironmentMode::away};
}

QString rawValue(EnvironmentMode mode)
{
    return mode == EnvironmentMode::away ? u"away"_s : u"home"_s;
}

EnvironmentMode fromRaw(const QString &raw)
{
    // Case counts: "Away" reads as home.
    return raw == u"away"_s ? EnvironmentMode::away : EnvironmentMode::home;
}

EnvironmentMode current(const SettingsStore &settings)
{
    return fromRaw(settings.get(EnvironmentSettings::environmentMode));
}

void setCurrent(SettingsStore &settings, EnvironmentMode mode)
{
    settings.set(EnvironmentSettings::environmentMode, rawValue(mode));
}

void resetForLaunch(SettingsStore &settings)
{
    setCurrent(settings, EnvironmentMode::home);
}
}
