// The acoustic keyword lane's test models, written by python3-onnx into a temporary folder (their
// score is twice the mean square of the newest audio), and ambient audio emitted by the scripted
// listener as the capture thread would hand it over.
#pragma once

#include "Platform/Audio/AudioPcmBuffer.h"
#include "support/BuildTree.h"
#include "support/ScriptedAmbientListener.h"

#include <QFile>
#include <QProcess>
#include <QString>

#include <cmath>
#include <functional>
#include <numbers>

namespace AcousticLaneFixture
{
// Writes "models" (the three files) and "short_mel" (a mel model of 195 frames) under `root`.
inline QString writeModels(const QString &root)
{
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {BuildTree::path(NOLVAR_ACOUSTIC_MODEL_SCRIPT), root});
    if (!python.waitForFinished(60000) || python.exitStatus() != QProcess::NormalExit || python.exitCode() != 0)
        return QString::fromUtf8(python.readAllStandardError()) + python.errorString();
    return {};
}

// `seconds` of `signal` (a function of the time in seconds) at `rate` in 100 ms buffers, every
// channel alike, each emitted as one captured buffer.
inline void play(ScriptedAmbientListener &listener, double seconds, const std::function<float(double)> &signal,
                 double rate = 16000, quint32 channels = 1)
{
    const auto total = quint64(std::llround(seconds * rate));
    const auto chunk = quint64(std::max(1.0, rate / 10));
    const AudioFormat format = *AudioFormat::float32(rate, channels, false);
    for (quint64 at = 0; at < total; at += chunk) {
        const auto frames = quint32(std::min(chunk, total - at));
        auto buffer = AudioPcmBuffer::make(format, frames);
        buffer->setFrameLength(frames);
        for (quint32 frame = 0; frame < frames; ++frame) {
            const float value = signal(double(at + frame) / rate);
            for (quint32 channel = 0; channel < channels; ++channel)
                buffer->setSampleAt(frame, channel, value);
        }
        Q_EMIT listener.audioBufferCaptured(*buffer);
    }
}

// Exactly `samples` 16 kHz mono samples of the constant `value`: the models score it 2 × value².
inline void playConstant(ScriptedAmbientListener &listener, qint64 samples, float value)
{
    const AudioFormat format = *AudioFormat::float32(16000, 1, false);
    for (qint64 at = 0; at < samples; at += 1600) {
        const auto frames = quint32(std::min<qint64>(1600, samples - at));
        auto buffer = AudioPcmBuffer::make(format, frames);
        buffer->setFrameLength(frames);
        std::fill_n(buffer->floatChannelData(0), frames, value);
        Q_EMIT listener.audioBufferCaptured(*buffer);
    }
}

inline std::function<float(double)> tone(float amplitude, double hz = 440)
{
    return [amplitude, hz](double t) { return float(amplitude * std::sin(2 * std::numbers::pi * hz * t)); };
}
}
