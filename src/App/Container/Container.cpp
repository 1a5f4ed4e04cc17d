#include "App/Container/Container.h"

#include "Core/Clock.h"
#include "Core/SettingsStore.h"

Container &Container::shared()
{
    // Never destroyed: every service lives until the process exits.
    static Container *instance = new Container;
    return *instance;
}

// The two process-wide defaults are read here only, so every slot takes time and settings from
// the container.
Clock &Container::clock()
{
    return Clock::system();
}

SettingsStore &Container::settings()
{
    return SettingsStore::standard();
}
