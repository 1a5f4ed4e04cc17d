/*
 * Builds the session trust service in its slot; the settings are the only part its constructor is
 * given.
 */
#include "App/Container/VoicePartSlots.h"

#include "Voice/Listening/Speaker/SessionTrustService.h"

SessionTrustService &VoicePartSlots::sessionTrustService()
{
    return m_slots.slot<SessionTrustService>("sessionTrustService",
                                             [this] { return std::make_unique<SessionTrustService>(settings()); });
}
