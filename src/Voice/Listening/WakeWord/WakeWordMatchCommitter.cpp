/*
 * Decides when a detected wake phrase becomes a trigger. Text matches are held in a single pending
 * slot and evaluated on arrival, again when a timer runs out, and when their producer becomes
 * active or is cancelled. Acoustic and second-language matches skip that slot. Every path then has
 * to win the shared debounce claim before it calls the trigger peer, so several lanes hearing the
 * same utterance give one wake. Session state, producer phases and logging are reached through the
 * peers.
 */
#include "Voice/Listening/WakeWord/WakeWordMatchCommitter.h"

#include "Core/SettingsStore.h"
#include "Voice/Input/SystemAudioOutputMonitorService.h"
#include "Voice/Listening/WakeWord/AcousticV2WakeService.h"
#include "Voice/Listening/WakeWord/WakeWordKeywordTiming.h"
#include "Voice/Listening/WakeWord/WakeWordLifecyclePolicy.h"
#include "Voice/Listening/WakeWord/WakeWordMatching.h"
#include "Voice/Listening/WakeWord/WakeWordStaticBrandLexicon.h"

using namespace Qt::StringLiterals;

namespace
{
// Shared by all lanes. After a fire at 0 ms, a match at 500 ms is refused and one at 800 ms is
// accepted, since the comparison is strict.
constexpr qint64 kDebounceMs = 800;
// How long a brand-phrase text match waits for the acoustic lane to confirm it.
constexpr qint64 kAcousticPriorityWindowMs = 550;
// How far back the speakers' activity counts against a text match.
constexpr qint64 kReplayHistoryWindowMs = 2'000;
// An acoustic fire alone must score this much; more while the speakers play.
constexpr float kAcousticSoloBar = 0.3f;
// A score of 0.4 therefore fires in silence but not while the speakers are playing.
constexpr float kAcousticSoloBarWhileOutputActive = 0.5f;

// The result is only a log value; a generation that is neither active nor installing reads
// "absent".
QString phaseLabel(WakeWordTextProducerLifecycle::Phase phase)
{
    switch (phase) {
    case WakeWordTextProducerLifecycle::Phase::active:
        return u"active"_s;
    case WakeWordTextProducerLifecycle::Phase::installing:
        return u"installing"_s;
    case WakeWordTextProducerLifecycle::Phase::neither:
        break;
    }
    return u"absent"_s;
}

QString decisionLabel(WakeWordCandidateGenerationDecision decision)
{
    switch (decision) {
    case WakeWordCandidateGenerationDecision::commit:
        return u"commit"_s;
    case WakeWordCandidateGenerationDecision::waitForProducerReadiness:
        return u"waitForProducerReadiness"_s;
    case WakeWordCandidateGenerationDecision::dropStale:
        break;
    }
    return u"dropStale"_s;
}
}

WakeWordMatchCommitter::WakeWordMatchCommitter(Peers peers, SettingsStore &settings, Clock &clock)
    : m_peers(std::move(peers))
    , m_settings(settings)
    , m_clock(clock)
{
}

WakeWordMatchCommitter::~WakeWordMatchCommitter()
{
    // The timer's callback captures this object, so it must not outlive it.
    dropPendingCandidate();
}

// Timer and candidate go together, leaving no callback behind for a candidate that no longer
// exists.
void WakeWordMatchCommitter::dropPendingCandidate()
{
    cancelTimer(m_pendingTextFireTask);
    m_pendingTextCandidate.reset();
}

void WakeWordMatchCommitter::producerActivated(const WakeWordTextProducerGeneration &generation)
{
    // Only a candidate detected while its producer was still installing is waiting for this call.
    // One whose producer was already active is either committed or on its timer, and is left
    // alone.
    if (m_pendingTextCandidate && m_pendingTextCandidate->producerGeneration == generation
        && !m_pendingTextCandidate->producerWasReadyAtDetection) {
        // The flag has to be set before the attempt, which may empty the slot. It also makes the
        // candidate eligible for a later hand-off if the attempt only starts the timer.
        m_pendingTextCandidate->producerWasReadyAtDetection = true;
        attemptPendingTextCandidate(m_pendingTextCandidate->id);
    }
}

void WakeWordMatchCommitter::producerCancelled(const WakeWordTextProducerGeneration &generation)
{
    // The candidate is evaluated again instead of being dropped outright, because one admitted for
    // a hand-off may still commit without a running producer while its setup stays active.
    if (m_pendingTextCandidate && m_pendingTextCandidate->producerGeneration == generation)
        attemptPendingTextCandidate(m_pendingTextCandidate->id);
}

// There is one slot, so a newer candidate replaces the held one. The old timer must be cancelled
// too: its callback clears the stored timer id before checking the candidate id, and would make
// this class lose track of the new timer.
void WakeWordMatchCommitter::holdTextCandidate(const PendingTextCandidate &candidate)
{
    cancelTimer(m_pendingTextFireTask);
    m_pendingTextCandidate = candidate;
    attemptPendingTextCandidate(candidate.id);
}

// May run several times for one candidate, and each run asks the peers for the current phase and
// setup. A candidate can thus be accepted at detection and still be dropped when its timer ends.
void WakeWordMatchCommitter::attemptPendingTextCandidate(const QUuid &id)
{
    // Filters out a call meant for a candidate that has since been replaced or dropped.
    if (!m_pendingTextCandidate || m_pendingTextCandidate->id != id)
        return;
    // A copy is needed because the slot is emptied before the commit. `id` may itself refer into
    // the slot, so it must not be read after either reset below.
    const PendingTextCandidate candidate = *m_pendingTextCandidate;
    const auto phase = m_peers.producerPhase(candidate.producerGeneration);
    const std::optional<QString> activeSetupID = m_peers.activeSetupID();
    const bool setupMatches = activeSetupID && *activeSetupID == candidate.setupID;
    const auto decision = WakeWordCandidateGenerationPolicy::decision(
        setupMatches, candidate.admittedForIntentionalHandoff, phase == WakeWordTextProducerLifecycle::Phase::active,
        phase == WakeWordTextProducerLifecycle::Phase::installing);
    log(u"wake_text_generation_gate"_s, u"Text wake candidate evaluated against producer generation"_s,
        decision == WakeWordCandidateGenerationDecision::dropStale ? EventKind::gateDrop : EventKind::wakeWord,
        {{u"setup_id"_s, candidate.setupID},
         {u"generation_id"_s, candidate.producerGeneration.generationID},
         {u"lane"_s, laneLabel(candidate.producerGeneration.lane)},
         {u"producer_phase"_s, phaseLabel(phase)},
         {u"decision"_s, decisionLabel(decision)},
         {u"public_state"_s, m_peers.publicStateLabel()}});
    switch (decision) {
    // The candidate stays in the slot without a new timer; the producer's activation or
    // cancellation brings it back here.
    case WakeWordCandidateGenerationDecision::waitForProducerReadiness:
        return;
    case WakeWordCandidateGenerationDecision::dropStale:
        cancelTimer(m_pendingTextFireTask);
        m_pendingTextCandidate.reset();
        return;
    case WakeWordCandidateGenerationDecision::commit:
        break;
    }
    // The wait is measured from detection, not from this attempt. With a 550 ms window, a producer
    // that becomes active after 200 ms leaves 350 ms to wait, and one that becomes active after
    // 600 ms commits at once.
    const qint64 remainingMs = m_clock.now().msecsTo(candidate.commitNotBefore);
    if (candidate.commitNotBefore.isValid() && remainingMs > 0) {
        // An earlier attempt may already have started a timer for this candidate, and only one may
        // be running.
        cancelTimer(m_pendingTextFireTask);
        m_pendingTextFireTask = m_clock.schedule(remainingMs, this, [this, id] {
            // The timer has fired, so its id is forgotten first; otherwise the attempt could try
            // to cancel a timer that is already spent.
            m_pendingTextFireTask.reset();
            attemptPendingTextCandidate(id);
        });
        return;
    }
    // The slot is emptied before committing, so whatever the trigger calls back into finds no
    // pending candidate and cannot commit this one twice.
    m_pendingTextFireTask.reset();
    m_pendingTextCandidate.reset();
    commitTextCandidate(candidate);
}

bool WakeWordMatchCommitter::withinDebounce() const
{
    // An invalid time means nothing has fired yet, so the first match is not held back.
    return m_lastFiredAt.isValid() && m_lastFiredAt.msecsTo(m_clock.now()) < kDebounceMs;
}

// Checks and records in one step; each lane must call it, and get true, before it triggers. A
// refused claim changes nothing, so repeated matches do not prolong the debounce.
bool WakeWordMatchCommitter::claimFire(const QString &firePath, const QString &word, const QString &recentPath)
{
    if (withinDebounce())
        return false;
    m_lastFiredAt = m_clock.now();
    m_lastFirePath = firePath;
    appendRecentMatch(word, recentPath);
    return true;
}

void WakeWordMatchCommitter::commitTextCandidate(const PendingTextCandidate &candidate)
{
    // Runs before the claim, so the replay evidence is logged even for a candidate the debounce
    // then refuses.
    noteReplayAdvisory(candidate.detectedAt, candidate.setupID, candidate.match.origin);
    const bool analyser = candidate.match.origin == Match::Origin::languageModel;
    if (!claimFire(analyser ? u"ai"_s : u"sfspeech"_s, candidate.match.matchedWord, analyser ? u"ai"_s : u"sf"_s))
        return;
    if (!analyser)
        ++m_speechFireCount;
    log(u"wake_text_trigger_committed"_s, u"Text wake-word trigger committed"_s, EventKind::wakeWord,
        {{u"setup_id"_s, candidate.setupID},
         {u"lane"_s, laneLabel(candidate.producerGeneration.lane)},
         {u"origin"_s, Match::rawValue(candidate.match.origin)},
         {u"public_state"_s, m_peers.publicStateLabel()}});
    m_peers.trigger(candidate.match);
}

void WakeWordMatchCommitter::scheduleTextWakeWordCommit(const Match &match,
                                                        const WakeWordTextProducerGeneration &generation)
{
    // A producer that is still installing is accepted here, since its match can be held until it
    // is ready; only one that is neither active nor installing, or belongs to another setup, is
    // turned away.
    const auto phase = m_peers.producerPhase(generation);
    const std::optional<QString> activeSetupID = m_peers.activeSetupID();
    if (!activeSetupID || *activeSetupID != generation.setupID
        || phase == WakeWordTextProducerLifecycle::Phase::neither) {
        log(u"wake_text_candidate_stale"_s, u"Text wake candidate ignored from stale producer generation"_s,
            EventKind::gateDrop,
            {{u"setup_id"_s, generation.setupID},
             {u"generation_id"_s, generation.generationID},
             {u"lane"_s, laneLabel(generation.lane)},
             {u"reason"_s, u"stale_generation"_s}});
        return;
    }
    const QStringList brands = m_peers.brandPhrases();
    const bool isGlobalBrandMatch = WakeWordMatching::deduplicated(brands).contains(
        WakeWordStaticBrandLexicon::normalise(match.matchedWord));
    // Only a lane that can confirm the brand phrase acoustically is worth waiting for.
    const bool wait = isGlobalBrandMatch && m_peers.acousticLaneReady();
    // With a delay of 0 the earliest commit time equals the detection time, so a match from an
    // active producer commits within this same call.
    const qint64 delayMs = wait ? kAcousticPriorityWindowMs : 0;
    log(u"wake_word_detector_text_arbitration"_s,
        wait ? u"Text wake candidate enters acoustic arbitration window"_s
             : u"Text wake candidate commits without acoustic arbitration"_s,
        {{u"setup_id"_s, generation.setupID},
         {u"is_global_brand_match"_s, isGlobalBrandMatch},
         {u"acoustic_lane_state"_s, m_peers.acousticLaneStateLabel()},
         {u"delay_ms"_s, delayMs},
         {u"decision"_s, wait ? u"wait"_s : u"immediate"_s}});
    PendingTextCandidate candidate;
    candidate.match = match;
    candidate.detectedAt = m_clock.now();
    candidate.commitNotBefore = candidate.detectedAt.addMSecs(delayMs);
    candidate.setupID = generation.setupID;
    candidate.producerGeneration = generation;
    candidate.producerWasReadyAtDetection = phase == WakeWordTextProducerLifecycle::Phase::active;
    candidate.canFuseWithAcousticBrand = wait;
    holdTextCandidate(candidate);
}

// This only marks the candidate; its commit comes with the next attempt, from the timer or the
// producer's cancellation. A match whose producer has not been active yet is not admitted.
void WakeWordMatchCommitter::admitPendingCandidateForIntentionalHandoff(const WakeWordTextProducerGeneration &generation)
{
    if (m_pendingTextCandidate && m_pendingTextCandidate->producerGeneration == generation
        && m_pendingTextCandidate->producerWasReadyAtDetection)
        m_pendingTextCandidate->admittedForIntentionalHandoff = true;
}

// Advisory: a phrase the speakers just played is still let through, but the decision is kept.
void WakeWordMatchCommitter::noteReplayAdvisory(const QDateTime &detectedAt, const QString &setupID,
                                                Match::Origin origin)
{
    // The monitor is optional; without one, both the history and the present activity count as
    // unavailable and the match still goes through.
    SystemAudioOutputMonitorService *monitor = m_peers.outputMonitor;
    // The window ends at detection, so time spent waiting for the acoustic lane does not shift it:
    // a match detected at 10 s is judged on 8 s to 10 s.
    const std::optional<bool> history = monitor
        ? monitor->systemOutputWasActive(detectedAt.addMSecs(-kReplayHistoryWindowMs), detectedAt)
        : std::nullopt;
    // Without the history, what the speakers do now stands in for it.
    std::optional<SystemOutputActivity> present;
    QString decision;
    QString historyActivity = u"unavailable"_s;
    bool suggestsReplay = false;
    if (history) {
        const bool wasActive = *history;
        decision = wasActive ? u"allowActiveHistoryAdvisory"_s : u"allowCleanHistory"_s;
        historyActivity = wasActive ? u"active"_s : u"inactive"_s;
        suggestsReplay = wasActive;
    } else {
        const SystemOutputActivity now = monitor ? monitor->systemOutputActivity() : SystemOutputActivity::unavailable;
        present = now;
        if (now == SystemOutputActivity::inactive) {
            decision = u"allowInactiveFallback"_s;
        } else if (now == SystemOutputActivity::active) {
            decision = u"allowActiveFallbackAdvisory"_s;
            suggestsReplay = true;
        } else {
            decision = u"allowUnavailableAdvisory"_s;
        }
    }
    // An empty value equals neither state and reads "unavailable". That is also what the fallback
    // field shows when history was available and the present activity was not asked for.
    const auto activityLabel = [](std::optional<SystemOutputActivity> activity) {
        if (activity == SystemOutputActivity::active)
            return u"active"_s;
        if (activity == SystemOutputActivity::inactive)
            return u"inactive"_s;
        return u"unavailable"_s;
    };
    log(u"wake_text_replay_decision"_s,
        suggestsReplay ? u"Text wake-word match allowed with active system output (advisory)"_s
                       : u"Text wake-word replay guard accepted candidate"_s,
        EventKind::wakeWord,
        {{u"setup_id"_s, setupID},
         {u"path"_s, Match::rawValue(origin)},
         {u"decision"_s, decision},
         {u"output_evidence_suggests_replay"_s, suggestsReplay},
         {u"history_available"_s, history.has_value()},
         {u"history_activity"_s, historyActivity},
         {u"fallback_activity"_s, activityLabel(present)},
         {u"monitor_running"_s, monitor && monitor->isRunning()},
         {u"activity_history_tracking"_s, monitor && monitor->isOutputActivityTracking()},
         {u"music_classifier_advisory"_s, false},
         {u"history_window_ms"_s, kReplayHistoryWindowMs}});
}

void WakeWordMatchCommitter::commitAcousticMatch(float score, const QString &setupID)
{
    // With no active setup the comparison fails as well, so a late score from an ended session is
    // ignored.
    if (m_peers.activeSetupID() != setupID)
        return;
    const bool outputActive = m_peers.outputMonitor
        && m_peers.outputMonitor->systemOutputActivity() == SystemOutputActivity::active;
    const float soloBar = outputActive ? kAcousticSoloBarWhileOutputActive : kAcousticSoloBar;
    // A score equal to the bar passes. A lower one is logged without touching the debounce, so a
    // text match of the same utterance can still fire.
    if (score < soloBar) {
        log(u"acoustic_v2_gray_zone_hold"_s, u"Acoustic match below solo-wake bar — deferred to SF confirmation"_s,
            EventKind::gateDrop,
            {{u"score"_s, score}, {u"solo_bar"_s, double(soloBar)}, {u"output_active"_s, outputActive}});
        return;
    }
    // This claim also settles the arbitration with a waiting text match. If the text was detected
    // at 0 ms and the acoustic lane fires at 300 ms, the text attempt at 550 ms comes 250 ms after
    // that fire and is refused by the debounce.
    if (!claimFire(u"acoustic_v2"_s, u"nolvar"_s, u"acoustic_v2"_s))
        return;
    ++m_acousticFireCount;
    log(u"wake_word_detector_acoustic_v2_fired"_s, u"[AcousticV2] ▶▶▶ WAKE FIRED ◀◀◀"_s, EventKind::wakeWord,
        {{u"setup_id"_s, setupID},
         {u"score"_s, score},
         {u"threshold"_s, AcousticV2WakeService::currentThreshold(m_settings)},
         {u"path"_s, u"acoustic_v2"_s}});
    // The acoustic lane supplies no transcript, so the name stands in for it, with no following
    // text and no keyword end time.
    m_peers.trigger(Match{u"nolvar"_s, {}, u"nolvar"_s, Match::Origin::acousticBrandModel, std::nullopt});
}

// Newest first: the oldest entries are cut from the end, and the peer is notified after that, when
// the list is within its limit.
void WakeWordMatchCommitter::appendRecentMatch(const QString &word, const QString &path)
{
    m_recentMatches.prepend({QUuid::createUuid(), word, path, m_clock.now()});
    if (m_recentMatches.size() > recentMatchLimit)
        m_recentMatches.resize(recentMatchLimit);
    m_peers.recentMatchesChanged();
}

// These matches have no arbitration window and no producer check; the active setup and the
// debounce are their only gates.
void WakeWordMatchCommitter::commitSecondLanguageMatch(const SecondLanguageWakeProducer::Candidate &candidate,
                                                       const std::optional<QDateTime> &audioStartedAt,
                                                       const QString &setupID)
{
    if (m_peers.activeSetupID() != setupID)
        return;
    if (!claimFire(u"sf_secondary"_s, candidate.word, u"sf_secondary"_s))
        return;
    ++m_speechFireCount;
    // The time may be missing when no alignment is available; the wake still fires and passes the
    // empty value on.
    const auto keywordEnd = WakeWordKeywordTiming::keywordEndedAt(candidate.transcription, candidate.range,
                                                                  candidate.transcript, audioStartedAt);
    // What was said after the phrase in the same breath is handed on with the trigger: for "hey
    // nolvar write" and a range ending at 10, that is "write".
    const QString postTrigger = candidate.transcript.mid(candidate.range.end()).trimmed();
    log(u"wake_word_detector_sf_secondary_fired"_s, u"[SF2] ▶▶▶ WAKE FIRED ◀◀◀"_s, EventKind::wakeWord,
        {{u"setup_id"_s, setupID},
         {u"locale"_s, candidate.localeIdentifier},
         {u"path"_s, u"sf_secondary"_s},
         {u"alignment_available"_s, keywordEnd.has_value()}});
    m_peers.trigger(
        Match{candidate.transcript, postTrigger, candidate.word, Match::Origin::speechRecognizer, keywordEnd});
}

// Takes the stored id by reference and clears it, so calling this again, or with no timer set,
// does nothing.
void WakeWordMatchCommitter::cancelTimer(std::optional<Clock::TimerId> &timer)
{
    if (timer)
        m_clock.cancel(*timer);
    timer.reset();
}

// The short form for calls that name no kind; they are logged as performance steps.
void WakeWordMatchCommitter::log(const QString &step, const QString &message, const QVariantMap &extra)
{
    log(step, message, EventKind::perfStep, extra);
}

void WakeWordMatchCommitter::log(const QString &step, const QString &message, EventKind kind, const QVariantMap &extra)
{
    m_peers.log(step, message, kind, extra);
}
