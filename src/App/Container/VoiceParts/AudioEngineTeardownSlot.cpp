#include "App/Container/VoicePartSlots.h"

#include "Core/Clock.h"
#include "Voice/Input/AudioEngineTeardown.h"

AudioEngineTeardown &VoicePartSlots::audioEngineTeardown()
{
    // Shares the queries with the device service: its listeners note the topology events the
    // teardown's storm guard waits out.
    return m_slots.slot<AudioEngineTeardown>("audioEngineTeardown", [this] {
        return std::make_unique<AudioEngineTeardown>(audioDeviceQueries(), clock(), eventLog());
    });
}
