// Cuts the stretches of an utterance recording that the sound classifier did not hear as speech,
// judged from the confidence ticks recorded live, and writes the rest, joined with short fade-ins,
// to a new WAV beside the input. No result when nothing needs cutting or too little would remain.
#pragma once

#include "Voice/Shared/SoundConfidenceTick.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

class AudioSpeechMaskTrimmer
{
public:
    struct Result {
        QString url;
        double keptSeconds = 0;
        double droppedSeconds = 0;
        double keptRatio = 0;
        float minRawConfidence = 1;
        qint64 droppedChunkCount = 0;
    };

    static constexpr double windowSeconds = 0.05;
    static constexpr double lookAheadSeconds = 0.5;
    static constexpr float dropBelowConfidence = 0.2f;
    static constexpr double minDroppedShare = 0.04;
    static constexpr double minDroppedStretchSeconds = 0.5;
    static constexpr double fadeSeconds = 0.005;
    static constexpr double minKeptSeconds = 0.6;

    // `captureStartedAt` is the time the first sample after `preRollSeconds` of pre-roll stands
    // for; the pre-roll is always kept. `timeline` may come in any order. Never fails: every
    // failure ends with no result.
    [[nodiscard]] static std::optional<Result> trimmedCopyIfNeeded(const QString &audioPath,
                                                                   const QDateTime &captureStartedAt,
                                                                   double preRollSeconds,
                                                                   const QList<SoundConfidenceTick> &timeline);
    [[nodiscard]] static QCoro::Task<std::optional<Result>> trimmedCopyIfNeededOffMain(QString audioPath,
                                                                                       QDateTime captureStartedAt,
                                                                                       double preRollSeconds,
                                                                                       QList<SoundConfidenceTick> timeline);
};
