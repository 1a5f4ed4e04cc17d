// The 44-byte RIFF/WAVE header every WAV file of the system starts with, and the one
// float-to-16-bit conversion they share.
#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <span>

namespace WavFormat
{
inline constexpr int HeaderSize = 44;
inline constexpr quint16 IntegerPcm = 1;
inline constexpr quint16 IeeeFloat = 3;

// Offsets of the two size fields that a streaming writer patches at the end.
inline constexpr int RiffSizeOffset = 4;
inline constexpr int DataSizeOffset = 40;

// "RIFF", size, "WAVE", a 16-byte "fmt " chunk with no extension, "data", size: nothing else.
// Sizes and rates wrap like the 32- and 16-bit fields they go into.
[[nodiscard]] QByteArray header(quint16 formatTag, quint16 channels, quint32 sampleRate, quint16 bitsPerSample,
                                quint32 dataSize);

[[nodiscard]] QByteArray le32(quint32 value);
[[nodiscard]] QByteArray le16(quint16 value);

// Clamped to full scale, rounded to the nearest step: 1.0 → 32767, -1.0 → -32768.
[[nodiscard]] qint16 toPcm16(float sample);

// A whole 16-bit PCM mono WAV file, built in one block.
[[nodiscard]] QByteArray pcm16Mono(std::span<const float> samples, quint32 sampleRate);
}
