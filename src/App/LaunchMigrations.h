// The one-time settings repairs each launch runs before the listening modes start: the acoustic
// wake lane's crash quarantine, the owner-voice threshold's range, and two listening-mode
// leftovers (the old hands-free switch, a hands-free mode chosen during unfinished onboarding).
#pragma once

#include <QString>

class EventLog;
class SettingsStore;

namespace LaunchMigrations
{
// `crashedLastRun` counts only when crash reporting has started; `build` is "?" when unknown.
void quarantineAcousticLaneAfterCrash(SettingsStore &settings, EventLog &log, bool crashedLastRun,
                                      const QString &build);
void clampSpeakerThreshold(SettingsStore &settings, EventLog &log);
void migrateLegacyHandsFree(SettingsStore &settings, EventLog &log);
void resetUnfinishedOnboardingMode(SettingsStore &settings, EventLog &log);
}
