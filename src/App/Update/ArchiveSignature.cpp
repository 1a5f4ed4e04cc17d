/*
 * Decodes a base64 key and signature and has libsodium check them against bytes in memory or a
 * mapped file; both overloads end in verifyBytes(), and a failed step reads the same as a
 * signature that does not hold.
 */
#include "App/Update/ArchiveSignature.h"

#include <QFile>

#include <sodium.h>

namespace
{
// sodium_init() gives 1 when the library is already initialised, so only a negative result is a
// failure.
bool sodiumReady()
{
    // sodium_init() is safe to call more than once and from several threads.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

QByteArray strictBase64(const QString &text)
{
    const auto decoded = QByteArray::fromBase64Encoding(text.trimmed().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    return decoded ? *decoded : QByteArray();
}
}

namespace
{
bool verifyBytes(const unsigned char *bytes, qint64 size, const QString &signature, const QString &publicKey)
{
    if (!sodiumReady())
        return false;
    const QByteArray key = strictBase64(publicKey);
    const QByteArray signatureBytes = strictBase64(signature);
    // libsodium takes both pointers without a length, so a shorter buffer would be read past its
    // end; undecodable text arrives here empty and stops too.
    if (key.size() != crypto_sign_PUBLICKEYBYTES || signatureBytes.size() != crypto_sign_BYTES)
        return false;
    return crypto_sign_verify_detached(reinterpret_cast<const unsigned char *>(signatureBytes.constData()), bytes,
                                       static_cast<unsigned long long>(size),
                                       reinterpret_cast<const unsigned char *>(key.constData()))
        == 0;
}
}

bool ArchiveSignature::verify(const QByteArray &archive, const QString &signature, const QString &publicKey)
{
    return verifyBytes(reinterpret_cast<const unsigned char *>(archive.constData()), archive.size(), signature, publicKey);
}

bool ArchiveSignature::verify(QFile &archive, const QString &signature, const QString &publicKey)
{
    const qint64 size = archive.size();
    // An empty range cannot be mapped.
    if (size == 0)
        return verify(QByteArray(), signature, publicKey);
    uchar *mapped = archive.map(0, size);
    if (!mapped)
        return false;
    const bool holds = verifyBytes(mapped, size, signature, publicKey);
    archive.unmap(mapped);
    return holds;
}
