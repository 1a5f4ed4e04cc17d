// What the audio side asks of the ambient microphone's lease controller: whether the ambient
// microphone is meant to be open right now, and its hand-over to a recorder that needs the input
// to itself. The ambient listener implements it.
#pragma once

class QString;

class AmbientMicLeaseController
{
public:
    virtual ~AmbientMicLeaseController() = default;

    // A usable backend session, at least one microphone lease held, no exclusive suspension counted
    // and background ambient capture not suspended.
    [[nodiscard]] virtual bool expectsAmbientAudio() const = 0;

    // Counts one exclusive suspension and stops the ambient listener; it stays off while any
    // suspension is counted. `host` is the application id, empty for the recorder.
    virtual void suspendUnderlyingAmbientForExclusiveRecorder(const QString &reason, const QString &host) = 0;
    // Takes one suspension back (never below none) and reopens the listener when a lease wants it
    // and no suspension remains.
    virtual void resumeUnderlyingAmbientAfterExclusiveRecorder(const QString &reason, const QString &host) = 0;

protected:
    AmbientMicLeaseController() = default;
    AmbientMicLeaseController(const AmbientMicLeaseController &) = default;
    AmbientMicLeaseController &operator=(const AmbientMicLeaseController &) = default;
};
