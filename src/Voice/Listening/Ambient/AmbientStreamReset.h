// What the ambient listener's gate, ring and classifier forget when a capture stream ends, starts
// or moves: the readings at rest, the gate's state at rest, the part of it that belongs to one
// stream, and the fresh start after the source capture moved.
#pragma once

#include <QString>

#include <functional>

class AmbientBufferIntake;
class AmbientReadings;
class SoundClassifier;
class SoundClassifierSupervisor;
class SpeechGateEvaluator;
class SpeechGatePublication;
class SpeechGateStateMachine;
class UtteranceCaptureRing;

class AmbientStreamReset final
{
public:
    // What the resets drive. Each outlives them.
    struct Peers {
        AmbientReadings &readings;
        SpeechGatePublication &gate;
        SpeechGateEvaluator &evaluator;
        SpeechGateStateMachine &gateStates;
        AmbientBufferIntake &intake;
        UtteranceCaptureRing &ring;
        SoundClassifierSupervisor &classifierSupervisor;
        SoundClassifier &classifier;
        // The speculative speaker verifier forgets what it heard on the old source; unset: none.
        std::function<void(const QString &reason)> resetSpeculativeVerifier;
    };

    explicit AmbientStreamReset(Peers peers);

    // No frame, meter, gate source or format published.
    void publishRestingReadings();
    // The gate's state at rest: classifier fallback, diagnostics, noise floor, run times, last
    // event and the ring.
    void clearGateBookkeeping();
    // The part of it that belongs to one capture stream, cleared before each tap.
    void resetStreamGateState();
    // The source capture moved: the gate, the ring and the classifier start afresh.
    void afterSourceMove(const QString &reason);

private:
    Peers m_peers;
};
