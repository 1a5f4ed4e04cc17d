/*
 * Builds the audio device queries on first demand over the audio hardware, the settings and the
 * clock, and returns that one instance afterwards.
 */
#include "App/Container/SessionSlots.h"

#include "Core/Clock.h"
#include "Core/SettingsStore.h"
#include "Voice/Input/Devices/AudioDeviceQueries.h"

AudioDeviceQueries &SessionSlots::audioDeviceQueries()
{
    return m_slots.slot<AudioDeviceQueries>("audioDeviceQueries", [this] {
        return std::make_unique<AudioDeviceQueries>(audioHardware(), settings(), clock());
    });
}
