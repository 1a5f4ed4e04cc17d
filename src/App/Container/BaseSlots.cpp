#include "App/Container/BaseSlots.h"

#include "Core/Clock.h"
#include "Core/SettingsStore.h"

// The two process-wide defaults are read here only, so every slot takes time and settings from
// the container.
Clock &BaseSlots::clock()
{
    return Clock::system();
}

SettingsStore &BaseSlots::settings()
{
    return SettingsStore::standard();
}
