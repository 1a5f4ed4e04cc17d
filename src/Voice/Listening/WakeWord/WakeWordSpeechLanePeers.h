// What the speech lane asks of the detector that runs it: the published state and counters, the
// recogniser, the setup and the producer generations, and the phrase search.
#pragma once

#include "Voice/Listening/WakeWord/WakeWordDetectorService.h"
#include "Voice/Listening/WakeWord/WakeWordFuzzyCadencePolicy.h"
#include "Voice/Listening/WakeWord/WakeWordMatch.h"
#include "Voice/Listening/WakeWord/WakeWordRequestSlot.h"
#include "Voice/Listening/WakeWord/WakeWordTextProducerLifecycle.h"

#include "Core/EventLog.h"
#include "Platform/Speech/SpeechRecognizer.h"

#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

// What the lane asks of the detector that runs it.
struct WakeWordSpeechLanePeers {
    // The detector's published state and counters, read; written through the setters below.
    const WakeWordDetectorService &published;
    std::function<void(qint64)> setBufferCount;
    std::function<void(qint64)> setPartialCount;
    std::function<void(qint64)> setMatchCount;
    std::function<void(const QString &)> setLastHeard;
    std::function<void(bool)> setUsingOnDeviceRecognition;
    // Published when the warm-up got no audio.
    std::function<void(const QString &message)> publishError;
    std::function<void(const QString &reason)> markTextLaneFailure;
    std::function<void()> refreshPublishedLaneState;
    // The recogniser of the running setup; null when there is none.
    std::function<SpeechRecognizer *()> recognizer;
    std::function<bool()> supportsOnDeviceRecognition;
    std::function<std::optional<SpeechLanguageModelConfiguration>()> languageModel;
    // The setup the detector runs; none while it is stopped. Whether its start is running.
    std::function<std::optional<QString>()> activeSetupID;
    std::function<bool()> setupInFlight;
    // The detector's producer generations.
    std::function<WakeWordTextProducerGeneration(const QString &setupID)> beginTextProducer;
    std::function<void(const WakeWordTextProducerGeneration &)> activateTextProducer;
    std::function<void(const WakeWordTextProducerGeneration &)> cancelTextProducer;
    std::function<WakeWordTextProducerLifecycle::Phase(const WakeWordTextProducerGeneration &)> producerPhase;
    std::function<qsizetype()> activeProducerCount;
    std::function<std::optional<WakeWordMatch>(const QString &text, WakeWordFuzzyMatchScope scope,
                                               qsizetype utteranceStartToken)>
        findWakeWordMatch;
    std::function<QString()> acousticLaneStateLabel;
    // Where the second-language lane takes the same audio; null when it is off.
    std::function<std::shared_ptr<WakeWordRequestSlot>()> secondLanguageSlot;
    // Stops the whole detector.
    std::function<void()> stopDetector;
    // One detector event, with the detector's snapshot.
    std::function<void(const QString &step, const QString &message, EventKind kind, const QVariantMap &extra)> log;
};
