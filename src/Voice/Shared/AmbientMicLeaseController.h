// What the audio side asks of the ambient microphone's lease controller: whether the ambient
// microphone is meant to be open right now, the leases that want it open, and its hand-over to a
// recorder that needs the input to itself.
#pragma once

#include "Voice/Shared/AmbientLease.h"

#include <QList>
#include <QStringList>

#include <algorithm>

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

    // Holds `lease` and brings the listener in line with the leases (a held lease only reconciles).
    // `reason` and `host` go to the log.
    virtual void acquire(AmbientLease lease, const QString &reason, const QString &host) = 0;
    // Gives `lease` up; a released keyboard lease closes a running listener only a moment later, so
    // a quick next dictation finds it open.
    virtual void release(AmbientLease lease, const QString &reason, const QString &host) = 0;
    // Gives up both background leases together.
    virtual void releaseBackgroundLeases(const QString &reason, const QString &host) = 0;
    // Brings the listener in line with the leases, the sign-in and the suspensions without a lease
    // change; a pending delayed stop is dropped.
    virtual void reconcile(const QString &reason, const QString &host) = 0;
    // The leases held now, each once.
    [[nodiscard]] virtual QList<AmbientLease> activeLeases() const = 0;

    // The held leases' raw names, sorted.
    [[nodiscard]] QStringList leaseLabels() const
    {
        QStringList labels;
        for (const AmbientLease lease : activeLeases())
            labels.append(rawValue(lease));
        std::sort(labels.begin(), labels.end());
        return labels;
    }

protected:
    AmbientMicLeaseController() = default;
    AmbientMicLeaseController(const AmbientMicLeaseController &) = default;
    AmbientMicLeaseController &operator=(const AmbientMicLeaseController &) = default;
};
