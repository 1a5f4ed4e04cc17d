// What a bug report reads of the voice machinery at the moment it is assembled: the ambient
// microphone, the input devices, always-on dictation and a few settings. The container fills it
// from the live services; tests fill it by hand.
#pragma once

#include "AppState/EnvironmentMode.h"
#include "Voice/Listening/Ambient/MicDiagnosticsSnapshot.h"
#include "Voice/Shared/AmbientListenerState.h"
#include "Voice/Input/Devices/AudioInputDevice.h"
#include "Voice/Roads/Routing/ContinuousDictationCounters.h"
#include "Voice/Roads/Routing/ContinuousPipelineError.h"

#include <QList>
#include <QString>

#include <optional>

struct BugReportReadings {
    AmbientListenerState ambientState;
    MicDiagnosticsSnapshot mic;
    // The device the user chose; none while the system default is followed.
    std::optional<QString> selectedInputUID;
    // Read after a refresh of the device list. Their names only feed a finding.
    QList<AudioInputDevice> inputDevices;

    bool continuousMasterEnabled = false;
    bool continuousEngaged = false;
    bool continuousWarming = false;
    bool continuousPausedForSelfWindow = false;
    ContinuousDictationCounters counters;
    QString lastDropReason;
    std::optional<ContinuousPipelineError> lastError;
    // Owner score of the last verified utterance, 0 to 1.
    double lastVoiceConfidence = 0;
    bool lastVoicePassed = false;
    int inflightTaskCount = 0;

    bool keepRawAudioEnabled = false;
    qint64 debugAudioBytes = 0;
    EnvironmentMode environmentMode = EnvironmentMode::home;
};
