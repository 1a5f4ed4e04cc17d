// One accepted classifier result reduced to what the system uses: summed speech, synthesised-speech
// and singing confidences, the strongest other class, and the wall-clock end of its window.
#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

struct SoundClassificationResult;

struct ClassificationSnapshot {
    float speechConfidence = 0;
    float synthesizerConfidence = 0;
    float singingConfidence = 0;
    std::optional<QString> topNonSpeechIdentifier;
    float topNonSpeechConfidence = 0;
    QDateTime updatedAt;

    // Sums clamped to 0…1 (not-a-number gives 0); on equal confidences the class listed first is
    // the strongest. `updatedAt` is the stream start plus the window's end, or `now` without a
    // start or with a window end that is not finite.
    [[nodiscard]] static ClassificationSnapshot from(const SoundClassificationResult &result,
                                                     const std::optional<QDateTime> &streamStartWallTime,
                                                     const QDateTime &now);
    [[nodiscard]] static bool isSpeechIdentifier(const QString &identifier);
    [[nodiscard]] static bool isSynthesizerIdentifier(const QString &identifier);
    [[nodiscard]] static bool isSingingIdentifier(const QString &identifier);
};
