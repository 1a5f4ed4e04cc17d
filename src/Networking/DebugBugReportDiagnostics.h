// The live state a bug report carries: the ambient microphone, always-on dictation and a few
// settings, each as the backend reads it.
#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// Writes a number; the caller learns through it when one was not finite (such a report cannot
// be encoded: JSON has no form for it).
using ReportNumber = std::function<QJsonValue(double)>;

struct DebugBugReportMicDiagnostics {
    // "idle", "listening" or "error: " and the error text.
    QString state;
    double audioLevel = 0;
    double approxDbFS = 0;
    double voicedFloorDb = 0;
    double effectiveVoicedFloorDb = 0;
    double adaptiveNoiseFloorDb = 0;
    double sampleRate = 0;
    int inputChannelCount = 0;
    bool snapshotIsLive = false;
    std::optional<double> snapshotAgeSeconds;
    QString selectedDeviceUID;
    QString selectedDeviceName;
    bool selectedDeviceResolved = true;
    std::optional<QString> defaultDeviceName;
    QStringList availableInputDevices;
    double speechConfidence = 0;
    bool speechClassifierLive = false;
    QString speechGateSource;
    std::optional<QString> topNonSpeechClass;

    [[nodiscard]] QJsonObject toJson(const ReportNumber &number) const;
};

struct DebugBugReportPipelineDiagnostics {
    bool masterEnabled = false;
    bool engaged = false;
    bool warming = false;
    bool pausedForSelfWindow = false;
    int voicedEvents = 0;
    int captureStarts = 0;
    int captureFinishes = 0;
    int committed = 0;
    int pendingInBuffer = 0;
    int droppedTooShort = 0;
    int droppedNotOwner = 0;
    int droppedTranscribeFail = 0;
    int droppedEmpty = 0;
    QString lastDropReason;
    std::optional<QString> lastErrorTitle;
    std::optional<QString> lastErrorDetail;
    double lastVoiceConfidence = 0;
    bool lastVoicePassed = false;
    int inflightTaskCount = 0;

    [[nodiscard]] QJsonObject toJson(const ReportNumber &number) const;
};

struct DebugBugReportSettingsDiagnostics {
    bool keepRawAudioEnabled = false;
    qint64 debugAudioBytes = 0;
    // "home" or "away".
    QString environmentMode;
    QString focusedApplicationID;

    [[nodiscard]] QJsonObject toJson() const;
};

struct DebugBugReportDiagnostics {
    DebugBugReportMicDiagnostics mic;
    DebugBugReportPipelineDiagnostics pipeline;
    DebugBugReportSettingsDiagnostics settings;
    QStringList micFindings;

    [[nodiscard]] QJsonObject toJson(const ReportNumber &number) const;
};
