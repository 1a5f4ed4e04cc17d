// The generations of the wake-word text producers one setup starts: which is installing, which
// delivers, and the revision that counts each change of the delivering set.
#pragma once

#include "Voice/Listening/WakeWord/WakeWordTextProducerLifecycle.h"

#include "Core/EventLog.h"

#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

class WakeWordTextProducers final
{
public:
    struct Peers {
        // The setup the detector runs now; none when stopped.
        std::function<std::optional<QString>()> activeSetupID;
        // The detector's published state follows its lanes.
        std::function<void()> refreshPublishedLaneState;
        // The commit path learns of a generation that delivers, or of one that went.
        std::function<void(const WakeWordTextProducerGeneration &)> activated;
        std::function<void(const WakeWordTextProducerGeneration &)> cancelled;
        // One detector event, with the detector's snapshot.
        std::function<void(const QString &step, const QString &message, EventKind kind, const QVariantMap &extra)> log;
    };

    explicit WakeWordTextProducers(Peers peers);

    [[nodiscard]] quint64 revision() const { return m_revision; }
    [[nodiscard]] WakeWordTextProducerLifecycle::Phase phase(const WakeWordTextProducerGeneration &generation) const
    {
        return m_lifecycle.phase(generation);
    }
    [[nodiscard]] qsizetype activeCount() const { return m_lifecycle.active.size(); }

    // A new generation of the speech-recognition lane for `setupID`, installing.
    WakeWordTextProducerGeneration begin(const QString &setupID);
    // Delivers from now on; cancelled instead when its setup is no longer the one running.
    void activate(const WakeWordTextProducerGeneration &generation);
    void cancel(const WakeWordTextProducerGeneration &generation);
    // No generation installing or delivering.
    void reset();

private:
    void noteActiveSetChange(const QSet<WakeWordTextProducerGeneration> &before);

    Peers m_peers;
    WakeWordTextProducerLifecycle m_lifecycle;
    quint64 m_revision = 0;
};
