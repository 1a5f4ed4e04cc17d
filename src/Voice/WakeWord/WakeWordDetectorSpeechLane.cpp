// The speech-recognition lane's results and errors: matching each result against the wake
// phrases, handing a match to the commit path and re-arming for the next utterance, classifying
// recognition errors into back-offs and a retry cap, the fall back from strict on-device
// recognition, and the watchdog and duration cap that keep the live request fresh.
#include "Voice/WakeWord/WakeWordDetector.h"

#include "Core/EventLog.h"
#include "Voice/WakeWord/WakeWordLifecyclePolicy.h"
#include "Voice/WakeWord/WakeWordLogging.h"
#include "Voice/WakeWord/WakeWordMatching.h"
#include "Voice/WakeWord/WakeWordSegmentConfidenceGate.h"

#include <QCoreApplication>

#include <cmath>

using namespace Qt::StringLiterals;

namespace
{
// Every fifth result of an utterance is matched against the whole fuzzy vocabulary.
constexpr qsizetype kFullVocabularyStride = 5;
constexpr int kPartialLogEvery = 25;
// An unmatched utterance this long is flushed so the phrase gets a fresh request.
constexpr qsizetype kLongUnmatchedTokens = 3;
constexpr qint64 kLongUnmatchedAfterSwapMs = 1'000;
// "No speech" within this long of an install counts as a fast reject.
constexpr qint64 kFastBenignRejectMs = 5'000;
constexpr int kFastBenignRejectStreakLimit = 3;
constexpr double kBenignDelay = 0.3;
constexpr double kRepeatedBenignDelay = 1.5;
constexpr double kMaximumErrorDelay = 8.0;
constexpr qint64 kNoPartialWaitMs = 3'000;
// An on-device recogniser that heard this many buffers and said nothing has failed silently.
constexpr qint64 kSilentFailureBuffers = 40;
constexpr qint64 kDurationCapMs = 30'000;
constexpr qint64 kRecentSpeechGuardMs = 1'500;
}

// The injected matcher gets the scope and the start token. The fallback knows neither: it looks
// for exact phrases in the whole text, with the longest listed first, so "hey nova" stands before
// "nova".
std::optional<WakeWordMatch> WakeWordDetector::findWakeWordMatch(const QString &text, WakeWordFuzzyMatchScope scope,
                                                                 qsizetype utteranceStartToken) const
{
    if (m_neighbours.findWakeWordMatch)
        return m_neighbours.findWakeWordMatch(text, scope, utteranceStartToken);
    return WakeWordMatching::findExactWakeWordMatch(text, WakeWordMatching::longestFirst(currentWakeWords()));
}

// Bluetooth on either side sets route_uses_bluetooth. Without an audioRoute hook the output and
// transport entries come from default facts.
QVariantMap WakeWordDetector::bluetoothRoutePayload() const
{
    const bool input = m_neighbours.inputIsBluetooth();
    const AudioRouteFacts route = m_neighbours.audioRoute ? m_neighbours.audioRoute() : AudioRouteFacts{};
    return {{u"route_uses_bluetooth"_s, input || route.outputIsBluetooth},
            {u"input_is_bluetooth"_s, input},
            {u"output_is_bluetooth"_s, route.outputIsBluetooth},
            {u"input_transport"_s, route.inputTransport},
            {u"output_transport"_s, route.outputTransport}};
}

// Turns segment offsets into clock time by adding the latest end of the matched segments to the
// start of the audio. With audio from 10:00:00.000 and segments at 0.40 s for 0.30 s and at 0.75 s
// for 0.45 s, the keyword ended at 10:00:01.200. The result is empty if the start is unknown or no
// segment overlaps the match.
std::optional<QDateTime> WakeWordDetector::keywordEndedAt(const SpeechTranscription &transcription,
                                                          const WakeWordRange &matchRangeInLowered,
                                                          const QString &loweredText,
                                                          const std::optional<QDateTime> &audioStartedAt)
{
    if (!audioStartedAt)
        return std::nullopt;
    const auto overlapping = WakeWordSegmentConfidenceGate::overlappingSegments(
        SpeechRecognitionResult{transcription.formattedString, transcription.segments}, matchRangeInLowered,
        loweredText);
    if (overlapping.isEmpty())
        return std::nullopt;
    double latestEnd = 0;
    // Takes the maximum, so the result does not depend on the order of the segments.
    for (const SpeechSegment &segment : overlapping)
        latestEnd = std::max(latestEnd, segment.timestamp + segment.duration);
    return audioStartedAt->addMSecs(qint64(std::llround(latestEnd * 1000.0)));
}

// Takes one result through matching, the confidence gate and the debounce, then schedules the
// commit and prepares the next request. Each rejection returns early and leaves the request
// running, except for a long unmatched text, which gets a fresh one.
void WakeWordDetector::handleRecognition(const SpeechRecognitionResult &result,
                                         const WakeWordTextProducerGeneration &generation)
{
    // An empty result counts too. From the first one on, recognizerFailedSilently() is false,
    // because it requires a count of zero.
    setPartialCount(partialCount() + 1);
    const QString best = result.formattedString;
    const quint64 ordinal = m_sfUtteranceRecognitionTracker.beginResult(best);
    // The duration cap reads this time to tell whether somebody is still speaking.
    m_lastPartialAt = m_clock.now();
    const QString lowered = best.toLower();
    // A result without words only says the recogniser is listening: what was last heard stands.
    if (!lowered.isEmpty())
        setLastHeard(lowered);
    // Logs the first result and then each twenty-fifth: 1, 25, 50 and so on.
    if (partialCount() == 1 || partialCount() % kPartialLogEvery == 0) {
        log(u"wake_word_detector_partial"_s, u"Wake-word detector partial transcript"_s,
            {{u"partial_count"_s, partialCount()},
             {u"transcript_chars"_s, lowered.size()},
             {u"is_final"_s, result.isFinal}});
    }

    // The best hearing first, then the recogniser's other hearings that say something else.
    QList<SpeechTranscription> candidates{result.bestTranscription()};
    for (const SpeechTranscription &alternative : result.alternatives) {
        const QString text = alternative.formattedString.toLower();
        // Alternatives are compared with the best hearing only, ignoring case, so two equal
        // alternatives are both scanned.
        if (!text.isEmpty() && text != lowered)
            candidates.append(alternative);
    }
    const auto scopeOf = [&](const QString &text) {
        const qsizetype tokens = WakeWordUtteranceRecognitionTracker::tokens(text).size();
        // Counts only the words of the current utterance: 7 tokens with a start at 5 give 2. An
        // alternative can be shorter than the start token, and the min() then gives 0 instead of a
        // negative count.
        const qsizetype utteranceTokens =
            tokens - std::min(tokens, m_sfUtteranceRecognitionTracker.currentUtteranceStartToken(text));
        return WakeWordFuzzyCadencePolicy::scope(ordinal, result.isFinal, utteranceTokens, kFullVocabularyStride);
    };
    const auto scopeLabel = [](WakeWordFuzzyMatchScope scope) {
        switch (scope) {
        case WakeWordFuzzyMatchScope::exactOnly:
            return u"exactOnly"_s;
        case WakeWordFuzzyMatchScope::staticBrandOnly:
            return u"staticBrandOnly"_s;
        case WakeWordFuzzyMatchScope::anchoredUserAndBrand:
            return u"anchoredUserAndBrand"_s;
        case WakeWordFuzzyMatchScope::allWakeWords:
            break;
        }
        return u"allWakeWords"_s;
    };

    std::optional<WakeWordMatch> found;
    SpeechTranscription matchedTranscription;
    QString matchedText;
    // If nothing matches, the log reports the scope used for the best hearing.
    WakeWordFuzzyMatchScope matchedScope = scopeOf(lowered);
    for (const SpeechTranscription &candidate : std::as_const(candidates)) {
        const QString text = candidate.formattedString.toLower();
        const WakeWordFuzzyMatchScope scope = scopeOf(text);
        // The start token is worked out for each hearing, since an alternative may split into
        // words differently. The first match ends the scan, so the best hearing takes precedence
        // over the alternatives.
        found = findWakeWordMatch(text, scope, m_sfUtteranceRecognitionTracker.currentUtteranceStartToken(text));
        if (found) {
            matchedTranscription = candidate;
            matchedText = text;
            matchedScope = scope;
            break;
        }
    }

    // Recognisers often repeat a text unchanged, and each run of equal texts is logged once.
    if (lowered != m_lastDebugLoggedPartial) {
        m_lastDebugLoggedPartial = lowered;
        const QVariantMap extra{{u"transcript_chars"_s, lowered.size()},
                                {u"matched_word_chars"_s, found ? found->word.size() : 0},
                                {u"alternates_count"_s, candidates.size()},
                                {u"is_final"_s, result.isFinal},
                                {u"fuzzy_scope"_s, scopeLabel(matchedScope)},
                                {u"result_ordinal"_s, ordinal}};
        if (found)
            log(u"wake_word_detector_partial_matched"_s,
                u"Partial matched wake word (%1 chars)"_s.arg(lowered.size()), EventKind::wakeWord, extra);
        else
            log(u"wake_word_detector_partial_no_match"_s,
                u"Partial — no wake-word match (%1 chars)"_s.arg(lowered.size()), EventKind::wakeWord, extra);
    }

    if (!found) {
        const qsizetype words = lowered.simplified().split(u' ', Qt::SkipEmptyParts).size();
        const bool recognizerUp = m_recognizer && m_recognizer->isAvailable();
        // Flushing needs three words or more, a live subscription, an available recogniser and
        // more than a second since the last swap. Three unmatched words 1200 ms after a swap cause
        // a new one; at 600 ms they do not, which keeps continuous speech from replacing the
        // request on each result.
        if (words >= kLongUnmatchedTokens && m_bufferSubscription && recognizerUp
            && (!m_lastHotSwapAt.isValid() || m_lastHotSwapAt.msecsTo(m_clock.now()) > kLongUnmatchedAfterSwapMs)) {
            log(u"wake_word_auto_recycle_long_unmatched"_s,
                u"Auto-recycle: transcript %1 tokens with no match — flushing for fresh attempt"_s.arg(words),
                EventKind::wakeWord, {{u"token_count"_s, words}, {u"transcript_chars"_s, lowered.size()}});
            (void)hotSwapRequest(m_activeRecognitionLoopID.value_or(u"no-loop"_s));
        }
        return;
    }

    // The gate gets the text and segments of the hearing that matched, because the range indexes
    // that text and not the best hearing. After a rejection the request runs on, so a later result
    // of the same utterance can still pass.
    if (!WakeWordSegmentConfidenceGate::passesSegmentConfidenceGate(
            SpeechRecognitionResult{matchedTranscription.formattedString, matchedTranscription.segments},
            found->range, matchedText, result.isFinal)) {
        log(u"wake_word_detector_match_rejected_low_confidence"_s,
            u"Wake-word match rejected — segment confidence below threshold"_s,
            {{u"transcript_chars"_s, matchedText.size()}, {u"is_final"_s, result.isFinal}});
        return;
    }
    // Counted before the debounce check, so the number includes matches that never lead to a
    // trigger.
    setMatchCount(matchCount() + 1);
    if (withinDebounce()) {
        log(u"wake_word_detector_match_debounced"_s, u"Wake-word detector match debounced"_s,
            {{u"transcript_chars"_s, matchedText.size()}, {u"match_count"_s, matchCount()}});
        return;
    }
    // Cut from the lower-cased text, which the range refers to, so the words after the phrase are
    // lower case as well.
    const QString postTrigger = WakeWordMatching::trimWakeWordTrimCharacters(matchedText.mid(found->range.end()));
    // Read before rearmAfterMatch() replaces the request, as the segment offsets count from the
    // start of this request's audio.
    const std::optional<QDateTime> audioStartedAt = requestAudioStartedAt();
    const Match match{matchedText, postTrigger, found->word, Match::Origin::sfSpeech,
                      keywordEndedAt(matchedTranscription, found->range, matchedText, audioStartedAt)};
    scheduleTextWakeWordCommit(match, generation);
    log(u"wake_word_detector_sf_match_candidate"_s, u"SF wake-word candidate scheduled for lane arbitration"_s,
        {{u"transcript_chars"_s, matchedText.size()},
         {u"post_trigger_chars"_s, postTrigger.size()},
         {u"match_count"_s, matchCount()},
         {u"matched_on_best"_s, matchedText == lowered},
         {u"candidates_scanned"_s, candidates.size()},
         {u"path"_s, u"sfspeech"_s}});
    // On a route that calls for suspension the detector stops here instead of opening another
    // request.
    if (shouldSuspendForBluetoothRoute()) {
        log(u"wake_word_detector_rearm_blocked_bluetooth_route"_s,
            u"Wake-word detector re-arm blocked on Bluetooth route"_s, bluetoothRoutePayload());
        stop();
        return;
    }
    // Has to come before the re-arm: the candidate belongs to the generation that the re-arm is
    // about to replace.
    admitPendingCandidateForIntentionalHandoff(generation);
    rearmAfterMatch();
}

// The next utterance starts from a clean request: swapped in place when the loop runs, else built anew.
void WakeWordDetector::rearmAfterMatch()
{
    std::optional<WakeWordError> error;
    if (m_bufferSubscription && m_recognizer && m_recognizer->isAvailable()) {
        // A failed swap is only logged. The full install that follows decides the outcome, and
        // only its error marks the lane as failed.
        if (const auto swapFailed = hotSwapRequest(m_activeRecognitionLoopID.value_or(u"no-loop"_s))) {
            log(u"wake_word_detector_hot_swap_failed_fallback"_s, u"Wake-word detector hot-swap fallback to full re-arm"_s,
                {{u"error"_s, swapFailed->description()}});
            error = installRecognitionLoop();
        }
    } else {
        error = installRecognitionLoop();
    }
    if (!error)
        return;
    markTextLaneFailure(error->description());
    log(u"wake_word_detector_rearm_failed"_s, u"Wake-word detector re-arm failed: "_s + error->description(),
        EventKind::error, {{u"error"_s, error->description()}});
}

// Sorts an error in a fixed order: stale ones are ignored, a silent on-device failure switches the
// mode, too many in a row give up, and the rest schedule a re-arm after a delay.
void WakeWordDetector::handleRecognitionError(const SpeechRecognitionError &error,
                                              const WakeWordTextProducerGeneration &generation)
{
    // A request that has been replaced can still report an error. Acting on it would raise the
    // error count and tear down the loop that took its place.
    if (m_activeSetupID != generation.setupID
        || m_textProducerLifecycle.phase(generation) == WakeWordTextProducerLifecycle::Phase::neither
        || m_sfProducerGeneration != generation) {
        log(u"wake_sf_error_stale_generation"_s, u"SFSpeech error ignored from stale producer generation"_s,
            {{u"setup_id"_s, generation.setupID},
             {u"generation_id"_s, generation.generationID},
             {u"error"_s, error.description}});
        return;
    }
    // Checked before the error is counted, so the switch to the relaxed mode does not use up a
    // retry.
    if (recognizerFailedSilently()) {
        log(u"wake_word_detector_on_device_silent_failure"_s,
            u"Apple on-device recogniser delivered no partials after %1 buffers — recording underlying error before fallback"_s
                .arg(bufferCount()),
            EventKind::error,
            {{u"buffer_count"_s, bufferCount()},
             {u"partial_count"_s, partialCount()},
             {u"error_domain"_s, u"nolvar.speech"_s},
             {u"error_code"_s, error.code},
             {u"error_localized"_s, error.description},
             {u"error_user_info_keys"_s, QStringList()}});
        // On a Bluetooth input the mode stays as it is, and the error goes on to the ordinary
        // back-off below.
        if (!m_neighbours.inputIsBluetooth()) {
            switchToNetworkRecognition(u"on-device recognition error after audio buffers"_s, error.description);
            return;
        }
        log(u"wake_word_detector_network_fallback_suppressed_bluetooth"_s,
            u"Auto-fallback to network recognition suppressed on Bluetooth route — both modes are equally unreliable on BT input; staying on-device."_s,
            {{u"buffer_count"_s, bufferCount()}, {u"partial_count"_s, partialCount()}});
    }
    qCWarning(lcWakeWord) << "recognition task failed:" << error.description;
    const bool benign = WakeWordRecognitionErrorPolicy::isNoSpeech(error);
    // Silence does not add to the count, so a quiet room cannot reach the retry cap. It does not
    // reset the count here either.
    if (!benign)
        ++m_consecutiveErrors;
    log(u"wake_word_detector_recognition_error"_s, u"Wake-word recognition task error: "_s + error.description,
        EventKind::error,
        {{u"error"_s, error.description},
         {u"consecutive_errors"_s, m_consecutiveErrors},
         {u"max_consecutive_errors"_s, maximumConsecutiveErrors}});
    // The comparison is strict: with a cap of 5, say, the fifth error still gets a re-arm and the
    // sixth gives up.
    if (m_consecutiveErrors > maximumConsecutiveErrors) {
        qCWarning(lcWakeWord) << "hit retry cap (" << maximumConsecutiveErrors << "); giving up";
        const QString message = QCoreApplication::translate("WakeWordDetector",
                                                            "Wake-word recogniser keeps failing: %1. Toggle Hands-free off and on to retry.")
                                    .arg(error.description);
        // This path schedules no re-arm, which is why the message tells the user how to retry.
        cleanupRecognitionLoopAfterFailure();
        markTextLaneFailure(message);
        log(u"wake_word_detector_retry_cap"_s, u"Wake-word detector hit recognition retry cap"_s, EventKind::error,
            {{u"error"_s, error.description}, {u"consecutive_errors"_s, m_consecutiveErrors}});
        return;
    }
    double delay = 0;
    if (benign) {
        const bool fast = m_lastSFInstallAt.isValid() && m_lastSFInstallAt.msecsTo(m_clock.now()) < kFastBenignRejectMs;
        // Counts rejects that come within five seconds of an install. The first two wait 0.3 s,
        // the third and later ones 1.5 s, so a recogniser that keeps returning at once is not
        // restarted in a tight loop. A slower reject sets the streak back to 0.
        m_fastBenignRejectStreak = fast ? m_fastBenignRejectStreak + 1 : 0;
        delay = m_fastBenignRejectStreak >= kFastBenignRejectStreakLimit ? kRepeatedBenignDelay : kBenignDelay;
    } else {
        // Doubles with each counted error up to the limit: 1, 2, 4, 8 and then 8 s again. The
        // count is at least 1 here, because this error has just been added.
        delay = std::min(std::pow(2.0, m_consecutiveErrors - 1), kMaximumErrorDelay);
    }
    cleanupRecognitionLoopAfterFailure();
    log(u"wake_word_detector_rearm_scheduled"_s, u"Wake-word detector re-arm scheduled after recognition error"_s,
        {{u"backoff_seconds"_s, delay}, {u"consecutive_errors"_s, m_consecutiveErrors}});
    // Carries the setup ID of the failed generation, so the delayed re-arm stays tied to the setup
    // that asked for it.
    scheduleSFSpeechRearm(generation.setupID, delay, u"recognition_error"_s);
}

// Silence is no failure: the spotter reports nothing while nobody speaks, so a quiet room gives no
// result however long it lasts. Only a request whose audio lies untaken shows a recogniser that
// does not run.
bool WakeWordDetector::recognizerFailedSilently() const
{
    // True only while a strict on-device request is live, at least 40 buffers have arrived, no
    // result has come and not one sample was taken. Once the fallback flag is set this is false,
    // so the same failure does not trigger the switch again.
    return m_recognitionTask && m_recognitionRequest && usingOnDeviceRecognition() && !m_forceNetworkRecognition
           && partialCount() == 0 && bufferCount() >= kSilentFailureBuffers && m_recognitionRequest->samplesTaken() == 0;
}

// Here every recogniser runs on this machine: the relaxed request still decodes locally, with the
// same vocabulary, on a fresh task; the flag and its bookkeeping stay so the lane behaves as it
// always does. No audio goes anywhere else.
void WakeWordDetector::switchToNetworkRecognition(const QString &reason, const std::optional<QString> &error)
{
    QVariantMap extra{{u"reason"_s, reason},
                      {u"buffer_count"_s, bufferCount()},
                      {u"partial_count"_s, partialCount()},
                      {u"match_count"_s, matchCount()}};
    if (error)
        extra.insert(u"error"_s, *error);
    // Returns before either flag is set, so a Bluetooth input leaves the strict mode in force for
    // later requests.
    if (m_neighbours.inputIsBluetooth()) {
        extra.insert(u"skipped_because"_s, u"bluetooth_route"_s);
        log(u"wake_word_detector_network_fallback_suppressed_at_entry"_s,
            u"Wake-word detector network fallback suppressed at entry — Bluetooth route, no flag latch"_s, extra);
        return;
    }
    // Both flags are set before installRecognitionLoop() builds the new request, and they stay set
    // if that install fails.
    m_forceNetworkRecognition = true;
    m_preferNetworkRecognitionForSession = true;
    log(u"wake_word_detector_network_fallback"_s, u"Wake-word detector falls back from strict on-device recognition"_s,
        extra);
    if (shouldSuspendForBluetoothRoute()) {
        log(u"wake_word_detector_network_fallback_blocked_bluetooth_route"_s,
            u"Wake-word detector network fallback blocked on Bluetooth route"_s, bluetoothRoutePayload());
        stop();
        return;
    }
    // No retry is scheduled here; a failed install marks the lane as failed with the error's text.
    if (const auto failed = installRecognitionLoop()) {
        markTextLaneFailure(failed->description());
        log(u"wake_word_detector_network_fallback_failed"_s,
            u"Wake-word detector network fallback failed: "_s + failed->description(), EventKind::error,
            {{u"error"_s, failed->description()}});
    }
}

// Looks once, three seconds after it was scheduled, whether the recogniser takes any audio. It
// covers the case in which no error arrives, since handleRecognitionError() makes the same check
// only when one does.
void WakeWordDetector::scheduleNoPartialWatchdog(const std::optional<QString> &setupID, const QString &loopID)
{
    if (!usingOnDeviceRecognition())
        return;
    cancelTimer(m_noPartialWatchdogTask);
    m_noPartialWatchdogTask = m_clock.schedule(kNoPartialWaitMs, this, [this, setupID, loopID] {
        m_noPartialWatchdogTask.reset();
        // The IDs captured at scheduling time must still be current. After a swap to another loop
        // the old timer does nothing, so it cannot judge a request that is only just starting.
        if (state().kind != State::Kind::listening || m_activeSetupID != setupID || m_activeRecognitionLoopID != loopID
            || !m_recognitionTask)
            return;
        if (recognizerFailedSilently())
            switchToNetworkRecognition(u"on-device recognition produced no partials after audio buffers"_s,
                                       std::nullopt);
    });
}

void WakeWordDetector::scheduleSFDurationCapRecycle(const QString &setupID)
{
    // Cancelling first keeps a single cap timer, and each call moves the recycle a full 30 s away.
    cancelTimer(m_sfDurationCapTask);
    m_sfDurationCapTask =
        m_clock.schedule(kDurationCapMs, this, [this, setupID] { runSFDurationCapRecycle(setupID); });
}

// Replaces a long-running request between utterances. The swap needs a current setup that is
// listening, a pause in speech, a request that is old enough and something heard since the last
// swap.
void WakeWordDetector::runSFDurationCapRecycle(const QString &setupID)
{
    m_sfDurationCapTask.reset();
    const QDateTime now = m_clock.now();
    if (m_activeSetupID == setupID && state().kind == State::Kind::listening && m_recognitionTask) {
        // Speech in progress holds the recycle off until it pauses.
        if (m_lastPartialAt.isValid() && m_lastPartialAt.msecsTo(now) < kRecentSpeechGuardMs) {
            // With the last result 400 ms ago the swap would cut into a phrase, so it looks again
            // after 1.5 s instead of waiting another full period.
            m_sfDurationCapTask =
                m_clock.schedule(kRecentSpeechGuardMs, this, [this, setupID] { runSFDurationCapRecycle(setupID); });
            return;
        }
        // Other paths swap the request too. If one did so 12 s ago, the request is still young and
        // this round leaves it alone.
        const bool oldEnough = !m_lastHotSwapAt.isValid() || m_lastHotSwapAt.msecsTo(now) >= kDurationCapMs;
        const bool heardSinceSwap = WakeWordRequestRecyclePolicy::heardSinceSwap(m_lastPartialAt, m_lastHotSwapAt);
        if (m_activeRecognitionLoopID && oldEnough && heardSinceSwap) {
            // Copied before the swap, which can change the active loop ID, so that the log names
            // the loop that was replaced.
            const QString previousLoop = *m_activeRecognitionLoopID;
            if (const auto error = hotSwapRequest(previousLoop))
                log(u"wake_word_detector_sf_duration_cap_recycle_failed"_s,
                    u"SF duration-cap recycle failed: "_s + error->description(), EventKind::error,
                    {{u"setup_id"_s, setupID}, {u"loop_id"_s, previousLoop}});
            else
                log(u"wake_word_detector_sf_duration_cap_recycle"_s,
                    u"SF recognition request recycled on duration cap (symmetric with AI bound)"_s,
                    {{u"setup_id"_s, setupID}, {u"prev_loop_id"_s, previousLoop}});
        }
    }
    // The next round is booked whether the request was swapped, skipped or failed to swap, so one
    // failure does not end the recycling.
    scheduleSFDurationCapRecycle(setupID);
}
