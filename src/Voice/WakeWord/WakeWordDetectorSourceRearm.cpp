// Re-arming the running text lanes after the ambient capture changed its source but not its
// format: the newest change of a burst is applied, one re-arm at a time, after a short settle.
#include "Voice/WakeWord/WakeWordDetector.h"

#include "Core/EventLog.h"
#include "Voice/WakeWord/WakeWordLifecyclePolicy.h"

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

void WakeWordDetector::scheduleTextEnsembleRearm(const AmbientAudioSourceDiscontinuity &discontinuity)
{
    // Revisions have to rise: once 7 is recorded, another 7 or a late 6 is ignored.
    if (discontinuity.revision <= m_latestAudioSourceDiscontinuityRevision)
        return;
    // Recorded before the state check, so a change that arrives while the detector is off is used
    // up and the same revision cannot trigger a re-arm later.
    m_latestAudioSourceDiscontinuityRevision = discontinuity.revision;
    m_latestAudioSourceDiscontinuity = discontinuity;
    // A start in progress counts as running, because its lanes may already be tied to the old
    // source. runTextEnsembleRearm() then waits for that start to end.
    if (!m_activeSetupID || (state().kind != State::Kind::listening && !m_setupTask)) {
        m_latestAudioSourceDiscontinuity.reset();
        return;
    }
    // The running re-arm hands over to the newest change when it ends.
    if (m_audioSourceDiscontinuityRearmInProgress)
        return;
    // Each change restarts the settle time: with changes at 0 and 120 ms the first timer is
    // cancelled and the re-arm runs at 320 ms.
    cancelTimer(m_audioSourceDiscontinuityRearmTask);
    const QUuid rearmID = QUuid::createUuid();
    // The newest ID owns the re-arm. A callback that carries an older one returns without touching
    // anything.
    m_audioSourceDiscontinuityRearmID = rearmID;
    const QString setupID = *m_activeSetupID;
    m_audioSourceDiscontinuityRearmTask = m_clock.schedule(
        kSourceRearmSettleMs, this, [this, rearmID, setupID] { runTextEnsembleRearm(rearmID, setupID); });
    refreshPublishedLaneState();
}

void WakeWordDetector::runTextEnsembleRearm(const QUuid &rearmID, const QString &setupID)
{
    m_audioSourceDiscontinuityRearmTask.reset();
    if (m_audioSourceDiscontinuityRearmID != rearmID)
        return;
    // Never alongside a start: look again once it has brought the lanes up.
    if (m_setupTask) {
        // The poll keeps its ID and uses the same timer member, so a newer change can still cancel
        // and replace it while it waits.
        m_audioSourceDiscontinuityRearmTask = m_clock.schedule(
            kSourceRearmSetupPollMs, this, [this, rearmID, setupID] { runTextEnsembleRearm(rearmID, setupID); });
        return;
    }
    // Releases the re-arm on every return below. The ID check matters when a follow-up was
    // scheduled meanwhile: that one has a new ID, and its bookkeeping must not be cleared. The
    // guard is set up after the poll branch, which needs its ID to live on.
    const auto finish = qScopeGuard([this, rearmID] {
        if (m_audioSourceDiscontinuityRearmID != rearmID)
            return;
        m_audioSourceDiscontinuityRearmID.reset();
        m_audioSourceDiscontinuityRearmInProgress = false;
    });
    // The detector may have stopped or begun another setup during the settle time, and then the
    // recorded change no longer concerns these lanes.
    if (!m_latestAudioSourceDiscontinuity || m_activeSetupID != setupID || state().kind != State::Kind::listening) {
        m_latestAudioSourceDiscontinuity.reset();
        return;
    }
    // A copy, because scheduleTextEnsembleRearm() can overwrite the member during the steps, and
    // the end of this method compares the two revisions.
    const AmbientAudioSourceDiscontinuity applied = *m_latestAudioSourceDiscontinuity;
    m_audioSourceDiscontinuityRearmInProgress = true;
    const bool hadSF = isSFSpeechProducerOperational();
    log(u"wake_word_source_discontinuity_rearm_begin"_s,
        u"Ambient source changed without a format change — lane-scoped ensemble re-arm begin"_s,
        {{u"setup_id"_s, setupID},
         {u"source_revision"_s, applied.revision},
         {u"source_reason"_s, applied.reason},
         {u"sample_rate"_s, applied.sampleRate},
         {u"channels"_s, applied.channelCount},
         {u"had_ai"_s, false},
         {u"had_sf"_s, hadSF}});

    bool sfRearmed = false;
    for (const WakeWordRouteRearmStep step : WakeWordRouteGenerationRearmPolicy::steps(false, hadSF)) {
        // A step can end the setup, so this is checked again before each one.
        if (m_activeSetupID != setupID)
            return;
        if (step == WakeWordRouteRearmStep::rearmSF && isSFSpeechProducerOperational()) {
            // A missing loop ID is turned into an error, so it takes the same recovery path as a
            // failed swap.
            const auto error = m_activeRecognitionLoopID
                                   ? hotSwapRequest(*m_activeRecognitionLoopID)
                                   : std::optional(WakeWordError{WakeWordError::Code::engineFailed,
                                                                 u"missing SF recognition loop"_s});
            if (error) {
                cleanupRecognitionLoopAfterFailure();
                // After a failed swap the lane waits one second before it tries again; a lane that
                // was already missing is rebuilt without delay below.
                scheduleSFSpeechRearm(setupID, 1.0, u"source_discontinuity"_s);
            } else {
                // A swap without an error is not enough: the lane must also report itself
                // operational to count as re-armed.
                sfRearmed = isSFSpeechProducerOperational();
                installSilenceBoundaryRecycle(setupID);
                // Starts the duration cap afresh, since the request has just been replaced.
                scheduleSFDurationCapRecycle(setupID);
            }
        } else if (step == WakeWordRouteRearmStep::restoreMissingSF) {
            cleanupRecognitionLoopAfterFailure();
            scheduleSFSpeechRearm(setupID, 0, u"source_discontinuity_missing_sf"_s);
        }
    }
    // A pending re-arm timer means that recovery is already under way, which the policy is told
    // separately from a lane that is back.
    const bool sfRecoveryOwned = bool(m_sfRearmTask);
    refreshPublishedLaneState();
    const auto outcome = WakeWordRouteGenerationRearmPolicy::outcome(false, false, false, sfRearmed, sfRecoveryOwned);
    const QVariantMap payload{{u"setup_id"_s, setupID},
                              {u"source_revision"_s, applied.revision},
                              {u"ai_rearmed"_s, false},
                              {u"sf_rearmed"_s, sfRearmed},
                              {u"ai_recovery_owned"_s, false},
                              {u"sf_recovery_owned"_s, sfRecoveryOwned},
                              {u"outcome"_s, outcomeLabel(outcome)},
                              {u"path"_s, wakeWordPathLabel()}};
    switch (outcome) {
    case WakeWordRouteGenerationRearmOutcome::completed:
        log(u"wake_word_source_discontinuity_rearm_end"_s, u"Ambient source discontinuity re-arm completed"_s, payload);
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
    if (m_latestAudioSourceDiscontinuity && m_latestAudioSourceDiscontinuity->revision > applied.revision) {
        const AmbientAudioSourceDiscontinuity newer = *m_latestAudioSourceDiscontinuity;
        m_audioSourceDiscontinuityRearmInProgress = false;
        m_audioSourceDiscontinuityRearmID.reset();
        // Sets the recorded revision back so that the newer change passes the check for rising
        // revisions. With 4 applied and 6 waiting, the record already says 6 and would reject it;
        // set back to 4, it lets 6 through. The in-progress flag has to be down as well, or
        // scheduling would return before it starts a timer.
        m_latestAudioSourceDiscontinuityRevision = applied.revision;
        scheduleTextEnsembleRearm(newer);
        return;
    }
    m_latestAudioSourceDiscontinuity.reset();
}
