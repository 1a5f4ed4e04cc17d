// What the listening-mode routing and sign-out drive of wake-word listening: engaging it (with the
// wake-word microphone lease held while engaged), disengaging it, and its self-heal on a route.
#pragma once

#include "Voice/Roads/Routing/WakeWordRuntimeStatus.h"

#include <QObject>

class WakeWordCoordinator : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    [[nodiscard]] virtual bool isEngaged() const = 0;
    // Judged afresh at every read.
    [[nodiscard]] virtual WakeWordRuntimeStatus runtimeStatusForCurrentRoute() const = 0;

    // Engages after its own permission and sign-in checks; stays off (and logs) when they fail.
    // Nothing when already engaged.
    virtual void enable() = 0;
    // Stops the detector, gives up the wake-word lease and ends supervision; nothing when idle.
    virtual void disable() = 0;
    // Restores a missing lease or restarts the detector of an engaged coordinator; disengages
    // without an authorised sign-in.
    virtual void ensureListeningForCurrentRoute(const QString &reason) = 0;

Q_SIGNALS:
    void engagedChanged();
};
