/*
 * Turns flags, counts and error texts supplied by the caller into decisions, without storing
 * anything between calls. The callers keep the attempt counts and lane states and carry out the
 * chosen action themselves.
 */
#include "Voice/Listening/WakeWord/WakeWordLifecyclePolicy.h"

#include "Platform/Speech/SpeechRecognitionResult.h"

#include <algorithm>
#include <cmath>

WakeWordLaneRecoveryRetryAction WakeWordSpeechLaneRecoveryPolicy::action(int failedAttempts, int maximumAttempts,
                                                                         double baseDelay, double maximumDelay)
{
    // Reaching the maximum still earns a retry: with a maximum of 3, the third failure is retried
    // and the fourth gives up.
    if (failedAttempts > maximumAttempts)
        return {true, 0.0};
    // The first failure waits the plain base delay, because its exponent is 0. With a base of 2 s
    // and a cap of 10 s, failures 1 to 4 wait 2, 4, 8 and 10 s.
    const double delay = baseDelay * std::pow(2.0, std::max(failedAttempts - 1, 0));
    return {false, std::min(delay, maximumDelay)};
}

QList<WakeWordRouteRearmStep> WakeWordRouteGenerationRearmPolicy::steps(bool aiOperational, bool speechLaneOperational)
{
    QList<WakeWordRouteRearmStep> planned;
    if (aiOperational)
        planned.append(WakeWordRouteRearmStep::rearmLanguageModel);
    // One speech step is appended in either case, so the plan is never empty.
    planned.append(speechLaneOperational ? WakeWordRouteRearmStep::rearmSpeechRecognizer
                                         : WakeWordRouteRearmStep::restoreMissingSpeechRecognizer);
    return planned;
}

WakeWordRouteGenerationRearmOutcome WakeWordRouteGenerationRearmPolicy::outcome(bool hadAI, bool aiRearmed,
                                                                                bool aiRecoveryOwned,
                                                                                bool speechRearmed,
                                                                                bool speechRecoveryOwned)
{
    // An analyser lane that was not running counts as done. The speech lane has no such exemption:
    // it must be back or owned by a retry.
    const bool aiDone = !hadAI || aiRearmed;
    if (aiDone && speechRearmed)
        return WakeWordRouteGenerationRearmOutcome::completed;
    // Each lane that is not back must be owned by its own retry.
    const bool aiCovered = aiDone || aiRecoveryOwned;
    // For example, an analyser lane still down but owned by its retry, beside a re-armed speech
    // lane, gives recoveryOwned; take that ownership away and the result is failed.
    const bool speechCovered = speechRearmed || speechRecoveryOwned;
    return aiCovered && speechCovered ? WakeWordRouteGenerationRearmOutcome::recoveryOwned
                                      : WakeWordRouteGenerationRearmOutcome::failed;
}

qint64 WakeWordRecognizerProgressPolicy::aggregate(qint64 speechPartialCount, const QList<quint64> &aiResultCounts,
                                                   qint64 matchCount)
{
    constexpr quint64 ceiling = std::numeric_limits<quint64>::max();
    // The room left is compared before adding, since an unsigned sum would wrap round and make
    // progress appear to fall.
    const auto add = [](quint64 total, quint64 more) { return more > ceiling - total ? ceiling : total + more; };
    quint64 total = quint64(std::max<qint64>(speechPartialCount, 0));
    for (const quint64 count : aiResultCounts)
        total = add(total, count);
    total = add(total, quint64(std::max<qint64>(matchCount, 0)));
    // The total is capped before the cast; a larger unsigned value would come out negative.
    return qint64(std::min<quint64>(total, quint64(std::numeric_limits<qint64>::max())));
}

WakeWordCandidateGenerationDecision WakeWordCandidateGenerationPolicy::decision(bool setupMatches,
                                                                                bool admittedForIntentionalHandoff,
                                                                                bool producerIsActive,
                                                                                bool producerIsInstalling)
{
    // The session check comes first, so even a candidate admitted for a hand-off is dropped once
    // its setup is no longer the active one.
    if (!setupMatches)
        return WakeWordCandidateGenerationDecision::dropStale;
    if (admittedForIntentionalHandoff || producerIsActive)
        return WakeWordCandidateGenerationDecision::commit;
    if (producerIsInstalling)
        return WakeWordCandidateGenerationDecision::waitForProducerReadiness;
    // The producer is neither running nor starting, so waiting for it would have no end.
    return WakeWordCandidateGenerationDecision::dropStale;
}

QString WakeWordTextEnsemblePolicy::pathLabel(bool aiPrimaryActive, int aiSecondaryCount, bool speechRecognizerActive,
                                              bool acousticActive)
{
    // With the analyser active, two secondaries and both other lanes running, the label is
    // "ai+2+sf+acoustic"; a secondary count of 0 adds nothing.
    if (aiPrimaryActive) {
        QString label = QStringLiteral("ai");
        if (aiSecondaryCount > 0)
            label += u'+' + QString::number(aiSecondaryCount);
        if (speechRecognizerActive)
            label += QStringLiteral("+sf");
        if (acousticActive)
            label += QStringLiteral("+acoustic");
        return label;
    }
    if (speechRecognizerActive)
        return acousticActive ? QStringLiteral("sfspeech+acoustic") : QStringLiteral("sfspeech");
    return acousticActive ? QStringLiteral("acoustic") : QStringLiteral("none");
}

WakeWordLifecyclePolicy::ErrorAction WakeWordLifecyclePolicy::errorAction(const QString &errorText,
                                                                          const QString &noAmbientAudioMessage)
{
    // A substring test, so the message is still recognised with other text around it, though its
    // letter case must agree.
    return errorText.contains(noAmbientAudioMessage) ? ErrorAction::cancelFallbackWatchdog
                                                     : ErrorAction::scheduleFallbackWatchdog;
}

bool WakeWordRecognitionErrorPolicy::isNoSpeech(const SpeechRecognitionError &error)
{
    // The description is a second route for errors that carry another code but say the same in
    // words.
    return error.code == SpeechRecognitionError::noSpeechCode
           || error.description.contains(QStringLiteral("no speech"), Qt::CaseInsensitive);
}
