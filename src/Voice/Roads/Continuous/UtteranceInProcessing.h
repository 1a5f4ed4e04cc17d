// The state one call of the always-on processing builds up for its utterance, shared by its steps.
#pragma once

#include "Voice/Roads/Continuous/LiveUtteranceProcessing.h"
#include "Voice/Input/Recording/AudioSpeechMaskTrimmer.h"
#include "Voice/Listening/Speaker/VerifyResult.h"

#include <QCoro/QCoroTask>

struct LiveUtteranceProcessing::Utterance {
    explicit Utterance(KeptUtterance utterance)
        : kept(std::move(utterance))
    {
    }

    KeptUtterance kept;
    std::shared_ptr<const ProcessingTicket> ticket;
    std::optional<QDateTime> captureEnd;
    std::optional<QString> archived;
    // The normalised copy when one was needed, else the recording.
    QString workingAudio;
    std::optional<QString> normalizedCopy;
    std::optional<QString> trimmedCopy;
    std::optional<AudioSpeechMaskTrimmer::Result> trim;
    std::optional<QStringList> candidates;
    std::optional<QString> hint;
    QDateTime speculativeStart;
    bool prestarted = false;
    std::optional<QCoro::Task<Transcription>> speculative;
    std::optional<Transcription> transcription;
    // The transcription's result was taken; until then every exit lets it go.
    bool consumed = false;
    QDateTime verifyStart;
    std::optional<VerifyResult> verification;
    double verifyMs = 0;
    SoundConfidenceStats stats;
    OwnerVoiceGate::Outcome gate;
    QDateTime waitStart;
    // The last answer of session trust, for the events.
    std::optional<SessionTrustService::Snapshot> trust;
    // What the coordinator publishes once the processing ends.
    UtteranceReport report;
};
