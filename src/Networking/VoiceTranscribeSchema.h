// The "voice_transcribe" schema: one recording, inline as Base64, and its transcript.
#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <optional>

// Its keys also form the top level of the combined dictation request, so a new key must not clash
// with "polish" or "commandIntent".
struct VoiceTranscribeInput {
    std::optional<QString> language;
    std::optional<QStringList> languageCandidates;
    QString audioBase64;
    // "audio/wav" or "audio/m4a".
    QString mimeType;
    qint64 sampleRate = 0;
    qint64 durationMs = 0;

    [[nodiscard]] QJsonObject toJson() const;
};

struct VoiceTranscribeResult {
    QString text;
    std::optional<QString> language;
    // Empty when the answer gives no duration, which keeps that case apart from a reported 0.
    std::optional<qint64> durationMs;

    [[nodiscard]] static VoiceTranscribeResult fromJson(const QJsonValue &value);
    friend bool operator==(const VoiceTranscribeResult &, const VoiceTranscribeResult &) = default;
};
