// The wake lanes' small recovery decisions: when the speech lane retries, which lanes a change of
// audio source re-arms and how that re-arm ended, and the progress count the liveness check reads.
#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

#include <limits>

struct SpeechRecognitionError;

// Retry after `delaySeconds`, or give up.
struct WakeWordLaneRecoveryRetryAction {
    bool exhausted = false;
    double delaySeconds = 0.0;

    bool operator==(const WakeWordLaneRecoveryRetryAction &) const = default;
};

enum class WakeWordRouteRearmStep { rearmLanguageModel, rearmSpeechRecognizer, restoreMissingSpeechRecognizer };
enum class WakeWordRouteGenerationRearmOutcome { completed, recoveryOwned, failed };

namespace WakeWordSpeechLaneRecoveryPolicy
{
// `failedAttempts` counts the failure that just happened: doubling delays from `baseDelay`, at
// most `maximumDelay`, until more than `maximumAttempts` failed.
[[nodiscard]] WakeWordLaneRecoveryRetryAction action(int failedAttempts, int maximumAttempts, double baseDelay,
                                                     double maximumDelay);
}

namespace WakeWordRouteGenerationRearmPolicy
{
// The analyser lane first when it runs; the speech lane re-armed when it runs, restored when not.
[[nodiscard]] QList<WakeWordRouteRearmStep> steps(bool aiOperational, bool speechLaneOperational);
// `completed` when every lane that ran is back; `recoveryOwned` when each lane that is not back
// has a scheduled retry owning it; otherwise `failed`.
[[nodiscard]] WakeWordRouteGenerationRearmOutcome outcome(bool hadAI, bool aiRearmed, bool aiRecoveryOwned,
                                                          bool speechRearmed, bool speechRecoveryOwned);
}

namespace WakeWordRecognizerProgressPolicy
{
// Partials, analyser results and matches added without wrapping (negative counts as 0), at most
// the largest signed 64-bit value.
[[nodiscard]] qint64 aggregate(qint64 speechPartialCount, const QList<quint64> &aiResultCounts, qint64 matchCount);
}

enum class WakeWordCandidateGenerationDecision { commit, waitForProducerReadiness, dropStale };

namespace WakeWordCandidateGenerationPolicy
{
// A held text match of another session is stale; one admitted for a hand-off or whose producer runs
// commits; one whose producer is still starting waits for it.
[[nodiscard]] WakeWordCandidateGenerationDecision decision(bool setupMatches, bool admittedForIntentionalHandoff,
                                                           bool producerIsActive, bool producerIsInstalling);
}

namespace WakeWordTextEnsemblePolicy
{
// "ai" with "+<secondaries>", "+sf", "+acoustic"; else "sfspeech", "sfspeech+acoustic",
// "acoustic" or "none".
[[nodiscard]] QString pathLabel(bool aiPrimaryActive, int aiSecondaryCount, bool speechRecognizerActive,
                                bool acousticActive);
}

namespace WakeWordLifecyclePolicy
{
enum class ErrorAction { scheduleFallbackWatchdog, cancelFallbackWatchdog };
// The missing-ambient-audio error is the coordinator's to recover; every other error the detector's.
[[nodiscard]] ErrorAction errorAction(const QString &errorText, const QString &noAmbientAudioMessage);
}

namespace WakeWordRecognitionErrorPolicy
{
// The recogniser heard no speech, by its code or its words: a speech lane re-arms after it without
// counting a failure.
[[nodiscard]] bool isNoSpeech(const SpeechRecognitionError &error);
}
