// What the heads-up display's voice badges and wake-word strip read of the voice services at one
// moment, as plain values, so their looks never touch a service while drawing.
#pragma once

#include "Voice/Listening/Ambient/SpeechGateSource.h"

#include <QDateTime>
#include <QString>

#include <optional>

struct GeekHUDVoiceReadings {
    // The latest speculative owner check.
    struct Verify {
        float calibratedCosine = 0;
        // "confirmedOwner", "confirmedImpostor" or "pending".
        QString verdict;
        // The listening mode's raw value when it arrived.
        QString effectiveMode;
        friend bool operator==(const Verify &, const Verify &) = default;
    };
    // The wake-word detector's lanes and fires.
    struct Wake {
        QString pathLabel = QStringLiteral("none");
        int acousticFires = 0;
        int analyserFires = 0;
        int speechFires = 0;
        // The lane of the last fire; empty before the first.
        QString lastFirePath;
        // The speech-analyser phrase lane's results, matches and what it heard last.
        qint64 phraseResults = 0;
        qint64 phraseMatches = 0;
        QString phraseLastHeard;
        friend bool operator==(const Wake &, const Wake &) = default;
    };

    std::optional<Verify> verify;
    bool verifyInFlight = false;
    std::optional<QDateTime> reverifyAt;
    // The owner-voice score of the last always-on utterance and whether it passed.
    double voiceConfidence = 0;
    bool voicePassed = false;
    SpeechGateSource gateSource = SpeechGateSource::off;
    float gateConfidence = 0;
    std::optional<QString> topNonSpeech;
    // The top class is one the listener treats as a pause in speech (breathing, coughing, …).
    bool topNonSpeechPauseLike = false;
    bool sileroReady = false;
    bool sileroSpeech = false;
    float sileroProbability = 0;
    // Capture runs through the listener's own hardware-layer source.
    bool hardwareCapture = false;
    // The liveness watchdog sees a microphone that delivers nothing.
    bool microphoneStuck = false;
    float level = 0;
    Wake wake;

    friend bool operator==(const GeekHUDVoiceReadings &, const GeekHUDVoiceReadings &) = default;
};
