// Re-arming the running speech lane after the ambient capture changed its source but not its
// format: the newest change of a burst is applied, one re-arm at a time, after a short settle, and
// never alongside the detector's start. Owns the newest change seen, the scheduled re-arm and
// whether one is being applied.
#pragma once

#include "Voice/Shared/AmbientAudioSourceDiscontinuity.h"

#include "Core/Clock.h"
#include "Core/EventLog.h"

#include <QObject>
#include <QUuid>
#include <QVariantMap>

#include <functional>
#include <optional>

class WakeWordSourceRearm final : public QObject
{
public:
    struct Peers {
        // The setup the detector runs; none while it is stopped.
        std::function<std::optional<QString>()> activeSetupID;
        // Whether the detector publishes that it listens, and whether its start is still running.
        std::function<bool()> isListening;
        std::function<bool()> setupInFlight;
        std::function<bool()> speechLaneOperational;
        // Swaps the running speech request for a fresh one; false when the lane had to be handed to
        // its own recovery instead.
        std::function<bool(const QString &setupID)> swapSpeechRequest;
        // Hands a speech lane that is not running to its own recovery.
        std::function<void(const QString &setupID)> restoreSpeechLane;
        // Whether the speech lane's own recovery is scheduled.
        std::function<bool()> speechRecoveryScheduled;
        std::function<void()> refreshPublishedLaneState;
        std::function<QString()> pathLabel;
        // One detector event, with the detector's snapshot.
        std::function<void(const QString &step, const QString &message, EventKind kind, const QVariantMap &extra)> log;
    };

    // Changes up to `seenRevision` have been dealt with already.
    WakeWordSourceRearm(Peers peers, Clock &clock, quint64 seenRevision);
    ~WakeWordSourceRearm() override;

    // The ambient source changed without a format change: re-arms the running lane, the newest
    // change of a burst only.
    void schedule(const AmbientAudioSourceDiscontinuity &discontinuity);
    // Forgets the change and the scheduled re-arm, as a stop does.
    void cancel();
    [[nodiscard]] bool isScheduled() const { return m_task.has_value(); }

private:
    void run(const QUuid &rearmID, const QString &setupID);
    void log(const QString &step, const QString &message, EventKind kind, const QVariantMap &extra);

    Peers m_peers;
    Clock &m_clock;
    quint64 m_latestRevision = 0;
    std::optional<AmbientAudioSourceDiscontinuity> m_latest;
    std::optional<Clock::TimerId> m_task;
    std::optional<QUuid> m_rearmID;
    bool m_inProgress = false;
};
