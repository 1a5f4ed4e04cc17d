// One transcribed always-on utterance waiting for the join window: its text, the application that
// had focus when it began, its capture number and whether it must go to the clipboard only, with
// what the owner check measured (a delivered batch's best utterance teaches the voiceprint).
#pragma once

#include "TextDelivery/TargetWindow.h"
#include "Voice/Listening/Speaker/VerifyResult.h"

#include <QDateTime>
#include <QString>

#include <optional>

struct PendingUtterance {
    QString text;
    QString host;
    // The window the utterance began in.
    TargetWindow window;
    // 0 for an utterance that was not captured live (a resend).
    quint64 captureID = 0;
    bool forceClipboardDelivery = false;
    QDateTime endedAt;
    double durationSeconds = 0;
    // The language the transcriber reported, as it reported it.
    std::optional<QString> language;
    // None when the verifier gave nothing.
    std::optional<VerifyResult> verification;
    QString micUID;
    std::optional<QString> archivedAudioPath;
};
