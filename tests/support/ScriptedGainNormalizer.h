// A normaliser whose measured level the test sets; a file job writes a real copy so the test can
// see it deleted.
#pragma once

#include "Voice/Roads/Pipeline/AudioGainNormalizing.h"

#include <QFile>

class ScriptedGainNormalizer final : public AudioGainNormalizing
{
public:
    // None: the job gives no result (unreadable, or no gain needed).
    std::optional<double> level = -30.0;
    int inMemoryJobs = 0;
    int fileJobs = 0;
    QString lastCopy;

    QCoro::Task<std::optional<NormalizedAudio>> normalizeInMemoryOffMain(QUrl audioURL) override
    {
        Q_UNUSED(audioURL);
        ++inMemoryJobs;
        if (!level)
            co_return std::nullopt;
        NormalizedAudio result;
        result.samples = QList<float>(1600, 0.1f);
        result.sampleRate = 16000;
        result.inputSpeechRmsDb = *level;
        co_return result;
    }

    QCoro::Task<std::optional<NormalizedAudio>> normalizedCopyIfNeededOffMain(QUrl audioURL) override
    {
        ++fileJobs;
        if (!level)
            co_return std::nullopt;
        lastCopy = audioURL.toLocalFile() + QStringLiteral(".normalized.wav");
        QFile copy(lastCopy);
        if (copy.open(QIODevice::WriteOnly))
            copy.write("RIFF");
        NormalizedAudio result;
        result.url = QUrl::fromLocalFile(lastCopy);
        result.sampleRate = 16000;
        result.gain = 2;
        result.inputSpeechRmsDb = *level;
        co_return result;
    }
};
