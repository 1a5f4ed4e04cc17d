#include "App/Container/Container.h"

#include "Core/Clock.h"
#include "Core/SettingsStore.h"
#include "Voice/Input/Devices/AudioDeviceQueries.h"

AudioDeviceQueries &Container::audioDeviceQueries()
{
    return m_slots.slot<AudioDeviceQueries>("audioDeviceQueries", [this] {
        return std::make_unique<AudioDeviceQueries>(audioHardware(), settings(), clock());
    });
}
