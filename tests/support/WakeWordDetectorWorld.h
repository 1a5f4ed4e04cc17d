// A wake-word detector over a scripted recogniser, microphone, speakers and clock, with the
// neighbours' answers the test sets and the ambient stream it feeds by hand.
#pragma once

#include "Voice/Listening/WakeWord/WakeWordDetector.h"

#include "Core/SettingsStore.h"
#include "Platform/Audio/AudioPcmBuffer.h"
#include "Voice/Input/InputBus/TapSubscription.h"
#include "Voice/Listening/WakeWord/WakeWordPhraseLists.h"
#include "Voice/Listening/WakeWord/WakeWordRecognizerLocales.h"
#include "support/ManualClock.h"
#include "support/RecordingEventLog.h"
#include "support/ScriptedAmbientListener.h"
#include "support/ScriptedKeyboardInputSources.h"
#include "support/ScriptedOutputMonitor.h"
#include "support/ScriptedSpeechRecognizers.h"

#include <QTemporaryDir>

struct WakeWordDetectorWorld {
    QTemporaryDir dir;
    SettingsStore settings{dir.filePath(QStringLiteral("nolvar.conf"))};
    ManualClock clock;
    RecordingEventLog log;
    ScriptedAmbientListener listener;
    ScriptedSpeechRecognizers *recognizers = new ScriptedSpeechRecognizers;
    // Keeps the scripted recognisers when the detector runs over another factory.
    std::unique_ptr<SpeechRecognizerFactory> unusedRecognizers;
    bool signedIn = true;
    PermissionSnapshot permissions{PermissionStatus::Granted, PermissionStatus::Granted, PermissionStatus::Granted,
                                   PermissionStatus::Granted};
    bool bluetooth = false;
    // The output side and the transports of the route.
    WakeWordDetector::AudioRouteFacts route;
    std::optional<float> volume;
    int lowVolumeWarnings = 0;
    QList<bool> outputTracking;
    QString locale = QStringLiteral("en-US");
    AudioInputBusService::TapHandler feed;
    int subscriptions = 0;
    // Why the ambient listener is degraded; none while it runs.
    std::optional<QString> ambientDegraded;
    ScriptedOutputMonitor outputMonitor;
    std::optional<SpeechLanguageModelConfiguration> languageModel;
    // Makes the acoustic keyword lane when set; without it the detector has none.
    std::function<std::unique_ptr<AcousticV2WakeService>()> makeAcousticLane;
    // Where the second-language lane looks for its language.
    QStringList spokenLanguages;
    ScriptedKeyboardInputSources keyboard;
    std::unique_ptr<WakeWordDetector> detector;

    // Over `factory` when given, else over the scripted recognisers; `monitor` replaces the scripted
    // speakers when given.
    explicit WakeWordDetectorWorld(std::unique_ptr<SpeechRecognizerFactory> factory = nullptr,
                                   SystemAudioOutputMonitorService *monitor = nullptr)
    {
        WakeWordDetector::Neighbours neighbours{
            [this](const QString &source) { return signedIn && source == QStringLiteral("wake_word"); },
            [] {},
            [this] { return permissions; },
            [this] { return bluetooth; },
            [this] { return volume; },
            [this] { ++lowVolumeWarnings; },
            [this](bool on) { outputTracking.append(on); },
            [] { return QStringLiteral("org.gnome.TextEditor"); },
            [this] { return locale; },
            [this](AudioInputBusService::TapHandler handler) {
                feed = std::move(handler);
                ++subscriptions;
                return std::make_unique<TapSubscription>(QUuid::createUuid(), TapID::ambient16k,
                                                         [this](const QUuid &, TapID) { feed = nullptr; });
            },
            [this] { return ambientDegraded; },
            monitor ? monitor : &outputMonitor,
            {},
            [this](const QString &, const QStringList &) { return languageModel; },
            [this] { return makeAcousticLane ? makeAcousticLane() : nullptr; },
            [this] { return route; },
            [this] { return spokenLanguages; },
            [this] { return WakeWordRecognizerLocales::keyboardInputLanguages(keyboard.enabledSourceLanguages()); },
        };
        if (factory)
            unusedRecognizers.reset(recognizers);
        detector = std::make_unique<WakeWordDetector>(
            std::move(neighbours), factory ? std::move(factory) : std::unique_ptr<SpeechRecognizerFactory>(recognizers),
            std::make_unique<WakeWordPhraseLists>(), listener, settings, clock, &log);
    }

    void startAndSettle()
    {
        detector->start();
        clock.advance(0);
    }
    // The route a buffer of the stream comes with: from a Bluetooth input while `bluetooth` is set.
    [[nodiscard]] BusRouteContext route16k() const
    {
        BusRouteContext context;
        context.isInputBluetooth = bluetooth;
        return context;
    }
    // One 100 ms buffer of the 16 kHz stream whose every sample is `value`.
    void play(float value)
    {
        auto buffer = AudioPcmBuffer::make(*AudioFormat::float32(16000, 1, false), 1600);
        buffer->setFrameLength(1600);
        for (quint32 frame = 0; frame < 1600; ++frame)
            buffer->setSampleAt(frame, 0, value);
        if (feed)
            feed(*buffer, 0, route16k());
    }
    // 16 kHz samples in the listener's 100 ms buffers, handed over at once as a backlog would be.
    void feedSamples(const std::vector<float> &samples)
    {
        for (size_t at = 0; at < samples.size(); at += 1600) {
            const size_t count = std::min<size_t>(1600, samples.size() - at);
            auto buffer = AudioPcmBuffer::make(*AudioFormat::float32(16000, 1, false), quint32(count));
            buffer->setFrameLength(quint32(count));
            for (size_t i = 0; i < count; ++i)
                buffer->setSampleAt(quint32(i), 0, samples[at + i]);
            if (feed)
                feed(*buffer, 0, route16k());
        }
    }
    [[nodiscard]] QList<RecordingEventLog::Entry> events(const QString &step) const
    {
        QList<RecordingEventLog::Entry> found;
        for (const auto &entry : log.entries()) {
            if (entry.payload.value(QStringLiteral("step")).toString() == step)
                found.append(entry);
        }
        return found;
    }
    [[nodiscard]] QList<qint64> rearmDelays() const
    {
        QList<qint64> delays;
        for (const auto &entry : events(QStringLiteral("wake_sf_rearm_scheduled")))
            delays.append(entry.payload.value(QStringLiteral("delay_ms")).toLongLong());
        return delays;
    }
    [[nodiscard]] std::shared_ptr<ScriptedSpeechRecognizers::Task> task() const { return recognizers->tasks->last(); }
};

