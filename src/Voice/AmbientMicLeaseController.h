// What the liveness watchdog asks of the ambient microphone's lease controller: whether the ambient
// microphone is meant to be open right now. The ambient listener implements it.
#pragma once

class AmbientMicLeaseController
{
public:
    virtual ~AmbientMicLeaseController() = default;

    // A usable backend session, at least one microphone lease held, no exclusive suspension counted
    // and background ambient capture not suspended.
    [[nodiscard]] virtual bool expectsAmbientAudio() const = 0;

protected:
    AmbientMicLeaseController() = default;
    AmbientMicLeaseController(const AmbientMicLeaseController &) = default;
    AmbientMicLeaseController &operator=(const AmbientMicLeaseController &) = default;
};
