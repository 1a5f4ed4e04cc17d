// One result of the sound classifier: when its analysis window ended and how sure it was of speech.
#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

struct SoundConfidenceTick {
    // Wall-clock end of the classifier's analysis window.
    QDateTime timestamp;
    // Summed confidence of the speech classes, 0 to 1.
    float rawConfidence = 0;
    float synthesizerConfidence = 0;
    float singingConfidence = 0;
    std::optional<QString> topNonSpeechIdentifier;
};
