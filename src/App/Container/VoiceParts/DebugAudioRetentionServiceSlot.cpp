/*
 * Builds the debug audio retention service in its slot; settings and clock are all that it is
 * given.
 */
#include "App/Container/VoicePartSlots.h"

#include "Voice/Roads/Pipeline/DebugAudioRetentionService.h"

DebugAudioRetentionService &VoicePartSlots::debugAudioRetentionService()
{
    return m_slots.slot<DebugAudioRetentionService>("debugAudioRetentionService", [this] {
        return std::make_unique<DebugAudioRetentionService>(settings(), clock());
    });
}
