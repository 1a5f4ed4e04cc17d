/*
 * Packs a byte array into a single gzip member in memory: a fixed ten-byte header, a raw deflate
 * stream, then the checksum and length of the input. Empty input and any zlib failure give no
 * value.
 */
#include "Auth/GzipFile.h"

#include <QtEndian>

#include <zlib.h>

namespace
{
constexpr int kHeadroomBytes = 4096;
// ID1 ID2, deflate, no flags, MTIME 0, XFL 0, OS unknown.
constexpr unsigned char kHeader[] = {0x1F, 0x8B, 0x08, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xFF};

void appendLittleEndian(QByteArray &out, quint32 value)
{
    // The gzip trailer is little-endian on every machine: 0x01020304 is written as 04 03 02 01.
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}
}

std::optional<QByteArray> GzipFile::compress(const QByteArray &data)
{
    if (data.isEmpty())
        return std::nullopt;
    z_stream stream{};
    // Negative window bits: a raw stream, without the zlib header and trailer.
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return std::nullopt;
    // The whole output must fit in one deflate call, and data that does not compress grows
    // slightly, hence the headroom: 1000 input bytes get a 5096-byte buffer.
    QByteArray deflated(data.size() + kHeadroomBytes, Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = reinterpret_cast<Bytef *>(deflated.data());
    stream.avail_out = static_cast<uInt>(deflated.size());
    const int status = deflate(&stream, Z_FINISH);
    const auto produced = static_cast<qsizetype>(stream.total_out);
    // Runs before the status check so that zlib's memory is released on failure too.
    deflateEnd(&stream);
    if (status != Z_STREAM_END || produced == 0)
        return std::nullopt;
    deflated.truncate(produced);

    QByteArray out;
    // The 8 is the trailer: two four-byte numbers.
    out.reserve(sizeof kHeader + produced + 8);
    out.append(reinterpret_cast<const char *>(kHeader), sizeof kHeader);
    out.append(deflated);
    // Computed over the uncompressed input, which is what a reader checks after unpacking.
    const uLong crc = crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef *>(data.constData()),
                            static_cast<uInt>(data.size()));
    appendLittleEndian(out, static_cast<quint32>(crc));
    appendLittleEndian(out, static_cast<quint32>(data.size()));
    return out;
}
