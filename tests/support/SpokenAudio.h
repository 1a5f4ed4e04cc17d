// Audio made at test time: sentences spoken by flite and noise or tones made by sox, as 16 kHz
// mono samples (signed 16-bit for a pipe source, or float for a detector).
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>
#include <vector>

namespace SpokenAudio
{
[[nodiscard]] inline bool toolsPresent()
{
    return !QStandardPaths::findExecutable(QStringLiteral("flite")).isEmpty()
           && !QStandardPaths::findExecutable(QStringLiteral("sox")).isEmpty();
}

// Raw s16le 16 kHz mono from a sox pipeline ending in `effects`; none when sox fails.
[[nodiscard]] inline std::optional<QByteArray> soxRaw(const QStringList &input, const QStringList &effects)
{
    QProcess sox;
    QStringList arguments = input;
    arguments << QStringLiteral("-r") << QStringLiteral("16000") << QStringLiteral("-c") << QStringLiteral("1")
              << QStringLiteral("-b") << QStringLiteral("16") << QStringLiteral("-e") << QStringLiteral("signed-integer")
              << QStringLiteral("-t") << QStringLiteral("raw") << QStringLiteral("-") << effects;
    sox.start(QStringLiteral("sox"), arguments);
    if (!sox.waitForFinished(30000) || sox.exitCode() != 0)
        return std::nullopt;
    return sox.readAllStandardOutput();
}

// `text` read by the flite voice `voice`, with `leadSeconds` and `tailSeconds` of silence around it.
[[nodiscard]] inline std::optional<QByteArray> speech(const QString &text, double leadSeconds, double tailSeconds,
                                                      const QString &voice = QStringLiteral("slt"))
{
    QTemporaryDir dir;
    const QString wav = dir.filePath(QStringLiteral("speech.wav"));
    if (QProcess::execute(QStringLiteral("flite"), {QStringLiteral("-voice"), voice, QStringLiteral("-t"), text,
                                                    QStringLiteral("-o"), wav})
        != 0)
        return std::nullopt;
    return soxRaw({wav}, {QStringLiteral("pad"), QString::number(leadSeconds), QString::number(tailSeconds)});
}

// `seconds` of digital silence.
[[nodiscard]] inline QByteArray silence(double seconds)
{
    return QByteArray(qsizetype(seconds * 16000) * 2, '\0');
}

// sox's synth: e.g. {"whitenoise"} or {"sine", "440"}, at `volume` of full scale.
[[nodiscard]] inline std::optional<QByteArray> synth(double seconds, const QStringList &kind, double volume)
{
    return soxRaw({QStringLiteral("-n")}, QStringList{QStringLiteral("synth"), QString::number(seconds)} + kind
                                              + QStringList{QStringLiteral("vol"), QString::number(volume)});
}

[[nodiscard]] inline std::vector<float> toFloat(const QByteArray &raw)
{
    std::vector<float> samples(size_t(raw.size() / 2));
    const auto *values = reinterpret_cast<const qint16 *>(raw.constData());
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = float(values[i]) / 32768.0f;
    return samples;
}
}
