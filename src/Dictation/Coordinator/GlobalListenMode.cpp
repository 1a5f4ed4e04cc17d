/*
 * Turns the stored listen mode into its enum value: "continuous" is read as AlwaysOn, text the
 * parser rejects as Keyboard.
 */
#include "Dictation/Coordinator/GlobalListenMode.h"

#include "Core/SettingsStore.h"

using namespace Qt::StringLiterals;

AlwaysListenMode GlobalListenMode::current(const SettingsStore &settings)
{
    const QString stored = settings.get(setting);
    if (stored == u"continuous"_s)
        return AlwaysListenMode::AlwaysOn;
    return alwaysListenModeFromRaw(stored).value_or(AlwaysListenMode::Keyboard);
}
