/*
 * Makes and checks the random and hashed texts of a sign-in. Verifier, challenge and fingerprint
 * all go through base64Url, and their 43 characters are the shortest length isBase64Url accepts.
 */
#include "Auth/WebAuthPkce.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

#include <array>

namespace WebAuthPkce
{
QString base64Url(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

QString makeCodeVerifier()
{
    // Eight 32-bit words are 256 bits; at 6 bits a character that takes 43 characters.
    std::array<quint32, 8> words{};
    QRandomGenerator::system()->fillRange(words.data(), words.size());
    return base64Url(QByteArray(reinterpret_cast<const char *>(words.data()), qsizetype(sizeof(words))));
}

QString codeChallenge(const QString &verifier)
{
    return base64Url(QCryptographicHash::hash(verifier.toUtf8(), QCryptographicHash::Sha256));
}

QString fingerprint(const QString &code)
{
    return codeChallenge(code);
}

bool isBase64Url(const QString &text)
{
    // Length is counted in UTF-8 bytes; a non-ASCII character becomes bytes that fail the test
    // below.
    const QByteArray bytes = text.toUtf8();
    if (bytes.size() < 43 || bytes.size() > 128)
        return false;
    for (const char c : bytes) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.'
            || c == '_' || c == '~';
        if (!ok)
            return false;
    }
    return true;
}
}
