/*
 * Supplies the debug audio retention service through its slot, with a factory that passes in the
 * settings and the clock.
 */
#include "App/Container/Container.h"

#include "Voice/Roads/Pipeline/DebugAudioRetentionService.h"

DebugAudioRetentionService &Container::debugAudioRetentionService()
{
    return m_slots.slot<DebugAudioRetentionService>("debugAudioRetentionService", [this] {
        return std::make_unique<DebugAudioRetentionService>(settings(), clock());
    });
}
