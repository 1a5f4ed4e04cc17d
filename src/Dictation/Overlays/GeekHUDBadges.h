// The looks of the heads-up display's voice and audio badges: the owner check, the trust of the
// last always-on utterance, the speech gate, the neural voice-activity detector, the microphone
// and the loudest non-speech sound, each a text and a colour from plain readings.
#pragma once

#include "Dictation/Overlays/GeekHUDVoiceReadings.h"

#include <QColor>
#include <QString>

#include <optional>

namespace GeekHUDBadges
{
struct Badge {
    QString text;
    QColor color;
    friend bool operator==(const Badge &, const Badge &) = default;
};

struct VerifyBadge {
    // "IDLE", "OWNER", "IMPOSTOR" or "GREY", in its colour; the score shares it.
    Badge word;
    QString score;
    // "AO", "WW" or "KB" once there is a result.
    QString modeTag;
    // "RUNNING" or the seconds to the next check; empty text: no third row.
    Badge next;
};

// A 0…1 value as a whole percentage, halves away from zero: 0.812 → "81%".
[[nodiscard]] QString percent(double value);

[[nodiscard]] VerifyBadge verify(const std::optional<GeekHUDVoiceReadings::Verify> &result, bool inFlight,
                                 const std::optional<QDateTime> &reverifyAt, const QDateTime &now);
[[nodiscard]] Badge trust(double confidence, bool passed);
[[nodiscard]] Badge compactSpeech(float confidence);
[[nodiscard]] Badge speechClassifier(SpeechGateSource source, float confidence);
[[nodiscard]] Badge silero(bool ready, bool speaking, float probability);
[[nodiscard]] Badge microphone(const QString &label, bool hardwareCapture);
// None unless a non-speech class leads while speech is unlikely.
[[nodiscard]] std::optional<Badge> topNonSpeech(const std::optional<QString> &topClass, float confidence,
                                                bool pauseLike);
}
