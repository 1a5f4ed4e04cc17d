// Echo cancellation as the sound server provides it: a capture source whose audio has what the
// speakers play taken out, either one the user already runs or one made for a capture and removed
// after it.
#pragma once

#include "Core/Outcome.h"

#include <QString>

class EchoCanceller
{
public:
    struct Source {
        // The source to capture from (its device UID).
        QString name;
        // Made for this capture, so released with it; the user's own stays.
        bool ours = false;
    };

    virtual ~EchoCanceller() = default;

    // An echo-cancelled source over the input `masterName` (empty: the default input). May block
    // for a moment; why not when the sound server cannot give one. Any thread.
    [[nodiscard]] virtual Outcome<Source, QString> acquire(const QString &masterName) = 0;
    // Lets `source` go: ours is removed from the sound server, the user's stays. Any thread.
    virtual void release(const Source &source) = 0;

protected:
    EchoCanceller() = default;
    EchoCanceller(const EchoCanceller &) = default;
    EchoCanceller &operator=(const EchoCanceller &) = default;
};
