// The ambient microphone as a bug report and a finished capture describe it.
#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

struct MicDiagnosticsSnapshot {
    float audioLevel = 0;
    float dbFS = -70;
    float voicedFloorDb = -42;
    float effectiveVoicedFloorDb = -42;
    float adaptiveNoiseFloorDb = -70;
    double sampleRate = 0;
    int inputChannelCount = 0;
    // Taken from the running capture, not the last stored copy.
    bool isLive = false;
    std::optional<QDateTime> updatedAt;
    float speechConfidence = 0;
    bool speechClassifierLive = false;
    QString speechGateSource = QStringLiteral("off");
    std::optional<QString> topNonSpeechClass;

    friend bool operator==(const MicDiagnosticsSnapshot &, const MicDiagnosticsSnapshot &) = default;
};
