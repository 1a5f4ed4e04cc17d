// The wake-word detector on this machine's recogniser, with the wake phrases' own language model,
// listening to a microphone's 16 kHz stream: for tests that speak to it through a private sound
// server (see SpokenWakeMicrophone). `languageModel` is empty when the model could not be made.
#pragma once

#include "Platform/Speech/PocketSphinxRecognizerFactory.h"
#include "Voice/Listening/Ambient/AmbientStream16kFeed.h"
#include "Voice/Listening/WakeWord/WakeWordLanguageModelService.h"
#include "Voice/Listening/WakeWord/WakeWordVocabulary.h"
#include "support/WakeWordDetectorWorld.h"

#include <QTemporaryDir>

#include <memory>

namespace SpokenWakeDetail
{
// A base of its own, so the model files outlive the detector that reads them.
struct ModelFolder {
    QTemporaryDir models;
};
}

struct SpokenWakeDetector : SpokenWakeDetail::ModelFolder, WakeWordDetectorWorld {
    explicit SpokenWakeDetector(AmbientStream16kFeed &stream)
        : WakeWordDetectorWorld(std::make_unique<PocketSphinxRecognizerFactory>())
    {
        languageModel = languageModels.configuration(QStringLiteral("en-US"), WakeWordVocabulary::baseWakeWords());
        tap = stream.subscribe([this](const AudioPcmBuffer &buffer, qint64 time, const BusRouteContext &route) {
            if (feed)
                feed(buffer, time, route);
        });
    }

    WakeWordLanguageModelService languageModels{
        models.filePath(QStringLiteral("models")),
        [](const QString &locale) { return PocketSphinxRecognizerFactory().supportedPhones(locale); }, nullptr};
    std::unique_ptr<TapSubscription> tap;
};
