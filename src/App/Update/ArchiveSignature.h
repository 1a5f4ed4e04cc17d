// The Ed25519 check that an update archive was signed by the holder of our private key.
#pragma once

#include <QByteArray>
#include <QString>

class QFile;

namespace ArchiveSignature
{
// True only when both base64 texts decode to the right sizes and the signature holds.
[[nodiscard]] bool verify(const QByteArray &archive, const QString &signature, const QString &publicKey);
// The same check over an open file's whole content, mapped rather than read into memory.
[[nodiscard]] bool verify(QFile &archive, const QString &signature, const QString &publicKey);
}
