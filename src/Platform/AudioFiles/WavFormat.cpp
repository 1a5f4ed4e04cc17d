/*
 * Builds the WAV header field by field in little-endian order and converts float samples to 16-bit
 * integers. pcm16Mono() joins the two into a complete file in memory, while a streaming writer can
 * use the same pieces separately.
 */
#include "Platform/AudioFiles/WavFormat.h"

#include <QtEndian>

#include <cmath>

QByteArray WavFormat::le32(quint32 value)
{
    QByteArray bytes(4, Qt::Uninitialized);
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QByteArray WavFormat::le16(quint16 value)
{
    QByteArray bytes(2, Qt::Uninitialized);
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QByteArray WavFormat::header(quint16 formatTag, quint16 channels, quint32 sampleRate, quint16 bitsPerSample,
                             quint32 dataSize)
{
    const quint16 bytesPerSample = bitsPerSample / 8;
    QByteArray bytes;
    bytes.reserve(HeaderSize);
    bytes.append("RIFF").append(le32(dataSize + 36)).append("WAVE");
    bytes.append("fmt ").append(le32(16)).append(le16(formatTag)).append(le16(channels));
    // Bytes per second, then bytes per frame across all channels: 48000 Hz mono at 32 bits gives
    // 192000 and 4.
    bytes.append(le32(sampleRate)).append(le32(sampleRate * channels * bytesPerSample));
    bytes.append(le16(quint16(channels * bytesPerSample))).append(le16(bitsPerSample));
    bytes.append("data").append(le32(dataSize));
    return bytes;
}

qint16 WavFormat::toPcm16(float sample)
{
    // NaN would make lrintf undefined; it becomes silence.
    if (std::isnan(sample))
        return 0;
    const float scaled = sample * 32768.0F;
    // Clamping comes before rounding so that the result fits in 16 bits: 1.0 scales to 32768, one
    // step too many, and infinities stop here too.
    if (scaled >= 32767.0F)
        return 32767;
    if (scaled <= -32768.0F)
        return -32768;
    return qint16(std::lrintf(scaled));
}

QByteArray WavFormat::pcm16Mono(std::span<const float> samples, quint32 sampleRate)
{
    // 16000 samples make 32000 data bytes and a file of 32044.
    const auto dataSize = quint32(samples.size() * 2);
    QByteArray file;
    file.reserve(HeaderSize + qsizetype(dataSize));
    file.append(header(IntegerPcm, 1, sampleRate, 16, dataSize));
    // Keeps the header and opens room for the samples, which the loop fills completely.
    file.resize(HeaderSize + qsizetype(dataSize));
    char *out = file.data() + HeaderSize;
    for (const float sample : samples) {
        qToLittleEndian(toPcm16(sample), out);
        out += 2;
    }
    return file;
}
