/*
 * Keeps one session state and moves it with each accepted or rejected utterance. Every record call
 * copies the state, applies a pending expiry, updates streaks, score and state, and then emits
 * changed() at most once for that update by comparing with the copy. The two should-questions read
 * the state through snapshot(), so asking can itself expire an idle session. Time comes in as an
 * argument, so callers must pass a consistent clock. While the setting is off, recording an
 * utterance clears the session instead of counting it.
 */
#include "Voice/Listening/Speaker/SessionTrustService.h"

#include "Core/SettingsStore.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace
{
// Compared with the classifier's single-precision means in their own precision.
constexpr float cleanLimit = 0.35f;
// Also the minimum length for skipping the speech probe, so a change here moves both rules.
constexpr double shortestStrongSeconds = 0.8;
constexpr double hnrFloorDb = 2.5;
constexpr double neutralPenalty = 0.1;
constexpr double securityPenalty = 0.45;
constexpr double demoteBelow = 0.45;

enum class RejectClass { neutral, noVoiceprint, security, pipeline, reset };

// The reasons listed last break out of the switch to the neutral result. With no default label, a
// compiler that warns about unhandled enumerators can point at a new reason, which would otherwise
// count as neutral.
RejectClass classOf(SessionTrustService::RejectReason reason)
{
    using R = SessionTrustService::RejectReason;
    switch (reason) {
    case R::notEnrolled:
        return RejectClass::noVoiceprint;
    case R::speakerMismatch:
    case R::systemReplay:
    case R::synthesizedSpeech:
    case R::singing:
        return RejectClass::security;
    case R::transcribeFailed:
    case R::cancelled:
        return RejectClass::pipeline;
    case R::reset:
        return RejectClass::reset;
    case R::tooShort:
    case R::noLocalSpeech:
    case R::whisperEmpty:
    case R::hallucination:
        break;
    }
    return RejectClass::neutral;
}

bool published(const SessionTrustService::Snapshot &a, const SessionTrustService::Snapshot &b)
{
    // Compares just the values exposed as properties. A new reason text, microphone or time stamp
    // alone therefore emits no signal.
    return a.state == b.state && a.trustScore == b.trustScore && a.successStreak == b.successStreak
        && a.strongSuccessStreak == b.strongSuccessStreak && a.failureStreak == b.failureStreak;
}
}

SessionTrustService::SessionTrustService(const SettingsStore &settings, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
{
    m_state.reason = u"new session"_s;
}

QString SessionTrustService::rawValue(State state)
{
    switch (state) {
    case State::cold:
        return u"cold"_s;
    case State::warming:
        return u"warming"_s;
    case State::trusted:
        return u"trusted"_s;
    case State::suspicious:
        return u"suspicious"_s;
    case State::expired:
        return u"expired"_s;
    }
    return {};
}

QString SessionTrustService::rawValue(RejectReason reason)
{
    // Indexed by the numeric value of the enumerator, so the order has to follow RejectReason
    // exactly. A case added to the enum alone would shift the names or read past the end.
    static const char *const names[] = {"tooShort",      "notEnrolled",   "speakerMismatch", "systemReplay",
                                        "synthesizedSpeech", "singing",   "appleNoSpeech",   "whisperEmpty",
                                        "hallucination", "transcribeFailed", "cancelled",    "reset"};
    return QString::fromLatin1(names[int(reason)]);
}

double SessionTrustService::strongScoreBar(double threshold)
{
    // A threshold of 0.75 gives 0.84 because 0.81 is too low; from 0.78 upwards the margin
    // decides, so 0.80 gives 0.86.
    return std::max(threshold + 0.06, 0.84);
}

bool SessionTrustService::isEnabled() const
{
    return m_settings.get(SessionTrustSettings::enabled);
}

// Leaves the microphone and the accept and reject times alone; callers that want those changed do
// it themselves.
void SessionTrustService::dropEvidence(State state, const QString &reason)
{
    m_state.state = state;
    m_state.trustScore = 0;
    m_state.successStreak = 0;
    m_state.strongSuccessStreak = 0;
    m_state.failureStreak = 0;
    m_state.trustedSince.reset();
    m_state.reason = reason;
}

// Changes the state without a signal, so callers copy it beforehand and publish afterwards.
void SessionTrustService::expireIfNeeded(const QDateTime &now, const std::optional<QString> &observedMicUID)
{
    if (!isEnabled())
        return;
    // An empty identifier on either side means the microphone is unknown and proves no change.
    if (observedMicUID && !observedMicUID->isEmpty() && !m_state.currentMicUID.isEmpty()
        && *observedMicUID != m_state.currentMicUID) {
        dropEvidence(State::expired, u"input device changed"_s);
        // Adopting the new microphone at once keeps the next call with it from expiring the
        // session again.
        m_state.currentMicUID = *observedMicUID;
        return;
    }
    // The accept time stays, so every later call expires the session again until the next accept.
    if (m_state.lastAcceptedAt && m_state.lastAcceptedAt->msecsTo(now) > idleExpiryMs)
        dropEvidence(State::expired, u"idle timeout"_s);
}

void SessionTrustService::resetQuietly(const QString &reason)
{
    dropEvidence(State::cold, reason);
    // Without clearing the accept time, a cold session would turn to expired at the next idle
    // check.
    m_state.lastAcceptedAt.reset();
    m_state.lastRejectedAt.reset();
    m_state.lastRejectReason = RejectReason::reset;
}

void SessionTrustService::reset(const QString &reason)
{
    const Snapshot before = m_state;
    resetQuietly(reason);
    publishFrom(before);
}

void SessionTrustService::publishFrom(const Snapshot &before)
{
    if (!published(before, m_state))
        Q_EMIT changed();
}

SessionTrustService::Snapshot SessionTrustService::recordAcceptedUtterance(const AcceptedUtterance &utterance,
                                                                          const QDateTime &now)
{
    const Snapshot before = m_state;
    if (!isEnabled()) {
        resetQuietly(u"disabled"_s);
        publishFrom(before);
        return snapshot(now);
    }
    // Has to run before the counting: after a microphone change the streaks are zero, and this
    // utterance becomes the first of a new session.
    expireIfNeeded(now, utterance.micUID);
    const bool clean = utterance.synthMean < cleanLimit && utterance.singingMean < cleanLimit;
    const bool strong = utterance.score >= strongScoreBar(utterance.threshold)
        && utterance.durationSeconds >= shortestStrongSeconds && !utterance.usedGrace && !utterance.systemReplayDetected
        && clean && utterance.hnrDb >= hnrFloorDb;

    Snapshot &s = m_state;
    s.successStreak += 1;
    s.failureStreak = 0;
    s.lastAcceptedAt = now;
    s.currentMicUID = utterance.micUID;
    s.lastRejectReason.reset();
    // A weak accept neither raises nor clears the strong streak, so strong utterances need not be
    // consecutive.
    if (strong)
        s.strongSuccessStreak += 1;
    // The score is computed afresh, not added to, so an accept replaces earlier penalties. A score
    // of 0.9 over a threshold of 0.8 gives 0.3, four strong utterances 0.225 and a clean one 0.2,
    // together 0.725.
    const double marginTerm = std::min(0.35, 3 * std::max(0.0, utterance.score - utterance.threshold));
    const double streakTerm = 0.45 * std::min(1.0, double(s.strongSuccessStreak) / strongUtterancesToTrust);
    const double bonus = clean && !utterance.usedGrace && !utterance.systemReplayDetected ? 0.2 : 0.05;
    s.trustScore = std::min(1.0, marginTerm + streakTerm + bonus);

    const QString streak = QString::number(s.strongSuccessStreak);
    // At most one transition per accept. The first only starts warming, and the eighth strong one
    // brings trust.
    switch (s.state) {
    case State::cold:
    case State::expired:
        s.state = State::warming;
        s.reason = strong ? u"first strong owner utterance"_s : u"first accepted owner utterance"_s;
        break;
    case State::warming:
        if (s.strongSuccessStreak >= strongUtterancesToTrust) {
            s.state = State::trusted;
            s.trustedSince = now;
            s.reason = u"trusted after "_s + streak + u" strong owner utterances"_s;
        } else {
            s.reason = u"warming: "_s + streak + u'/' + QString::number(strongUtterancesToTrust) + u" strong utterances"_s;
        }
        break;
    case State::trusted:
        s.reason = strong ? u"trusted owner continued"_s : u"trusted session accepted weak utterance"_s;
        break;
    case State::suspicious:
        // The streak is kept on recovery: after three strong utterances the session is warming at
        // 3 of 8 and needs five more.
        if (s.strongSuccessStreak >= strongUtterancesToRecover) {
            s.state = State::warming;
            s.reason = u"recovered from suspicious after strong owner evidence"_s;
        } else {
            s.reason = u"suspicious recovery: "_s + streak + u'/' + QString::number(strongUtterancesToRecover);
        }
        break;
    }
    publishFrom(before);
    return snapshot(now);
}

SessionTrustService::Snapshot SessionTrustService::recordRejected(RejectReason reason, std::optional<double> score,
                                                                 std::optional<QString> micUID, const QDateTime &now)
{
    const Snapshot before = m_state;
    if (!isEnabled()) {
        resetQuietly(u"disabled"_s);
        publishFrom(before);
        return snapshot(now);
    }
    expireIfNeeded(now, micUID);
    Snapshot &s = m_state;
    s.lastRejectedAt = now;
    s.lastRejectReason = reason;
    switch (classOf(reason)) {
    case RejectClass::neutral:
        // From a score of 1, the sixth neutral reject reaches 0.4 and demotes a trusted session.
        // Its strong streak stays at eight or more, so the next accept restores trust even if
        // weak, unless the session expires first.
        s.trustScore = std::max(0.0, s.trustScore - neutralPenalty);
        s.reason = u"non-owner-neutral reject: "_s + rawValue(reason);
        if (s.state == State::trusted && s.trustScore < demoteBelow) {
            s.state = State::warming;
            s.trustedSince.reset();
        }
        break;
    case RejectClass::noVoiceprint:
        // Also overwrites the reject time and reason set above: the time ends up empty and the
        // reason as reset.
        resetQuietly(u"voiceprint missing"_s);
        break;
    case RejectClass::security:
        s.failureStreak += 1;
        s.successStreak = 0;
        // Recovery counts strong utterances from here, so earlier ones must not carry over.
        s.strongSuccessStreak = 0;
        s.trustScore = std::max(0.0, s.trustScore - securityPenalty);
        s.state = State::suspicious;
        s.trustedSince.reset();
        s.reason = u"security reject: "_s + rawValue(reason);
        break;
    // A failed or cancelled transcription says nothing about the speaker, so state and streaks
    // stay; only the cap below can still lower the score.
    case RejectClass::pipeline:
        s.reason = u"pipeline reject: "_s + rawValue(reason);
        break;
    case RejectClass::reset:
        resetQuietly(u"reset"_s);
        break;
    }
    // expireIfNeeded adopts a microphone only when it replaces a known one, so the first one seen
    // is stored here.
    if (micUID && !micUID->isEmpty())
        s.currentMicUID = *micUID;
    // A rejected utterance caps the trust at its own score.
    if (score)
        s.trustScore = std::min(s.trustScore, std::max(0.0, *score));
    publishFrom(before);
    // Runs the idle check once more. A reject leaves the accept time alone, so past fifteen idle
    // minutes the caller gets an expired session back.
    return snapshot(now);
}

SessionTrustService::Snapshot SessionTrustService::snapshot(const QDateTime &now)
{
    const Snapshot before = m_state;
    // No microphone is passed, so only the idle limit can expire the session here.
    expireIfNeeded(now, std::nullopt);
    publishFrom(before);
    return m_state;
}

bool SessionTrustService::shouldPrestartWhisper(bool secondaryAvailable, bool bypassSpeakerGate, const QDateTime &now)
{
    // The settings and arguments are checked first, so a plain refusal does not touch the session
    // or emit a signal.
    if (!isEnabled() || !m_settings.get(SessionTrustSettings::earlyWhisper) || !secondaryAvailable || bypassSpeakerGate)
        return false;
    return snapshot(now).state == State::trusted;
}

bool SessionTrustService::shouldSkipLocalSpeechProbe(const ProbeSkipQuestion &q, const QDateTime &now)
{
    if (!isEnabled() || !m_settings.get(SessionTrustSettings::skipLocalSpeechProbe))
        return false;
    if (snapshot(now).state != State::trusted)
        return false;
    // Looser than the strong bar: a threshold of 0.79 asks for 0.815 and one of 0.7 for 0.8. In
    // exchange, the classifier must have heard some speech.
    return !q.usedGrace && !q.systemReplayDetected && q.durationSeconds >= shortestStrongSeconds
        && q.synthMean < cleanLimit && q.singingMean < cleanLimit && q.speechMean >= 0.12f
        && q.score >= std::max(q.threshold + 0.025, 0.8);
}
