// Audio made at test time: tone files written straight through libsndfile (not through the code
// under test), and readers for the fields of a WAV header.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtEndian>

#include <cmath>
#include <numbers>
#include <sndfile.h>
#include <span>
#include <vector>

namespace AudioFixtures
{
// `channels` copies of one sine tone, interleaved.
inline std::vector<float> tone(double rate, int channels, double frequency, double seconds, double amplitude)
{
    const auto frames = size_t(std::llround(rate * seconds));
    std::vector<float> samples;
    samples.reserve(frames * size_t(channels));
    for (size_t frame = 0; frame < frames; ++frame) {
        const auto value = float(amplitude * std::sin(2 * std::numbers::pi * frequency * double(frame) / rate));
        for (int channel = 0; channel < channels; ++channel)
            samples.push_back(value);
    }
    return samples;
}

// `subformat` is e.g. SF_FORMAT_PCM_16 or SF_FORMAT_FLOAT, `container` SF_FORMAT_WAV or e.g.
// SF_FORMAT_FLAC. False when libsndfile refuses.
inline bool writeFile(const QString &path, std::span<const float> interleaved, int rate, int channels, int subformat,
                      int container = SF_FORMAT_WAV)
{
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = container | subformat;
    SNDFILE *file = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    if (!file)
        return false;
    const sf_count_t frames = sf_count_t(interleaved.size()) / channels;
    const bool written = sf_writef_float(file, interleaved.data(), frames) == frames;
    return sf_close(file) == 0 && written;
}

inline std::vector<float> readFile(const QString &path, int *rate = nullptr)
{
    SF_INFO info{};
    SNDFILE *file = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
    if (!file)
        return {};
    std::vector<float> samples(size_t(info.frames) * size_t(info.channels));
    samples.resize(size_t(sf_readf_float(file, samples.data(), info.frames)) * size_t(info.channels));
    sf_close(file);
    if (rate)
        *rate = info.samplerate;
    return samples;
}

inline quint32 u32(const QByteArray &bytes, int offset)
{
    return qFromLittleEndian<quint32>(bytes.constData() + offset);
}

inline quint16 u16(const QByteArray &bytes, int offset)
{
    return qFromLittleEndian<quint16>(bytes.constData() + offset);
}

inline QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Periods per second between the first and the last upward zero crossing (interpolated
// between samples): the frequency of a clean tone, unaffected by partial periods at the ends.
inline double dominantFrequency(std::span<const float> mono, double rate)
{
    double first = -1;
    double last = -1;
    int crossings = 0;
    for (size_t i = 1; i < mono.size(); ++i) {
        if (mono[i - 1] < 0 && mono[i] >= 0) {
            const double at = double(i - 1) + double(-mono[i - 1]) / double(mono[i] - mono[i - 1]);
            if (first < 0)
                first = at;
            last = at;
            ++crossings;
        }
    }
    return crossings > 1 ? (crossings - 1) * rate / (last - first) : 0;
}
}
