/*
 * Turns a burst of source changes into one re-arm of the speech lane. A change with a new revision
 * is remembered and starts a settle timer; when that fires, the run waits for any start in flight,
 * walks the steps the policy gives for the lane's state, and logs the outcome. The re-arm id ties
 * timer and run together, so a run whose id was replaced or cleared leaves the shared state alone.
 * A change that arrives during a run is scheduled when that run ends.
 */
#include "Voice/Listening/WakeWord/WakeWordSourceRearm.h"

#include "Voice/Listening/WakeWord/WakeWordLifecyclePolicy.h"

#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace
{
// Lets a burst of source changes settle before the lanes are touched.
constexpr qint64 kSourceRearmSettleMs = 200;
// How often a re-arm looks again while the detector's start is still running.
constexpr qint64 kSourceRearmSetupPollMs = 50;

QString outcomeLabel(WakeWordRouteGenerationRearmOutcome outcome)
{
    switch (outcome) {
    case WakeWordRouteGenerationRearmOutcome::completed:
        return u"completed"_s;
    case WakeWordRouteGenerationRearmOutcome::recoveryOwned:
        return u"recoveryOwned"_s;
    case WakeWordRouteGenerationRearmOutcome::failed:
        break;
    }
    return u"failed"_s;
}
}

WakeWordSourceRearm::WakeWordSourceRearm(Peers peers, Clock &clock, quint64 seenRevision)
    : m_peers(std::move(peers))
    , m_clock(clock)
    , m_latestRevision(seenRevision)
{
}

WakeWordSourceRearm::~WakeWordSourceRearm()
{
    if (m_task)
        m_clock.cancel(*m_task);
}

void WakeWordSourceRearm::cancel()
{
    if (m_task)
        m_clock.cancel(*m_task);
    m_task.reset();
    // Clearing the id also disowns a run that is under way: its scope guard then finds another id
    // and changes nothing.
    m_rearmID.reset();
    m_inProgress = false;
    m_latest.reset();
}

void WakeWordSourceRearm::schedule(const AmbientAudioSourceDiscontinuity &discontinuity)
{
    if (discontinuity.revision <= m_latestRevision)
        return;
    // Recorded before the check below, so a change that arrives while the detector is stopped
    // counts as dealt with and is not applied later.
    m_latestRevision = discontinuity.revision;
    m_latest = discontinuity;
    const std::optional<QString> activeSetupID = m_peers.activeSetupID();
    if (!activeSetupID || (!m_peers.isListening() && !m_peers.setupInFlight())) {
        m_latest.reset();
        return;
    }
    // The running re-arm hands over to the newest change when it ends.
    if (m_inProgress)
        return;
    // Each further change restarts the wait: changes at 0 ms and 150 ms give one run at 350 ms.
    if (m_task)
        m_clock.cancel(*m_task);
    m_task.reset();
    const QUuid rearmID = QUuid::createUuid();
    m_rearmID = rearmID;
    const QString setupID = *activeSetupID;
    m_task = m_clock.schedule(kSourceRearmSettleMs, this, [this, rearmID, setupID] { run(rearmID, setupID); });
    m_peers.refreshPublishedLaneState();
}

void WakeWordSourceRearm::run(const QUuid &rearmID, const QString &setupID)
{
    m_task.reset();
    if (m_rearmID != rearmID)
        return;
    // Never alongside a start: look again once it has brought the lanes up.
    if (m_peers.setupInFlight()) {
        // The id stays the same while polling, so cancel() or a newer schedule() still replaces
        // this wait.
        m_task = m_clock.schedule(kSourceRearmSetupPollMs, this, [this, rearmID, setupID] { run(rearmID, setupID); });
        return;
    }
    // Clears the flag on every way out, early returns included, unless cancel() or the hand-over
    // at the end has already given the id up.
    const auto finish = qScopeGuard([this, rearmID] {
        if (m_rearmID != rearmID)
            return;
        m_rearmID.reset();
        m_inProgress = false;
    });
    if (!m_latest || m_peers.activeSetupID() != setupID || !m_peers.isListening()) {
        m_latest.reset();
        return;
    }
    // A copy, because schedule() may overwrite m_latest while the steps below run.
    const AmbientAudioSourceDiscontinuity applied = *m_latest;
    m_inProgress = true;
    // Read before the steps, which can themselves change whether the lane runs; they and the log
    // go by the state found here.
    const bool hadSpeechLane = m_peers.speechLaneOperational();
    log(u"wake_word_source_discontinuity_rearm_begin"_s,
        u"Ambient source changed without a format change — lane-scoped ensemble re-arm begin"_s, EventKind::perfStep,
        {{u"setup_id"_s, setupID},
         {u"source_revision"_s, applied.revision},
         {u"source_reason"_s, applied.reason},
         {u"sample_rate"_s, applied.sampleRate},
         {u"channels"_s, applied.channelCount},
         {u"had_ai"_s, false},
         {u"had_sf"_s, hadSpeechLane}});

    bool speechRearmed = false;
    for (const WakeWordRouteRearmStep step : WakeWordRouteGenerationRearmPolicy::steps(false, hadSpeechLane)) {
        // A step calls into the detector, which may have stopped or moved to another setup since;
        // the remaining steps would then touch lanes of the wrong setup.
        if (m_peers.activeSetupID() != setupID)
            return;
        if (step == WakeWordRouteRearmStep::rearmSpeechRecognizer && m_peers.speechLaneOperational())
            speechRearmed = m_peers.swapSpeechRequest(setupID);
        else if (step == WakeWordRouteRearmStep::restoreMissingSpeechRecognizer)
            m_peers.restoreSpeechLane(setupID);
    }
    // Read after the steps, since a failed swap or a restore hands the lane to its recovery.
    const bool speechRecoveryOwned = m_peers.speechRecoveryScheduled();
    m_peers.refreshPublishedLaneState();
    const auto outcome = WakeWordRouteGenerationRearmPolicy::outcome(false, false, false, speechRearmed,
                                                                     speechRecoveryOwned);
    const QVariantMap payload{{u"setup_id"_s, setupID},
                              {u"source_revision"_s, applied.revision},
                              {u"ai_rearmed"_s, false},
                              {u"sf_rearmed"_s, speechRearmed},
                              {u"ai_recovery_owned"_s, false},
                              {u"sf_recovery_owned"_s, speechRecoveryOwned},
                              {u"outcome"_s, outcomeLabel(outcome)},
                              {u"path"_s, m_peers.pathLabel()}};
    switch (outcome) {
    case WakeWordRouteGenerationRearmOutcome::completed:
        log(u"wake_word_source_discontinuity_rearm_end"_s, u"Ambient source discontinuity re-arm completed"_s,
            EventKind::perfStep, payload);
        break;
    case WakeWordRouteGenerationRearmOutcome::recoveryOwned:
        log(u"wake_word_source_discontinuity_rearm_end"_s,
            u"Ambient source discontinuity re-arm is degraded with bounded lane recovery"_s, EventKind::gateDrop,
            payload);
        break;
    case WakeWordRouteGenerationRearmOutcome::failed:
        log(u"wake_word_source_discontinuity_rearm_end"_s,
            u"Ambient source discontinuity re-arm failed without complete lane ownership"_s, EventKind::error, payload);
        break;
    }
    // A newer change arrived while this one was applied: it goes next, as a change of its own.
    if (m_latest && m_latest->revision > applied.revision) {
        const AmbientAudioSourceDiscontinuity newer = *m_latest;
        // Both are cleared before schedule(), which would otherwise only note the change and
        // return because a run is in progress.
        m_inProgress = false;
        m_rearmID.reset();
        // Set back so that schedule() accepts the change a second time: with 5 applied and 7
        // waiting, the latest is already 7 and 7 would be dropped as seen; back at 5 it passes.
        m_latestRevision = applied.revision;
        schedule(newer);
        return;
    }
    m_latest.reset();
}

void WakeWordSourceRearm::log(const QString &step, const QString &message, EventKind kind, const QVariantMap &extra)
{
    m_peers.log(step, message, kind, extra);
}
