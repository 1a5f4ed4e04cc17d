// One gzip member (RFC 1952) around a raw DEFLATE stream, framed by hand: no name, no time,
// unknown operating system.
#pragma once

#include <QByteArray>

#include <optional>

namespace GzipFile
{
// None when the input is empty or the compressor fails or overflows its buffer (input + 4 KiB).
[[nodiscard]] std::optional<QByteArray> compress(const QByteArray &data);
}
