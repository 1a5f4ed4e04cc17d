// What one run-time snapshot reads of the voice machinery, all at one moment on the GUI thread:
// the input bus, the ambient listener, the wake-word detector, the system output, always-on
// dictation, the input device and the dictation phase. The container fills it from the live
// services; tests fill it by hand.
#pragma once

#include "AppState/DictationPhase.h"
#include "Voice/Listening/Ambient/SpeechGateSource.h"
#include "Voice/Shared/AmbientListenerState.h"
#include "Voice/Input/SystemAudioOutputMonitorService.h"
#include "Voice/Listening/WakeWord/WakeWordDetectorService.h"

#include <QString>
#include <QStringList>

#include <optional>

struct RuntimeSnapshotReadings {
    bool busFlagEnabled = false;
    quint64 busRouteEpoch = 0;
    // 0 while the bus has no format.
    double busFormatSampleRate = 0;

    AmbientListenerState ambientState;
    float ambientAudioLevel = 0;
    float ambientCurrentDbFS = -70;
    float ambientSpeechGateConfidence = 0;
    SpeechGateSource ambientSpeechGateSource = SpeechGateSource::off;
    double ambientSampleRate = 0;
    int ambientChannels = 0;
    quint64 ambientBufferSequence = 0;

    WakeWordDetectorService::State wakeState;
    bool wakeUsingOnDeviceRecognition = false;
    QString wakePathLabel = QStringLiteral("none");
    // The speech-analyser lanes; this platform has none, so they read empty and 0.
    QStringList wakeAiSecondaryLocales;
    int wakeAiSecondaryCount = 0;
    int wakeAiPrimaryResultsCount = 0;
    int wakeAiPrimaryMatchesCount = 0;
    qint64 wakeAiResultsProgressCount = 0;
    quint64 wakeAiInputBufferCount = 0;
    qint64 wakeRecognizerProgressCount = 0;
    qint64 wakeBufferCount = 0;
    quint64 wakeTextInputProgressCount = 0;
    quint64 wakeTextInputGenerationRevision = 0;
    bool wakeMusicClassifierSuppressing = false;
    qint64 wakePartialCount = 0;
    qint64 wakeMatchCount = 0;

    SystemOutputActivity systemOutputActivity = SystemOutputActivity::unavailable;

    bool continuousEngaged = false;
    bool continuousCapturing = false;
    bool continuousWarming = false;
    bool continuousMasterEnabled = false;
    bool continuousPausedForSelfWindow = false;

    // The chosen input when it exists, else the default input; none when neither can be read.
    std::optional<QString> inputUID;
    bool inputIsBluetooth = false;

    DictationPhase dictationPhase;

    // Everything the snapshot shows of the wake-word detector, read from it now.
    void readWakeDetector(const WakeWordDetectorService &wake);
};
